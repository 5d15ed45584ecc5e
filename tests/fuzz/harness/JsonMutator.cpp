// Changing bytes mostly breaks a JSON text, and then nothing behind the parser sees it. These
// changes keep it whole.

#include <algorithm>
#include <cstring>
#include <random>

#include "fuzz/harness/Target.h"
#include "server/JsonText.h"

// Supplied by libFuzzer: it changes the bytes in place and returns their new size, which is at
// most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

// clang-format off
constexpr const char* kHostileNumbers[] = {
    "0", "1", "-1", "2", "5", "12", "31", "0.5", "1000", "65536", "1000000", "1000000000",
    "2147483646", "2147483647", "-2147483648", "4294967296", "9007199254740993",
    "9223372036854775807", "-9223372036854775808", "1e-40", "3e38", "-3e38", "1e300"};
// Each entry is JSON text, which is why the strings carry quotes of their own.
constexpr const char* kHostileValues[] = {
    "null", "true", "[]", "{}", "[[]]", "[{}]", "7", R"("")", R"("nan")", R"("inf")", R"("-inf")",
    R"("../up")", R"("/")", R"("%s%n")", R"("\u0000")", R"(",,")", R"("\u00e9\ud83d\udc80")"};
// clang-format on

class Mutator {
public:
    // The same seed gives the same changes, so a run can be repeated.
    explicit Mutator(unsigned seed) : random_(seed) {}

    bool OneIn(size_t count) { return Below(count) == 0; }

    // Makes at least one change and stops after each with a chance of one in three, so three on
    // average. Each round picks again from the root, because the last change may have removed the
    // value picked before.
    void Mutate(Json::Value& document) {
        do {
            Json::Value& value = PickWithin(document);
            value.isArray() || value.isObject() ? Reshape(value) : ChangeLeaf(value);
        } while (!OneIn(3));
    }

private:
    // The count must not be zero, as it is the divisor. Callers rule out empty containers first.
    size_t Below(size_t count) { return random_() % count; }
    const char* AnyOf(const auto& texts) { return texts[Below(std::size(texts))]; }
    // A text that the parser refuses becomes a JSON string of the same characters.
    Json::Value Parsed(const char* text) { return desktop::ParseJson(text).value_or(text); }

    // The first rows of a table are the ones that a new player meets.
    Json::Value& PickWithin(Json::Value& value) {
        // Leaves and empty containers have size zero, which ends the descent. Otherwise an array
        // is itself the pick one time in four and an object one time in 16, so most changes land
        // deeper.
        if (value.size() == 0 || OneIn(value.isArray() ? 4 : 16)) return value;
        const size_t reach =
            value.isArray() && OneIn(2) ? std::min(value.size(), 3u) : value.size();
        auto child = value.begin();
        // At most reach - 1 steps, so the iterator stays before the end.
        for (size_t steps = Below(reach); steps > 0; --steps) ++child;
        return PickWithin(*child);
    }

    // Mostly keeps a string a string and puts a number in place of other leaves, so that the value
    // gets past simple type checks. One time in eight it may become anything, a container
    // included.
    void ChangeLeaf(Json::Value& leaf) {
        if (OneIn(8)) {
            leaf = Parsed(AnyOf(kHostileValues));
        } else if (!leaf.isString()) {
            leaf = Parsed(AnyOf(kHostileNumbers));
        } else {
            leaf = OneIn(6) ? WithOtherBytes(leaf.asString()) : WithHostileItem(leaf.asString());
        }
    }

    // Some texts are lists, separated by commas.
    std::string WithHostileItem(const std::string& text) {
        // Replaces the item after a comma. In "10,20,30" a search from position 1 finds the comma
        // at 2, the item ends at 5, and "-1" gives "10,-1,30". When no comma is found, or one time
        // in four, the number replaces the whole text.
        const size_t comma = OneIn(4) ? text.npos : text.find(',', Below(text.size() + 1));
        if (comma == text.npos) return AnyOf(kHostileNumbers);
        const size_t end = std::min(text.find(',', comma + 1), text.size());
        return text.substr(0, comma + 1) + AnyOf(kHostileNumbers) + text.substr(end);
    }

    // The text is first lengthened by 64 bytes to give the mutator room to grow it, then cut to
    // the size that the mutator returns.
    static std::string WithOtherBytes(std::string text) {
        constexpr size_t kRoom = 64;
        const size_t size = text.size();
        text.resize(size + kRoom);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    // Whichever row the game picks, it then meets the value.
    void ChangeColumn(Json::Value& table) {
        // Needs a first row that is a non-empty object, which Reshape() checks before the call.
        const std::string member = table[0].getMemberNames()[Below(table[0].size())];
        Json::Value value = table[0][member];
        ChangeLeaf(value);
        for (Json::Value& row : table) {
            // Rows that lack the member get it too.
            if (row.isObject()) row[member] = value;
        }
    }

    void Reshape(Json::Value& container) {
        // An empty container can only be replaced, since the branches below pick one of its
        // elements.
        if (container.empty() || OneIn(4)) {
            container = Parsed(AnyOf(kHostileValues));
        } else if (container.isObject()) {
            container.removeMember(container.getMemberNames()[Below(container.size())]);
        } else if (container[0].isObject() && !container[0].empty() && OneIn(2)) {
            ChangeColumn(container);
        } else if (OneIn(2)) {
            // The new length is below the old one and may be zero, so this always shortens the
            // array.
            container.resize(Below(container.size()));
        } else {
            const Json::Value row = container[static_cast<int>(Below(container.size()))];
            // Appends 1, 2, 4, 8, 16 or 32 copies.
            for (size_t copies = 1 << Below(6); copies > 0; --copies) container.append(row);
        }
    }

    std::minstd_rand random_;
};

// The size written; zero when the text does not fit.
size_t Write(const Json::Value& document, uint8_t* data, size_t maxSize) {
    const std::string text = desktop::WriteJson(document);
    if (text.size() > maxSize) return 0;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    Mutator mutator(seed);
    std::optional<Json::Value> document = desktop::ParseJson(fuzz::Text(data, size));
    // Input that is not JSON, and one in 20 that is, gets plain byte changes, so the parser meets
    // broken text as well.
    if (!document || mutator.OneIn(20)) return LLVMFuzzerMutate(data, size, maxSize);
    mutator.Mutate(*document);
    return Write(*document, data, maxSize);
}

// Merges the second input into the first, so one case can carry the changes of both. Both have to
// be JSON, or the result is empty.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize,
                                            const uint8_t* second, size_t secondSize, uint8_t* out,
                                            size_t maxSize, unsigned /*seed*/) {
    auto document = desktop::ParseJson(fuzz::Text(first, firstSize));
    const auto other = desktop::ParseJson(fuzz::Text(second, secondSize));
    if (!document || !other) return 0;
    desktop::MergeJson(*document, *other);
    return Write(*document, out, maxSize);
}
