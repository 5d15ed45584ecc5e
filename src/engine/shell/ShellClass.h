#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/shell/ShellCall.h"

namespace engine {

// How a C++ type is written in a Java method's signature.
template <typename T>
inline constexpr const char* kJavaType = nullptr;
// clang-format off
template <> inline constexpr const char* kJavaType<void> = "V";
template <> inline constexpr const char* kJavaType<bool> = "Z";
template <> inline constexpr const char* kJavaType<int> = "I";
template <> inline constexpr const char* kJavaType<int64_t> = "J";
template <> inline constexpr const char* kJavaType<double> = "D";
template <> inline constexpr const char* kJavaType<std::string> = "Ljava/lang/String;";
template <> inline constexpr const char* kJavaType<std::vector<int>> = "[I";
template <> inline constexpr const char* kJavaType<std::vector<float>> = "[F";
template <> inline constexpr const char* kJavaType<std::vector<std::string>> = "[Ljava/lang/String;";
// clang-format on

template <typename T>
concept JavaValue = kJavaType<T>
!= nullptr;

// A class of the Java shell, whose static methods are called as C++ functions are:
//
//     kMiscManager.Call<int>("GetInteger", key, 0);  // "(Ljava/lang/String;I)I"
//
// A call that cannot be made, or that throws, is logged and gives false, 0 or an empty value.
class ShellClass {
public:
    explicit constexpr ShellClass(const char* name) : name_(name) {}

    template <JavaValue Result = void, JavaValue... Arguments>
    Result Call(const char* method, const Arguments&... arguments) const {
        const std::string signature =
            (std::string("(") + ... + kJavaType<Arguments>)+")" + kJavaType<Result>;
        ShellCall call(name_, method, signature.c_str());
        (call.Pass(arguments), ...);
        return call.Invoke<Result>();
    }

private:
    const char* name_;
};

}  // namespace engine
