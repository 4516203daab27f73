/*
 * Takes a started player through main, test and forced library versions and checks the reported
 * mode and version, the session events and the change notifications. The fixture starts and saves
 * the player before it subscribes to the static mode event, so the counter holds only what a test
 * causes itself. Tests then change the mode through the player or write the forcing keys straight
 * into the preferences, and read the result back from the player's record, its hooks or the stored
 * text.
 */
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/PlayerWorld.h"

#include <stdexcept>

namespace PlayerLibraryModeTests {

namespace {

using Norvellan::Game::LibraryMode;
using Norvellan::Game::Player;

class PlayerLibraryModeTests : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        player->ForcedSave();
        _changes = Player::LibraryModeChangedEvent().Add([this] { ++changes; });
    }
    void TearDown() override
    {
        // The event is static and the handler captures the fixture, so it has to go before the
        // fixture does.
        Player::LibraryModeChangedEvent().Remove(_changes);
        PlayerWorld::TearDown();
    }

    static Engine::PrefsStore& Prefs() { return Engine::PrefsStore::Default(); }
    const std::vector<std::string>& Events() { return player->Hooks().sessionEvents; }
    // Compares the stored text around a ForceSave, so a rewrite of identical text counts as clean.
    // The call also brings the store up to date: the next one sees only later changes.
    bool Dirty()
    {
        const auto before = StoredPlain(Player::PLAYER_DATA_FIELD);
        player->ForceSave();
        return StoredPlain(Player::PLAYER_DATA_FIELD) != before;
    }

    int changes = 0;

private:
    Engine::EventHandle _changes = 0;
};

TEST_F(PlayerLibraryModeTests, AForcedVersionWinsOverAnAbTest)
{
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    EXPECT_EQ(player->GetCurrentLibver(), Norvellan::Core::ConfigurationData::Instance().Library().MainLibver());
    EXPECT_EQ(Player::GetInitLibver(), Norvellan::Core::ConfigurationData::Instance().Library().MainLibver());

    player->GetData()->adTestData.SetAbMode(7, "ab-lib", "t", "n");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Ab);
    EXPECT_EQ(player->GetCurrentLibver(), "ab-lib");
    // Writing the keys directly takes effect on the next query but raises no event; the one change
    // counted at the end comes from SetMainLibraryMode.
    Prefs().SetString(Player::HACKED_LIBVER_PLAYER_PREFS_KEY, "forced");
    Prefs().SetString(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY, "init-forced");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Hack);
    EXPECT_EQ(player->GetCurrentLibver(), "forced");
    EXPECT_EQ(Player::GetInitLibver(), "init-forced");

    player->SetMainLibraryMode();
    EXPECT_FALSE(Prefs().HasKey(Player::HACKED_LIBVER_PLAYER_PREFS_KEY));
    EXPECT_FALSE(Prefs().HasKey(Player::HACKED_INITLIBVER_PLAYER_PREFS_KEY));
    EXPECT_EQ(player->GetData()->adTestData.id, 0);
    EXPECT_EQ(player->GetData()->adTestData.libver, "null");
    EXPECT_EQ(changes, 1);
}

TEST_F(PlayerLibraryModeTests, EnteringAndLeavingATestLogsItsSessionEvents)
{
    player->SetLibraryMode(LibraryMode::Ab, "ab-lib", 7, "track", "name");
    EXPECT_EQ(Events(), std::vector<std::string>{"enter_ab"});
    EXPECT_TRUE(Dirty());

    player->SetLibraryMode(LibraryMode::Ab, "ab-lib", 7, "track", "name");
    EXPECT_EQ(Events(), std::vector<std::string>{"enter_ab"}) << "the same test again";
    EXPECT_FALSE(Dirty());
    EXPECT_EQ(changes, 2) << "raised on every set";

    player->SetLibraryMode(LibraryMode::Main, "", 0, "", "");
    EXPECT_EQ(Events(), (std::vector<std::string>{"enter_ab", "exit_ab"}));
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);

    player->SetLibraryMode(LibraryMode::Ab, "ab-2", 8, "", "");
    // Going from a test to a forced version logs the exit, but no entry of its own.
    player->SetLibraryMode(LibraryMode::Hack, "forced", 0, "", "");
    EXPECT_EQ(Events(), (std::vector<std::string>{"enter_ab", "exit_ab", "enter_ab", "exit_ab"}));
    EXPECT_EQ(player->GetData()->adTestData.id, 0) << "forcing a version clears the test";
    EXPECT_EQ(player->GetCurrentLibver(), "forced");

    player->SetLibraryMode(LibraryMode::Main, "", 0, "", "");
    EXPECT_EQ(Events().size(), 4u) << "leaving a forced version is not leaving a test";
    try {
        player->SetLibraryMode(LibraryMode::Undefined, "", 0, "", "");
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid library mode");
    }
}

TEST_F(PlayerLibraryModeTests, LoadingTheSaveAnnouncesTheMode)
{
    changes = 0;
    // The subscription from SetUp is not tied to one player, so it also hears the load that
    // Restart performs.
    Restart();
    EXPECT_EQ(changes, 1);
}

} // namespace

} // namespace PlayerLibraryModeTests
