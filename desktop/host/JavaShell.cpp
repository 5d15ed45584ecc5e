/*
 * Runs the game's Java side inside this process and passes the host's calls on to it. The
 * constructor works in a fixed order: start the machine, publish the options, bind the native
 * methods, load the engine's library into Java, and then start the device class. After that, most
 * methods are a single call to a static Java method, while reports come back through the two
 * native functions to the event handler or the log.
 */
#include "host/JavaShell.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/shell/ShellClass.h"
#include "engine/shell/ShellText.h"
#include "engine/system/Log.h"

namespace desktop {
namespace {

constexpr char kDeviceClass[] = "com/dudezizidare/desktop/Device";
constexpr char kHostClass[] = "com/dudezizidare/desktop/Host";
constexpr engine::ShellClass kDevice(kDeviceClass);
constexpr engine::ShellClass kWeb("com/dudezizidare/desktop/Web");
constexpr engine::ShellClass kGameActivity("com/dudezizidare/Virod/VodurArudiruz");
constexpr engine::ShellClass kActivity("com/tolvane/tvejavalib/TVEActivity");
constexpr engine::ShellClass kRenderer("com/tolvane/tvejavalib/TVERenderer");

// The options of the one shell of this process, for the native methods below.
const JavaShell::Options* runningOptions = nullptr;

void NativeReport(JNIEnv* environment, jclass, jstring kind, jobjectArray details) {
    // The pointer is set before these methods are bound, so it is never null here. Without a
    // handler the event is dropped.
    if (!runningOptions->onEvent) return;
    runningOptions->onEvent(
        {engine::FromShellText(environment, kind), engine::FromShellTexts(environment, details)});
}

void NativeLogFailure(JNIEnv* environment, jclass, jstring line) {
    // The line is passed as an argument and not as the format, since it may contain percent signs.
    engine::LogFailure("%s", engine::FromShellText(environment, line).c_str());
}

// The very file that this program was linked with, so that the shell loads no second copy.
std::filesystem::path LibraryPath() {
    // Asks the dynamic linker which file holds this engine function.
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&engine::ShellEnvironment), &library);
    // The linker may report a relative path, so it is made absolute.
    return std::filesystem::absolute(library.dli_fname);
}

std::string ClassPath(const std::vector<std::string>& extraJars) {
    const std::filesystem::path folder = LibraryPath().parent_path();
    // The jars are looked for beside the library, not in the working directory.
    std::string classPath = folder / "virod-shell.jar";
    for (const std::string& jar : extraJars) classPath += ":" + (folder / jar).string();
    return classPath;
}

void ThrowIfFailed(JNIEnv* environment, const std::string& what) {
    if (!environment->ExceptionCheck()) return;
    // Prints the Java exception and also clears it, so that JNI can be used again while the C++
    // exception unwinds.
    environment->ExceptionDescribe();
    throw std::runtime_error("the Java shell cannot " + what);
}

jclass FindClass(JNIEnv* environment, const char* name) {
    jclass found = environment->FindClass(name);
    ThrowIfFailed(environment, std::string("find its class ") + name);
    return found;
}

template <typename Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    // JNI declares these fields without const, hence the casts. The compiler cannot compare the
    // signature text with the function, so the two must be kept in step by hand.
    return {const_cast<char*>(name), const_cast<char*>(signature),
            reinterpret_cast<void*>(function)};
}

void BindHostMethods(JNIEnv* environment) {
    const JNINativeMethod methods[] = {
        Native("report", "(Ljava/lang/String;[Ljava/lang/String;)V", NativeReport),
        Native("logFailure", "(Ljava/lang/String;)V", NativeLogFailure),
    };
    // Registered explicitly, so Java does not search for exported symbols by name. This must
    // precede any Java code that reports or logs.
    environment->RegisterNatives(FindClass(environment, kHostClass), methods, std::size(methods));
    ThrowIfFailed(environment, "bind the host's methods");
}

// By hand, because the engine finds the machine only once the library has been loaded.
void LoadLibrary(JNIEnv* environment) {
    jclass device = FindClass(environment, kDeviceClass);
    jmethodID load = environment->GetStaticMethodID(device, "loadLibrary", "(Ljava/lang/String;)V");
    environment->CallStaticVoidMethod(device, load,
                                      engine::NewShellText(environment, LibraryPath()));
    ThrowIfFailed(environment, "load " + LibraryPath().string());
}

}  // namespace

std::string ShellEvent::JoinedDetails() const {
    std::string joined;
    // The separator goes before each detail but the first: "a" and "b" give "a | b", and no
    // details give an empty string.
    for (size_t i = 0; i < details.size(); ++i) joined += (i > 0 ? " | " : "") + details[i];
    return joined;
}

void PrintShellEvent(const ShellEvent& event) {
    std::fprintf(stderr, "[%s] %s\n", event.kind.c_str(), event.JoinedDetails().c_str());
}

// The path is fixed when the program is built.
std::filesystem::path JavaShell::BuiltPackage() { return VIROD_PACKAGE; }

// The options must be a member before the machine, which reads them here, after the parameter has
// been moved from. Testing also turns on the machine's JNI checks.
JavaShell::JavaShell(Options options)
    : options_(std::move(options)), machine_(ClassPath(options_.extraJars), options_.testing) {
    // Points at the member and not at the parameter, which is gone once the constructor returns.
    runningOptions = &options_;
    BindHostMethods(machine_.environment());
    LoadLibrary(machine_.environment());
    if (!kDevice.Call<bool>("start", options_.dataFolder.string(), options_.packagePath.string(),
                            options_.deviceId, options_.testing)) {
        // Throwing here skips this class's destructor, so "stop" is not called, but the machine, a
        // finished member, is still destroyed.
        throw std::runtime_error("cannot use the data folder " + options_.dataFolder.string());
    }
}

// The body runs before the members are destroyed, so the machine is still there to take the call.
JavaShell::~JavaShell() { kDevice.Call("stop"); }

void JavaShell::StartRenderer(int width, int height) {
    kRenderer.Call("nativeInit", width, height);
}

void JavaShell::RenderFrame() { kRenderer.Call("nativeRender"); }

void JavaShell::Touches(TouchPhase phase, std::span<const Touch> touches) {
    // Fingers travel as three parallel lists: the same index in each belongs to one finger, so
    // they must grow together.
    std::vector<int> ids;
    std::vector<float> xs;
    std::vector<float> ys;
    for (const Touch& touch : touches) {
        ids.push_back(touch.id);
        xs.push_back(touch.x);
        ys.push_back(touch.y);
    }
    // The phase crosses as a plain number, so the order of the enum's values is part of the
    // contract with the receiver.
    kRenderer.Call("nativeTouches", static_cast<int>(phase), ids, xs, ys);
}

void JavaShell::Pause() { kRenderer.Call("nativeOnPause"); }

void JavaShell::Resume() { kRenderer.Call("nativeOnResume"); }

// The return type is part of a Java method's signature, so it is named although the result is not
// used.
void JavaShell::PressBack() { kActivity.Call<bool>("nativeHandleBackButton"); }

void JavaShell::PressHome() { kActivity.Call("nativeHandleHomeButton"); }

bool JavaShell::QuitRequested() const { return kGameActivity.Call<bool>("isQuitRequested"); }

void JavaShell::SetNetworkConnected(bool connected) { kDevice.Call("setConnected", connected); }

bool JavaShell::KeepsScreenOn() const { return kDevice.Call<bool>("keepsScreenOn"); }

void JavaShell::OpenAddress(const std::string& address) { kWeb.Call("open", address); }

void JavaShell::WaitUntilIdle() { kDevice.Call("waitUntilIdle"); }

}  // namespace desktop
