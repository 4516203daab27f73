/*
 * Tests how records with a listed set of fields are read from JSON text by FromJson and written by
 * ToJson. Inner and Outer hold telling default values, so a test can see whether a field was read
 * or left alone. The cases run from absent and unknown keys, through bad texts and numbers that do
 * not fit, to a record written and read back. Failures are expected as JsonException, with
 * messages that help to find the place but do not repeat the document's values.
 */
#include "Json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace JsonTests {

namespace JsonTestRecords {

struct Inner {
    int level = 3;
    std::string fileName = "default.json";
};
QM_JSON_RECORD(Inner)
QM_JSON_RECORD_FIELDS(Inner, level, fileName)

struct Outer {
    // Defaults other than zero and false let the tests tell an untouched field from one that was
    // reset.
    int count = 5;
    float scale = 1.5f;
    bool enabled = true;
    std::vector<Inner> items;
    Inner single;
    std::vector<int> seeds;
    std::uint8_t small = 0;
    std::int64_t stamp = 0;
};
QM_JSON_RECORD(Outer)
QM_JSON_RECORD_FIELDS(Outer, count, scale, enabled, items, single, seeds, small, stamp)

} // namespace JsonTestRecords

namespace {

using Engine::Json::FromJson;
using Engine::Json::JsonException;
using JsonTestRecords::Outer;

TEST(JsonTests, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored)
{
    Outer empty = FromJson<Outer>("{}");
    EXPECT_EQ(empty.count, 5);
    EXPECT_FLOAT_EQ(empty.scale, 1.5f);
    EXPECT_TRUE(empty.enabled);
    EXPECT_TRUE(empty.items.empty());

    // Each list element starts from Inner's own defaults: the first sets level to 9 and keeps
    // "default.json", the second sets fileName and keeps level 3. The object for single has just
    // an unknown key, so single.level stays 3 as well.
    Outer read = FromJson<Outer>(R"({"count":7,"unknown":{"deep":[1,2]},"items":[{"level":9},{"fileName":"a/b"}],
                                     "single":{"extra":1}})");
    EXPECT_EQ(read.count, 7);
    EXPECT_FLOAT_EQ(read.scale, 1.5f);
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(read.items[0].level, 9);
    EXPECT_EQ(read.items[0].fileName, "default.json");
    EXPECT_EQ(read.items[1].level, 3);
    EXPECT_EQ(read.items[1].fileName, "a/b");
    EXPECT_EQ(read.single.level, 3);
}

TEST(JsonTests, InvalidTextAndWrongKindsFailWithoutQuotingTheDocument)
{
    // These fail at different stages: some are not JSON at all or break off early, others parse
    // but have the wrong kind for the document or for a field. Each must end in JsonException;
    // another exception type would pass the catch below and fail the test.
    const char* bad[] = {"", "not json", R"({"count":"secret-text"})", R"({"count":5,)", "[1,2]", R"({"items":{}})",
                         "null"};
    for (const char* text : bad) {
        try {
            FromJson<Outer>(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const JsonException& error) {
            EXPECT_EQ(std::string(error.what()).find("secret-text"), std::string::npos) << error.what();
        }
    }
    try {
        FromJson<Outer>(R"({"count": "my-password-1234567890"})");
    } catch (const JsonException& error) {
        EXPECT_EQ(std::string(error.what()).find("my-password"), std::string::npos);
    }
    try {
        FromJson<Outer>(R"({"count": tru-my-password})");
    } catch (const JsonException& error) {
        EXPECT_EQ(std::string(error.what()).find("my-password"), std::string::npos) << error.what();
        // A syntax error has to give a byte position, so the place can be found although the text
        // around it is left out.
        EXPECT_NE(std::string(error.what()).find("at byte"), std::string::npos) << error.what();
    }
    // A number past the range of a double is a failure of the text, not of the reader.
    try {
        // Outer has no field called other, so no field conversion is involved: the parser itself
        // cannot hold the number, and that failure must also arrive as JsonException.
        FromJson<Outer>(R"({"other": 0.4444441269e33333})");
        ADD_FAILURE() << "accepted an out-of-range number";
    } catch (const JsonException& error) {
        EXPECT_EQ(std::string(error.what()).find("4444441269"), std::string::npos) << error.what();
    }
}

TEST(JsonTests, NumbersMustFitTheirFieldsInsteadOfBeingCast)
{
    // key is the name the error must give. A list element is named with its index from zero, as in
    // seeds[2], and a field of a record inside a list goes by its own key, as in level.
    struct Case {
        const char* text;
        const char* key;
    };
    // Each would wrap or be an undefined cast if converted as it stands.
    const Case refused[] = {
        {R"({"count":1e300})", "count"},
        {R"({"count":2147483648})", "count"},
        {R"({"count":-2147483649})", "count"},
        {R"({"count":2.5})", "count"},
        {R"({"small":256})", "small"},
        {R"({"small":-1})", "small"},
        {R"({"scale":1e300})", "scale"},
        {R"({"seeds":[1,2,4294967296]})", "seeds[2]"},
        {R"({"items":[{"level":1},{"level":9e18}]})", "level"},
        {R"({"stamp":18446744073709551615})", "stamp"},
    };
    // In a 32-bit int, 2147483648 would wrap to -2147483648 and 4294967296 to 0; in the 8-bit
    // field, 256 would wrap to 0 and -1 to 255. 2.5 would lose its fraction, and 1e300 is past the
    // largest float.
    for (const Case& c : refused) {
        try {
            FromJson<Outer>(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonException& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
                << error.what();
        }
    }
    // What fits still reads, whole floats and booleans as before.
    const Outer read = FromJson<Outer>(
        R"({"count":-2147483648,"small":255,"stamp":-9223372036854775808,"seeds":[4.0,true],"scale":1e-3})");
    EXPECT_EQ(read.count, -2147483648);
    EXPECT_EQ(read.small, 255);
    EXPECT_EQ(read.stamp, std::numeric_limits<std::int64_t>::min());
    // 4.0 has no fraction and reads as 4, and true reads as 1.
    EXPECT_EQ(read.seeds, (std::vector<int>{4, 1}));
    EXPECT_FLOAT_EQ(read.scale, 0.001f);
}

TEST(JsonTests, WritesCompactJsonThatReadsBack)
{
    Outer record;
    record.count = 2;
    record.items.push_back({8, "x.json"});
    std::string text = Engine::Json::ToJson(record);
    // No string in this record holds a space, so a space found here could only be padding added by
    // the writer.
    EXPECT_EQ(text.find(' '), std::string::npos);
    // The keys come out sorted by name: fileName stands before level, although Inner lists level
    // first.
    EXPECT_NE(text.find(R"("items":[{"fileName":"x.json","level":8}])"), std::string::npos) << text;
    Outer back = FromJson<Outer>(text);
    EXPECT_EQ(back.count, 2);
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].fileName, "x.json");
}

} // namespace

} // namespace JsonTests
