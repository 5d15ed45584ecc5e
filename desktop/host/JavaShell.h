#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/app/Touch.h"
#include "host/JavaMachine.h"

namespace desktop {

// Something that a phone would show or do for the player. The kinds, with their details:
//   "alert" title, message          "update" title, message, button, store address
//   "address" address               "composer" medium, text
//   "reminder" seconds from now     "reminders cancelled"
//   "social" action, its values     "offer wall" user id
struct ShellEvent {
    std::string kind;
    std::vector<std::string> details;

    std::string JoinedDetails() const;  // With " | " between them.
};

// One line on standard error.
void PrintShellEvent(const ShellEvent& event);

// The Java shell, in a virtual machine inside this process. A process can start it only once.
// The thread that makes it becomes the game's main thread and makes every call below.
class JavaShell {
public:
    // Where the asset build puts the application package.
    static std::filesystem::path BuiltPackage();

    struct Options {
        // Holds the key-value store, the device id, "documents" and "social-profile.properties".
        std::filesystem::path dataFolder = {};
        std::filesystem::path packagePath = BuiltPackage();
        // Checks every JNI call, and opens no address.
        bool testing = false;
        // For a data folder that has none yet; a random one when empty.
        std::string deviceId = {};
        // Jars beside the shell's own, by file name.
        std::vector<std::string> extraJars = {};
        // Runs inside the game's call to the shell, on the main thread.
        std::function<void(const ShellEvent&)> onEvent = PrintShellEvent;
    };

    using TouchPhase = engine::TouchPhase;

    // In window pixels, y downward.
    struct Touch {
        int id = 0;
        float x = 0;
        float y = 0;
    };

    // Throws `std::runtime_error` when the shell cannot be started.
    explicit JavaShell(Options options);
    JavaShell(const JavaShell&) = delete;
    JavaShell& operator=(const JavaShell&) = delete;
    ~JavaShell();

    // The renderer; a GL context must be current.
    void StartRenderer(int width, int height);
    void RenderFrame();
    void Touches(TouchPhase phase, std::span<const Touch> touches);
    void Pause();
    void Resume();

    // The activity
    void PressBack();
    void PressHome();
    bool QuitRequested() const;

    // The device
    void SetNetworkConnected(bool connected);
    bool KeepsScreenOn() const;
    // For the button of an "update" alert.
    void OpenAddress(const std::string& address);

    // Returns once every icon download and social-network request so far has been answered.
    void WaitUntilIdle();

private:
    Options options_;
    JavaMachine machine_;
};

}  // namespace desktop
