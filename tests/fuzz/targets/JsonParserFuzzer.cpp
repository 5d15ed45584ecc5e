// `TVEJSONParser`: whatever it reads, it writes as a text that it reads and writes the same again.

#include "framework/services/TVEJSONParser.h"
#include "fuzz/harness/Target.h"

using tolvane::TVEJSONParser;

std::vector<std::string> fuzz::Seeds() {
    return {Served("gameConfig.json"), Served("crossPromos.json"), Packaged("splash-hd.json"),
            R"(/* a comment */ [-1.5e+3, 18446744073709551615, null, "\n\u00e9", {"": []}])"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto tree = TVEJSONParser::ParseData(fuzz::Text(data, size));
    if (!tree) return 0;
    const std::string text = TVEJSONParser::GetJsonString(tree.get());
    EXPECT_NE(text, "");
    EXPECT_EQ(TVEJSONParser::GetJsonString(TVEJSONParser::ParseData(text).get()), text);
    return 0;
}
