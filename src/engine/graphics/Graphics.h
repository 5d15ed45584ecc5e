#pragma once

// The life of the GL context as the director sees it. All drawing happens on the main thread.
namespace engine::Graphics {

// Sets the viewport, premultiplied-alpha blending, and a projection in window pixels with the
// origin at the bottom left.
void SetUp(int width, int height);
// Clears the window to black and resets clipping, the matrix stack and the count of draw calls.
void BeginFrame();
// Hands GL what is still waiting to be drawn.
void EndFrame();
// The context was lost and a new one is current: makes every live texture, shader program and
// buffer anew in it.
void Reload();

// The quads, shapes and particle effects since the frame began, however few GL calls they took.
int DrawCalls();
void CountDrawCall();

}  // namespace engine::Graphics
