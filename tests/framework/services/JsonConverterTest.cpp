/*
 * Covers the conversion between JSON text and the framework's own objects, in both directions, and
 * the speech data loaded through files. Text that fails to parse gives a null object, and objects
 * that cannot be written give an empty text.
 */
#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "framework/services/TVEJSONParser.h"
#include "framework/services/TVENumber.h"
#include "framework/services/TVESpeechManager.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/ZipBuilder.h"

namespace tolvane {
namespace {

// Not a plain echo: null becomes an empty object, keys come out sorted and comments vanish. A
// number written with a point or an exponent gets six decimals, so 1e2 returns as 100.000000 while
// 2 stays 2.
TEST(JsonConverter, WritesBackWhatItRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"null", "{}"},
        {"[[], {}, null]", "[[],{},{}]"},
        {"[2, 2.5, 2.0, 1e2, true, false]", "[2,2.500000,2.000000,100.000000,true,false]"},
        {"[-5000000000, 18446744073709551615]", "[-5000000000,18446744073709551615]"},
        {R"({"b":1, /* remark */ "a":"2"})", R"({"a":"2","b":1})"},
        {R"({"a\"\\\n":"say \"\u00e9\"\t"})", R"({"a\"\\\n":"say \"é\"\t"})"},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(TVEJSONParser::GetJsonString(TVEJSONParser::ParseData(text).get()), written);
    }
}

TEST(JsonConverter, EveryScalarIsATextAndStringsKeepTheirEscapes) {
    const auto read = TVEJSONParser::ParseDictionary(R"({"on":true, "size":2.5, "say":"a\"b"})");
    EXPECT_EQ(read->Value("on").text(), "1");
    EXPECT_EQ(read->Value("size").text(), "2.500000");
    EXPECT_EQ(read->Value("say").text(), R"(a\"b)");
}

TEST(JsonConverter, WhatCannotBeConvertedGivesNothing) {
    // The last text nests 100,000 arrays, which must be refused rather than exhaust the call
    // stack.
    for (const std::string& text : {std::string(), std::string("{a}"), std::string(100'000, '[')}) {
        EXPECT_FALSE(TVEJSONParser::ParseData(text));
    }
    test::LogRecorder log;
    engine::Array boxes;
    // A number object is not among the things the writer accepts, and one such element makes the
    // whole array fail.
    boxes.Add(TVENumber<int>::numberWithValue(1));
    EXPECT_EQ(TVEJSONParser::GetJsonString(&boxes), "");
    EXPECT_EQ(TVEJSONParser::GetJsonString(nullptr), "");
    EXPECT_TRUE(log.Contains("Can't Convert to srting......"));
}

TEST(SpeechManager, KeepsTheLastFileThatLoaded) {
    test::TemporaryFolder folder;
    test::WriteZip(folder / "package", {{"assets/talk.json", R"({"hello":"Ahoy"})"}});
    engine::FileUtils::SetPackagePath(folder / "package");

    TVESpeechManager& speech = *TVESpeechManager::GetInstance();
    EXPECT_TRUE(speech.LoadSpeechDataFromJSON("talk"));
    // A failed load must leave the earlier data in place, which the next check reads.
    EXPECT_FALSE(speech.LoadSpeechDataFromJSON("silence"));
    EXPECT_EQ(speech.speechData()->Value("hello").text(), "Ahoy");
}

}  // namespace
}  // namespace tolvane
