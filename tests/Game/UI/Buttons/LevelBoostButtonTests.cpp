/*
 * Checks the level boost buttons from the stored counts up to the player's clicks. State setters
 * and the boosts controller write into the player's data; the panel's buttons derive their look
 * from the level order, the counts and the tutorial levels of a small control library. Clicks come
 * back through the panel's actions and its chosen event, which the fixture records in lists and
 * counters. Hammer, maul and glove have the ids 4, 5 and 6 and sit at the indices 0, 1 and 2, so
 * an id must not be mistaken for an index. The library has to be loaded and the player filled
 * before a panel is made.
 */
#include "Animation/Animator.h"
#include "App/Time.h"
#include "Game/Debugging/StateSetters.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/UI/Buttons/ChooseLevelBoostButton.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/Text.h"
#include "../GameUiWorld.h"
#include "Support/DebugToolsOn.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace LevelBoostButtonTests {

namespace {

using namespace Norvellan;
using Game::ChooseLevelBoostButton;
using State = ChooseLevelBoostButton::State;

// Hammer from 7 (its tutorial at 7), maul from 12 (tutorial 12), glove from 9 (tutorial 20).
constexpr const char* LEVEL_BOOST_LIBRARY = R"({"control":{"client":{
  "boostsMinLevel": {"hammer": 7, "maul": 12, "glove": 9, "spinner": 8, "bees": 5, "fireworksAndBomb": 6},
  "boostsMinLevelForTutorial": {"hammer": 7, "maul": 12, "glove": 20, "spinner": 8, "bees": 5, "fireworksAndBomb": 6}}}})";

// The player (levels and boosts on a fresh save), the control values, and
// the level boost panel under the lower layer; its windows and overlays
// recorded.
class LevelBoostButtonTest : public TestSupport::GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        // Creates the library only if no instance exists yet. If one does, control stays null and
        // TearDown clears that instance without destroying it.
        if (!Game::ControlLibrary::Instance())
            control = std::make_unique<Game::ControlLibrary>();
        // Kept in a member because the library goes on pointing into this document after Load.
        document = Game::LibrariesData::FromJson(LEVEL_BOOST_LIBRARY);
        Game::ControlLibrary::Instance()->Load(*document);
        player = std::make_unique<Game::Player>();
        player->SetData(std::make_unique<Game::PlayerData>());
        // A bare pointer into data the player owns; it ends with the player.
        data = player->GetData();
        // Bind hands over data, so the pointer must be set before this.
        Bind(player->Levels);
        Bind(player->Boosts);
    }
    void TearDown() override
    {
        // The panel goes before the player whose counts its buttons show.
        panel.reset();
        player.reset();
        // The library may be another test's: it must not keep pointing into
        // this test's document.
        if (Game::ControlLibrary* library = Game::ControlLibrary::Instance())
            library->Clear();
        control.reset();
        // The time scale is global, and one test sets it to 0; left so, it would slow down
        // whichever test follows.
        Engine::Time::SetTimeScale(1.0f);
        GameUiWorld::TearDown();
    }

    // Replaces a controller with a fresh one, which receives the data before Init runs.
    template <typename T>
    void Bind(std::unique_ptr<T>& controller)
    {
        controller = std::make_unique<T>();
        controller->ReloadData(data);
        controller->Init();
    }
    // An empty result means that the setter took the value. The assertion leaves only this helper,
    // so after a failure the calling test still runs on.
    void Set(const std::string& name, const std::string& value)
    {
        ASSERT_EQ(Game::StateSetters::Set(*player, name, value), "") << name;
    }
    // Can be called repeatedly in one test: the assignments replace the earlier panel and its
    // subscription. Set level and counts first, so that the buttons start from them.
    void MakePanel()
    {
        panel = std::make_unique<Game::LevelBoostPanel>();
        Game::LevelBoostPanel::Actions actions;
        actions.openBuyWindow = [this](std::int32_t id) { bought.push_back(id); };
        actions.showLockOverlay = [this] { ++lockOverlays; };
        // Reads the flag at each call, so a test can switch the round's input off and on after the
        // panel is built.
        actions.canClick = [this] { return roundTakesInput; };
        panel->Init(*lower, {0.0f, 0.0f}, nullptr, std::move(actions));
        // The subscription is stored in a member so that it outlasts this function.
        chosen = panel->OnBoostChosen().Subscribe([this](int id) { chosenIds.push_back(id); });
        // Shown as the level's HUD shows it: the buttons grow in one after another.
        panel->Show();
        Frames(30);
    }
    // Dereferences without a check, so the index must be one of the row's, 0 to 2.
    ChooseLevelBoostButton& ButtonAt(int index) { return *panel->GetBoostButton(index); }
    // Raises the click event itself and sends no pointer input, unlike a real tap.
    void Click(int index) { ButtonAt(index).Button()->OnClick().Raise(); }
    std::string Label(int index) { return ButtonAt(index).GetParts().countLabel->GetText(); }
    bool Interactable(int index) { return ButtonAt(index).Button()->Interactable(); }

    std::unique_ptr<Game::ControlLibrary> control;
    std::shared_ptr<Game::LibrariesData> document;
    std::unique_ptr<Game::Player> player;
    Game::PlayerData* data = nullptr;
    std::unique_ptr<Game::LevelBoostPanel> panel;
    Engine::EventSubscription chosen;
    std::vector<int> chosenIds;
    std::vector<std::int32_t> bought;
    int lockOverlays = 0;
    bool roundTakesInput = true;
};

TEST_F(LevelBoostButtonTest, BoostsControllerCountsUsesAndUnlimitedRecords)
{
    Game::BoostsController& boosts = *player->Boosts;
    std::vector<int> changed;
    auto subscription = boosts.OnCountChanged.Subscribe([&](int id) { changed.push_back(id); });
    EXPECT_EQ(boosts.GetBoostCount(4), 0);
    EXPECT_EQ(boosts.GetUnlimitedBoost(4), nullptr);
    // The count goes to 2, and taking 5 away would give -3, which is held at 0. The clamped change
    // still raises the event, hence the two entries for id 4 below.
    boosts.ChangeBoostData(4, 2, true);
    boosts.ChangeBoostData(4, -5, true);
    EXPECT_EQ(boosts.GetBoostCount(4), 0) << "a count never goes below 0";
    boosts.SetBoostCount(5, 3);
    EXPECT_EQ(boosts.GetBoostCount(5), 3);
    EXPECT_EQ(changed, (std::vector<int>{4, 4, 5}));
    EXPECT_FALSE(boosts.IsBoostHasUsedOnce(5));
    // Marked twice on purpose: the list of used ids must hold 5 just once.
    boosts.AddBoostUsed(5);
    boosts.AddBoostUsed(5);
    EXPECT_TRUE(boosts.IsBoostHasUsedOnce(5));
    EXPECT_EQ(data->boostData.boostsIdHasUsedOnce, (std::vector<std::int32_t>{5}));

    const std::int32_t now = Game::TimeUtil::GetTimestamp();
    boosts.AddUnlimitedBoost(1, 100);
    const Game::BoostData::BoostItem* unlimited = boosts.GetUnlimitedBoost(1);
    ASSERT_NE(unlimited, nullptr);
    EXPECT_TRUE(unlimited->unlimited);
    EXPECT_EQ(unlimited->endTimestamp, now + 100);
    // Besides the record's own end, the data keeps one end stamp for unlimited boosts as a whole.
    EXPECT_EQ(data->boostData.unlimitedBoostEndStamp, now + 100);
    // The count of an id with an unlimited record is that record's.
    boosts.SetBoostCount(1, 2);
    EXPECT_EQ(boosts.GetBoostCount(1), 2);
    // Setting a count must not turn the record back into an ordinary one.
    EXPECT_TRUE(boosts.GetUnlimitedBoost(1)->unlimited);
}

// Counted from the start of the boost, ticks fall on frames 1, 61 and 121. The end is noticed on a
// tick, not at the moment the time runs out.
TEST_F(LevelBoostButtonTest, UnlimitedBoostTicksEverySixtiethFrameUntilItEnds)
{
    Game::BoostsController& boosts = *player->Boosts;
    int ticks = 0;
    int disabled = 0;
    auto tick = boosts.OnTick.Subscribe([&] { ++ticks; });
    auto end = boosts.OnUnlimitedDisable.Subscribe([&] { ++disabled; });
    Frames(120);
    EXPECT_EQ(ticks, 0) << "no unlimited boost: no ticks";
    boosts.AddUnlimitedBoost(2, 60);
    Frames(1);
    EXPECT_EQ(ticks, 1) << "the first frame after the start acts";
    // Frames 2 to 60 pass without a tick; the single frame after them is the 61st.
    Frames(59);
    EXPECT_EQ(ticks, 1);
    Frames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(disabled, 0);
    // The boost's time runs out (the debug clock jumps a minute on).
    const TestSupport::DebugToolsOn debug;
    // 61 seconds are more than the 60 the boost was given, so it has ended by the clock although
    // few frames have run.
    data->timeHack += 61;
    // Reaches frame 121, whose tick sees the end and raises the disable event.
    Frames(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(disabled, 1);
    // Long enough for three more ticks if the ticking had gone on.
    Frames(180);
    EXPECT_EQ(ticks, 3) << "stopped once the last unlimited boost ended";
    EXPECT_EQ(disabled, 1);
}

TEST_F(LevelBoostButtonTest, StateNamesSetTheLevelOrderAndTheHammers)
{
    Set("level.order", "12");
    EXPECT_EQ(player->Levels->CurrentLevelOrder(), 12u);
    int changes = 0;
    // Adds 1 for the hammer's id and 0 for another, so the setter must raise exactly one event for
    // it.
    auto subscription = player->Boosts->OnCountChanged.Subscribe([&](int id) { changes += id == 4; });
    Set("boosts.hammer", "3");
    EXPECT_EQ(player->Boosts->GetBoostCount(4), 3);
    EXPECT_EQ(changes, 1);
    Set("boosts.hammer", "0");
    EXPECT_EQ(player->Boosts->GetBoostCount(4), 0);
    // Zero is accepted just above, while a negative count gets a message back. Check reports it
    // without the fixture's Set, which would fail the test.
    EXPECT_NE(Game::StateSetters::Check("boosts.hammer", "-1"), "");
}

TEST_F(LevelBoostButtonTest, LooksFollowTheLevelOrderAndTheCounts)
{
    struct Case {
        int order;
        int hammers;
        // Ids of boosts already used, as text; they are converted before being passed to the
        // controller.
        std::vector<std::string> usedOnce;
        State hammer, maul, glove;
        std::string hammerLabel;
        bool hammerTutor;
    };
    // Maul and glove have none: below their level they are disabled, from it need-buy,
    // except the maul's tutorial level, where it is free.
    const std::vector<Case> cases{
        {6, 3, {}, State::disabled, State::disabled, State::disabled, "", false},
        {7, 0, {}, State::normal, State::disabled, State::disabled, "\u221e", true},
        {7, 0, {"4"}, State::needBuy, State::disabled, State::disabled, "", false},
        {12, 3, {}, State::normal, State::normal, State::needBuy, "3", false},
    };
    for (const Case& c : cases) {
        // Wipes counts and used ids of the row before. It must come before the setters, which
        // write into the same data.
        data->boostData = {};
        Set("level.order", std::to_string(c.order));
        Set("boosts.hammer", std::to_string(c.hammers));
        for (const std::string& id : c.usedOnce)
            player->Boosts->AddBoostUsed(std::stoi(id));
        MakePanel();
        const std::string where = "order " + std::to_string(c.order);
        EXPECT_EQ(ButtonAt(0).GetState(), c.hammer) << where;
        EXPECT_EQ(ButtonAt(1).GetState(), c.maul) << where;
        EXPECT_EQ(ButtonAt(2).GetState(), c.glove) << where;
        EXPECT_EQ(ButtonAt(0).IsTutorForThisBoostLevel(), c.hammerTutor) << where;
        // The label counts only where the button shows a number or the infinity sign, so disabled
        // and to-buy hammers are left out.
        if (c.hammer != State::disabled && c.hammer != State::needBuy) {
            EXPECT_EQ(Label(0), c.hammerLabel) << where;
        }
        // Ties the parts to the state for the whole row: a disabled button is grey with its count
        // faded out, and the count mark is on exactly when the button offers a purchase.
        for (int i = 0; i < 3; ++i) {
            const bool disabled = ButtonAt(i).IsDisabled();
            EXPECT_FLOAT_EQ(ButtonAt(i).IconGrayscale(), disabled ? 0.93f : 0.0f) << where << " button " << i;
            EXPECT_FLOAT_EQ(ButtonAt(i).GetParts().countCanvasGroup->Alpha(), disabled ? 0.0f : 1.0f) << where;
            EXPECT_EQ(ButtonAt(i).GetParts().countMark->GetGameObject().ActiveSelf(), ButtonAt(i).IsBoostTryBuy())
                << where << " button " << i;
        }
    }
}

TEST_F(LevelBoostButtonTest, ClicksChooseBuyOrShowTheLockByState)
{
    // Order 9 gives three different looks at once: the hammer is past 7 and has 2, the maul waits
    // for 12, and the glove has reached its minimum with a count of 0.
    Set("level.order", "9");
    Set("boosts.hammer", "2");
    MakePanel();
    // Gives the delayed unlock of the normal look time to run before the clicks.
    Frames(40);
    // Hammer usable, maul locked (12), glove to buy.
    Click(1);
    EXPECT_EQ(lockOverlays, 1) << "a disabled button still raises clicks";
    Click(2);
    // The buy action receives the boost's id, 6, not its index in the row.
    EXPECT_EQ(bought, (std::vector<std::int32_t>{6}));
    EXPECT_TRUE(chosenIds.empty());
    // With the round closed to input the hammer's click must leave no trace; the same click is
    // repeated with input back on.
    roundTakesInput = false;
    Click(0);
    EXPECT_TRUE(chosenIds.empty()) << "no input in the round: the click is ignored";
    roundTakesInput = true;
    Click(0);
    EXPECT_EQ(chosenIds, (std::vector<int>{4}));
    EXPECT_TRUE(panel->HiderShown());
    ChooseLevelBoostButton& hammer = ButtonAt(0);
    EXPECT_EQ(hammer.GetState(), State::chosen);
    EXPECT_FALSE(Interactable(0));
    EXPECT_TRUE(hammer.GetParts().particles->ActiveSelf());
    EXPECT_TRUE(hammer.GetParts().canvas->OverrideSorting());
    // The button's canvas sorts at 5 and its icon's at 12, so the icon is drawn above the button.
    EXPECT_EQ(hammer.GetParts().canvas->SortingOrder(), 5);
    EXPECT_EQ(hammer.GetParts().iconCanvas->SortingOrder(), 12);
    EXPECT_EQ(ButtonAt(2).GetState(), State::needBuy) << "another boost's choice leaves it";
    // The boost-action view resets the panel after the use: a count change of
    // another boost leaves the hammer as it is.
    player->Boosts->SetBoostCount(6, 1);
    EXPECT_EQ(hammer.GetState(), State::chosen);
    // The glove does follow its own count: with one in stock it goes from to-buy to normal while
    // the hammer stays chosen.
    EXPECT_EQ(ButtonAt(2).GetState(), State::normal);
    // Uses one of the two hammers. The label reads 1 after the panel is cleared.
    player->Boosts->ChangeBoostData(4, -1, true);
    panel->ClearState();
    EXPECT_FALSE(panel->HiderShown());
    EXPECT_EQ(hammer.GetState(), State::normal);
    EXPECT_EQ(Label(0), "1");
    EXPECT_FALSE(hammer.GetParts().particles->ActiveSelf());
    EXPECT_FALSE(hammer.GetParts().canvas->OverrideSorting());
    // Hidden while chosen (the level ends): the hider goes and the button
    // returns to its look by count, its sparkles off.
    Frames(40);
    Click(0);
    // An assertion and not an expectation, since the checks after Hide mean nothing unless the
    // hammer was chosen.
    ASSERT_EQ(hammer.GetState(), State::chosen);
    panel->Hide();
    EXPECT_FALSE(panel->HiderShown());
    EXPECT_EQ(hammer.GetState(), State::normal);
    EXPECT_FALSE(hammer.GetParts().particles->ActiveSelf());
    EXPECT_FALSE(hammer.GetParts().canvas->OverrideSorting());
}

TEST_F(LevelBoostButtonTest, NormalLookUnlocksHalfASecondLaterInUnscaledTime)
{
    // At order 12 the hammer is past its tutorial and normal by its count of 1, while the maul is
    // at its tutorial level; both kinds of look are tested in one panel.
    Set("level.order", "12");
    Set("boosts.hammer", "1");
    MakePanel();
    // Stopped only after the panel has been shown, so the buttons grow in at the usual time scale.
    Engine::Time::SetTimeScale(0.0f);
    // Entering the normal look again locks the button anew, even though its state does not differ.
    ButtonAt(0).ChangeState();
    EXPECT_FALSE(Interactable(0));
    // 0.25 s is half of the lock. The 30 frames after it bring the total to 0.55 s, just past the
    // half second.
    Frames(25, 0.01f);
    EXPECT_FALSE(Interactable(0));
    Frames(30, 0.01f);
    EXPECT_TRUE(Interactable(0)) << "the unlock runs at time scale 0 too";
    // The maul's tutorial look locks and unlocks the same way.
    EXPECT_TRUE(ButtonAt(1).IsTutorForThisBoostLevel());
    ButtonAt(1).ChangeState();
    EXPECT_FALSE(Interactable(1));
    Frames(55, 0.01f);
    EXPECT_TRUE(Interactable(1));
}

// Being recommended is a flag apart from what the animator plays. A choice stops the animation but
// keeps the flag, which is why clearing the panel starts it again.
TEST_F(LevelBoostButtonTest, RecommendSurvivesAChoiceAndEndsWithHide)
{
    Set("level.order", "12");
    Set("boosts.hammer", "2");
    MakePanel();
    ChooseLevelBoostButton& hammer = ButtonAt(0);
    Engine::Animator* animator = hammer.GetParts().recommendAnimation;
    panel->ShowHammerRecommend();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Recommend"));
    // While recommended, the toolkit button's normal trigger names the recommend state and its
    // highlighted trigger is empty; the choice restores the usual highlighted one.
    EXPECT_EQ(hammer.Button()->Triggers().normal, "Recommend");
    EXPECT_EQ(hammer.Button()->Triggers().highlighted, "");
    Frames(40);
    Click(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Normal")) << "the chosen look stops the animation";
    EXPECT_EQ(hammer.Button()->Triggers().highlighted, "Highlighted");
    EXPECT_TRUE(hammer.IsRecommendPlaying());
    panel->ClearState();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Recommend")) << "back to normal: it plays again";
    // Drops the flag, so the ClearState that follows returns the button to the plain normal
    // animation.
    panel->HideHammerRecommend();
    EXPECT_FALSE(hammer.IsRecommendPlaying());
    panel->ClearState();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Normal"));
}

TEST_F(LevelBoostButtonTest, TutorialChoiceHoldsClicksUntilTheNextStateChange)
{
    // No boosts are given: the maul can be chosen with a count of 0 because order 12 is its
    // tutorial level.
    Set("level.order", "12");
    MakePanel();
    Frames(60);
    ChooseLevelBoostButton& maul = ButtonAt(1);
    ASSERT_TRUE(maul.IsTutorForThisBoostLevel());
    // No tutorial playing: nothing held.
    Click(1);
    EXPECT_EQ(chosenIds, (std::vector<int>{5}));
    EXPECT_FALSE(panel->clicksLockedByButton);
}

// Boosters arriving add to the number the label shows; a label without one
// (the free boost's "∞", or none) keeps its text, and the arrival still ends.
TEST_F(LevelBoostButtonTest, ArrivingBoostersAddToTheLabelsNumberOnly)
{
    struct Case {
        std::string label;
        std::string after;
    };
    // 3 and 2 make 5. "3x" begins with a digit but is not a number as a whole, so it stays as it
    // is.
    const std::vector<Case> cases{{"3", "5"}, {"0", "2"}, {"\u221e", "\u221e"}, {"", ""}, {"3x", "3x"}};
    Set("level.order", "12");
    Set("boosts.hammer", "3");
    MakePanel();
    for (const Case& c : cases) {
        // Overwrites the shown text while the stored count stays 3. The sum starts from the label:
        // "0" becomes "2", not "5".
        ButtonAt(0).GetParts().countLabel->SetText(c.label);
        int done = 0;
        // The callback must come exactly once, also for labels that do not change, because a
        // caller waiting for the arrival would otherwise hang.
        ButtonAt(0).FakeBoostersAdd(2, [&done] { ++done; });
        Frames(60);
        EXPECT_EQ(Label(0), c.after) << c.label;
        EXPECT_EQ(done, 1) << c.label;
    }
}

TEST_F(LevelBoostButtonTest, ButtonIndexOutsideTheRowThrows)
{
    MakePanel();
    // The values just outside the valid range of 0 to 2, one on each side.
    for (const int index : {-1, 3}) {
        // Caught by hand because the message is checked along with the type. The failure line is
        // reached only if Load returns normally.
        try {
            ButtonAt(0).Load(4, index, panel.get());
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid button index!");
        }
    }
}

} // namespace

} // namespace LevelBoostButtonTests
