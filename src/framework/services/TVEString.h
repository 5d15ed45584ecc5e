#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/String.h"

namespace tolvane {

// An engine string that remembers what kind of value it was made from, so that it is written to
// JSON as that kind again; and the framework's operations on texts and paths.
class TVEString : public engine::String {
public:
    enum class Kind { Plain, Bool, Int, Float, Double, Long, Unsigned, String };

    explicit TVEString(std::string text = {}, Kind kind = Kind::Plain)
        : String(std::move(text)), kind_(kind) {}

    [[gnu::format(printf, 1, 2)]] static engine::Ref<TVEString> createWithFormat(const char* format,
                                                                                 ...);
    static engine::Ref<TVEString> createWithBool(bool value);
    static engine::Ref<TVEString> createWithInt(int value);
    static engine::Ref<TVEString> createWithUInt(uint64_t value);
    static engine::Ref<TVEString> createWithFloat(float value);
    static engine::Ref<TVEString> createWithDouble(double value);
    static engine::Ref<TVEString> createWithLong(int64_t value);
    static engine::Ref<TVEString> createWithString(std::string value);

    Kind kind() const { return kind_; }
    const std::string& stringValue() const { return text(); }
    int64_t longValue() const { return engine::ToInt64(text()); }

    // Texts
    static std::string stringByAppendingString(std::string text, std::string_view ending);
    static std::string stringByRemovingLastIndex(std::string text);
    static std::string stringByRemovingFirstIndex(std::string text);
    static bool isEqualToString(std::string_view a, std::string_view b) { return a == b; }
    // True when the two are equal.
    static bool caseInsensitiveCompare(std::string a, std::string b);
    static std::string toUpper(std::string text);
    static std::string toLower(std::string text);
    static bool hasPrefix(std::string_view text, std::string_view prefix);
    static bool hasSuffix(std::string_view text, std::string_view suffix);
    static std::string replaceString(std::string text, std::string_view what,
                                     std::string_view with);
    // Empty pieces are kept, so there is always at least one.
    static std::vector<std::string> componentsSeparatedByString(std::string_view text,
                                                                std::string_view separator);

    // Paths, with "/" or "\" as separator. Each gives the whole path when the separator or the dot
    // that it looks for is not there.
    static std::string getLastPathComponent(std::string_view path);
    static std::string getStringByRemovingLastPathComponent(std::string_view path);
    static std::string getStringByDeletingPathExtension(std::string_view path);
    static std::string getFileExtensionFromPath(std::string_view path);

    // The same for engine strings.
    static engine::Ref<engine::Array> componentsSeparatedByString(const String& text,
                                                                  const String& separator);
    static engine::Ref<String> GetLastPathComponent(const String& path);
    static engine::Ref<String> GetStringByRemovingLastPathComponent(const String& path);
    static engine::Ref<String> GetStringByDeletingPathExtension(const String& path);
    static engine::Ref<String> GetFileExtensionFromPath(const String& path);
    static engine::Ref<String> GetStringByReplacingOccuranceOfString(const String& text,
                                                                     const String& what,
                                                                     const String& with);

private:
    Kind kind_;
};

}  // namespace tolvane
