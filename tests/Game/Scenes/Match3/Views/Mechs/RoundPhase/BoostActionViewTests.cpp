#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/StandInBoostSpending.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/StandInLevelBoostPanel.h"
#include "Game/Scenes/Match3/Views/Mechs/FailProlong/FailProlongMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/UI/Buttons/ChooseLevelBoostButton.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace BoostActionViewTests {

namespace {

using namespace Norvellan;
using Engine::EInputEventType;
using Match3::BoostActionType;
using Match3Core::GridCell;

constexpr float BOOST_SCREEN = 640.0f;
constexpr float BOOST_CELL_PIXELS = 64.0f;
constexpr float BOOST_PIXELS_PER_UNIT = BOOST_CELL_PIXELS / 1.12f;
constexpr int HAMMER = 4;
constexpr int MAUL = 5;
constexpr int GLOVE = 6;

// The reference board with the stand-in boost panel, boost stock and a
// player, a board camera showing a cell as 64 pixels from the screen's
// top-left corner, and presses fed to the panel's hider as the game feeds
// them. The hammer is introduced on level 7 and taught on level 8, the
// maul on 9 and 10, the glove on 11 and 12.
class BoostActionViewTest : public TestSupport::AppFramesFixture {
protected:
    BoostActionViewTest()
    {
        control.boostsMinLevel = {7, 9, 11};
        control.boostsMinLevelForTutorial = {8, 10, 12};
    }
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        camera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
        camera->SetOrthographicSize(BOOST_SCREEN / 2.0f / BOOST_PIXELS_PER_UNIT);
        refs.boardCamera = camera;
    }
    void SetUp() override
    {
        // The panel is there before the views load, as the HUD is.
        panel = std::make_unique<Game::StandInLevelBoostPanel>();
        TestSupport::AppFramesFixture::SetUp();
        Game::ProgressionMechView::CurrentInstance()->AbortCurrentProcesses();
        const float half = BOOST_SCREEN / 2.0f / BOOST_PIXELS_PER_UNIT;
        camera->GetTransform().SetPosition({half, -half, -10.0f});
        pointer.input = &input;
        pointer.eventSystem = Engine::GameObject::Create("Events")->AddComponent<Engine::EventSystem>(input);
        pointer.screenSize = {BOOST_SCREEN, BOOST_SCREEN};
        scene->SetM3RoundPlayingInProgress(true);
        player.levels.currentLevelOrder = 20;
        for (const int id : {HAMMER, MAUL, GLOVE})
            spending.stock.counts[id] = 3;
        spending.hardPrices[HAMMER] = 90;
        boosts = view->GetMechView<Game::BoostActionMechView>();
        inputView = view->GetMechView<Game::InputMechView>();
        ASSERT_NE(boosts, nullptr);
        ASSERT_NE(inputView, nullptr);
        inputMech = scene->LevelRound().FindMech<Match3::InputMech>();
    }
    void TearDown() override
    {
        TestSupport::AppFramesFixture::TearDown();
        panel.reset();
    }
    // A press and its release on the cell, the panel's hider seeing the press.
    void Press(GridCell cell)
    {
        const Engine::Vector2 at{(cell.col + 0.5f) * BOOST_CELL_PIXELS, (cell.row + 0.5f) * BOOST_CELL_PIXELS};
        for (const EInputEventType type : {EInputEventType::PointerDown, EInputEventType::PointerUp}) {
            input.BeginFrame();
            input.Feed(Engine::InputEvent::Pointer(type, at));
            panel->Update(input);
            Frames(0.05f);
        }
    }
    std::vector<std::string> Actions()
    {
        std::vector<std::string> texts;
        for (const auto& item : inputMech->GetActionLogItems())
            texts.push_back(item.action->ToString());
        return texts;
    }
    bool Logged(const std::string& text)
    {
        const std::vector<std::string> all = Actions();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    bool Played(const std::string& clip) const
    {
        return std::any_of(playedClips.begin(), playedClips.end(),
                           [&clip](const TestSupport::PlayedClip& played) { return played.name == clip; });
    }
    // The active objects of that prefab on the board's effect layer.
    std::vector<Engine::Transform*> Shown(const std::string& name)
    {
        std::vector<Engine::Transform*> found;
        Engine::Transform& layer = *references.boardLayers.explosion.fx;
        for (int i = 0; i < layer.ChildCount(); ++i)
            if (layer.GetChild(i)->GetGameObject().ActiveSelf() && layer.GetChild(i)->GetGameObject().Name() == name)
                found.push_back(layer.GetChild(i));
        return found;
    }

    std::unique_ptr<Game::StandInLevelBoostPanel> panel;
    Game::StandInBoostSpending spending;
    TestSupport::FakePlayer player;
    Engine::Input input;
    Game::M3PointerInput pointer;
    Engine::SceneCamera* camera = nullptr;
    Game::BoostActionMechView* boosts = nullptr;
    Game::InputMechView* inputView = nullptr;
    Match3::InputMech* inputMech = nullptr;
};

// A hammer or maul chosen on the panel locks the board's input; the press
// on a cell sends its blow there, drawn over the board; when the blow has
// landed its sound plays, the lock and the panel's hider are gone and one
// boost is taken from the stock and reported.
TEST_F(BoostActionViewTest, AHammerOrMaulStrikesThePressedCellAndIsSpent)
{
    struct Case {
        int boostId;
        const char* action;
        const char* prefab;
        const char* clip;
    };
    for (const Case& c : {Case{HAMMER, "hammer boost at (4,4)", "BoostAction_Hammer", "boost_hammer"},
                          Case{MAUL, "maul boost at (4,4)", "BoostAction_Maul", "boost_sledge"}}) {
        SCOPED_TRACE(c.prefab);
        const int stock = spending.GetBoostCount(c.boostId);
        panel->Choose(c.boostId);
        EXPECT_EQ(boosts->CurrentType(), static_cast<BoostActionType>(c.boostId));
        EXPECT_EQ(inputView->LockCount(), 1);
        Press({4, 4});
        EXPECT_TRUE(Logged(c.action));
        EXPECT_FALSE(boosts->BoostIsActive());
        ASSERT_EQ(Shown(c.prefab).size(), 1u);
        EXPECT_FALSE(Played(c.clip));
        Frames(1.5f);
        EXPECT_TRUE(Played(c.clip));
        EXPECT_EQ(inputView->LockCount(), 0);
        EXPECT_FALSE(panel->HiderShown());
        EXPECT_EQ(spending.GetBoostCount(c.boostId), stock - 1);
        EXPECT_TRUE(spending.stock.usedOnce.contains(c.boostId));
        Frames(1.0f);
        EXPECT_TRUE(Shown(c.prefab).empty());
        for (int i = 0; i < 60 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Frames(0.05f);
    }
    ASSERT_EQ(spending.spendEvents.size(), 4u);
    EXPECT_EQ(spending.spendEvents[0].name, "BOOST_SPEND_LEVEL");
    EXPECT_EQ(spending.spendEvents[0].channel, Game::IBoostSpending::EBroadcastChannel::Norvellan);
    EXPECT_EQ(spending.spendEvents[1].name, "SPEND_REWARD_ITEM");
    EXPECT_EQ(spending.spendEvents[1].channel, Game::IBoostSpending::EBroadcastChannel::Firebase);
    EXPECT_EQ(spending.spendEvents[0].boostPrice, 90);
    EXPECT_EQ(spending.spendEvents[2].boostId, MAUL);
    EXPECT_EQ(spending.spendEvents[2].boostPrice, 0);
    ASSERT_EQ(spending.dropEvents.size(), 2u);
    EXPECT_EQ(spending.dropEvents[0].placeTag, "inside_level");
    EXPECT_EQ(spending.dropEvents[0].type, "boost_use");
    EXPECT_EQ(spending.dropEvents[0].boostId, std::vector<int>{HAMMER});
    EXPECT_EQ(spending.dropEvents[0].boostCount, std::vector<int>{-1});
}

// Whether a used boost is taken and reported depends on the level: free and
// unreported where it is introduced and none is owned, reported but kept on
// its tutorial's level, else both.
TEST_F(BoostActionViewTest, SpendingFollowsTheBoostsIntroductionAndTutorialLevels)
{
    struct Case {
        int boostId;
        int level;
        int owned;
        int ownedAfter;
        std::size_t events;
    };
    for (const Case& c : {Case{HAMMER, 7, 0, 0, 0}, Case{HAMMER, 7, 2, 1, 3}, Case{HAMMER, 8, 0, 0, 3},
                          Case{MAUL, 9, 0, 0, 0}, Case{MAUL, 10, 1, 1, 3}, Case{GLOVE, 11, 0, 0, 0},
                          Case{GLOVE, 12, 1, 1, 3}, Case{GLOVE, 20, 1, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.boostId << " on level " << c.level);
        player.levels.currentLevelOrder = c.level;
        spending.stock.counts[c.boostId] = c.owned;
        spending.spendEvents.clear();
        spending.dropEvents.clear();
        if (c.boostId == HAMMER)
            boosts->OnHammerBlowEnded({4, 4});
        else if (c.boostId == MAUL)
            boosts->OnMaulBlowEnded({4, 4});
        else
            boosts->OnGloveSwapEnded();
        EXPECT_EQ(spending.GetBoostCount(c.boostId), c.ownedAfter);
        EXPECT_EQ(spending.spendEvents.size() + spending.dropEvents.size(), c.events);
    }
}

// A press on a cell that is off the board cancels the choice: the lock and
// the panel's hider go and nothing reaches the round.
TEST_F(BoostActionViewTest, APressOffTheBoardCancelsTheChoice)
{
    const std::size_t before = Actions().size();
    panel->Choose(HAMMER);
    Press({12, 3});
    EXPECT_FALSE(boosts->BoostIsActive());
    EXPECT_EQ(inputView->LockCount(), 0);
    EXPECT_FALSE(panel->HiderShown());
    EXPECT_EQ(Actions().size(), before);
}

// A quick click on a boost's button, its press and release in one frame,
// chooses the boost: that press went down before the choice, so the hider
// waits for the next one, which strikes its cell.
TEST_F(BoostActionViewTest, AChoiceByAPressAndReleaseOfOneFrameWaitsForTheNextPress)
{
    const int stock = spending.GetBoostCount(HAMMER);
    const Engine::Vector2 button{12.5f * BOOST_CELL_PIXELS, 3.5f * BOOST_CELL_PIXELS};
    // The panel's host updates it every frame.
    input.BeginFrame();
    panel->Update(input);
    Frames(0.05f);
    input.BeginFrame();
    input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerDown, button));
    input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerUp, button));
    panel->Choose(HAMMER);
    panel->Update(input);
    Frames(0.05f);
    EXPECT_TRUE(boosts->BoostIsActive());
    EXPECT_TRUE(panel->HiderShown());
    Press({4, 4});
    EXPECT_TRUE(Logged("hammer boost at (4,4)"));
    Frames(1.5f);
    EXPECT_EQ(spending.GetBoostCount(HAMMER), stock - 1);
    EXPECT_FALSE(panel->HiderShown());
}

// A window over the round, or the out-of-turns question, drops a boost
// chosen and not used: the press that closes the window strikes nothing.
TEST_F(BoostActionViewTest, AWindowOrTheOutOfTurnsQuestionDropsTheChoice)
{
    const std::size_t before = Actions().size();
    panel->Choose(HAMMER);
    ASSERT_TRUE(boosts->BoostIsActive());
    scene->AddM3RoundInteractionsLock();
    EXPECT_FALSE(boosts->BoostIsActive());
    EXPECT_EQ(inputView->LockCount(), 0);
    EXPECT_FALSE(panel->HiderShown());
    Press({4, 4});
    scene->RemoveM3RoundInteractionsLock();
    Frames(0.5f);
    EXPECT_EQ(Actions().size(), before);
    EXPECT_EQ(spending.GetBoostCount(HAMMER), 3);

    auto* prolong = view->GetMechView<Game::FailProlongMechView>();
    ASSERT_NE(prolong, nullptr);
    panel->Choose(MAUL);
    ASSERT_TRUE(boosts->BoostIsActive());
    prolong->OnProlongDecisionRequested();
    EXPECT_FALSE(boosts->BoostIsActive());
    EXPECT_FALSE(panel->HiderShown());
}

// The game's boost panel over this round answers a tap only while the round
// takes the player's input: not under a window, nor while the round's own
// input is held (a shuffle, the start boosts landing). Without a player
// every button is locked by progress, so an answered tap shows the lock.
TEST_F(BoostActionViewTest, TheBoostPanelIgnoresTapsWhileTheRoundTakesNoInput)
{
    Engine::GameObject* hud = Engine::GameObject::CreateWith<Engine::RectTransform>("Hud");
    int answered = 0;
    Game::LevelBoostPanel::Actions actions;
    actions.openBuyWindow = [&answered](std::int32_t) { ++answered; };
    actions.showLockOverlay = [&answered] { ++answered; };
    auto real = std::make_unique<Game::LevelBoostPanel>();
    real->Init(hud->GetTransform(), {0.0f, 0.0f}, nullptr, std::move(actions));
    Frames(0.1f);
    Game::ChooseLevelBoostButton& hammer = *real->GetBoostButton(0);
    ASSERT_TRUE(hammer.IsDisabled());
    struct Case {
        const char* what;
        bool windowOver;
        bool inputHeld;
        int answered;
    };
    for (const Case& c : {Case{"the round takes input", false, false, 1}, Case{"a window is over it", true, false, 0},
                          Case{"its input is held", false, true, 0}}) {
        answered = 0;
        if (c.windowOver)
            scene->AddM3RoundInteractionsLock();
        if (c.inputHeld)
            inputMech->AddLockCount();
        hammer.Button()->OnClick().Raise();
        EXPECT_EQ(answered, c.answered) << c.what;
        if (c.windowOver)
            scene->RemoveM3RoundInteractionsLock();
        if (c.inputHeld)
            inputMech->RemoveLockCount();
    }
}

// The last boost of its kind, chosen again while its first blow is still in
// the air (the stock counts it until the blow lands), strikes nothing more:
// one blow, one boost spent.
TEST_F(BoostActionViewTest, TheLastBoostChosenAgainBeforeItsBlowLandsStrikesOnce)
{
    struct Case {
        int boostId;
        std::vector<GridCell> presses;
        const char* first;
        const char* second;
    };
    for (const Case& c :
         {Case{HAMMER, {{4, 4}}, "hammer boost at (4,4)", "hammer boost at (6,6)"},
          Case{MAUL, {{4, 4}}, "maul boost at (4,4)", "maul boost at (6,6)"},
          Case{GLOVE, {{5, 5}, {6, 5}}, "glove boost (5,5) -> (6,5)", "glove boost first cell at (6,6)"}}) {
        SCOPED_TRACE(c.first);
        spending.stock.counts[c.boostId] = 1;
        spending.spendEvents.clear();
        panel->Choose(c.boostId);
        for (const GridCell& cell : c.presses)
            Press(cell);
        ASSERT_TRUE(Logged(c.first));
        panel->Choose(c.boostId);
        EXPECT_FALSE(boosts->BoostIsActive());
        EXPECT_FALSE(panel->HiderShown());
        EXPECT_EQ(inputView->LockCount(), 0);
        Press({6, 6});
        EXPECT_FALSE(Logged(c.second));
        Frames(1.5f);
        EXPECT_EQ(spending.GetBoostCount(c.boostId), 0);
        EXPECT_EQ(spending.spendEvents.size(), 2u);
        // Landed, the next choice is taken again.
        spending.stock.counts[c.boostId] = 1;
        panel->Choose(c.boostId);
        EXPECT_TRUE(boosts->BoostIsActive());
        boosts->ClearChoiceWhenClickOutOfArea();
        for (int i = 0; i < 60 && !scene->LevelRound().AreAllMechIsStable(); ++i)
            Frames(0.05f);
    }
}

// A blow the round refuses (here while it holds its input) spends nothing,
// so the round is not one in which a boost was used, nor does it clear the
// mark of one that was.
TEST_F(BoostActionViewTest, ARefusedBlowLeavesTheRoundsBoostUseAsItWas)
{
    for (const bool usedBefore : {false, true}) {
        SCOPED_TRACE(usedBefore ? "after a blow" : "first");
        if (usedBefore) {
            panel->Choose(HAMMER);
            Press({4, 4});
            ASSERT_TRUE(Logged("hammer boost at (4,4)"));
            EXPECT_TRUE(scene->inGameBoostUsedInLastRound);
            Frames(2.5f);
        }
        const std::size_t before = Actions().size();
        const int stock = spending.GetBoostCount(HAMMER);
        panel->Choose(HAMMER);
        inputMech->AddLockCount();
        Press({5, 5});
        inputMech->RemoveLockCount();
        Frames(0.5f);
        EXPECT_EQ(Actions().size(), before);
        EXPECT_EQ(spending.GetBoostCount(HAMMER), stock);
        EXPECT_EQ(scene->inGameBoostUsedInLastRound, usedBefore);
    }
}

// The glove frames its source and marks the four neighbours it may swap
// with; a press on a diagonal cell moves the source there; a press on a
// marked neighbour swaps, the sweep turned toward the target, and the
// frame and markers go back to their pools.
TEST_F(BoostActionViewTest, TheGloveFramesItsSourceAndSwapsWithAMarkedNeighbour)
{
    panel->Choose(GLOVE);
    Press({4, 4});
    EXPECT_TRUE(Logged("glove boost first cell at (4,4)"));
    ASSERT_NE(boosts->SelectionAnim(), nullptr);
    EXPECT_EQ(boosts->ExtraSelectionAnims().size(), 4u);
    for (const Game::M3GfxAnimation* marker : boosts->ExtraSelectionAnims())
        EXPECT_EQ(marker->Display()->GetGameObject().Name(), "BoostAction_ExtraSelection");
    Press({5, 5});
    EXPECT_EQ(boosts->GloveFirstPos(), (GridCell{5, 5}));
    EXPECT_EQ(boosts->ExtraSelectionAnims().size(), 4u);
    Press({6, 5});
    EXPECT_TRUE(Logged("glove boost (5,5) -> (6,5)"));
    EXPECT_FALSE(boosts->BoostIsActive());
    EXPECT_EQ(boosts->SelectionAnim(), nullptr);
    EXPECT_TRUE(boosts->ExtraSelectionAnims().empty());
    ASSERT_EQ(Shown("BoostAction_Glove").size(), 1u);
    // The sweep comes with the swap, a second later.
    EXPECT_TRUE(Shown("BoostAction_GloveFx").empty());
    Frames(1.05f);
    const std::vector<Engine::Transform*> sweeps = Shown("BoostAction_GloveFx");
    ASSERT_EQ(sweeps.size(), 1u);
    // Downwards: a quarter turn clockwise.
    const float turn = std::fmod(sweeps[0]->LocalEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(turn, 270.0f, 0.01f);
    EXPECT_TRUE(Played("boost_glove"));
    Frames(0.6f);
    EXPECT_EQ(spending.GetBoostCount(GLOVE), 2);
    EXPECT_EQ(inputView->LockCount(), 0);
}

} // namespace

} // namespace BoostActionViewTests
