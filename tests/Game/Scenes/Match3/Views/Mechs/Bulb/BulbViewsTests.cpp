#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "../ElementFlightsFixture.h"
#include "Game/UI/LevelConditionItem.h"
#include "Render/SpriteRenderer.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace BulbViewsTests {

namespace {

using namespace Norvellan;
using Game::BulbStandView;

TEST(BulbStandPieceTest, EachPieceJoinsTheSidesItsChainTurnsTo)
{
    constexpr int NONE = 0, RIGHT = 1, DOWN = 2, LEFT = 3, UP = 4;
    struct Case {
        const char* chain;
        std::vector<std::pair<int, int>> prevNext;
        std::vector<int> pieces;
    };
    const std::vector<Case> cases{
        // An open straight stand, left to right: an end, a middle, an end.
        {"straight", {{NONE, RIGHT}, {RIGHT, RIGHT}, {RIGHT, NONE}}, {9, 0, 8}},
        // A ring of four round a 2x2 square, clockwise from the top left.
        {"ring", {{UP, RIGHT}, {RIGHT, DOWN}, {DOWN, LEFT}, {LEFT, UP}}, {3, 2, 4, 5}},
        {"column", {{NONE, DOWN}, {DOWN, DOWN}, {DOWN, NONE}}, {7, 1, 6}},
        {"single", {{NONE, NONE}}, {10}},
        // A chain that doubles back joins nothing new.
        {"reversal", {{RIGHT, LEFT}, {UP, DOWN}}, {0, 0}},
    };
    for (const Case& c : cases)
        for (std::size_t k = 0; k < c.pieces.size(); ++k)
            EXPECT_EQ(BulbStandView::StandSpriteIndex(c.prevNext[k].first, c.prevNext[k].second), c.pieces[k])
                << c.chain << " slot " << k;
}

// bulb-9x9: stands (3,1)-(3,3) with (3,2) lit, (5,5)-(5,7) and (6,3)-(7,3);
// the goal lights the 7 dark bulbs. A board camera and the goal panel, for
// the lights' flights.
class BulbViewsTest : public TestSupport::ElementFlightsFixture {
protected:
    BulbViewsTest() { levelFile = "bulb-9x9.json"; }
    void SetUp() override
    {
        ElementFlightsFixture::SetUp();
        mechView = view->GetMechView<Game::BulbMechView>();
        ASSERT_NE(mechView, nullptr);
        mech = scene->LevelRound().FindMech<Match3::BulbMech>();
        ASSERT_EQ(mech->Stands().size(), 3u);
        ASSERT_NE(mech->MainGoal(), nullptr);
    }
    Match3::BulbStandSlot& SlotAt(int row, int col) { return *mech->FindStandSlotAtCell(*Board().GetCell({row, col})); }
    BulbStandView& StandAt(int row, int col) { return *mechView->ViewOf(SlotAt(row, col).ParentChain); }
    Game::M3GfxAnimation& PieceAt(int row, int col) { return *StandAt(row, col).InfoOf(SlotAt(row, col))->anim; }
    std::shared_ptr<const Engine::Sprite> BackOf(int row, int col)
    {
        return PieceAt(row, col).Display()->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetSprite();
    }
    std::string Counter() { return panel->GetGoalItem(*mech->MainGoal()).CounterText().GetText(); }
    int LightsInFlight()
    {
        Engine::GameObject& elements = panel->ElementsTransform().GetGameObject();
        int count = 0;
        for (std::size_t i = 0; i < elements.ChildCount(); ++i)
            count += elements.GetChildAt(i)->ActiveInHierarchy() && elements.GetChildAt(i)->Name().rfind("Bulb_FlyLight", 0) == 0;
        return count;
    }
    Game::BulbMechGfx& Art() { return *gfx->mechs().bulb; }

    Game::BulbMechView* mechView = nullptr;
    Match3::BulbMech* mech = nullptr;
};

TEST_F(BulbViewsTest, EachStandShowsAPiecePerSlotJoinedAlongItsChain)
{
    const auto& backs = Art().StandBackSprites();
    EXPECT_EQ(BackOf(3, 1), backs[9]);
    EXPECT_EQ(BackOf(3, 2), backs[0]);
    EXPECT_EQ(BackOf(3, 3), backs[8]);
    EXPECT_EQ(BackOf(6, 3), backs[7]);
    EXPECT_EQ(BackOf(7, 3), backs[6]);
    EXPECT_EQ(PieceAt(3, 1).Display()->Parent(), references.boardLayers.fig2);
    // A bulb the level lit rests on the lit look, without idle events.
    EXPECT_EQ(StateOf(PieceAt(3, 2)), "off");
    EXPECT_FALSE(StandAt(3, 2).InfoOf(SlotAt(3, 2))->idleEventGenerator.IsActive());
    EXPECT_EQ(StateOf(PieceAt(3, 1)), "idle");
    EXPECT_TRUE(StandAt(3, 1).InfoOf(SlotAt(3, 1))->idleEventGenerator.IsActive());
    // Shines for every slot, lights for every dark one, both at most 10.
    EXPECT_EQ(Art().ShineFxPool().PooledInstanceCount(), 8);
    EXPECT_EQ(Art().FlyLightPool().PooledInstanceCount(), 7);

    // Taps: a dark bulb wiggles and is taken; a lit one and an empty cell are not.
    EXPECT_TRUE(mechView->TryShowTapEffectAtCell(*Board().GetCell({5, 5}), {5.5f, 5.5f}));
    EXPECT_FALSE(StandAt(5, 5).InfoOf(SlotAt(5, 5))->idleEventGenerator.IsActive());
    EXPECT_FALSE(mechView->TryShowTapEffectAtCell(*Board().GetCell({3, 2}), {3.5f, 2.5f}));
    EXPECT_FALSE(mechView->TryShowTapEffectAtCell(*Board().GetCell({0, 0}), {0.5f, 0.5f}));
    Frames(0.7f);
    EXPECT_TRUE(StandAt(5, 5).InfoOf(SlotAt(5, 5))->idleEventGenerator.IsActive());
}

TEST_F(BulbViewsTest, ALitBulbIsCountedOnlyWhenItsLightReachesThePanel)
{
    const std::string before = Counter();
    Game::LevelConditionItem& item = panel->GetGoalItem(*mech->MainGoal());
    const int iconAnimations = item.IconAnimationCount();
    Hit(5, 6);
    ASSERT_TRUE(SlotAt(5, 6).LightIsOn());
    EXPECT_EQ(StateOf(PieceAt(5, 6)), "switch");
    EXPECT_EQ(Counter(), before);
    EXPECT_EQ(LightsInFlight(), 0);
    Frames(0.65f);
    EXPECT_EQ(LightsInFlight(), 1);
    // 0.5 s growing, up to 0.2 s still: still held.
    Frames(0.45f);
    EXPECT_EQ(Counter(), before);
    Frames(2.0f);
    EXPECT_NE(Counter(), before);
    EXPECT_EQ(Counter(), std::to_string(std::stoi(before) - 1));
    EXPECT_EQ(item.IconAnimationCount(), iconAnimations + 1);
    Frames(1.2f);
    EXPECT_EQ(LightsInFlight(), 0);
}

TEST_F(BulbViewsTest, AFullyLitStandGoesAfterAPauseAndAClearedOneAtOnce)
{
    Game::M3GfxAnimation* left = &PieceAt(3, 1);
    Game::M3GfxAnimation* right = &PieceAt(3, 3);
    Match3::BulbStand& stand = SlotAt(3, 1).ParentChain;
    Hit(3, 1);
    Frames(1.0f);
    Hit(3, 3);
    EXPECT_EQ(mechView->ViewOf(stand), nullptr);
    Frames(1.2f);
    EXPECT_EQ(StateOf(*right), "switch");
    Frames(0.2f);
    EXPECT_EQ(StateOf(*left), "off");
    Frames(0.6f);
    EXPECT_TRUE(left->IsInPool());
    EXPECT_TRUE(right->IsInPool());

    // A stand whose cells are cleared by force plays its removal at once.
    Match3::BulbStand& column = SlotAt(6, 3).ParentChain;
    Game::M3GfxAnimation* top = &PieceAt(6, 3);
    mechView->OnStandDestroyed(column);
    EXPECT_EQ(mechView->ViewOf(column), nullptr);
    EXPECT_EQ(StateOf(*top), "off");
    Frames(0.6f);
    EXPECT_TRUE(top->IsInPool());
}

} // namespace

} // namespace BulbViewsTests
