#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace desktop {

// A desktop window with a current OpenGL ES 2.0 context.
class Window {
public:
    // Shrinks to fit the screen, keeping its shape. Throws `std::runtime_error` without a display.
    Window(const std::string& title, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void SetTitle(const std::string& title);
    void Present();
    void KeepScreenOn(bool on);
    // Blocks until it is answered; true for `button`, false for closing it.
    bool Ask(const std::string& title, const std::string& message, const std::string& button);

private:
    void FitToScreen();

    int width_;
    int height_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
