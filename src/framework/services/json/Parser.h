#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/services/json/Value.h"

namespace TVEJson {

// Reads JSON text for a `Root`. It is lenient: a string may run to the end of the text, a member
// name may open with any character, an unknown escape stands for itself, and a lone "-" is zero.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    std::unique_ptr<Value> parse_value(int depth = 0);

private:
    std::unique_ptr<Value> ReadArray(int depth);
    std::unique_ptr<Value> ReadObject(int depth);

    double ReadNumber();
    // Appends the digits that follow to the number, and returns how many there were.
    int ReadDigits(double& number);
    int ReadExponent();

    std::string ReadString();
    void ReadEscape(std::string& text);
    char32_t ReadCodePoint();
    char32_t ReadHexQuad();

    void skip_spaces();
    // Both give '\0' at the end of the text, and stay there.
    char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }
    char Take();
    // Passes over the word when the text goes on with it.
    bool Accept(std::string_view word);

    std::string_view rest_;
};

}  // namespace TVEJson
