#include "engine/graphics/Graphics.h"

#include <GLES2/gl2.h>

#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/GlState.h"
#include "engine/graphics/GpuResource.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/TexturePool.h"

namespace engine::Graphics {
namespace {

int windowWidth = 1;
int windowHeight = 1;
int drawCalls = 0;

}  // namespace

void SetUp(int width, int height) {
    windowWidth = width;
    windowHeight = height;
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    GlState::Reset();
    MatrixStack::Reset(width, height);
}

void BeginFrame() {
    GlState::DisableScissor();
    glClear(GL_COLOR_BUFFER_BIT);
    MatrixStack::Reset(windowWidth, windowHeight);
    drawCalls = 0;
}

void EndFrame() {
    Quad::Flush();
    DecodeAhead::UploadSome();
}

void Reload() {
    SetUp(windowWidth, windowHeight);
    // Before the live textures come back, so that none of the kept ones is read again for it.
    TexturePool::Empty();
    GpuResource::RestoreAll();
}

int DrawCalls() { return drawCalls; }

void CountDrawCall() { ++drawCalls; }

}  // namespace engine::Graphics
