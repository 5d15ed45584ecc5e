/*
 * Parses symbol definitions from text and checks what is read and what is refused. Sound input
 * shows how numbers, list ends and missing parts are taken. Each unsound text has to give no
 * definition and a logged failure that names the file.
 */
#include <gmock/gmock.h>

#include "slotengine/skins/SymbolDefinition.h"
#include "support/LogRecorder.h"

namespace veltrano {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The given strip, and four sound ones.
std::string Strips(const std::string& first) { return "[" + first + ", [1], [2], [3], [4]]"; }

// Gives at least one entry, as the first zero is written before the loop.
std::string StripOfLength(int length) {
    std::string strip = "[0";
    for (int entry = 1; entry < length; ++entry) strip += ",0";
    return strip + "]";
}

TEST(SymbolDefinition, ReadsNumbersInEitherFormAndEndsListsAtNull) {
    const auto definition = SymbolDefinition::Parse(R"({
        "UsedTextures": ["a-hd.png", null, "b.png"],
        "Symbols": [{"id": 3, "winAnim": "null"}, {"id": "12_a"}, null, {"id": 99}],
        "Reels": )" + Strips(R"([29, "12_a", "7", null, 99])") +
                                                        R"(,
        "PayTable": [{"id": "4", "x1": 1, "x5": "50"}],
        "Paytable": [{"x5": "500", "x2": 2}]})",
                                                    "file");

    ASSERT_TRUE(definition);
    EXPECT_THAT(definition->usedTextures, ElementsAre("a-hd.png"));
    ASSERT_EQ(definition->symbols.size(), 2u);
    EXPECT_EQ(definition->symbols[1].id, "12_a");
    // Only the leading number of "12_a" counts in a strip, while the symbol itself keeps its whole
    // id.
    EXPECT_THAT(definition->reels[0], ElementsAre(29, 12, 7));
    // Without strips of their own, free spins use the normal ones.
    EXPECT_EQ(definition->freeSpinReels, definition->reels);
    EXPECT_EQ(definition->basePayTable->at(0).id, 4);
    // The key x1 fills the first place and x5 the fifth, and those not given are 0. The two pay
    // tables differ only in the case of one letter and are kept apart.
    EXPECT_THAT(definition->basePayTable->at(0).pays, ElementsAre(1, 0, 0, 0, 50));
    EXPECT_THAT(definition->paytable.at(0), ElementsAre(0, 2, 0, 0, 500));
}

TEST(SymbolDefinition, RefusesWhatCannotBePlayedAndNamesTheFile) {
    // The closing brace is left off so that cases can add more keys. On its own this text is
    // therefore one of the broken ones below.
    const std::string sound = R"({"Reels": )" + Strips(StripOfLength(512));
    ASSERT_TRUE(SymbolDefinition::Parse(sound + "}", "file"));

    // The cases sit just past the limits: 513 entries where 512 pass, and id 30 where 29 passes.
    for (const std::string& text : {
             std::string(""),
             std::string("[]"),
             std::string("{}"),
             sound,
             std::string(R"({"Reels": [[0], [1], [2], [3]]})"),
             R"({"Reels": )" + Strips("[]") + "}",
             R"({"Reels": )" + Strips("7") + "}",
             R"({"Reels": )" + Strips(StripOfLength(513)) + "}",
             R"({"Reels": )" + Strips("[30]") + "}",
             R"({"Reels": )" + Strips("[-1]") + "}",
             sound + R"(, "FreeSpinReels": [[0]]})",
             sound + R"(, "FreeSpinReels": )" + Strips("[30]") + "}",
             sound + R"(, "Symbols": [{"id": "30_a"}]})",
             sound + R"(, "PayTable": [{"id": -1}]})",
         }) {
        // The texts differ mostly at the end, and a long strip would flood the message, so only
        // the last 60 characters are shown.
        SCOPED_TRACE(text.substr(text.size() > 60 ? text.size() - 60 : 0));
        // A new recorder for each text, so that an earlier failure cannot pass for this one.
        const test::LogRecorder log;
        EXPECT_FALSE(SymbolDefinition::Parse(text, "the/file.json"));
        EXPECT_THAT(log.Lines(engine::LogLevel::Failure),
                    testing::Contains(HasSubstr("the/file.json")));
    }
}

}  // namespace
}  // namespace veltrano
