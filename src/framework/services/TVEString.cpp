/*
 * Builds text objects that remember which kind of scalar they came from, and offers helpers for
 * strings and paths. The factories for scalars store the value as text with a `Kind`, by which the
 * JSON writer chooses between quotes, true or false, and bare text. The helpers on standard
 * strings do the work; those on engine strings unwrap their arguments, call them and wrap the
 * results.
 */
#include "framework/services/TVEString.h"

#include <cctype>

namespace tolvane {

using engine::Format;
using engine::MakeRef;
using engine::Ref;

namespace {

constexpr size_t kMaxFormattedLength = 102'399;
// Searched as a set of characters, so either kind of slash separates.
constexpr char kPathSeparators[] = "/\\";

// Without a mark, `find_last_of` gives `npos` and `substr` keeps the whole text. The mark itself
// is dropped: "a/b" gives "a", and "/a" gives an empty string.
std::string BeforeLast(std::string_view text, std::string_view marks) {
    return std::string(text.substr(0, text.find_last_of(marks)));
}

// A text without a mark comes back whole, while one that ends in a mark gives an empty string.
std::string AfterLast(std::string_view text, std::string_view marks) {
    const size_t mark = text.find_last_of(marks);
    return std::string(mark == text.npos ? text : text.substr(mark + 1));
}

std::string Converted(std::string text, int (*convert)(int)) {
    // The C functions accept only the values of an unsigned char and EOF, so a negative char has
    // to be converted first. Each byte is converted by itself.
    for (char& each : text) each = static_cast<char>(convert(static_cast<unsigned char>(each)));
    return text;
}

}  // namespace

Ref<TVEString> TVEString::createWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = engine::FormatList(format, arguments);
    va_end(arguments);
    return MakeRef<TVEString>(text.substr(0, kMaxFormattedLength));
}

Ref<TVEString> TVEString::createWithBool(bool value) {
    return MakeRef<TVEString>(value ? "1" : "0", Kind::Bool);
}

Ref<TVEString> TVEString::createWithInt(int value) {
    return MakeRef<TVEString>(std::to_string(value), Kind::Int);
}

Ref<TVEString> TVEString::createWithUInt(uint64_t value) {
    return MakeRef<TVEString>(std::to_string(value), Kind::Unsigned);
}

Ref<TVEString> TVEString::createWithFloat(float value) {
    // `%f` writes six decimals: 0.5 becomes "0.500000", and smaller digits are rounded away.
    return MakeRef<TVEString>(Format("%f", value), Kind::Float);
}

Ref<TVEString> TVEString::createWithDouble(double value) {
    return MakeRef<TVEString>(Format("%lf", value), Kind::Double);
}

Ref<TVEString> TVEString::createWithLong(int64_t value) {
    return MakeRef<TVEString>(std::to_string(value), Kind::Long);
}

Ref<TVEString> TVEString::createWithString(std::string value) {
    return MakeRef<TVEString>(std::move(value), Kind::String);
}

std::string TVEString::stringByAppendingString(std::string text, std::string_view ending) {
    return text.append(ending);
}

std::string TVEString::stringByRemovingLastIndex(std::string text) {
    // `pop_back` on an empty string is undefined, whereas the `erase` used for the first character
    // accepts one.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string TVEString::stringByRemovingFirstIndex(std::string text) { return text.erase(0, 1); }

// True means equal, unlike C's comparisons, which return 0 for that.
bool TVEString::caseInsensitiveCompare(std::string a, std::string b) {
    return toUpper(std::move(a)) == toUpper(std::move(b));
}

std::string TVEString::toUpper(std::string text) { return Converted(std::move(text), toupper); }

std::string TVEString::toLower(std::string text) { return Converted(std::move(text), tolower); }

bool TVEString::hasPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool TVEString::hasSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

std::string TVEString::replaceString(std::string text, std::string_view what,
                                     std::string_view with) {
    // An empty `what` would be found again at each position, and the loop would not end.
    if (what.empty()) return text;
    // The search resumes behind the inserted text, so a `with` that contains `what` is not
    // replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::vector<std::string> TVEString::componentsSeparatedByString(std::string_view text,
                                                                std::string_view separator) {
    // An empty separator would match at 0 without shortening the text, so the loop below would not
    // end.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator is a piece too, even when empty. There is thus one piece
    // more than there are separators: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string TVEString::getLastPathComponent(std::string_view path) {
    return AfterLast(path, kPathSeparators);
}

std::string TVEString::getStringByRemovingLastPathComponent(std::string_view path) {
    return BeforeLast(path, kPathSeparators);
}

// Only the last extension goes: "a.tar.gz" becomes "a.tar".
std::string TVEString::getStringByDeletingPathExtension(std::string_view path) {
    return BeforeLast(path, ".");
}

// The extension comes without its dot, "gz" for "a.tar.gz". A path that has no dot at all is
// returned whole, so a result equal to the path means that there is no extension.
std::string TVEString::getFileExtensionFromPath(std::string_view path) {
    return AfterLast(path, ".");
}

Ref<engine::Array> TVEString::componentsSeparatedByString(const String& text,
                                                          const String& separator) {
    auto pieces = MakeRef<engine::Array>();
    // The argument types select the overload on standard strings, so this is no recursion. The
    // loop keeps the returned vector alive, which lets its pieces be moved out instead of copied.
    for (std::string& piece : componentsSeparatedByString(text.text(), separator.text())) {
        pieces->Add(MakeRef<String>(std::move(piece)));
    }
    return pieces;
}

Ref<engine::String> TVEString::GetLastPathComponent(const String& path) {
    return MakeRef<String>(getLastPathComponent(path.text()));
}

Ref<engine::String> TVEString::GetStringByRemovingLastPathComponent(const String& path) {
    return MakeRef<String>(getStringByRemovingLastPathComponent(path.text()));
}

Ref<engine::String> TVEString::GetStringByDeletingPathExtension(const String& path) {
    return MakeRef<String>(getStringByDeletingPathExtension(path.text()));
}

Ref<engine::String> TVEString::GetFileExtensionFromPath(const String& path) {
    return MakeRef<String>(getFileExtensionFromPath(path.text()));
}

Ref<engine::String> TVEString::GetStringByReplacingOccuranceOfString(const String& text,
                                                                     const String& what,
                                                                     const String& with) {
    return MakeRef<String>(replaceString(text.text(), what.text(), with.text()));
}

}  // namespace tolvane
