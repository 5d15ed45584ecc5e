/*
 * Looks up a function by name, checks the number of arguments and runs it on texts, giving a text
 * back. Numeric wraps the plain formulas and converts their arguments and result; the other
 * functions read their arguments themselves. None of them checks how many it got before indexing,
 * so the arity in the table must cover the highest index that a function uses.
 */
#include "source/Functions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "support/Colour.h"
#include "support/Text.h"
#include "support/Typeface.h"

namespace assets {
namespace {

using Arguments = std::vector<std::string>;
using Numbers = std::vector<double>;

struct Function {
    size_t arity;
    std::string (*call)(const Arguments&);
};

// Turns degrees into radians, so sin(30) is about 0.5.
constexpr double kDegree = std::numbers::pi / 180;

template <auto Formula>
std::string Numeric(const Arguments& arguments) {
    Numbers numbers;
    for (const std::string& argument : arguments) numbers.push_back(ToNumber(argument));
    return ToText(Formula(numbers));
}

// Depends on the text alone, so the same text gives the same number again. Four hex digits of the
// checksum give 0 to 65535, and the division keeps the result below 1: 8000 gives 32768 / 65537,
// just under 0.5.
std::string Random(const Arguments& a) {
    return ToText(std::stoi(Md5(a[0]).substr(0, 4), nullptr, 16) / 65537.0);
}

std::string Pad(const Arguments& a) {
    const size_t width = ToNumber(a[1]);
    // Taking the smaller size keeps the unsigned subtraction from wrapping: 7 padded to 3 gets two
    // zeros, and a text longer than the width gets none.
    return std::string(width - std::min(width, a[0].size()), '0') + a[0];
}

std::string Pick(const Arguments& a) {
    const auto words = Split(a[0]);
    if (words.empty()) throw std::runtime_error("pick() from an empty list");
    // The index loses its sign and fraction and then wraps round: in a list of three, 7 picks the
    // word at 1, and so does -1.
    return words[static_cast<size_t>(std::abs(ToNumber(a[1]))) % words.size()];
}

std::string Mix(const Arguments& a) {
    Colour colour = ToColour(a[0]);
    const Colour other = ToColour(a[1]);
    // Alpha is blended like the other channels; a share of 0 keeps the first colour and 1 gives
    // the second.
    for (size_t i = 0; i < colour.size(); ++i) {
        colour[i] = std::lerp(colour[i], other[i], ToNumber(a[2]));
    }
    return ToText(colour);
}

std::string Alpha(const Arguments& a) {
    Colour colour = ToColour(a[0]);
    colour.back() = ToNumber(a[1]);
    return ToText(colour);
}

std::string TextWidth(const Arguments& a) {
    return ToText(Typeface(a[1]).WidthOf(a[0], ToNumber(a[2])));
}

const std::map<std::string, Function> kFunctions = {
    {"sin", {1, Numeric<[](const Numbers& n) { return std::sin(n[0] * kDegree); }>}},
    {"cos", {1, Numeric<[](const Numbers& n) { return std::cos(n[0] * kDegree); }>}},
    {"abs", {1, Numeric<[](const Numbers& n) { return std::abs(n[0]); }>}},
    {"floor", {1, Numeric<[](const Numbers& n) { return std::floor(n[0]); }>}},
    {"round", {1, Numeric<[](const Numbers& n) { return std::round(n[0]); }>}},
    {"sqrt", {1, Numeric<[](const Numbers& n) { return std::sqrt(n[0]); }>}},
    {"pow", {2, Numeric<[](const Numbers& n) { return std::pow(n[0], n[1]); }>}},
    {"min", {2, Numeric<[](const Numbers& n) { return std::min(n[0], n[1]); }>}},
    {"max", {2, Numeric<[](const Numbers& n) { return std::max(n[0], n[1]); }>}},
    {"clamp", {3, Numeric<[](const Numbers& n) { return std::min(std::max(n[0], n[1]), n[2]); }>}},
    {"lerp", {3, Numeric<[](const Numbers& n) { return std::lerp(n[0], n[1], n[2]); }>}},
    {"random", {1, Random}},
    {"pad", {2, Pad}},
    {"pick", {2, Pick}},
    {"mix", {3, Mix}},
    {"lighten",
     {2,
      [](const Arguments& a) {
          return Mix({a[0], "#fff", a[1]});
      }}},
    {"darken",
     {2,
      [](const Arguments& a) {
          return Mix({a[0], "#000", a[1]});
      }}},
    {"alpha", {2, Alpha}},
    {"fontweight", {1, [](const Arguments& a) { return ToText(Typeface(a[0]).weight()); }}},
    {"textwidth", {3, TextWidth}},
};

}  // namespace

std::string CallFunction(const std::string& name, const Arguments& arguments) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw std::runtime_error("there is no function " + name + "()");
    const Function& function = found->second;
    if (arguments.size() != function.arity) {
        throw std::runtime_error(name + "() takes " + ToText(function.arity) + " argument(s)");
    }
    return function.call(arguments);
}

}  // namespace assets
