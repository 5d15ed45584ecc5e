#pragma once

#include <string>

#include "engine/graphics/Image.h"

namespace desktop {

// An OpenGL ES 2.0 context that draws into memory, for running without a window. It is current on
// the thread that made it. Throws `std::runtime_error` when EGL cannot provide one.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    // Destroys the context with all that is in it and makes a new one current, as a phone may do
    // while the game is in the background.
    void LoseContext();

    // Hands the frame to the renderer, as a window's swap does. Until then the renderer keeps
    // every command of every frame, which in long runs comes to hundreds of megabytes.
    void Present();

    // What has been drawn, opaque.
    engine::Image ReadPixels() const;
    bool SavePng(const std::string& path) const { return ReadPixels().SavePng(path); }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void CreateContext();
    void DestroyContext();

    int width_;
    int height_;
    // EGL's handles, without its headers.
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace desktop
