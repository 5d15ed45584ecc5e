#pragma once

namespace engine {

// The game as the engine sees it. There is one, and it lives as long as the process.
class Application {
public:
    static constexpr int kPlatformAndroid = 3;
    static constexpr int kPlatformIPad = 5;

    virtual ~Application() = default;

    virtual bool DidFinishLaunching() = 0;
    virtual void DidEnterBackground() = 0;
    virtual void WillEnterForeground() = 0;

    static int TargetPlatform() { return kPlatformAndroid; }
};

}  // namespace engine
