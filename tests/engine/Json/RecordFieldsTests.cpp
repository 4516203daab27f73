/*
 * Tests records whose single field list serves the mapping with sorted keys, the ordered mapping
 * and code that walks the fields with VisitFields. Report goes through both mappings with the same
 * values, which shows where they agree and where they treat an empty optional differently. Summary
 * shares its Stamp part with Report, and the JSON-only records cover nested defaults and a very
 * long list.
 */
#include "Json/JsonRecord.h"
#include "Json/OrderedRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace RecordFieldsTests {

namespace RecordFieldsTestRecords {

// Keys two records share, declared and listed once.
struct Stamp {
    // Stamp's fields are described once, and a record that derives from it places them where its
    // own list says (Stamp). In Report they follow message, in Summary they follow title.
    std::int64_t clientStamp = 0;
    std::string scene;
};

// Declared out of key order, with a key that is a C++ keyword.
struct Report : Stamp {
    std::string message;
    // C++ reserves the word register, so the list pairs the key with this member as (register,
    // register_). Texts and error messages use the key without the underscore.
    std::int32_t register_ = 0;
    std::optional<std::vector<std::int32_t>> codes;
    std::int32_t level = 4;
};
QM_RECORD(Report)

struct Summary : Stamp {
    std::string title;
};
QM_ORDERED_RECORD(Summary)

struct Inner {
    std::int32_t a = 1;
    std::int32_t b = 2;
};
QM_JSON_RECORD(Inner)

// A member whose initializer differs from its type's defaults.
struct Outer {
    Inner inner{7, 8};
};
QM_JSON_RECORD(Outer)

// More fields than the JSON library's own field-list macros take.
struct Wide {
    // None of these has an initializer, so a local Wide made without {} would hold indeterminate
    // numbers.
    std::int32_t f00, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
        f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, f40, f41,
        f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59, f60, f61, f62, f63,
        f64, f65, f66, f67, f68, f69;
};
QM_JSON_RECORD(Wide)

QM_RECORD_DESCRIPTION(Stamp, clientStamp, scene)
QM_RECORD_FIELDS(Report, message, (Stamp), (register, register_), codes, level)
QM_ORDERED_RECORD_FIELDS(Summary, title, (Stamp))
QM_JSON_RECORD_FIELDS(Inner, a, b)
QM_JSON_RECORD_FIELDS(Outer, inner)
QM_JSON_RECORD_FIELDS(Wide, f00, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17,
                      f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36,
                      f37, f38, f39, f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55,
                      f56, f57, f58, f59, f60, f61, f62, f63, f64, f65, f66, f67, f68, f69)

} // namespace RecordFieldsTestRecords

namespace {

using Engine::Json::JsonException;
using Engine::Json::Ordered;
using RecordFieldsTestRecords::Report;
using RecordFieldsTestRecords::Summary;

std::string OrderedText(const auto& record)
{
    Ordered tree;
    Engine::Json::WriteValue(tree, record);
    return Engine::Json::WriteOrderedText(tree);
}

template <typename T>
T FromOrderedText(const std::string& text)
{
    // The braces zero the members that have no initializer of their own; the others get their
    // defaults, and both stay for keys the text lacks.
    T record{};
    Engine::Json::ReadOrderedText(text, [&record](const Ordered& tree) {
        // The name "test" applies to the document as a whole. An error in a field names the
        // field's own record instead, as the check for "record Report" further down relies on.
        Engine::Json::ReadValue(tree, record, Engine::Json::FieldPath{"test", "(document)"});
    });
    return record;
}

Report Filled()
{
    // Each field gets a value other than its default, so one that a mapping loses on the way comes
    // back different and ExpectSame reports it.
    Report report;
    report.message = "m";
    report.clientStamp = 1'700'000'000'123;
    report.scene = "s";
    report.register_ = 5;
    report.codes = std::vector<std::int32_t>{3, 1};
    report.level = 9;
    return report;
}

void ExpectSame(const Report& read, const Report& written)
{
    EXPECT_EQ(read.message, written.message);
    EXPECT_EQ(read.clientStamp, written.clientStamp);
    EXPECT_EQ(read.scene, written.scene);
    EXPECT_EQ(read.register_, written.register_);
    EXPECT_EQ(read.codes, written.codes);
    EXPECT_EQ(read.level, written.level);
}

TEST(RecordFieldsTest, OneListGivesBothMappingsWithTheirOwnKeyOrder)
{
    const Report report = Filled();
    const std::string json = Engine::Json::ToJson(report);
    // Here the keys are sorted by name, so clientStamp comes first. The ordered text below follows
    // the list: message, then the two keys of Stamp, then Report's remaining fields.
    EXPECT_EQ(json, R"({"clientStamp":1700000000123,"codes":[3,1],"level":9,"message":"m","register":5,"scene":"s"})");
    const std::string ordered = OrderedText(report);
    EXPECT_EQ(ordered,
              R"({"message":"m","clientStamp":1700000000123,"scene":"s","register":5,"codes":[3,1],"level":9})");

    ExpectSame(Engine::Json::FromJson<Report>(json), report);
    ExpectSame(FromOrderedText<Report>(ordered), report);
}

TEST(RecordFieldsTest, EachMappingKeepsItsOwnRulesForNoneAbsentAndWrongValues)
{
    const Report none;
    // The mappings differ for an empty optional: this one writes null, the ordered one an empty
    // array. Both accept null when reading and leave the optional empty.
    EXPECT_EQ(Engine::Json::ToJson(none),
              R"({"clientStamp":0,"codes":null,"level":4,"message":"","register":0,"scene":""})");
    EXPECT_EQ(OrderedText(none), R"({"message":"","clientStamp":0,"scene":"","register":0,"codes":[],"level":4})");

    EXPECT_FALSE(Engine::Json::FromJson<Report>(R"({"codes":null})").codes.has_value());
    EXPECT_FALSE(FromOrderedText<Report>(R"({"codes":null})").codes.has_value());
    EXPECT_EQ(Engine::Json::FromJson<Report>("{}").level, 4);

    // The library reads a sub-record from its type's defaults, not its owner's.
    const auto outer = Engine::Json::FromJson<RecordFieldsTestRecords::Outer>(R"({"inner":{"b":5}})");
    // Outer starts its inner at {7, 8}, but a text with an inner key builds a new Inner from {1,
    // 2} and then sets b, which gives 1 and 5. With no inner key at all, the owner's 7 stays, as
    // the last check shows.
    EXPECT_EQ(outer.inner.a, 1);
    EXPECT_EQ(outer.inner.b, 5);
    EXPECT_EQ(Engine::Json::FromJson<RecordFieldsTestRecords::Outer>("{}").inner.a, 7);

    const char* wrong = R"({"register":"secret"})";
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have two
    // different types, and without a common one the braced list could not be deduced.
    for (const auto& read : {+[](const char* text) { Engine::Json::FromJson<Report>(text); },
                             +[](const char* text) { FromOrderedText<Report>(text); }}) {
        try {
            read(wrong);
            ADD_FAILURE() << "accepted a text for an integer";
        } catch (const JsonException& error) {
            EXPECT_NE(std::string(error.what()).find("record Report, key \"register\""), std::string::npos)
                << error.what();
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
        }
    }
}

TEST(RecordFieldsTest, APartKeepsItsKeysInEveryRecordThatHoldsIt)
{
    Summary summary;
    summary.title = "t";
    summary.clientStamp = 2;
    summary.scene = "s";
    const std::string text = OrderedText(summary);
    EXPECT_EQ(text, R"({"title":"t","clientStamp":2,"scene":"s"})");
    const Summary read = FromOrderedText<Summary>(text);
    EXPECT_EQ(read.title, "t");
    EXPECT_EQ(read.clientStamp, 2);
    EXPECT_EQ(read.scene, "s");

    // Code with a mapping of its own sees the same fields, each once, in order.
    std::vector<std::string> keys;
    const Report report = Filled();
    // The visitor takes the field as const auto& because the fields differ in type. It gets the
    // key from the list, so register_ is reported as register.
    VisitFields([&keys](const char* key, const auto&) { keys.emplace_back(key); }, report);
    EXPECT_EQ(keys, (std::vector<std::string>{"message", "clientStamp", "scene", "register", "codes", "level"}));
}

TEST(RecordFieldsTest, ARecordWithMoreFieldsThanTheLibraryMacrosTakeRoundTrips)
{
    RecordFieldsTestRecords::Wide wide{};
    std::int32_t next = 100;
    // The record is not const, so the visitor can write through the reference. A visitor for
    // std::int32_t& fits because every field of Wide has that type. Fields are numbered in list
    // order: f00 gets 100, f42 gets 142 and f69 gets 169, so a dropped or swapped field shows.
    VisitFields([&next](const char*, std::int32_t& field) { field = next++; }, wide);
    const std::string text = Engine::Json::ToJson(wide);
    EXPECT_NE(text.find(R"("f00":100)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("f69":169)"), std::string::npos) << text;
    const auto read = Engine::Json::FromJson<RecordFieldsTestRecords::Wide>(text);
    EXPECT_EQ(read.f00, 100);
    EXPECT_EQ(read.f42, 142);
    EXPECT_EQ(read.f69, 169);
}

} // namespace

} // namespace RecordFieldsTests
