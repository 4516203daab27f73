/*
 * Checks how JsonUtility::FromJson fills a record and how it reports input it cannot read. Keys
 * that are absent keep the defaults of the record and unknown keys are passed over without a log
 * entry. A failure is logged once, with the short type name and the length of the text but not the
 * text itself, and then reaches the caller as an exception.
 */
#include "CommonCore/Json/JsonUtility.h"

#include "Json/JsonRecord.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace JsonUtilityTests {

namespace JsonUtilityTestRecords {

// The defaults differ from zero and from the empty text, so a member that kept its default can be
// told from one that was merely cleared.
struct SaveRecord {
    int level = 5;
    std::string name = "default";
};
QM_JSON_RECORD(SaveRecord)
QM_JSON_RECORD_FIELDS(SaveRecord, level, name)

template <typename T>
struct Envelope {
    // Serves just to give ShortTypeName a template type; no JSON is read into it.
    T data;
};

} // namespace JsonUtilityTestRecords

namespace {

using JsonUtilityTestRecords::SaveRecord;
using Norvellan::Core::JsonUtility;
using TestSupport::LogCapture;

TEST(JsonUtilityTests, AbsentAndUnknownKeysKeepDefaults)
{
    LogCapture log;
    EXPECT_EQ(JsonUtility::FromJson<SaveRecord>("{}").level, 5);
    SaveRecord unknownOnly = JsonUtility::FromJson<SaveRecord>(R"({"other":12})");
    EXPECT_EQ(unknownOnly.level, 5);
    EXPECT_EQ(unknownOnly.name, "default");
    SaveRecord read = JsonUtility::FromJson<SaveRecord>(R"({"level":42})");
    EXPECT_EQ(read.level, 42);
    EXPECT_EQ(read.name, "default");
    EXPECT_TRUE(log.entries.empty());
}

TEST(JsonUtilityTests, InvalidJsonIsLoggedOnceWithoutItsTextAndRethrown)
{
    // The text stops after a comma, so parsing fails only after the player's data has been read,
    // when it could easily slip into a message.
    const std::string secretSave = R"({"level":3,"name":"the whole player save",)";
    const struct {
        std::string text;
        const char* errorPart;
    } cases[] = {
        {secretSave, "parse_error"},
        {R"({"level":"the whole player save"})", "key \"level\": expected an integer, got string"},
        {"not json at all", "parse_error"},
    };
    // The second case is valid JSON with a wrong type: its message may name the key and the two
    // types, but not the value.
    for (const auto& c : cases) {
        // A new capture for each case makes the count of one entry apply to that case alone.
        LogCapture log;
        EXPECT_THROW(JsonUtility::FromJson<SaveRecord>(c.text), Engine::Json::JsonException) << c.text;
        ASSERT_EQ(log.entries.size(), 1u);
        const std::string& line = log.entries[0].message;
        EXPECT_EQ(log.entries[0].type, Engine::LogType::Error);
        EXPECT_TRUE(line.starts_with("Error parsing JSON: type:[SaveRecord] error:[")) << line;
        EXPECT_NE(line.find(c.errorPart), std::string::npos) << line;
        // The length stands in for the text: "not json at all" is reported as 15.
        EXPECT_TRUE(line.ends_with("source JSON length:[" + std::to_string(c.text.size()) + "]")) << line;
        EXPECT_FALSE(log.Mentions("whole player save"));
        EXPECT_FALSE(log.Mentions("not json"));
    }
}

TEST(JsonUtilityTests, ShortTypeNamesDropNamespaces)
{
    EXPECT_EQ(JsonUtility::ShortTypeName(typeid(SaveRecord)), "SaveRecord");
    // Namespaces have to go from the template argument as well as from the outer name.
    EXPECT_EQ(JsonUtility::ShortTypeName(typeid(JsonUtilityTestRecords::Envelope<SaveRecord>)),
              "Envelope<SaveRecord>");
    EXPECT_EQ(JsonUtility::ShortTypeName(typeid(int)), "int");
}

} // namespace

} // namespace JsonUtilityTests
