/*
 * Checks how cloud loads are matched to their callbacks by key. EditorCloud answers within the
 * call to Load, while ManualCloud parks the callback through AddHandler until the test calls
 * NotifySuccess or NotifyFail. A key carries one waiting callback at a time, and a notification
 * uses it up.
 */
#include "CommonCore/Storage/Cloud/EditorCloud.h"

#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace CloudTests {

namespace {

using Norvellan::Core::BaseCloud;
using Norvellan::Core::EditorCloud;
using Norvellan::Core::ReadResult;
using TestSupport::LogCapture;

// A cloud whose answers the test gives by hand.
class ManualCloud : public BaseCloud {
public:
    void Save(std::string_view, std::string_view) override {}
    void Load(std::string_view uniqueName, ReadCallback onDone) override
    {
        AddHandler(std::string(uniqueName), std::move(onDone));
    }
    // Drops the waiting callback without calling it.
    void Remove(std::string_view uniqueName) override { RemoveHandler(std::string(uniqueName)); }
    using BaseCloud::NotifyFail;
    using BaseCloud::NotifySuccess;
};

TEST(CloudTests, EditorCloudAnswersEveryLoadAtOnce)
{
    LogCapture log;
    EditorCloud cloud;
    // The second round uses the same key, so it succeeds only if the first load left nothing
    // waiting under it.
    for (int round = 0; round < 2; ++round) {
        std::vector<ReadResult> results;
        cloud.Load("save", [&results](ReadResult r) { results.push_back(std::move(r)); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].IsSuccess());
        EXPECT_EQ(results[0].Data(), "");
    }
    cloud.Save("save", "data");
    cloud.Remove("save");
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Fake loading from cloud by uniqueName=save, editor mode"), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Fake save to cloud by uniqueName=save, editor mode"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Fake remove from cloud by uniqueName=save, editor mode"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 0);
}

TEST(CloudTests, ABusyKeyRefusesASecondLoadWithoutDisturbingTheFirst)
{
    LogCapture log;
    ManualCloud cloud;
    std::vector<std::string> events;
    cloud.Load("k", [&events](ReadResult r) { events.push_back("first:" + r.Data().value_or("-")); });
    // The refusal goes to the new callback at once, while the first stays registered and still
    // gets its value below.
    cloud.Load("k", [&events](ReadResult r) { events.push_back("second:" + r.Error().value_or("-")); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "second:BaseCloud -> AddHandler: key k already exists!");

    cloud.NotifySuccess("k", "value");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "first:value");

    // The first notification used up the handler, so these two find none; each logs an error and
    // calls nobody.
    cloud.NotifySuccess("k", "again");
    cloud.NotifyFail("k", "oops");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "BaseCloud -> NotifySuccess: handler not found for key: k"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "BaseCloud -> NotifyFail: handler not found for key: k"), 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST(CloudTests, AHandlerMayLoadItsKeyAgainWhileItRuns)
{
    ManualCloud cloud;
    std::vector<std::string> events;
    // The key must be free before the handler runs, or the load inside it would be refused as a
    // duplicate.
    cloud.Load("k", [&](ReadResult r) {
        events.push_back("fail:" + r.Error().value_or(""));
        cloud.Load("k", [&events](ReadResult again) { events.push_back("again:" + again.Data().value_or("")); });
    });
    cloud.NotifyFail("k", "timeout");
    cloud.NotifySuccess("k", "ok");
    EXPECT_EQ(events, (std::vector<std::string>{"fail:timeout", "again:ok"}));

    cloud.Load("gone", [&events](ReadResult) { events.push_back("never"); });
    cloud.Remove("gone");
    // Removing a key that has no handler is accepted quietly.
    cloud.Remove("unknown");
    LogCapture log;
    cloud.NotifySuccess("gone", "x");
    EXPECT_EQ(events.size(), 2u);
    // A load without a callback must not keep the key busy. If it did, the next load would be
    // refused at once and the last event could not carry "fine".
    cloud.Load("null", nullptr);
    cloud.Load("null", [&events](ReadResult r) { events.push_back("null:" + r.Data().value_or("")); });
    cloud.NotifySuccess("null", "fine");
    EXPECT_EQ(events.back(), "null:fine");
}

} // namespace

} // namespace CloudTests
