/*
 * Tests the JSON document from parsing through lookup and editing to printing. Most checks compare
 * printed text, so parser and printer are exercised together. Errors come in two kinds: JsonNull
 * for a value that is absent or of the wrong type inside a container, and a plain JsonError for
 * faulty text, a wrong root or a forbidden link.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "framework/services/json/Printer.h"
#include "framework/services/json/TVEJson.h"

namespace TVEJson {
namespace {

using testing::AllOf;
using testing::Not;
using testing::StrEq;
using testing::Throws;
using testing::ThrowsMessage;

// The document's own faults are plain errors, which a caller must not take for a missing value.
auto ThrowsPlainError(const char* message) {
    // ThrowsMessage also accepts classes derived from JsonError, so the second condition is needed
    // to rule out JsonNull.
    return AllOf(ThrowsMessage<JsonError>(StrEq(message)), Not(Throws<JsonNull>()));
}

std::string Printed(const Value& value, bool pretty = false) {
    std::ostringstream text;
    Printer printer(text, pretty, "  ");
    value.traverse(printer);
    return text.str();
}

TEST(JsonDocument, ReadsJsonAndItsOwnLeniencies) {
    const std::pair<const char*, const char*> cases[] = {
        {" {\"a\" :\t[1 ,\r\n{} , [ ] , true,false, null]} ", R"({"a":[1,{},[],true,false,null]})"},
        {"[0, -0, 0.5, 2.50e1, -1.5E-2, 1e+3, 9007199254740991]",
         "[0,-0,0.5,25,-0.015,1000,9007199254740991]"},
        {R"("\u0041\u00e9\u20AC\ud83d\ude00")", "\"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {R"("\b\f\n\r\t\"\\\/\q\u001f")", R"("\b\f\n\r\t\"\\/q\u001f")"},
        {"\"open to the end", "\"open to the end\""},
        {"\"a\\", "\"a\""},
        {"[1] and more", "[1]"},
        {"[-]", "[-0]"},
        {"{'a\":1}", "{\"a\":1}"},
        {R"({"a":1,"a":2})", R"({"a":1,"a":2})"},
        {"[1e99999999999999, 1e-99999999999999, 0e99999999999999]", "[inf,0,0]"},
    };
    for (const auto& [text, printed] : cases) EXPECT_EQ(Printed(Root(text)), printed) << text;
}

TEST(JsonDocument, SaysWhatIsWrongWithATextAndIsEmptyAfterwards) {
    const std::pair<std::string, const char*> cases[] = {
        {"  ", "unexpected character"},
        {"nul", "unexpected character"},
        {"[1,]", "unexpected character"},
        {"01", "leading zeros are not allowed"},
        {"1.", "expected digit after '.'"},
        {"1e+", "expected digit after 'e' or 'E'"},
        {R"("\ud83d")", "expected second unicode surrogate part"},
        {R"("\udc00")", "bad unicode character"},
        {R"("\u0000")", "bad unicode character"},
        {R"("\u12g4")", "bad escaped character"},
        {R"("\u12)", "bad escaped character"},
        {"[1 2]", "expected ']' or ',' after array element"},
        {R"({"a" 1})", "expected ':' before object value"},
        {"{", "expected ':' before object value"},
        {R"({"a":1 "b":2})", "expected '}' or ',' after object element"},
        {std::string(513, '[') + std::string(513, ']'), "nesting is too deep"},
    };
    for (const auto& each : cases) {
        // Nesting of 512 is the deepest allowed, as the 513 in the last case shows. The root
        // starts out filled, so the count of 0 below proves that a failed parse also discards the
        // earlier content.
        Root root(std::string(512, '[') + std::string(512, ']'));
        EXPECT_THAT([&] { root.parse(each.first.c_str()); },
                    ThrowsMessage<JsonError>(StrEq(each.second)))
            << each.first;
        EXPECT_EQ(root.count(), 0);
    }
}

TEST(JsonDocument, AnswersQuestionsOrThrows) {
    const Root root(R"({"coins":"5000000000", "n":1e300, "n":2, "list":["a","b"]})");
    const Object& top = root.getObject();
    EXPECT_EQ(top.getString("coins").AsInt64(), 5'000'000'000);
    // Of the two entries named n the first is found, and 1e300 is cut to the largest 64-bit value
    // instead of overflowing.
    EXPECT_EQ(top.getNumber("n").AsInt64(), INT64_MAX);
    // Index -1 stands for the first element. On an empty array it throws, as checked further down.
    EXPECT_EQ(top.getArray("list").getString(-1).text(), "a");
    EXPECT_EQ(top.Find("x"), nullptr);

    const auto throwsNull = [](const char* text) { return ThrowsMessage<JsonNull>(StrEq(text)); };
    EXPECT_THAT([&] { top.getObject("x"); }, throwsNull("value not found: x"));
    EXPECT_THAT([&] { top.getString("n"); }, throwsNull("value is not a string"));
    EXPECT_THAT([&] { top.getArray("list").getValue(2); }, throwsNull("index out of range"));
    EXPECT_THAT([] { Root("[]").getArray().getValue(-1); }, throwsNull("index out of range"));
    EXPECT_THAT([&] { root.getArray(); }, ThrowsPlainError("value is not an array"));
    EXPECT_THAT([] { Root().getObject(); }, ThrowsPlainError("value is not an object"));
}

TEST(JsonDocument, IsEditedInPlaceAndClonedDeeply) {
    Root root(R"({"a":1,"b":2,"c":3})");
    // Taken before the edits, so that printing it at the end shows whether the copy shares
    // anything with the original.
    const std::unique_ptr<Value> before = root.clone();
    Object& top = root.getObject();
    // The new array takes the place of the number 1 and keeps its position in front of c.
    Array& list = top.createArray("a");
    top.removeValue("b");
    top.removeValue("absent");
    list.linkValueSafe(std::make_unique<Number>(1));
    list.linkValueSafe(std::make_unique<Number>(2));
    // Index -1 puts the null in front: [null,1,2]. Replacing index 2 gives [null,1,"two"], and
    // removing index 1 leaves [null,"two"].
    list.linkValueSafe(std::make_unique<Null>(), -1, Array::LinkMode::InsertBefore);
    list.linkValueSafe(std::make_unique<String>("two"), 2, Array::LinkMode::Replace);
    list.removeValue(1);
    // setValue stores a copy, so the list stays linked under a. linkValue below would link the
    // very same object a second time and has to refuse.
    top.setValue("copy", list);

    EXPECT_THAT([&] { top.linkValue("again", &list); },
                ThrowsPlainError("value is already linked to JSON object"));
    // The list has two elements by now, so index 2 lies just past its end.
    EXPECT_THROW(list.linkValueSafe(std::make_unique<Null>(), 2, Array::LinkMode::Replace),
                 JsonNull);
    EXPECT_EQ(Printed(root), R"({"a":[null,"two"],"c":3,"copy":[null,"two"]})");
    EXPECT_EQ(Printed(*before), R"({"a":1,"b":2,"c":3})");
}

// Each level adds the two spaces that Printed hands to the printer, and a closing bracket returns
// to the level of its opening one.
TEST(JsonDocument, PrintsPrettily) {
    EXPECT_EQ(Printed(Root(R"({"a":[1,2],"b":true})"), /*pretty=*/true),
              "{\n  \"a\" : [\n    1,\n    2\n  ],\n  \"b\" : true\n}");
}

}  // namespace
}  // namespace TVEJson
