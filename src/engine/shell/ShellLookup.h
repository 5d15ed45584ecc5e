#pragma once

#include <jni.h>

#include <optional>

// Finding the Java shell that has loaded this library, and its static methods.
namespace engine {

struct ShellMethod {
    JNIEnv* environment = nullptr;
    jclass owner = nullptr;  // A local reference, which the caller releases.
    jmethodID id = nullptr;
};

// Null without a shell, and on a thread that its virtual machine does not know.
JNIEnv* ShellEnvironment();

// Nothing when the thread cannot reach the shell or the shell lacks the method.
std::optional<ShellMethod> FindShellMethod(const char* className, const char* name,
                                           const char* signature);

}  // namespace engine
