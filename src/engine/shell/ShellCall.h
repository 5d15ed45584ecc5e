#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/shell/ShellLookup.h"

namespace engine {

// One call of a static method of the shell, as `ShellClass` makes it. Every local reference that
// the call needs ends with it, and no Java exception outlives it.
class ShellCall {
public:
    ShellCall(const char* className, const char* method, const char* signature);
    ShellCall(const ShellCall&) = delete;
    ShellCall& operator=(const ShellCall&) = delete;
    ~ShellCall();

    void Pass(bool value) { arguments_.push_back({.z = value}); }
    void Pass(int value) { arguments_.push_back({.i = value}); }
    void Pass(int64_t value) { arguments_.push_back({.j = value}); }
    void Pass(double value) { arguments_.push_back({.d = value}); }
    void Pass(const std::string& text);
    void Pass(const std::vector<std::string>& texts);
    void Pass(const std::vector<int>& numbers);
    void Pass(const std::vector<float>& numbers);

    template <typename Result>
    Result Invoke();

private:
    template <typename Java>
    using Caller = Java (JNIEnv::*)(jclass, jmethodID, const jvalue*);

    template <typename Java>
    Java InvokeWith(Caller<Java> caller);
    // Adds a new object to the arguments; null abandons the call.
    bool PassObject(jobject object);
    bool Threw();
    void Abandon(const std::string& reason);

    const char* className_;
    const char* methodName_;
    JNIEnv* environment_ = nullptr;      // Null when there is no frame of references to close.
    std::optional<ShellMethod> method_;  // Nothing once the call has failed.
    std::vector<jvalue> arguments_;
};

// clang-format off
template <> void ShellCall::Invoke();
template <> bool ShellCall::Invoke();
template <> int ShellCall::Invoke();
template <> int64_t ShellCall::Invoke();
template <> std::string ShellCall::Invoke();
template <> std::vector<std::string> ShellCall::Invoke();
// clang-format on

}  // namespace engine
