/*
 * Turns JSON text into a tree of values by recursive descent, consuming the view `rest_` from the
 * front. `parse_value` chooses the kind from the next characters, and the array and object readers
 * call it again for their children, passing the depth along. The helpers share `rest_`, so each
 * one must leave it just past what it has read. Errors are thrown as `JsonError`, and the partly
 * built tree is freed by its `unique_ptr` owners on the way out.
 */
#include "framework/services/json/Parser.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "framework/services/json/TVEJson.h"

namespace TVEJson {
namespace {

constexpr int kMaxDepth = 512;
// Far beyond the range of a double, and far within that of an int.
constexpr double kMaxExponent = 1'000'000;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstPairedCodePoint = 0x10000;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Clearing the low ten bits leaves the start of a surrogate range: 0xD83D gives 0xD800, a high
// surrogate.
bool IsAmong(char32_t surrogates, char32_t unit) { return (unit & ~kSurrogateBits) == surrogates; }

// Bounds the recursion, so that hostile nesting cannot exhaust the stack: 512 containers may be
// nested, and the next one throws.
int Deeper(int depth) {
    if (depth >= kMaxDepth) throw JsonError("nesting is too deep");
    return depth + 1;
}

double TimesTenToThe(int power, double number) {
    // Zero is left alone because the factor may become infinite.
    if (number == 0) return number;
    // The factor runs through 10, 100, 10^4 and so on, and is used where the power has a bit set:
    // 5 is binary 101, so 10 and 10^4 apply. A negative power divides because 0.1 has no exact
    // double.
    double factor = 10;
    for (int bits = std::abs(power); bits != 0; bits >>= 1, factor *= factor) {
        if (bits & 1) number = power < 0 ? number / factor : number * factor;
    }
    return number;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte. For 0x20AC it is 2, which gives E2 82 AC: four bits in
    // the lead byte, then six in each of the others.
    const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(kLeadMarks[following] | codePoint >> (6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

}  // namespace

std::unique_ptr<Value> Parser::parse_value(int depth) {
    skip_spaces();
    if (Peek() == '"') return std::make_unique<String>(ReadString());
    if (Peek() == '-' || IsDigit(Peek())) return std::make_unique<Number>(ReadNumber());
    if (Accept("[")) return ReadArray(Deeper(depth));
    if (Accept("{")) return ReadObject(Deeper(depth));
    if (Accept("true")) return std::make_unique<Boolean>(true);
    if (Accept("false")) return std::make_unique<Boolean>(false);
    if (Accept("null")) return std::make_unique<Null>();
    throw JsonError("unexpected character");
}

std::unique_ptr<Value> Parser::ReadArray(int depth) {
    auto array = std::make_unique<Array>();
    skip_spaces();
    if (Accept("]")) return array;
    do {
        // A value must follow each comma, so "[1,]" throws from `parse_value`.
        array->insertValueInt(parse_value(depth));
        skip_spaces();
    } while (Accept(","));
    if (!Accept("]")) throw JsonError("expected ']' or ',' after array element");
    return array;
}

std::unique_ptr<Value> Parser::ReadObject(int depth) {
    auto object = std::make_unique<Object>();
    skip_spaces();
    if (Accept("}")) return object;
    do {
        skip_spaces();
        std::string name = ReadString();
        skip_spaces();
        if (!Accept(":")) throw JsonError("expected ':' before object value");
        // Appends without looking for the name, so duplicate members all stay in the tree.
        object->insertValueInt(parse_value(depth), std::move(name));
        skip_spaces();
    } while (Accept(","));
    if (!Accept("}")) throw JsonError("expected '}' or ',' after object element");
    return object;
}

double Parser::ReadNumber() {
    const double sign = Accept("-") ? -1.0 : 1.0;
    // A leading zero is consumed here, which adds nothing to the digits: "0.5" reads on at the
    // point, while "01" throws.
    if (Accept("0") && IsDigit(Peek())) throw JsonError("leading zeros are not allowed");

    double digits = 0;
    ReadDigits(digits);
    int decimals = 0;
    if (Accept(".")) {
        decimals = ReadDigits(digits);
        if (decimals == 0) throw JsonError("expected digit after '.'");
    }
    // The digits were gathered as one whole number, so the decimals are taken off the exponent:
    // "1.25e1" is 125 with power 1 - 2, hence 125 / 10 = 12.5.
    return TimesTenToThe(ReadExponent() - decimals, sign * digits);
}

int Parser::ReadDigits(double& number) {
    int count = 0;
    for (; IsDigit(Peek()); ++count) number = number * 10 + (Take() - '0');
    return count;
}

int Parser::ReadExponent() {
    if (!Accept("e") && !Accept("E")) return 0;
    const bool negative = !Accept("+") && Accept("-");
    double digits = 0;
    if (ReadDigits(digits) == 0) throw JsonError("expected digit after 'e' or 'E'");
    // Digits are summed as a double, so a very long exponent cannot overflow before it is cut to
    // the limit.
    const int exponent = static_cast<int>(std::min(digits, kMaxExponent));
    return negative ? -exponent : exponent;
}

std::string Parser::ReadString() {
    Take();  // Whatever stands here counts as the opening quote.
    std::string text;
    for (char character = Take(); character != '"' && character != '\0'; character = Take()) {
        if (character == '\\') {
            ReadEscape(text);
        } else {
            text += character;
        }
    }
    return text;
}

void Parser::ReadEscape(std::string& text) {
    switch (const char letter = Take()) {
        // The text ended after the backslash. Nothing is added, and the next `Take` ends the
        // string too.
        case '\0': break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': AppendUtf8(text, ReadCodePoint()); break;
        default: text += letter;
    }
}

char32_t Parser::ReadCodePoint() {
    const char32_t first = ReadHexQuad();
    if (first == 0 || IsAmong(kLowSurrogates, first)) throw JsonError("bad unicode character");
    if (!IsAmong(kHighSurrogates, first)) return first;

    if (!Accept("\\u")) throw JsonError("expected second unicode surrogate part");
    const char32_t second = ReadHexQuad();
    // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF600 = 0x1F600.
    return kFirstPairedCodePoint + ((first & kSurrogateBits) << 10 | (second & kSurrogateBits));
}

char32_t Parser::ReadHexQuad() {
    constexpr int kDigits = 4;
    const std::string_view digits = rest_.substr(0, kDigits);
    unsigned unit = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), unit, 16).ptr;
    // Too few characters left, or one that is not a hex digit, stops the conversion early and is
    // caught by the length.
    if (end - digits.begin() != kDigits) throw JsonError("bad escaped character");
    rest_.remove_prefix(kDigits);
    return unit;
}

void Parser::skip_spaces() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') Take();
}

char Parser::Take() {
    const char character = Peek();
    // Not advancing on '\0' makes the end of the text stick, which is what ends the reading loops.
    if (character != '\0') rest_.remove_prefix(1);
    return character;
}

bool Parser::Accept(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
}

}  // namespace TVEJson
