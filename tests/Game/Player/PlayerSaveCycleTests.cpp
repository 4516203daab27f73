/*
 * Follows the player's save through its whole life: first start, periodic and immediate writes,
 * leaving the app, failed reads and writes, and unreadable records. Setters mark the record as
 * changed, a check that runs every SAVE_SKIP_FRAMES late updates writes it, and ForcedSave or
 * leaving the app writes without that wait. Tests compare the live player with the text in the
 * store, usually after Restart or InitAgain has loaded it again. Fault tests install the SQLite
 * fault layer and close the default store first, because only a store opened afterwards goes
 * through it. The rule behind most of them is that a record which could not be read or copied must
 * not be overwritten.
 */
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Platform/Platform.h"
#include "Support/DebugToolsOn.h"
#include "Support/PlayerWorld.h"
#include "Support/SqliteFaultVfs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <ostream>

#include <sys/wait.h>
#include <unistd.h>

namespace PlayerSaveCycleTests {

namespace {

using Norvellan::Game::Player;
using Norvellan::Game::PlayerData;

class PlayerSaveCycleTests : public TestSupport::PlayerWorld {
protected:
    // Save writes seen by the store: the stored text changes with every write
    // when the clock moved since the last one (the stamp changes).
    int Writes()
    {
        // Reports whether the text differs from the last call, not how many writes there were:
        // several writes between two calls still give 1. Each call moves the baseline.
        std::optional<std::string> now = StoredPlain(Player::PLAYER_DATA_FIELD);
        if (now != _lastSeen) {
            _lastSeen = now;
            return 1;
        }
        return 0;
    }
    // A later run's player init alone (what the caller armed applies to it);
    // whether it completed.
    bool InitAgain()
    {
        // The old processes and the old player are released before the new player is built, so no
        // two players share the store.
        finalization.reset();
        initProcess.reset();
        player.reset();
        player = std::make_unique<Player>();
        initProcess = player->CreateInitProcess();
        const bool started = Run(*initProcess);
        // Disarms even when the start failed, so a fault that has not fired cannot hit the
        // caller's later checks. The read counter stays available to the caller.
        TestSupport::SqliteFaultVfs::Disarm();
        return started;
    }
    std::optional<std::string> _lastSeen;
};

TEST_F(PlayerSaveCycleTests, AFirstStartStoresANewPlayerWithTheInitialDrops)
{
    Player& player = Start();
    // One full window is enough for the periodic check to write the new player without a forced
    // save.
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);

    std::optional<std::string> text = StoredSave();
    ASSERT_TRUE(text.has_value());
    const PlayerData stored = PlayerData::FromJson(*text);
    EXPECT_EQ(stored.sessionId, 1);
    EXPECT_EQ(stored.type, "");
    // The shipped control section gives 1,000 of currency 1 to a new player.
    EXPECT_EQ(stored.moneyData.currencyCounts.at(0).currencyId, 1);
    EXPECT_EQ(stored.moneyData.currencyCounts.at(0).count, 1000);
    EXPECT_EQ(player.Money->FakeData().currencyCounts.at(0).count, 1000) << "the display follows an instant drop";

    const std::string hash = player.Settings()->Hash();
    const std::string model = Engine::Platform::DeviceModel();
    // The hash is the device model without plus signs, a dash, and the clock in whole seconds: a
    // model "A+" at 5,900 ms would give "A-5".
    std::string expectedModel = model;
    std::erase(expectedModel, '+');
    ASSERT_EQ(hash.rfind(expectedModel + "-", 0), 0u) << hash;
    EXPECT_EQ(hash.substr(expectedModel.size() + 1), std::to_string(clock.nowMs / 1000));
    EXPECT_EQ(hash.find('+'), std::string::npos);

    const auto settings = nlohmann::json::parse(*StoredPlain(Player::PLAYER_SETTINGS_FIELD));
    EXPECT_EQ(settings.at("isDirty"), true);
    EXPECT_EQ(settings.at("hash"), hash);
    EXPECT_FALSE(player.IsPlayerCreated());

    // Every later load adds exactly one session; the hash stays.
    for (int session = 2; session <= 3; ++session) {
        Player& again = Restart();
        EXPECT_EQ(again.GetData()->sessionId, session);
        EXPECT_EQ(again.Settings()->Hash(), hash);
        EXPECT_EQ(again.GetData()->moneyData.currencyCounts.at(0).count, 1000) << "no second initial drop";
        // Stores the raised session count, so the next round starts from it.
        again.ForcedSave();
    }
}

TEST_F(PlayerSaveCycleTests, ASessionCountAtTheLimitStaysThereOnTheNextLoad)
{
    Player& player = Start();
    // Adding one to the largest 32-bit value would overflow, so the load has to hold the count
    // instead of wrapping it.
    player.GetData()->sessionId = std::numeric_limits<std::int32_t>::max();
    player.ForcedSave();
    EXPECT_EQ(Restart().GetData()->sessionId, std::numeric_limits<std::int32_t>::max());
}

TEST_F(PlayerSaveCycleTests, MarksWithinOneWindowGiveOneWriteAndForcedSaveWritesAtOnce)
{
    Player& player = Start();
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    // Takes the current text as the baseline, so the start's own write is not counted below.
    Writes();

    // Step to the next check, so the window starts with the next late update.
    clock.nowMs += 1;
    player.SaveData();
    // Stops at the first frame after which a write is seen. That check has just run, so a new
    // window begins here, and the write is already consumed from the count.
    for (int frame = 0; frame < Player::SAVE_SKIP_FRAMES && Writes() == 0; ++frame)
        app->StepFrame(0.02f);
    for (int i = 0; i < 10; ++i) {
        // Moving the clock gives the record a new stamp, without which a rewrite could not be told
        // from no write.
        clock.nowMs += 1;
        player.SaveData();
        app->StepFrame(0.02f);
    }
    // The loop above used 10 late updates. With a window of 30, another 30 - 10 - 1 = 19 bring the
    // count to 29, one short of the check.
    app->StepFrames(Player::SAVE_SKIP_FRAMES - 10 - 1, 0.02f);
    EXPECT_EQ(Writes(), 0) << "nothing before the 30th late update";
    app->StepFrame(0.02f);
    EXPECT_EQ(Writes(), 1);
    app->StepFrames(Player::SAVE_SKIP_FRAMES * 2, 0.02f);
    EXPECT_EQ(Writes(), 0) << "a clean save is not written again";

    clock.nowMs += 1;
    player.SetDaysGone(7);
    // No frame is stepped here, so the write can only come from this call.
    player.ForcedSave();
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).daysGone, 7);
}

TEST_F(PlayerSaveCycleTests, SettersChangeTheirFieldAndTheStampOnly)
{
    Player& player = Start();
    player.ForcedSave();
    auto before = nlohmann::json::parse(player.GetData()->ToJson());
    // Time has to move for the setter's new stamp to differ from the old one.
    clock.nowMs += 5;

    player.SetHadShortBattlePassEvent(true);
    auto after = nlohmann::json::parse(player.GetData()->ToJson());
    EXPECT_NE(after.at("stamp"), before.at("stamp"));
    // The stamp is expected to differ, so it is taken out of both documents and the rest must be
    // equal.
    after.erase("stamp");
    before.erase("stamp");
    EXPECT_EQ(after, before);

    int avatarEvents = 0;
    player.OnAvatarChanged().Add([&] { ++avatarEvents; });
    player.SetAvatar(3, 12);
    player.AddCompletedNewbieEvent(5);
    // The same event twice must leave a single entry in the list.
    player.AddCompletedNewbieEvent(5);
    // The tester's time shift only moves with the tester's tools on.
    player.AddTimeHack(60);
    EXPECT_EQ(player.GetData()->timeHack, 0);
    const TestSupport::DebugToolsOn debug;
    player.AddTimeHack(60);
    player.AddTimeHack(-20);
    EXPECT_EQ(avatarEvents, 1);
    EXPECT_EQ(player.GetData()->avatarData.avatarLibItemId, 12);
    EXPECT_EQ(player.GetData()->completedNewbieEvents, std::vector<std::int32_t>{5});
    // 60 - 20 = 40: the first 60 was added with the tools off and is not made up for later.
    EXPECT_EQ(player.GetData()->timeHack, 40);
}

TEST_F(PlayerSaveCycleTests, TheTestersTimeShiftHoldsAtTheIntEdge)
{
    Player& player = Start();
    const TestSupport::DebugToolsOn debug;
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t held;
        std::int32_t added;
        std::int32_t result;
    } cases[] = {{MAX - 10, 60, MAX}, {MIN + 10, -60, MIN}, {MAX, MIN, -1}};
    for (const auto& c : cases) {
        player.GetData()->timeHack = c.held;
        player.AddTimeHack(c.added);
        EXPECT_EQ(player.GetData()->timeHack, c.result) << c.held << " + " << c.added;
    }
}

class DirtySaveOnLeavingTests : public PlayerSaveCycleTests, public ::testing::WithParamInterface<const char*> {};

TEST_P(DirtySaveOnLeavingTests, ADirtySaveIsWrittenAtOnce)
{
    const std::string trigger = GetParam();
    Player& player = Start();
    // Starts from a clean save, so the 42 set next is the only change waiting.
    player.ForcedSave();
    player.SetDaysGone(42);
    if (trigger == "pause")
        app->SetPaused(true);
    else if (trigger == "focus loss")
        app->SetFocused(false);
    else if (trigger == "quit")
        app->Quit();
    else
        player.Dispose();
    // No frame was stepped after the change, so the periodic check cannot have written it; the
    // trigger did.
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).daysGone, 42);
}

INSTANTIATE_TEST_SUITE_P(Leaving, DirtySaveOnLeavingTests, ::testing::Values("pause", "focus loss", "quit", "dispose"));

TEST_F(PlayerSaveCycleTests, AWriteTheStoreRefusesStaysDue)
{
    TestSupport::SqliteFaultVfs::Install();
    Engine::PrefsStore::CloseDefault(); // reopened through the fault layer
    Player& player = Start();
    player.ForcedSave();
    player.SetDaysGone(9);
    // The first write operation of the next save fails as if the disk were full.
    TestSupport::SqliteFaultVfs::Arm(1, TestSupport::SqliteFaultVfs::EAction::Fail, SQLITE_FULL);
    player.ForceSave();
    TestSupport::SqliteFaultVfs::Disarm();
    EXPECT_NE(PlayerData::FromJson(*StoredSave()).daysGone, 9);
    // Nothing is marked again: the refused write must have left the record dirty for the periodic
    // check to try once more.
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).daysGone, 9);
}

// Kills the writer of the next session at each file operation of its write in
// turn: the save read afterwards is always whole, the previous or the new one.
TEST_F(PlayerSaveCycleTests, AWriteCutOffHalfWayLeavesThePreviousSaveReadable)
{
    TestSupport::SqliteFaultVfs::Install();
    Engine::PrefsStore::CloseDefault();
    Start().SetDaysGone(3);
    player->ForcedSave();
    // An SQLite connection must not be carried across a fork, so the parent closes its store
    // before each child is made and the child opens its own.
    Engine::PrefsStore::CloseDefault();

    int previousSeen = 0;
    bool finished = false;
    for (int point = 1; point < 100 && !finished; ++point) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child ends by the kill or by _exit. It must not return into the test, or it would
        // run the remaining tests and the fixture's teardown a second time.
        if (child == 0) {
            Engine::Log::SetEcho(false);
            player->SetDaysGone(4);
            TestSupport::SqliteFaultVfs::Arm(point, TestSupport::SqliteFaultVfs::EAction::Kill);
            player->ForceSave();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A normal exit means the write took fewer than `point` operations, so every cut has been
        // tried and the loop can end. The bound of 100 only keeps a broken run finite.
        finished = WIFEXITED(status);
        ASSERT_TRUE(finished || WIFSIGNALED(status));

        std::optional<std::string> text = StoredSave();
        ASSERT_TRUE(text.has_value()) << "point " << point;
        const std::int32_t daysGone = PlayerData::FromJson(*text).daysGone;
        // After a kill, 4 is valid too: the cut may fall after the commit. What may not appear is
        // a missing or mixed save.
        ASSERT_TRUE(daysGone == 3 || daysGone == 4) << "point " << point;
        if (!finished && daysGone == 3)
            ++previousSeen;
        // Reading the save above opened the store again, so it is closed before the next fork.
        Engine::PrefsStore::CloseDefault();
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(previousSeen, 0) << "no write was cut off before it was committed";
    EXPECT_FALSE(StoredPlain(Player::PLAYER_DATA_UNREADABLE_FIELD).has_value());
}

class UnreadableSaveTests : public PlayerSaveCycleTests, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSaveTests, IsKeptAsideOnceAndANewPlayerStarts)
{
    Start().SetDaysGone(5);
    player->ForcedSave();
    // Leaves the stored record as it is but opens the storage under another pass phrase; the other
    // case keeps the phrase and stores text that is no JSON.
    if (std::string(GetParam()) == "wrong pass phrase")
        OpenStorage("00112233445566778899AABBCCDDEEFF");
    else
        Storage().SaveSecure(Player::PLAYER_DATA_FIELD, "{not json");
    // Taken as raw stored text after the damage, since the copy kept aside must match it exactly.
    const std::optional<std::string> spoiled = StoredPlain(Player::PLAYER_DATA_FIELD);
    const std::string oldHash = player->Settings()->Hash();

    // The hash ends in whole seconds, so a new player made within the same second would get the
    // old hash again. Ten seconds rule that out.
    clock.nowMs += 10'000;
    Player& next = Restart();
    EXPECT_EQ(next.GetData()->daysGone, 0);
    EXPECT_EQ(next.GetData()->sessionId, 1);
    EXPECT_EQ(next.GetData()->moneyData.currencyCounts.at(0).count, 1000);
    EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_UNREADABLE_FIELD), spoiled);
    EXPECT_EQ(log.Count(Engine::LogType::Error, Player::PLAYER_DATA_UNREADABLE_FIELD), 1);
    // The error names the field, but the content of the save must stay out of the log.
    EXPECT_FALSE(log.Mentions("{not json"));
    EXPECT_NE(next.Settings()->Hash(), oldHash) << "the server copy must read as another installation's";

    // Later writes and a second unreadable start leave the kept copy alone.
    next.ForcedSave();
    // Different damage from the first, so overwriting the kept copy would show in the comparison
    // below.
    Storage().SaveSecure(Player::PLAYER_DATA_FIELD, "{again");
    Restart().ForcedSave();
    EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_UNREADABLE_FIELD), spoiled);
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).sessionId, 1);
}

INSTANTIATE_TEST_SUITE_P(Spoiled, UnreadableSaveTests, ::testing::Values("wrong pass phrase", "not a save"));

// What the store holds under the save's keys when a start reads it.
struct StoredSaveCase {
    const char* name;
    bool spoiled; // the save is no JSON: a new player starts, a copy kept first
    bool keptBefore; // an earlier unreadable save is kept already
};
// Its name only: gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const StoredSaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedReadAtStartTests : public PlayerSaveCycleTests, public ::testing::WithParamInterface<StoredSaveCase> {};

// Fails each store read of the start in turn: a read error is never taken for
// a missing or unreadable save, so the save and the kept copy stay as stored
// unless a new player was due anyway.
TEST_P(FailedReadAtStartTests, NeverReplacesTheStoredSave)
{
    const StoredSaveCase& c = GetParam();
    TestSupport::SqliteFaultVfs::Install();
    Engine::PrefsStore::CloseDefault();
    Start().SetDaysGone(5);
    player->ForcedSave();
    if (c.spoiled)
        Storage().SaveSecure(Player::PLAYER_DATA_FIELD, "{not json");
    const std::string stored = *StoredPlain(Player::PLAYER_DATA_FIELD);
    const std::string earlierCopy = "an earlier unreadable save";

    int stops = 0;
    bool finished = false;
    for (int read = 1; read < 200 && !finished; ++read) {
        SCOPED_TRACE("read " + std::to_string(read) + " failed");
        // Each round needs the same starting point, because a completed start on a spoiled save
        // may have replaced the record and added a copy.
        ASSERT_TRUE(Storage().Save(Player::PLAYER_DATA_FIELD, stored));
        ASSERT_TRUE(c.keptBefore ? Storage().Save(Player::PLAYER_DATA_UNREADABLE_FIELD, earlierCopy)
                                 : Storage().Remove(Player::PLAYER_DATA_UNREADABLE_FIELD));
        // The log keeps counting across rounds, so a stopped start is measured against this
        // figure.
        const int alerts = log.Count(Engine::LogType::Error, "AlertDialog");
        TestSupport::SqliteFaultVfs::ArmRead(read);
        const bool started = InitAgain();
        // Fewer reads than the armed number means the fault never fired: this round was an
        // undisturbed start, and every read has had its turn.
        finished = TestSupport::SqliteFaultVfs::Reads() < read;
        if (started) {
            EXPECT_EQ(player->GetData()->daysGone, c.spoiled ? 0 : 5);
        } else {
            ++stops;
            EXPECT_EQ(log.Count(Engine::LogType::Error, "AlertDialog"), alerts + 1);
            EXPECT_TRUE(app->IsQuitting());
        }
        // Leaving writes a dirty record, so the store is compared only after it. A player whose
        // start stopped must have nothing to write.
        player->Dispose();

        // An earlier copy always stays. Otherwise a copy exists only if the save was spoiled and
        // the start completed; a whole save or a stopped start leaves none.
        const std::string expectedCopy = c.keptBefore ? earlierCopy : (c.spoiled && started ? stored : "");
        EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_UNREADABLE_FIELD).value_or(""), expectedCopy);
        // Only a completed start on a spoiled save may replace the record. In the other cases the
        // text must be identical, not merely readable.
        if (!c.spoiled || !started) {
            EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_FIELD), stored);
        }
    }
    EXPECT_TRUE(finished);
    // A whole save is read again after one failed read; keeping a spoiled one
    // aside cannot go on without its reads.
    EXPECT_EQ(stops > 0, c.spoiled) << stops << " stops";
}

// The last argument names each case after its struct; gtest does not accept spaces in such names,
// so these have none.
INSTANTIATE_TEST_SUITE_P(Stored, FailedReadAtStartTests,
                         ::testing::Values(StoredSaveCase{"WholeSave", false, false},
                                           StoredSaveCase{"SpoiledSave", true, false},
                                           StoredSaveCase{"SpoiledSaveWithACopyKeptBefore", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fails the start's store reads in turn, one at a time and two running: the
// player's settings are read again after a failed read, and a start that
// cannot read them stops rather than write the defaults over them.
TEST_F(PlayerSaveCycleTests, SettingsTheStoreFailsToReadAreNeverReplacedByTheDefaults)
{
    TestSupport::SqliteFaultVfs::Install();
    Engine::PrefsStore::CloseDefault();
    Player& first = Start();
    // These values differ from the defaults, so defaults written over them would be noticed.
    first.Settings()->SetSocialId("fb-7");
    first.Settings()->SetMobileId("m-7");
    first.Settings()->SetIsMusicEnabled(false);
    first.ForcedSave();

    // One failure is absorbed by the second attempt; two in a row use up both. The order matters
    // for the log check at the end, as the log is not cleared between the passes.
    for (const int failing : {1, 2}) {
        int stops = 0;
        bool finished = false;
        for (int read = 1; read < 200 && !finished; ++read) {
            SCOPED_TRACE(std::to_string(failing) + " reads failed from read " + std::to_string(read));
            TestSupport::SqliteFaultVfs::ArmRead(read, SQLITE_IOERR_READ, failing);
            const bool started = InitAgain();
            finished = TestSupport::SqliteFaultVfs::Reads() < read;
            if (started) {
                EXPECT_EQ(player->Settings()->SocialId(), "fb-7");
                // Any change writes the whole record.
                player->Settings()->SetIsSoundsEnabled(!player->Settings()->IsSoundsEnabled());
            } else {
                ++stops;
            }
            player->Dispose();
            // A missing record becomes the JSON value null, so the assertion below reports it
            // instead of an empty optional being dereferenced.
            const auto stored = nlohmann::json::parse(StoredPlain(Player::PLAYER_SETTINGS_FIELD).value_or("null"));
            ASSERT_TRUE(stored.is_object());
            EXPECT_EQ(stored.at("sid").get<std::string>(), "fb-7");
            EXPECT_EQ(stored.at("pid").get<std::string>(), "m-7");
            EXPECT_EQ(stored.at("isMusicEnabled"), false);
        }
        EXPECT_TRUE(finished);
        // With one failing read every start completes. With two, at least one start must stop, and
        // only then is the error logged.
        EXPECT_EQ(stops > 0, failing == 2) << stops << " stops";
        EXPECT_EQ(log.Count(Engine::LogType::Error, "player settings cannot be read") > 0, failing == 2);
    }
}

TEST_F(PlayerSaveCycleTests, AnUnreadableSaveWhoseCopyCannotBeWrittenIsNotReplaced)
{
    TestSupport::SqliteFaultVfs::Install();
    Engine::PrefsStore::CloseDefault();
    Start().ForcedSave();
    Storage().SaveSecure(Player::PLAYER_DATA_FIELD, "{not json");
    const std::optional<std::string> spoiled = StoredPlain(Player::PLAYER_DATA_FIELD);

    // The first write of the coming start is the copy kept aside, and it fails. Without that copy
    // the start may not go on to a new player.
    TestSupport::SqliteFaultVfs::Arm(1, TestSupport::SqliteFaultVfs::EAction::Fail, SQLITE_FULL);
    EXPECT_FALSE(InitAgain());
    EXPECT_TRUE(app->IsQuitting());
    // InitAgain has disarmed the fault, so the store accepts writes again. Neither the periodic
    // check nor leaving may now use that to replace the spoiled save.
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    player->Dispose();
    EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_FIELD), spoiled);
    EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_UNREADABLE_FIELD).value_or(""), "");
}

TEST_F(PlayerSaveCycleTests, TheBillingMigrationMarksTheSave)
{
    Player& player = Start(false);
    // The old paid amount has no new counterpart and is carried over to paidV2. The old max of 4
    // must give way to the 7 already held in maxV2.
    player.GetData()->billing.paid = 12.5;
    player.GetData()->billing.max = 4;
    player.GetData()->billing.maxV2 = 7;
    player.ForcedSave();
    Player& next = Restart();
    EXPECT_EQ(next.GetData()->billing.paidV2, 12.5);
    EXPECT_EQ(next.GetData()->billing.maxV2, 7) << "a value of the new field wins";
    // No setter and no forced save follows the load, so the migration itself has to mark the
    // record for the periodic check.
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).billing.paidV2, 12.5);
}

TEST_F(PlayerSaveCycleTests, RemovingLocalDataDeletesBothRecordsAndSetDataReplacesTheRecord)
{
    Player& player = Start();
    player.ForcedSave();
    Player::RemoveAllLocalData();
    // Accepts a deleted key and an empty value alike.
    EXPECT_EQ(StoredPlain(Player::PLAYER_DATA_FIELD).value_or(""), "");
    EXPECT_EQ(StoredPlain(Player::PLAYER_SETTINGS_FIELD).value_or(""), "");

    auto record = std::make_unique<PlayerData>();
    record->daysGone = 11;
    // The player takes ownership of the record and counts it as changed, so the next check writes
    // it although no setter was called.
    player.SetData(std::move(record));
    EXPECT_EQ(player.GetData()->daysGone, 11);
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    EXPECT_EQ(PlayerData::FromJson(*StoredSave()).daysGone, 11);
}

TEST_F(PlayerSaveCycleTests, IdentityChangesReachTheCrashReporterAndAnalytics)
{
    Player& player = Start();
    player.Settings()->SetId(77);
    player.Settings()->SetMobileId("m-1");
    using Pair = std::pair<std::string, std::string>;
    // The id goes to the crash reporter as metadata but to analytics as the user id, while the
    // mobile id is metadata for both.
    EXPECT_EQ(player.Hooks().crashReporterMetadata, (std::vector<Pair>{{"data.id", "77"}, {"data.pid", "m-1"}}));
    EXPECT_EQ(player.Hooks().analyticsUserIds, std::vector<std::string>{"77"});
    EXPECT_EQ(player.Hooks().analyticsUserMetadata, (std::vector<Pair>{{"data.pid", "m-1"}}));
}

TEST_F(PlayerSaveCycleTests, AnAdminSaveShowsTheDebugHudWhenLoaded)
{
    Player& player = Start();
    EXPECT_EQ(player.Hooks().debugHudShows, 0);
    // Set directly in the record, so the running player shows nothing yet; the type is acted on
    // when the save is loaded.
    player.GetData()->type = "admin";
    player.ForcedSave();
    Player& admin = Restart();
    EXPECT_TRUE(admin.IsAdmin());
    EXPECT_EQ(admin.Hooks().debugHudShows, 1);
}

TEST_F(PlayerSaveCycleTests, UnparsableSettingsGiveDefaultsAndAreWrittenAgainOnTheNextChange)
{
    // Has to be stored before Start, which is when the settings are parsed.
    Storage().Save(Player::PLAYER_SETTINGS_FIELD, "{broken");
    Player& player = Start();
    EXPECT_EQ(log.Count(Engine::LogType::Error, "player settings parsing failed!"), 1);
    EXPECT_TRUE(player.Settings()->IsMusicEnabled());
    // A single change writes the whole record over the broken text, which is why the hash is found
    // there as well.
    player.Settings()->SetIsMusicEnabled(false);
    const auto stored = nlohmann::json::parse(*StoredPlain(Player::PLAYER_SETTINGS_FIELD));
    EXPECT_EQ(stored.at("isMusicEnabled"), false);
    EXPECT_EQ(stored.at("hash"), player.Settings()->Hash());
}

} // namespace

} // namespace PlayerSaveCycleTests
