#include "Game/Scenes/Match3/Views/Mechs/Turn/TurnMechView.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Scene/GameObject.h"
#include "Tween/Tweens.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace TurnMechViewTests {

namespace {

using namespace Norvellan;

// The reference level with the goal panel on a screen canvas.
class LevelPanelTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        Engine::GameObject* hud = Engine::GameObject::CreateWith<Engine::RectTransform>("Hud");
        canvas = hud->AddComponent<Engine::Canvas>();
        canvas->ApplyLayout({1280.0f, 720.0f});
        panel = std::make_unique<Game::LevelConditionPanel>(static_cast<Engine::RectTransform&>(hud->GetTransform()),
                                                            Engine::Vector2{-500.0f, 0.0f},
                                                            Game::LevelConditionPanel::Art{});
        turnMech = scene->LevelRound().FindMech<Match3::TurnMech>();
        goal = scene->LevelRound().FindMech<Match3::GoalMech>()->RoundGoals().front();
    }
    void TearDown() override
    {
        panel.reset();
        RoundViewsFixture::TearDown();
    }
    std::string Turns() const { return panel->TurnsLabel().GetText(); }

    Engine::Canvas* canvas = nullptr;
    std::unique_ptr<Game::LevelConditionPanel> panel;
    Match3::TurnMech* turnMech = nullptr;
    Match3::Goal* goal = nullptr;
};

// The moves follow the turn mech while the panel shows; a hidden panel is
// no one's to write.
TEST_F(LevelPanelTest, TheMovesFollowTheTurnMechWhileThePanelShows)
{
    EXPECT_EQ(Game::LevelConditionPanel::ActiveInstance(), nullptr);
    panel->Show();
    EXPECT_EQ(Game::LevelConditionPanel::ActiveInstance(), panel.get());
    EXPECT_EQ(Turns(), "25");
    turnMech->SpendTurn(Match3::TurnAction(Match3Core::GridCell(0, 0), Match3Core::GridCell(0, 1)));
    EXPECT_EQ(Turns(), "24");
    // Extra moves (the fail prolongation's) come the same way.
    turnMech->AddExtraAvailableTurns(5);
    EXPECT_EQ(Turns(), "29");
    panel->Hide();
    EXPECT_EQ(Game::LevelConditionPanel::ActiveInstance(), nullptr);
    turnMech->AddExtraAvailableTurns(5);
    EXPECT_EQ(Turns(), "29");
}

// One goal: its slot shows its picture and count at full size, the other
// three are hidden; a goal the panel does not show is an error.
TEST_F(LevelPanelTest, OneGoalFillsTheFirstSlot)
{
    panel->Show();
    Game::LevelConditionItem& item = panel->GetGoalItem(*goal);
    EXPECT_EQ(&item, &panel->Item(0));
    EXPECT_TRUE(item.IsShown());
    EXPECT_NE(item.Icon().GetSprite(), nullptr);
    EXPECT_EQ(item.CounterText().GetText(), "24");
    EXPECT_FLOAT_EQ(item.Root().LocalScale().x, 1.0f);
    for (int i = 1; i < Game::LevelConditionPanel::ITEM_COUNT; ++i) {
        EXPECT_FALSE(panel->Item(i).IsShown());
        EXPECT_FALSE(panel->Item(i).CounterText().GetGameObject().ActiveSelf());
    }
    Match3::Goal other(nullptr, 0, *goal->ProviderMech, 2, 5, Match3::GoalMode::Count);
    try {
        panel->GetGoalItem(other);
        FAIL() << "no error";
    } catch (const Match3Core::M3Exception& error) {
        EXPECT_EQ(error.Message(), "goal item not found in panel!");
    }
    EXPECT_THROW(Game::LevelConditionItem(4, panel->Root(), panel->Root(), {}), std::invalid_argument);
}

// A count of 0 shows empty only when asked; done shows the tick in place
// of the counter (a Collect slot keeps its counter) and after 1.25 s tells
// whoever waits, at once whoever asks later.
TEST_F(LevelPanelTest, ACompletedSlotTellsItsWaitersAfterItsTick)
{
    panel->Show();
    Game::LevelConditionItem& item = panel->GetGoalItem(*goal);
    item.SetCount(0, true);
    EXPECT_EQ(item.CounterText().GetText(), "");
    item.SetCount(0, false);
    EXPECT_EQ(item.CounterText().GetText(), "0");
    int done = 0;
    panel->PerformOnCompletionAnimsDone([&done] { ++done; });
    playedClips.clear();
    item.ShowComplete(Match3::GoalMode::Count);
    ASSERT_EQ(playedClips.size(), 1u);
    EXPECT_EQ(playedClips[0].name, "condition_complete");
    EXPECT_TRUE(item.StatusIcon().ActiveSelf());
    EXPECT_FALSE(item.CounterText().GetGameObject().ActiveSelf());
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 1.2f, 1.2f);
    EXPECT_EQ(done, 0);
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.1f, 0.1f);
    EXPECT_EQ(done, 1);
    item.PerformOnCompletionAnimDone([&done] { ++done; });
    EXPECT_EQ(done, 2);
    // A reload starts the slot over.
    panel->Reload();
    EXPECT_FALSE(item.CompletionAnimDone());
    EXPECT_FALSE(item.StatusIcon().ActiveSelf());
    item.ShowComplete(Match3::GoalMode::Collect);
    EXPECT_TRUE(item.CounterText().GetGameObject().ActiveSelf());
    EXPECT_FALSE(item.StatusIcon().ActiveSelf());
}

// Magic time swaps the goals for the coin counter, which counts up and says so.
TEST_F(LevelPanelTest, MagicTimeCountsCoins)
{
    panel->Show();
    int heard = 0;
    auto subscription = panel->IncreasedCoins().Subscribe([&heard](int count) { heard = count; });
    panel->ShowMagicTime(7);
    EXPECT_TRUE(panel->MagicTimeItem().ActiveSelf());
    EXPECT_EQ(panel->MagicTimeCoinsCount().GetText(), "7");
    panel->IncreaseCoins();
    EXPECT_EQ(panel->MagicTimeCoinsCount().GetText(), "8");
    EXPECT_EQ(heard, 8);
    // The next show, or a reload for a restarted round, brings the goals back.
    for (const auto bringBack : {&Game::LevelConditionPanel::Show, &Game::LevelConditionPanel::Reload}) {
        panel->ShowMagicTime(7);
        (panel.get()->*bringBack)();
        EXPECT_FALSE(panel->MagicTimeItem().ActiveSelf());
        EXPECT_TRUE(panel->Item(0).IsShown());
        EXPECT_TRUE(panel->Item(0).Root().GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(panel->TurnsLabel().GetGameObject().ActiveInHierarchy());
    }
}

// The counter starts from the level's win coins, which the library may put at
// an int's end: coins on top of them stop there instead of wrapping round.
TEST_F(LevelPanelTest, MagicTimeCoinsStopAtTheEndsOfAnInt)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    const struct {
        int start;
        int added;
        int shown;
    } cases[] = {{MAX, 10, MAX}, {MAX - 3, 10, MAX}, {MIN, -10, MIN}, {MAX - 10, 10, MAX}};
    panel->Show();
    int heard = 0;
    auto subscription = panel->IncreasedCoins().Subscribe([&heard](int count) { heard = count; });
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.start) + " + " + std::to_string(each.added));
        panel->ShowMagicTime(each.start);
        panel->AddMagicTimeCoins(each.added);
        EXPECT_EQ(panel->MagicTimeCoins(), each.shown);
        EXPECT_EQ(panel->MagicTimeCoinsCount().GetText(), std::to_string(each.shown));
        EXPECT_EQ(heard, each.shown);
    }
    panel->ShowMagicTime(MAX);
    panel->IncreaseCoins();
    EXPECT_EQ(panel->MagicTimeCoins(), MAX);
}

} // namespace

} // namespace TurnMechViewTests
