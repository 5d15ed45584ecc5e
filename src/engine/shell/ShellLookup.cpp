#include "engine/shell/ShellLookup.h"

#include <atomic>

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> shellMachine{nullptr};

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    shellMachine = machine;
    return kJniVersion;
}

JNIEnv* ShellEnvironment() {
    JavaVM* machine = shellMachine;
    void* environment = nullptr;
    if (!machine || machine->GetEnv(&environment, kJniVersion) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(environment);
}

std::optional<ShellMethod> FindShellMethod(const char* className, const char* name,
                                           const char* signature) {
    JNIEnv* environment = ShellEnvironment();
    if (!environment) return std::nullopt;

    if (jclass owner = environment->FindClass(className)) {
        if (jmethodID id = environment->GetStaticMethodID(owner, name, signature)) {
            return ShellMethod{environment, owner, id};
        }
        environment->DeleteLocalRef(owner);
    }
    environment->ExceptionClear();
    return std::nullopt;
}

}  // namespace engine
