#include "engine/shell/ShellText.h"

#include <locale>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr size_t kMaxBytesPerUnit = 3;

// Unlike the other conversions of a locale, this one is the same in all of them.
const auto& Utf16Converter() {
    return std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic());
}

std::optional<std::string> ToUtf8(std::u16string_view units) {
    std::u8string bytes(units.size() * kMaxBytesPerUnit, 0);
    std::mbstate_t state{};
    const char16_t* read = nullptr;
    char8_t* written = nullptr;
    Utf16Converter().out(state, units.begin(), units.end(), read, bytes.data(),
                         bytes.data() + bytes.size(), written);
    if (read != units.end()) return std::nullopt;
    return std::string(bytes.data(), written);
}

std::optional<std::u16string> ToUtf16(const std::string& text) {
    const std::u8string bytes(text.begin(), text.end());
    std::u16string units(bytes.size(), 0);
    std::mbstate_t state{};
    const char8_t* read = nullptr;
    char16_t* written = nullptr;
    Utf16Converter().in(state, bytes.data(), bytes.data() + bytes.size(), read, units.data(),
                        units.data() + units.size(), written);
    units.resize(written - units.data());
    // The way back shows up what was left unread, and also surrogates smuggled in as characters.
    if (ToUtf8(units) != text) return std::nullopt;
    return units;
}

}  // namespace

jstring NewShellText(JNIEnv* environment, const std::string& text) {
    const std::optional<std::u16string> units = ToUtf16(text);
    if (!units) return nullptr;
    return environment->NewString(reinterpret_cast<const jchar*>(units->data()),
                                  static_cast<jsize>(units->size()));
}

jobjectArray NewShellTexts(JNIEnv* environment, const std::vector<std::string>& texts) {
    const auto count = static_cast<jsize>(texts.size());
    jclass stringClass = environment->FindClass("java/lang/String");
    jobjectArray array = environment->NewObjectArray(count, stringClass, nullptr);
    environment->DeleteLocalRef(stringClass);

    for (jsize i = 0; array && i < count; ++i) {
        jstring text = NewShellText(environment, texts[i]);
        if (!text) {
            environment->DeleteLocalRef(array);
            return nullptr;
        }
        environment->SetObjectArrayElement(array, i, text);
        environment->DeleteLocalRef(text);
    }
    return array;
}

std::string FromShellText(JNIEnv* environment, jstring text) {
    if (!text) return {};
    const jsize length = environment->GetStringLength(text);
    std::u16string units(length, 0);
    environment->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units).value_or("");
}

std::vector<std::string> FromShellTexts(JNIEnv* environment, jobjectArray texts) {
    const jsize count = texts ? environment->GetArrayLength(texts) : 0;
    std::vector<std::string> copies;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(environment->GetObjectArrayElement(texts, i));
        copies.push_back(FromShellText(environment, text));
        environment->DeleteLocalRef(text);
    }
    return copies;
}

}  // namespace engine
