/*
 * Drives a row of three boost buttons through a real panel, player and control library and checks
 * the state, label and chosen list they end up with. The fixture builds the library, then a player
 * whose level and boost controllers share one data object, then the panel. A test changes the
 * player's data, calls Load to rebuild the row against a recording window, and reads the outcome
 * through At, Label and Interactable. Clicks leave their traces in the window's chosen, hints and
 * bubbles or in the fixture's bought. Row indexes count from 0 but boost ids from 1, so index 0 is
 * the spinner with id 1.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Game/Debugging/StateSetters.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/Buttons/ChooseBoostButton.h"
#include "Game/UI/Panels/ChooseBoostPanel.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/IStartLevelWindow.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/Text.h"
#include "../GameUiWorld.h"
#include "Support/DebugToolsOn.h"
#include "Support/FixedTimeSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace StartBoostButtonTests {

namespace {

using namespace Norvellan;
using Game::ChooseBoostButton;
using State = ChooseBoostButton::State;

// Spinner from 8 (its tutorial at 8), bees from 5, fireworks and bomb from 14.
constexpr const char* START_BOOST_LIBRARY = R"({"control":{"client":{
  "boostsMinLevel": {"hammer": 7, "maul": 12, "glove": 9, "spinner": 8, "bees": 5, "fireworksAndBomb": 14},
  "boostsMinLevelForTutorial": {"hammer": 7, "maul": 12, "glove": 9, "spinner": 8, "bees": 5, "fireworksAndBomb": 14}}}})";

// Plays the start window for the buttons: it lends them a list to edit and keeps a record of their
// other calls for the test to read.
class RecordingStartWindow final : public Game::IStartLevelWindow {
public:
    // Returned by reference, so an entry a button adds or drops is at once visible in chosen, and
    // a test can seed the list before Load.
    std::vector<Game::StartLevelBoostInfo>& ChosenBoosts() override { return chosen; }
    int LastGotBoostAfterAdv() const override { return gotForAdvert; }
    // The position is ignored; ids are kept in call order, so comparing the whole list also
    // catches a repeated hint.
    void SetUnlimitedBoostHint(Engine::Vector3, int id) override { hints.push_back(id); }
    void ShowDoubleJetTextBubble() override { ++bubbles; }

    // Keeps list order and duplicates, so one comparison checks what was chosen, in which order,
    // and that nothing was entered twice.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& info : chosen)
            ids.push_back(info.Id());
        return ids;
    }

    std::vector<Game::StartLevelBoostInfo> chosen;
    // A boost id, not a row index. The default 0 matches none of the ids 1 to 3 in the row.
    int gotForAdvert = 0;
    std::vector<int> hints;
    int bubbles = 0;
};

class StartBoostButtonTest : public TestSupport::GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        // Another test may have left a library in place, and then control stays null. A new one
        // registers itself on construction, since the lines below reach it only through
        // Instance().
        if (!Game::ControlLibrary::Instance())
            control = std::make_unique<Game::ControlLibrary>();
        // Kept in the fixture because the loaded library points into it: it has to live until the
        // Clear in TearDown.
        document = Game::LibrariesData::FromJson(START_BOOST_LIBRARY);
        Game::ControlLibrary::Instance()->Load(*document);
        player = std::make_unique<Game::Player>();
        player->SetData(std::make_unique<Game::PlayerData>());
        data = player->GetData();
        player->Levels = std::make_unique<Game::LevelController>();
        // Both controllers get the same data object, so a test can write to data directly and the
        // buttons see it at the next Load.
        player->Levels->ReloadData(data);
        player->Boosts = std::make_unique<Game::BoostsController>();
        player->Boosts->ReloadData(data);
        panel = std::make_unique<Game::ChooseBoostPanel>(*lower, nullptr);
        // The callback writes into this fixture, so the panel must go before the fixture does.
        panel->openBuyWindow = [this](int id) { bought.push_back(id); };
    }
    void TearDown() override
    {
        // The source is static and shared by all buttons, so a function left here would carry over
        // into later tests.
        Game::ChooseBoostButton::DoubleJetSource() = nullptr;
        // The buttons react to changes in the player's boosts without a reload, so the panel is
        // dropped before the player.
        panel.reset();
        player.reset();
        // The library may be another test's: it must not keep pointing into
        // this test's document.
        if (Game::ControlLibrary* library = Game::ControlLibrary::Instance())
            library->Clear();
        control.reset();
        GameUiWorld::TearDown();
    }
    void Set(const std::string& name, const std::string& value)
    {
        // An empty string means the setting was taken; any other answer is printed with the
        // setting's name. The assertion leaves only this helper, and the calling test runs on,
        // marked as failed.
        ASSERT_EQ(Game::StateSetters::Set(*player, name, value), "") << name;
    }
    // Ids 1, 2 and 3 are the spinner, the bees, and the fireworks and bomb, at row indexes 0, 1
    // and 2.
    static std::vector<Game::BoostLibItem> Boosts()
    {
        std::vector<Game::BoostLibItem> boosts(3);
        for (int i = 0; i < 3; ++i)
            boosts[i].id = i + 1;
        return boosts;
    }
    // May be called again on the same panel to reload the row. Neither the window's records nor
    // the player's data are reset here, so a test that needs a fresh start clears them itself.
    void Load(bool debugMode = false, std::shared_ptr<const Match3Core::BaseReplay> replay = nullptr,
              Game::LevelType type = Game::LevelType::Usual)
    {
        panel->Load(Boosts(), &window, type, debugMode, std::move(replay));
        Frames();
    }
    ChooseBoostButton& At(int index) { return *panel->GetBoostButton(index); }
    void Click(int index) { At(index).Button()->OnClick().Raise(); }
    std::string Label(int index) { return At(index).GetParts().countLabel->GetText(); }
    bool Interactable(int index) { return At(index).Button()->Interactable(); }

    std::unique_ptr<Game::ControlLibrary> control;
    std::shared_ptr<Game::LibrariesData> document;
    std::unique_ptr<Game::Player> player;
    // Borrowed from player and valid only as long as the player lives.
    Game::PlayerData* data = nullptr;
    std::unique_ptr<Game::ChooseBoostPanel> panel;
    RecordingStartWindow window;
    std::vector<int> bought;
};

TEST_F(StartBoostButtonTest, ChoosingThenDroppingKeepsTheListAndRecomputingAddsNoSecondEntry)
{
    // 12 is past the gates of the spinner (8) and the bees (5), but short of the 14 that the
    // fireworks and bomb need.
    Set("level.order", "12");
    Set("boosts.spinner", "2");
    Set("boosts.bees", "1");
    window.chosen.emplace_back(Game::BoostLibItem{}, false);
    // No button in the row has id 9. The entry must survive every click and reload below, which
    // shows that a button removes only its own id.
    window.chosen.back().Item.id = 9;
    Load();
    EXPECT_EQ(At(0).GetState(), State::normal);
    EXPECT_EQ(Label(0), "2");
    Click(0);
    EXPECT_EQ(At(0).GetState(), State::chosen);
    EXPECT_EQ(window.Ids(), (std::vector<int>{9, 1}));
    EXPECT_TRUE(At(0).GetParts().countMark->GetGameObject().ActiveSelf());
    // A count change recomputes the chosen button: still one entry.
    Set("boosts.spinner", "3");
    EXPECT_EQ(At(0).GetState(), State::chosen);
    EXPECT_EQ(window.Ids(), (std::vector<int>{9, 1}));
    Click(1);
    EXPECT_EQ(window.Ids(), (std::vector<int>{9, 1, 2}));
    // The first click turns {9, 1, 2} into {9, 2}, the second leaves {9}: entries are dropped by
    // id, not from the end of the list.
    Click(0);
    Click(1);
    EXPECT_EQ(window.Ids(), (std::vector<int>{9}));
    EXPECT_EQ(At(0).GetState(), State::normal);
    // A reload shows a boost chosen before as unchosen.
    Click(1);
    // The list is {9, 2} before this load. The button takes its id out as it resets, so the list
    // and the shown state still agree.
    Load();
    EXPECT_EQ(At(1).GetState(), State::normal);
    EXPECT_EQ(window.Ids(), (std::vector<int>{9}));
}

TEST_F(StartBoostButtonTest, StatesFollowProgressCountsAndModes)
{
    struct Case {
        const char* what;
        int order;
        int spinners;
        bool debugMode;
        State spinner, bees, fireworks;
        // Null where the label is not checked.
        const char* spinnerLabel;
    };
    // At order 4 all three gates are shut, even with 3 spinners owned. At 12 the first two are
    // open, so the count decides between normal and needBuy, while the third stays disabled. Debug
    // mode passes over both gate and count: order 4 with no spinners still gives normal and an
    // infinity sign.
    const std::vector<Case> cases{
        {"below every minimum", 4, 3, false, State::disabled, State::disabled, State::disabled, nullptr},
        {"none to use", 12, 0, false, State::needBuy, State::needBuy, State::disabled, nullptr},
        {"some to use", 12, 3, false, State::normal, State::needBuy, State::disabled, "3"},
        {"debug tools", 4, 0, true, State::normal, State::normal, State::normal, "\u221e"},
    };
    for (const Case& c : cases) {
        // Counts and chosen entries outlast a Load, so both are emptied to keep one row from
        // affecting the next.
        data->boostData = {};
        window.chosen.clear();
        Set("level.order", std::to_string(c.order));
        Set("boosts.spinner", std::to_string(c.spinners));
        Load(c.debugMode);
        EXPECT_EQ(At(0).GetState(), c.spinner) << c.what;
        EXPECT_EQ(At(1).GetState(), c.bees) << c.what;
        EXPECT_EQ(At(2).GetState(), c.fireworks) << c.what;
        if (c.spinnerLabel) {
            EXPECT_EQ(Label(0), c.spinnerLabel) << c.what;
        }
        // Only disabled blocks the button. One in needBuy has to stay clickable, because the click
        // is what opens the buy window.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Interactable(i), At(i).GetState() != State::disabled) << c.what << " " << i;
    }
    // A saved order past the signed range is past every gate.
    data->boostData = {};
    window.chosen.clear();
    // Read as a signed 32-bit number this would be -1294967296, below every minimum, and the
    // buttons would be disabled. Getting needBuy shows that the order is compared without that
    // wrap.
    player->Levels->Slice()->currentLevelOrder = 3000000000u;
    Load();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(i).GetState(), State::needBuy) << "past the signed range " << i;
    // A locked boost ignores clicks; one to buy opens the buy window.
    data->boostData = {};
    Set("level.order", "12");
    Load();
    Click(2);
    Click(1);
    EXPECT_EQ(At(2).GetState(), State::disabled);
    // 2 is the id of the boost at index 1, so the click on the locked index 2 left nothing here.
    EXPECT_EQ(bought, (std::vector<int>{2}));
    EXPECT_TRUE(window.chosen.empty());
}

TEST_F(StartBoostButtonTest, AdvertBoostShowsChosenAndLocked)
{
    Set("level.order", "12");
    Set("boosts.bees", "1");
    // Id 2 is the button at index 1. It is chosen and listed without a click, and being locked it
    // cannot be dropped again.
    window.gotForAdvert = 2;
    Load();
    EXPECT_EQ(At(1).GetState(), State::chosen);
    EXPECT_FALSE(Interactable(1));
    EXPECT_EQ(window.Ids(), (std::vector<int>{2}));
}

TEST_F(StartBoostButtonTest, DoubledJetIsChosenUnlistedAndAsksForTheBubble)
{
    Set("level.order", "12");
    Set("boosts.bees", "1");
    // With one bee owned the button would load as normal; this source alone makes it chosen.
    ChooseBoostButton::DoubleJetSource() = [] { return true; };
    Load();
    EXPECT_TRUE(At(1).WinStreakHasDoubleJet());
    EXPECT_EQ(At(1).GetState(), State::chosen);
    // The doubled jet is shown as chosen but must not enter the list. A click on it asks for the
    // bubble and leaves the state alone.
    EXPECT_TRUE(window.chosen.empty());
    Click(1);
    EXPECT_EQ(window.bubbles, 1);
    EXPECT_EQ(At(1).GetState(), State::chosen);
    // A hardcore level has no doubled jet.
    Load(false, nullptr, Game::LevelType::Hardcore);
    // The source still returns true, so the level type alone switches the doubled jet off, and the
    // one bee owned makes the button normal.
    EXPECT_FALSE(At(1).WinStreakHasDoubleJet());
    EXPECT_EQ(At(1).GetState(), State::normal);
}

TEST_F(StartBoostButtonTest, UnlimitedShowsTheCountdownAndEndsAtZero)
{
    Set("level.order", "12");
    // The clock stands still, so the countdown shows its whole 90 seconds
    // however long the frames before take.
    const TestSupport::FixedTimeSource clock(Core::TimeUtil::GetTimestampInMilliseconds());
    player->Boosts->AddUnlimitedBoost(1, 90);
    player->Boosts->AddUnlimitedBoost(2, 90);
    Load();
    EXPECT_EQ(At(0).GetState(), State::unlimited);
    EXPECT_EQ(window.Ids(), (std::vector<int>{1, 2}));
    // The expected text comes from the game's own formatter, so the check is on the 90 seconds
    // left and not on the format.
    EXPECT_EQ(At(0).GetParts().timer->GetText(), Game::TimeUtil::SecondsToTimeString(90));
    EXPECT_FLOAT_EQ(At(0).GetParts().countCanvasGroup->Alpha(), 0.0f);
    // A click on an unlimited boost does not toggle it; it only asks the window for the hint, with
    // the boost's id.
    Click(0);
    EXPECT_EQ(window.hints, (std::vector<int>{1}));
    const TestSupport::DebugToolsOn debug;
    // The fixed clock does not move, so timeHack is what carries game time on: 91 seconds, one
    // more than was granted.
    data->timeHack += 91;
    Frames(60);
    // None left of either: both to buy, and off the list the level starts with.
    EXPECT_EQ(At(0).GetState(), State::needBuy);
    EXPECT_EQ(At(1).GetState(), State::needBuy);
    EXPECT_EQ(window.Ids(), (std::vector<int>{}));
}

TEST_F(StartBoostButtonTest, UnlimitedTimeAddedWhileShownMovesTheCountdown)
{
    Set("level.order", "12");
    const TestSupport::FixedTimeSource clock(Core::TimeUtil::GetTimestampInMilliseconds());
    player->Boosts->AddUnlimitedBoost(1, 90);
    Load();
    ASSERT_EQ(At(0).GetState(), State::unlimited);
    // A reward taken while the window is open adds ten minutes.
    player->Boosts->AddUnlimitedBoost(1, 600);
    Frames(60);
    // 90 + 600 = 690: the new time is added to the running end, and the shown button picks it up
    // without a reload.
    EXPECT_EQ(At(0).GetParts().timer->GetText(), Game::TimeUtil::SecondsToTimeString(690));
    const TestSupport::DebugToolsOn debug;
    data->timeHack += 91;
    Frames(60);
    EXPECT_EQ(At(0).GetState(), State::unlimited) << "the first 90 seconds are over, not the added time";
    // 690 - 91 = 599.
    EXPECT_EQ(At(0).GetParts().timer->GetText(), Game::TimeUtil::SecondsToTimeString(599));
    EXPECT_EQ(window.Ids(), (std::vector<int>{1}));
}

// A damaged save may stamp a boost's end at an int's ends: each tick of the
// countdown reads it as long over or far ahead, never wrapping round.
TEST_F(StartBoostButtonTest, ASavedEndAtTheIntLimitsCountsAsOverOrFarAhead)
{
    Set("level.order", "12");
    const TestSupport::FixedTimeSource clock(Core::TimeUtil::GetTimestampInMilliseconds());
    struct Case {
        const char* what;
        bool unlimited;
        std::int32_t end;
        State state;
    };
    const std::vector<Case> cases{
        {"counted, ended at the lowest int", false, std::numeric_limits<std::int32_t>::min(), State::normal},
        {"unlimited to the highest int", true, std::numeric_limits<std::int32_t>::max(), State::unlimited},
    };
    for (const Case& c : cases) {
        data->boostData = {};
        // Put straight into the saved data, past the controller, so that the end can sit exactly
        // at the integer limits.
        Game::BoostData::BoostItem record(1, c.unlimited, c.end);
        // With two in stock, a record whose time is over falls back to normal rather than needBuy.
        record.count = 2;
        data->boostData.boosts.push_back(record);
        // Another boost's time keeps the countdown ticking for every button.
        player->Boosts->AddUnlimitedBoost(2, 90);
        Load();
        EXPECT_EQ(At(0).GetState(), c.state) << c.what;
        Frames(2);
        EXPECT_EQ(At(0).GetState(), c.state) << c.what;
        if (c.unlimited) {
            EXPECT_EQ(At(0).GetParts().timer->GetText(),
                      Game::TimeUtil::SecondsToTimeString(c.end - Game::TimeUtil::GetTimestamp()))
                << c.what;
        }
    }
}

TEST_F(StartBoostButtonTest, ReplayLocksAllAndShowsWhichWereUsed)
{
    Set("level.order", "12");
    Set("boosts.spinner", "2");
    auto replay = std::make_shared<Match3::Replay>();
    // The value 2 is the boost id, so the mark is expected at index 1 only. The two spinners owned
    // do not unlock index 0, since a replay disables the whole row.
    replay->startBoostsInfos.emplace_back(static_cast<Match3::StartAndFailBoostsType>(2), false);
    Load(false, replay);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(At(i).GetState(), State::disabled) << i;
        EXPECT_FALSE(Interactable(i)) << i;
        EXPECT_EQ(At(i).GetParts().countMark->GetGameObject().ActiveSelf(), i == 1) << i;
    }
}

TEST_F(StartBoostButtonTest, TutorialLevelOfAnUnusedBoostNeedsTheLocation)
{
    // 8 is both the spinner's minimum and its tutorial level, so the gate is open and the tutorial
    // applies.
    Set("level.order", "8");
    Load();
    EXPECT_TRUE(At(0).IsTutorForThisBoostLevel());
    // No location scene here: the boost is one to buy.
    EXPECT_EQ(At(0).GetState(), State::needBuy);
    // One recorded use of id 1 is enough to end the tutorial for it, although the level order is
    // still 8.
    player->Boosts->AddBoostUsed(1);
    Load();
    EXPECT_FALSE(At(0).IsTutorForThisBoostLevel());
}

TEST_F(StartBoostButtonTest, ButtonIndexOutsideTheRowThrows)
{
    // The row has to be loaded first, since the call under test is made on a button taken from it.
    Load();
    // The nearest indexes on either side of the valid 0 to 2. The catch compares the message as
    // well as the type, and ADD_FAILURE covers the case where nothing is thrown.
    for (const int index : {-1, 3}) {
        try {
            At(0).LoadBoost(&window, index, Boosts()[0], false, nullptr, Game::LevelType::Usual);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid button index!");
        }
    }
}

} // namespace

} // namespace StartBoostButtonTests
