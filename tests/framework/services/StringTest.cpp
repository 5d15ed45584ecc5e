/*
 * Checks the static string helpers against fixed inputs and exact expected results. The path
 * helpers return an object whose text() is compared, while the splitting, replacing and trimming
 * helpers return plain values. The inputs lean towards the edges: texts without a separator or a
 * dot, empty texts and empty search strings.
 */
#include <gmock/gmock.h>

#include "framework/services/TVEString.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

TEST(Strings, TakePathsApart) {
    const struct {
        const char *path, *last, *folder, *stem, *extension;
    } cases[] = {
        {"a/b\\c.png", "c.png", "a/b", "a/b\\c", "png"},
        {"icon", "icon", "icon", "icon", "icon"},
        {"/a.tar.gz", "a.tar.gz", "", "/a.tar", "gz"},
        {"", "", "", "", ""},
    };
    // Either slash ends a folder, so "a/b\c.png" has the last part "c.png". Just the last dot
    // counts: "/a.tar.gz" gives "/a.tar" and "gz". A text with neither slash nor dot comes back
    // whole from all four helpers, even as its own extension.
    for (const auto& [text, last, folder, stem, extension] : cases) {
        const engine::String path(text);
        EXPECT_EQ(TVEString::GetLastPathComponent(path)->text(), last);
        EXPECT_EQ(TVEString::GetStringByRemovingLastPathComponent(path)->text(), folder);
        EXPECT_EQ(TVEString::GetStringByDeletingPathExtension(path)->text(), stem);
        EXPECT_EQ(TVEString::GetFileExtensionFromPath(path)->text(), extension);
    }
}

TEST(Strings, SplitReplaceAndTrimWithoutTrippingOverEmptyTexts) {
    EXPECT_THAT(TVEString::componentsSeparatedByString("a,,b,", ","),
                ElementsAre("a", "", "b", ""));
    EXPECT_THAT(TVEString::componentsSeparatedByString("a--b", "--"), ElementsAre("a", "b"));
    // An empty separator splits nothing and gives the whole text as one part.
    EXPECT_THAT(TVEString::componentsSeparatedByString("a,b", ""), ElementsAre("a,b"));
    EXPECT_EQ(TVEString::replaceString("x-hd-hd", "-hd", ""), "x");
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(TVEString::replaceString("a", "a", "aa"), "aa");
    EXPECT_EQ(TVEString::replaceString("a", "", "b"), "a");
    EXPECT_EQ(TVEString::stringByRemovingLastIndex(""), "");
    EXPECT_EQ(TVEString::stringByRemovingFirstIndex(""), "");
    EXPECT_TRUE(TVEString::caseInsensitiveCompare("Lobby", "LOBBY"));
    // Only the ASCII letter changes; the bytes of the umlaut pass through as they are.
    EXPECT_EQ(TVEString::toLower("ÄB"), "Äb");
}

TEST(Strings, AFormattedTextIsCut) {
    const std::string huge(200'000, 'x');
    // The result stops one character short of 100 * 1024.
    EXPECT_EQ(TVEString::createWithFormat("%s", huge.c_str())->text().size(), 102'399u);
}

}  // namespace
}  // namespace tolvane
