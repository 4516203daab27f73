/*
 * Checks the two JSON layouts of an error report: the flat record kept in a MessageList, and the
 * nested document that is sent. One filled form goes through both writers, so the stored record
 * gives the values expected in the sent one. The stored layout is also read back and written
 * again.
 */
#include "CommonCore/Debugging/LogForm.h"
#include "CommonCore/Debugging/MessageList.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace LogFormTests {

namespace {

using Norvellan::Core::LogForm;
using Norvellan::Core::MessageList;

// Every field set, each to a value of its own.
LogForm Filled()
{
    // A field added to LogForm needs a value here and a place in the expected text below, or the
    // tests do not cover it.
    LogForm form;
    form.errorMessage = "m";
    form.stackTrace = "st";
    form.elapsedTime = 1000;
    form.debugLog = "dl";
    form.type = "Error";
    form.platform = "p";
    form.social_id = "s";
    form.uid = "u";
    form.session_id = 2;
    form.level = 3;
    form.event_level_id = 4;
    form.current_scene = "cs";
    form.quest = 5;
    // The trailing underscore is there because register is a C++ keyword; the JSON key is written
    // without it.
    form.register_ = 6;
    form.isOnline = true;
    form.scene = "sc";
    form.used_memory = 7;
    form.clientStamp = 8;
    form.web = "w";
    form.pid = 9;
    form.method = "me";
    // Halves are exact in binary, so the floats print as 1.5 and 2.5 without stray digits.
    form.duration = 1.5f;
    form.generation = 2.5f;
    return form;
}

// Returns the keys in the order they were written. This depends on ordered_json, since the plain
// json type sorts keys by name.
std::vector<std::string> Keys(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST(LogFormTest, TheStoredFormWritesEveryFieldOnceAndReadsItBack)
{
    const std::string stored = MessageList<LogForm>(std::deque<LogForm>{Filled()}).ToJson();
    // Compared as whole text, so a renamed, moved or repeated key fails as well as a wrong value.
    EXPECT_EQ(stored, R"({"messageList":[{"errorMessage":"m","stackTrace":"st","elapsedTime":1000,"debugLog":"dl",)"
                      R"("type":"Error","platform":"p","social_id":"s","uid":"u","session_id":2,"level":3,)"
                      R"("event_level_id":4,"current_scene":"cs","quest":5,"register":6,"isOnline":true,"scene":"sc",)"
                      R"("used_memory":7,"clientStamp":8,"web":"w","pid":9,"method":"me","duration":1.5,)"
                      R"("generation":2.5}]})");

    const auto read = MessageList<LogForm>::FromJson(stored);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->messageList.size(), 1u);
    // Writing the record again and comparing the text covers all the fields at once; the checks
    // after it name a few of them for a clearer failure.
    EXPECT_EQ(MessageList<LogForm>(std::deque<LogForm>{read->messageList[0]}).ToJson(), stored);
    const LogForm& form = read->messageList[0];
    EXPECT_EQ(form.errorMessage, "m");
    EXPECT_EQ(form.uid, "u");
    EXPECT_EQ(form.register_, 6);
    EXPECT_TRUE(form.isOnline);
    EXPECT_EQ(form.clientStamp, 8);
    EXPECT_EQ(form.method, "me");
    EXPECT_FLOAT_EQ(form.generation, 2.5f);
}

TEST(LogFormTest, TheSentDocumentCarriesTheSharedKeysWithTheStoredValues)
{
    // Both documents come from this one form, so a difference between them comes from the writers
    // and not from the data.
    const LogForm form = Filled();
    const auto sent = nlohmann::ordered_json::parse(form.ToJson());
    const auto stored = nlohmann::ordered_json::parse(MessageList<LogForm>(std::deque<LogForm>{form}).ToJson());
    const nlohmann::ordered_json& record = stored["messageList"][0];

    const nlohmann::ordered_json& error = sent["mobile"]["error"];
    // build_version and capabilities have no field in the form, so they are checked here by key
    // and not by value.
    EXPECT_EQ(Keys(error),
              (std::vector<std::string>{"build_version", "session_id", "level", "event_level_id", "current_scene",
                                        "quest", "register", "isOnline", "message", "elapsed_time", "log",
                                        "stack_trace", "capabilities", "scene", "used_memory", "clientStamp"}));
    for (const char* key : {"session_id", "level", "event_level_id", "current_scene", "quest", "register", "isOnline",
                            "scene", "used_memory", "clientStamp"})
        EXPECT_EQ(error[key], record[key]) << key;
    // These four have another key in the stored record, such as errorMessage for message, so the
    // loop above cannot compare them and they are checked against the form's values.
    EXPECT_EQ(error["message"], "m");
    EXPECT_EQ(error["elapsed_time"], 1000);
    EXPECT_EQ(error["log"], "dl");
    EXPECT_EQ(error["stack_trace"], "st");

    EXPECT_EQ(Keys(sent["mobile"]["server"]),
              (std::vector<std::string>{"web", "pid", "method", "duration", "generation"}));
    for (const char* key : {"web", "pid", "method", "duration", "generation"})
        EXPECT_EQ(sent["mobile"]["server"][key], record[key]) << key;
    EXPECT_EQ(Keys(sent["user"]), (std::vector<std::string>{"platform", "social_id", "uid"}));
    for (const char* key : {"platform", "social_id", "uid"})
        EXPECT_EQ(sent["user"][key], record[key]) << key;
}

} // namespace

} // namespace LogFormTests
