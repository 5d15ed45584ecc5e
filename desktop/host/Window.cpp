/*
 * Opens an SDL window with an OpenGL ES 2.0 context, and wraps what the game does with it: title,
 * buffer swap, screen saver and message box. The constructor works through video driver, size, GL
 * attributes, window and context in that order, and throws at the first of these that fails. The
 * context is declared after the window, so it is deleted before the window it belongs to.
 */
#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace desktop {
namespace {

void Require(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

// SDL reads these attributes while it creates the window and the context, so they must be set
// before either.
void AskForOpenGLES2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(const std::string& title, int width, int height)
    : width_(width),
      height_(height),
      window_(nullptr, &SDL_DestroyWindow),
      context_(nullptr, &SDL_GL_DeleteContext) {
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "reach the display");
    // Left to itself, SDL would fall back to a window that nobody can see.
    if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        // A driver named in SDL_VIDEODRIVER is accepted, even the offscreen one.
        throw std::runtime_error("there is no display; virod-drive runs the game without one");
    }
    FitToScreen();
    AskForOpenGLES2();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // The click that focuses it counts too.
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width_, height_, SDL_WINDOW_OPENGL));
    Require(window_ != nullptr, "open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    Require(context_ != nullptr, "start OpenGL ES 2.0");
    SDL_GL_SetSwapInterval(0);  // The game keeps its own pace, whatever the monitor's.
    // The system may grant another size than the one asked for; width() and height() give the real
    // one.
    SDL_GetWindowSize(window_.get(), &width_, &height_);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::KeepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool Window::Ask(const std::string& title, const std::string& message, const std::string& button) {
    const SDL_MessageBoxButtonData accept{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1,
                                          button.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 window_.get(),
                                 title.c_str(),
                                 message.c_str(),
                                 1,
                                 &accept,
                                 nullptr};
    int answer = -1;
    // Closing the box leaves -1 in the answer, which is not the button's id of 1. A box that
    // cannot be shown counts as false too.
    return SDL_ShowMessageBox(&box, &answer) == 0 && answer == accept.buttonid;
}

// Leaves the size as asked when the screen's bounds are unknown.
void Window::FitToScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return;
    // The 1.0 keeps a small window from growing. For 1000 x 2000 on a usable 1600 x 1000, the
    // least of 1, 1.6 and 0.5 gives 500 x 1000.
    const double scale = std::min({1.0, 1.0 * screen.w / width_, 1.0 * screen.h / height_});
    width_ = std::max(1, static_cast<int>(width_ * scale));
    height_ = std::max(1, static_cast<int>(height_ * scale));
}

}  // namespace desktop
