#include "host/JavaMachine.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Text.h"

namespace desktop {
namespace {

constexpr const char* kFlags[] = {
    "-Xrs",    // Signals are the host's business.
    "-Xss8m",  // The machine would otherwise cut the game's own stack down to 1 MB.
    "-Xmx32m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData",
};

std::atomic<int> jniWarnings{0};

jint Print(FILE* /*stream*/, const char* format, va_list arguments) {
    const std::string text = engine::FormatList(format, arguments);
    if (text.find("WARNING") != std::string::npos) ++jniWarnings;
    return std::fputs(text.c_str(), stderr);
}

// As it starts, the machine switches the whole process to the environment's locale. This one keeps
// the decimal point in the game's numbers, and lets the shell name any file.
class NeutralLocale {
public:
    NeutralLocale() {
        if (const char* value = std::getenv(kVariable)) previous_ = value;
        setenv(kVariable, "C.UTF-8", /*replace=*/1);
    }
    ~NeutralLocale() { previous_ ? setenv(kVariable, previous_->c_str(), 1) : unsetenv(kVariable); }

private:
    static constexpr char kVariable[] = "LC_ALL";

    std::optional<std::string> previous_;
};

JavaVMOption Option(const char* text, void* hook = nullptr) {
    return {const_cast<char*>(text), hook};
}

}  // namespace

JavaMachine::JavaMachine(const std::string& classPath, bool checkJni) {
    const std::string classPathFlag = "-Djava.class.path=" + classPath;
    std::vector options{Option("vfprintf", reinterpret_cast<void*>(&Print)),
                        Option(classPathFlag.c_str())};
    for (const char* flag : kFlags) options.push_back(Option(flag));
    if (checkJni) options.push_back(Option("-Xcheck:jni"));

    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(),
                             /*ignoreUnrecognized=*/JNI_FALSE};
    const NeutralLocale locale;
    const jint result =
        JNI_CreateJavaVM(&machine_, reinterpret_cast<void**>(&environment_), &arguments);
    if (result != JNI_OK) {
        throw std::runtime_error(
            engine::Format("cannot start the Java machine (error %d)", result));
    }
}

int JavaMachine::JniWarningCount() { return jniWarnings; }

}  // namespace desktop
