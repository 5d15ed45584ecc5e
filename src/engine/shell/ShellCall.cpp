#include "engine/shell/ShellCall.h"

#include "engine/shell/ShellText.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// The class, the arguments, and the result or the exception with its description.
constexpr jint kLocalReferences = 16;

std::string Describe(JNIEnv* environment, jthrowable exception) {
    jmethodID toString = environment->GetMethodID(environment->GetObjectClass(exception),
                                                  "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(environment->CallObjectMethod(exception, toString));
    environment->ExceptionClear();
    return FromShellText(environment, text);
}

}  // namespace

ShellCall::ShellCall(const char* className, const char* method, const char* signature)
    : className_(className), methodName_(method) {
    JNIEnv* environment = ShellEnvironment();
    if (!environment) {
        Abandon("this thread cannot reach the shell");
    } else if (environment->PushLocalFrame(kLocalReferences) != JNI_OK) {
        environment->ExceptionClear();
        Abandon("the shell is out of memory");
    } else {
        environment_ = environment;
        method_ = FindShellMethod(className, method, signature);
        if (!method_) Abandon(std::string("the shell has no such method ") + signature);
    }
}

ShellCall::~ShellCall() {
    if (environment_) environment_->PopLocalFrame(nullptr);
}

void ShellCall::Pass(const std::string& text) {
    if (method_) PassObject(NewShellText(environment_, text));
}

void ShellCall::Pass(const std::vector<std::string>& texts) {
    if (method_) PassObject(NewShellTexts(environment_, texts));
}

void ShellCall::Pass(const std::vector<int>& numbers) {
    if (!method_) return;
    const auto count = static_cast<jsize>(numbers.size());
    jintArray array = environment_->NewIntArray(count);
    if (PassObject(array)) environment_->SetIntArrayRegion(array, 0, count, numbers.data());
}

void ShellCall::Pass(const std::vector<float>& numbers) {
    if (!method_) return;
    const auto count = static_cast<jsize>(numbers.size());
    jfloatArray array = environment_->NewFloatArray(count);
    if (PassObject(array)) environment_->SetFloatArrayRegion(array, 0, count, numbers.data());
}

bool ShellCall::PassObject(jobject object) {
    if (object) {
        arguments_.push_back({.l = object});
    } else if (!Threw()) {
        Abandon("a text is not UTF-8");
    }
    return object != nullptr;
}

template <typename Java>
Java ShellCall::InvokeWith(Caller<Java> caller) {
    if (!method_) return {};
    const Java result = (environment_->*caller)(method_->owner, method_->id, arguments_.data());
    return Threw() ? Java{} : result;
}

template <>
void ShellCall::Invoke() {
    if (!method_) return;
    environment_->CallStaticVoidMethodA(method_->owner, method_->id, arguments_.data());
    Threw();
}

template <>
bool ShellCall::Invoke() {
    return InvokeWith(&JNIEnv::CallStaticBooleanMethodA) == JNI_TRUE;
}

template <>
int ShellCall::Invoke() {
    return InvokeWith(&JNIEnv::CallStaticIntMethodA);
}

template <>
int64_t ShellCall::Invoke() {
    return InvokeWith(&JNIEnv::CallStaticLongMethodA);
}

template <>
std::string ShellCall::Invoke() {
    jobject text = InvokeWith(&JNIEnv::CallStaticObjectMethodA);
    return FromShellText(environment_, static_cast<jstring>(text));
}

template <>
std::vector<std::string> ShellCall::Invoke() {
    jobject texts = InvokeWith(&JNIEnv::CallStaticObjectMethodA);
    return FromShellTexts(environment_, static_cast<jobjectArray>(texts));
}

bool ShellCall::Threw() {
    jthrowable exception = environment_->ExceptionOccurred();
    if (!exception) return false;
    environment_->ExceptionClear();
    Abandon(Describe(environment_, exception));
    return true;
}

void ShellCall::Abandon(const std::string& reason) {
    LogFailure("shell call %s.%s failed: %s", className_, methodName_, reason.c_str());
    method_.reset();
}

}  // namespace engine
