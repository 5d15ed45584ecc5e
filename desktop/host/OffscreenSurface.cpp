/*
 * Renders OpenGL ES 2.0 into an EGL pbuffer on Mesa's surfaceless platform, so no window is
 * needed. The display, configuration and surface are chosen once and serve the object for its
 * whole life, while the context alone can be destroyed and made again in between. Reading the
 * pixels and destroying the context both end the engine's frame first.
 */
#include "host/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/graphics/Graphics.h"

namespace desktop {
namespace {

// clang-format off
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

// eglGetError tells of the latest EGL call on this thread, so a check must come before the next
// EGL call.
void Require(bool succeeded, const char* step) {
    if (succeeded) return;
    throw std::runtime_error(engine::Format("Cannot %s (EGL error 0x%x)", step, eglGetError()));
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height) : width_(width), height_(height) {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(eglInitialize(display_, nullptr, nullptr), "open an offscreen display");
    EGLint found = 0;
    eglChooseConfig(display_, kConfigAttributes, &config_, 1, &found);
    Require(found == 1, "find an OpenGL ES 2.0 configuration");
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, size);
    Require(surface_ != EGL_NO_SURFACE, "create an offscreen surface");
    CreateContext();
}

// The display stays open: terminating it unloads the driver, whose memory then looks leaked.
OffscreenSurface::~OffscreenSurface() {
    DestroyContext();
    eglDestroySurface(display_, surface_);
}

void OffscreenSurface::LoseContext() {
    DestroyContext();
    CreateContext();
}

void OffscreenSurface::Present() { glFlush(); }

engine::Image OffscreenSurface::ReadPixels() const {
    engine::Graphics::EndFrame();
    engine::Image image(width_, height_);
    const std::span<uint8_t> bytes = image.bytes();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // GL counts rows from the bottom.
    for (int row = 0; row < height_ / 2; ++row) {
        // Trades each row with its mirror: of 5 rows, 0 and 1 trade with 4 and 3, and row 2 stays.
        std::swap_ranges(image.pixel(0, row), image.pixel(0, row + 1),
                         image.pixel(0, height_ - 1 - row));
    }
    // Alpha is the fourth byte of each pixel; blending can leave it below 255, which would make
    // the image see-through.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return image;
}

void OffscreenSurface::CreateContext() {
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kContextAttributes);
    // The order matters: a context is made current only if there is one.
    Require(context_ != EGL_NO_CONTEXT && eglMakeCurrent(display_, surface_, surface_, context_),
            "create an OpenGL ES 2.0 context");
}

void OffscreenSurface::DestroyContext() {
    engine::Graphics::EndFrame();
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace desktop
