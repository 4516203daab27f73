/*
 * Tests the ordered mapping, which writes a record's keys in the order they are listed, and the
 * packing of a tick count and a kind into one 64-bit integer. Read takes a text through an Ordered
 * tree into a Wide, and Write takes a Wide through a tree back to text, so a round trip can be
 * compared as text. ReadError turns an expected exception into its message, which lets the failure
 * table compare whole messages.
 */
#include "Core/DateTimeBinary.h"
#include "Json/OrderedRecord.h"
#include "Json/RawValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace OrderedRecordTests {

namespace OrderedRecordTestRecords {

struct Inner {
    std::int32_t a = 7;
};
QM_ORDERED_RECORD(Inner)
QM_ORDERED_RECORD_FIELDS(Inner, a)

enum class Colour : std::int32_t { Red = 1, Blue = 5 };

// Declared out of alphabetical order, so an ordered writer shows.
struct Wide {
    std::int32_t zeta = 0;
    std::uint32_t count = 0;
    std::int64_t millis = 0;
    std::uint64_t big = 0;
    double ratio = 0.0;
    bool flag = false;
    std::string name;
    // An enum is written and read as its number, so Red appears in the text as 1 and Blue as 5.
    Colour colour = Colour::Red;
    std::vector<Inner> inners;
    std::optional<Inner> maybe;
    std::shared_ptr<std::vector<std::int32_t>> shared;
    Engine::Json::RawObject raw;
};
QM_ORDERED_RECORD(Wide)
QM_ORDERED_RECORD_FIELDS(Wide, zeta, count, millis, big, ratio, flag, name, colour, inners, maybe, shared, raw)

} // namespace OrderedRecordTestRecords

namespace {

using Engine::Json::JsonException;
using Engine::Json::Ordered;
using OrderedRecordTestRecords::Wide;

Wide Read(const std::string& text)
{
    // The record starts with its defaults and is filled in through the reference, so a key absent
    // from the text leaves its default in the result.
    Wide record;
    Engine::Json::ReadOrderedText(text, [&record](const Ordered& tree) {
        // The path names what is being read when the document itself has the wrong kind: an array
        // at the top gives the error 'record Wide, key "(document)"'.
        Engine::Json::ReadValue(tree, record, Engine::Json::FieldPath{"Wide", "(document)"});
    });
    return record;
}

std::string Write(const Wide& record)
{
    Ordered tree;
    Engine::Json::WriteValue(tree, record);
    return Engine::Json::WriteOrderedText(tree);
}

// The error text of a read that must fail.
std::string ReadError(const std::string& text)
{
    try {
        Read(text);
    } catch (const JsonException& error) {
        return error.what();
    }
    // Reached when nothing was thrown. ADD_FAILURE is used because an ASSERT macro cannot return
    // from a function that gives a value; the empty text then fails the caller's comparison too.
    ADD_FAILURE() << "read did not fail: " << text;
    return {};
}

TEST(OrderedRecordTest, WritesEveryFieldInDeclarationOrderWithNoneAsDefaults)
{
    // No key is left out or written as null: an empty optional is written as a default Inner,
    // {"a":7}, and a null shared pointer as an empty array. The double keeps its fraction part as
    // 0.0, so it still looks like a float.
    EXPECT_EQ(Write(Wide{}), "{\"zeta\":0,\"count\":0,\"millis\":0,\"big\":0,\"ratio\":0.0,\"flag\":false,\"name\":\"\","
                             "\"colour\":1,\"inners\":[],\"maybe\":{\"a\":7},\"shared\":[],\"raw\":{}}");
}

TEST(OrderedRecordTest, WideNumbersFloatsAndRawObjectsRoundTripUnchanged)
{
    // The integers are the extremes of their types, where a detour through a double or a narrower
    // type would change them. In raw, z stands before a, so sorting the keys of the raw object
    // would show when the texts are compared.
    const std::string text = "{\"zeta\":-2147483648,\"count\":4294967295,\"millis\":-9223372036854775808,"
                             "\"big\":18446744073709551615,\"ratio\":0.1,\"flag\":true,\"name\":\"n\",\"colour\":5,"
                             "\"inners\":[{\"a\":1},{\"a\":2}],\"maybe\":{\"a\":3},\"shared\":[4],"
                             "\"raw\":{\"z\":1,\"a\":[true,{\"y\":null,\"b\":2.5}]}}";
    const Wide record = Read(text);
    EXPECT_EQ(record.count, 4294967295u);
    EXPECT_EQ(record.big, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(record.millis, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(record.colour, OrderedRecordTestRecords::Colour::Blue);
    EXPECT_EQ(Write(record), text);

    Wide precise;
    // Two thirds has no finite decimal form, so exact equality holds just when the writer gives
    // enough digits to restore the very same double.
    precise.ratio = 2.0 / 3.0;
    EXPECT_EQ(Read(Write(precise)).ratio, 2.0 / 3.0);
}

TEST(OrderedRecordTest, AbsentKeysKeepValuesUnknownKeysAreIgnoredAndNullEmptiesAnOptional)
{
    const Wide record = Read("{\"zeta\":3,\"unknown\":{\"deep\":[1]},\"maybe\":null}");
    EXPECT_EQ(record.zeta, 3);
    EXPECT_EQ(record.name, "");
    EXPECT_FALSE(record.maybe.has_value());
    // A RawObject starts out with the text {}, so a record whose text lacks the key still has a
    // valid object to write.
    EXPECT_EQ(record.raw.text, "{}");
}

TEST(OrderedRecordTest, WholeFloatsReadAsIntegers)
{
    // -4294967296.0 is too wide for 32 bits but exact as a double, so the 64-bit field takes it.
    // If 5.0 were refused for zeta, the whole read would throw.
    EXPECT_EQ(Read("{\"zeta\":5.0,\"millis\":-4294967296.0}").millis, -4294967296LL);
}

TEST(OrderedRecordTest, WrongKindsAndOutOfRangeNumbersFailNamingRecordAndKeyNotTheValue)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // How a number is written decides the message: 2147483648 is an integer and is out of range,
    // while 1e300 is a float and is not an integer. 1.8446744073709552e19 is 2 to the 64th, one
    // past the largest unsigned value. In a list, an element of the wrong kind is named by the
    // outer record and its index, as in inners[1], but a bad field inside an element is named by
    // the record Inner.
    const Case cases[] = {
        {"{\"zeta\":\"secret\"}", "record Wide, key \"zeta\": expected an integer, got string"},
        {"{\"zeta\":2147483648}", "record Wide, key \"zeta\": number out of range for an integer"},
        {"{\"zeta\":1e300}", "record Wide, key \"zeta\": number is not an integer"},
        {"{\"zeta\":0.5}", "record Wide, key \"zeta\": number is not an integer"},
        {"{\"count\":-1}", "record Wide, key \"count\": number out of range for an unsigned integer"},
        {"{\"big\":-1}", "record Wide, key \"big\": number out of range for an unsigned 64-bit integer"},
        {"{\"big\":1.8446744073709552e19}", "record Wide, key \"big\": number is not an unsigned 64-bit integer"},
        {"{\"millis\":9.3e18}", "record Wide, key \"millis\": number is not a 64-bit integer"},
        {"{\"flag\":1}", "record Wide, key \"flag\": expected a boolean, got number"},
        {"{\"ratio\":\"secret\"}", "record Wide, key \"ratio\": expected a number, got string"},
        {"{\"name\":7}", "record Wide, key \"name\": expected a text, got number"},
        {"{\"inners\":{}}", "record Wide, key \"inners\": expected an array, got object"},
        {"{\"inners\":[{\"a\":1},{\"a\":\"secret\"}]}", "record Inner, key \"a\": expected an integer, got string"},
        {"{\"inners\":[{\"a\":1},7]}", "record Wide, key \"inners[1]\": expected an object, got number"},
        {"{\"raw\":[\"secret\"]}", "record Wide, key \"raw\": expected an object, got array"},
        {"[\"secret\"]", "record Wide, key \"(document)\": expected an object, got array"},
    };
    for (const Case& c : cases) {
        const std::string error = ReadError(c.text);
        EXPECT_EQ(error, c.expected) << c.text;
        EXPECT_EQ(error.find("secret"), std::string::npos) << c.text;
    }
}

TEST(OrderedRecordTest, TheJsonCapsApplyBeforeParsing)
{
    // The raw field would refuse an array in any case, so getting the nesting error instead shows
    // that the cap is checked before the fields are read.
    const std::string deep = "{\"raw\":" + std::string(200, '[') + std::string(200, ']') + "}";
    EXPECT_NE(ReadError(deep).find("nested deeper than"), std::string::npos);
    EXPECT_NE(ReadError("{\"name\":\"secret").find("syntax error"), std::string::npos);
}

TEST(DateTimeBinaryTest, KeepsTicksInTheLow62BitsAndTheKindInTheTop2)
{
    using namespace Engine::DateTimeBinary;
    // A millisecond is 10,000 ticks, so the argument gives 17,000,000,000,000,000 ticks. The other
    // 621,355,968,000,000,000 in the expected sum are the ticks that had passed by the Unix epoch.
    const std::int64_t ticks = TicksFromUnixMilliseconds(1'700'000'000'000);
    EXPECT_EQ(ticks, 638'355'968'000'000'000);
    const std::int64_t local = Make(ticks, Kind::Local);
    // Local sets the topmost bit, which is the sign bit, so the packed value is negative. Ticks
    // must therefore mask off the kind before the number can be used as a time.
    EXPECT_LT(local, 0);
    EXPECT_EQ(Ticks(local), ticks);
    EXPECT_EQ(KindOf(local), Kind::Local);
    EXPECT_EQ(Make(ticks, Kind::Utc), ticks | (std::int64_t{1} << 62));
    EXPECT_EQ(KindOf(Make(ticks, Kind::Unspecified)), Kind::Unspecified);
}

} // namespace

} // namespace OrderedRecordTests
