/*
 * Checks that an ID can be added to a set kept as JSON text, even when that text is empty or
 * damaged.
 */
#include <gtest/gtest.h>

#include "gamedata/profile/IdSetText.h"

namespace slots {
namespace {

TEST(IdSetTextTest, AddingAnIdAlwaysLeavesValidJson) {
    // Unreadable text starts a new set, so the 8 is lost. An ID contained in another still counts
    // as new.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"{}", "7", R"({"7":1})"},
        {"", "7", R"({"7":1})"},
        {"{ }", "7", R"({"7":1})"},
        {"[1]", "7", R"({"7":1})"},
        {R"({"8":1,})", "7", R"({"7":1})"},
        {R"({"7":1})", "7", R"({"7":1})"},
        {R"({"17":1})", "7", R"({"17":1,"7":1})"},
        {R"({"}":1})", "a\"b", R"({"}":1,"a\"b":1})"},
    };
    for (const auto& [text, id, expected] : cases) {
        EXPECT_EQ(id_set::With(text, id), expected);
        EXPECT_TRUE(id_set::Contains(expected, id));
    }
}

}  // namespace
}  // namespace slots
