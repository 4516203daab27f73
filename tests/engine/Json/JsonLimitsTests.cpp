/*
 * Checks the caps on nesting depth and byte length that a JSON text must meet before it is parsed.
 * One table feeds CheckLimits directly with texts built at a cap, just past it or far past it, and
 * compares a piece of the error. A second test goes through FromJson and Read to show that the
 * same caps hold for callers who read records.
 */
#include "Json/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace JsonLimitsTests {

namespace JsonLimitsTestRecords {

struct Node {
    int value = 0;
};
QM_JSON_RECORD(Node)
QM_JSON_RECORD_FIELDS(Node, value)

} // namespace JsonLimitsTestRecords

namespace {

using Engine::Json::CheckLimits;
using Engine::Json::JsonException;
using Engine::Json::MAX_DEPTH;
using Engine::Json::MAX_TEXT_SIZE;
using JsonLimitsTestRecords::Node;

std::string Nested(int depth, char open = '[', char close = ']')
{
    // The casts need a depth of zero or more: a negative one would turn into a huge count and the
    // string could not be built.
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

// An object nested depth deep: {"a":{"a":...{}...}}.
std::string NestedObjects(int depth)
{
    std::string text;
    // The loop opens depth - 1 objects and the innermost {} is the last level, so depth 3 gives
    // {"a":{"a":{}}}. Depth must be at least 1, since depth - 1 also sizes the closing part.
    for (int i = 1; i < depth; ++i)
        text += "{\"a\":";
    text += "{}";
    text += std::string(static_cast<std::size_t>(depth - 1), '}');
    return text;
}

TEST(JsonLimitsTests, DepthAndSizeAreCheckedBeforeParsing)
{
    struct Case {
        const char* name;
        std::string text;
        // Empty when the text is within the limits, else a piece of the error.
        std::string error;
    };
    // Byte positions count from zero: with 129 opening brackets, the one that goes too deep is at
    // byte 128. The text of spaces holds no JSON value and still passes at the full length,
    // because CheckLimits judges size and depth and leaves the grammar to the parser.
    const Case cases[] = {
        {"arrays at the limit", Nested(MAX_DEPTH), ""},
        {"objects at the limit", NestedObjects(MAX_DEPTH), ""},
        {"arrays one past", Nested(MAX_DEPTH + 1), "nested deeper than 128 levels at byte 128"},
        {"objects one past", NestedObjects(MAX_DEPTH + 1), "nested deeper than 128 levels"},
        {"mixed far past", std::string(1'000'000, '[') + std::string(1'000'000, '{'), "nested deeper"},
        {"siblings stay shallow", [] {
             std::string text = "[";
             // Each sibling adds 127 levels to the outer array's one, which just meets the cap of
             // 128. The text opens 127,001 brackets in all, so a counter that did not fall again
             // at a closing bracket would refuse it.
             for (int i = 0; i < 1000; ++i)
                 text += Nested(MAX_DEPTH - 1) + ",";
             return text + "0]";
         }(), ""},
        {"brackets in strings do not count", "[\"" + std::string(10000, '[') + "\"]", ""},
        {"an escaped quote keeps the string open", "[\"\\\"" + std::string(10000, '{') + "\"]", ""},
        {"an escaped backslash closes it", "[\"\\\\\"" + std::string(MAX_DEPTH, '[') + "]", "nested deeper"},
        {"too long", std::string(MAX_TEXT_SIZE + 1, ' '), "over the limit of 33554432 bytes"},
        {"longest allowed", std::string(MAX_TEXT_SIZE, ' '), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error.empty()) {
            EXPECT_NO_THROW(CheckLimits(c.text));
            continue;
        }
        try {
            CheckLimits(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonException& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST(JsonLimitsTests, RecordReadingHoldsTextsToTheLimits)
{
    // The record's own object is the first level, so MAX_DEPTH - 1 arrays inside it reach the cap
    // and MAX_DEPTH go one past. Node has no field called deep, so the cap covers the content of
    // ignored keys too.
    EXPECT_EQ(Engine::Json::FromJson<Node>("{\"value\":3,\"deep\":" + Nested(MAX_DEPTH - 1) + "}").value, 3);
    try {
        Engine::Json::FromJson<Node>("{\"value\":3,\"deep\":" + Nested(MAX_DEPTH) + "}");
        ADD_FAILURE() << "accepted";
    } catch (const JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("nested deeper than 128 levels"), std::string::npos) << error.what();
    }
    // The map is never called on a text past the limits.
    bool mapped = false;
    EXPECT_THROW(Engine::Json::Read(std::string(MAX_TEXT_SIZE + 1, ' '), [&mapped](const nlohmann::json&) { mapped = true; }),
                 JsonException);
    EXPECT_FALSE(mapped);
}

} // namespace

} // namespace JsonLimitsTests
