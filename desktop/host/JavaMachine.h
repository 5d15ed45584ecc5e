#pragma once

#include <jni.h>

#include <string>

namespace desktop {

// A small Java virtual machine inside this process, with the thread that makes it attached.
// What the machine prints goes to standard error.
class JavaMachine {
public:
    // Throws `std::runtime_error` when it cannot be started, as for a second time in one process.
    JavaMachine(const std::string& classPath, bool checkJni);
    JavaMachine(const JavaMachine&) = delete;
    JavaMachine& operator=(const JavaMachine&) = delete;
    ~JavaMachine() { machine_->DestroyJavaVM(); }

    JNIEnv* environment() const { return environment_; }

    static int JniWarningCount();

private:
    JavaVM* machine_ = nullptr;
    JNIEnv* environment_ = nullptr;
};

}  // namespace desktop
