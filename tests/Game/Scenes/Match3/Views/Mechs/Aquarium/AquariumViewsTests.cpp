/*
 * Plays an aquarium level frame by frame and compares tanks, fish and flying food with the model.
 * The fixture keeps the mech view and the mech, and its helpers find the aquarium at (3,1) and the
 * view that belongs to it. Tests set things off with hits, with listener calls sent by hand or
 * with direct calls on a view, then run frames up to a due time and look at the result. Now()
 * counts in milliseconds, while frame lengths and delays are given in seconds, hence the factors
 * of 1000.
 */
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3/Models/Mechs/Aquarium/FishFoodTile.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumFishView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/TextRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace AquariumViewsTests {

namespace {

using namespace Norvellan;
using Game::AquariumFishView;
using EatState = Game::AquariumFishView::EatState;

// aquarium-9x9: aquariums wanting six portions each with their top-left
// cells at (3,1) and (3,6); fish food at (7,2), (7,6) and (6,4).
class AquariumViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    // The constructor runs before SetUp, so the name is in place when the base fixture's SetUp
    // runs.
    AquariumViewsTest() { levelFile = "aquarium-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        aquariums = view->GetMechView<Game::AquariumMechView>();
        ASSERT_NE(aquariums, nullptr);
        mech = scene->LevelRound().FindMech<Match3::AquariumMech>();
        ASSERT_EQ(mech->Aquariums().size(), 2u);
    }
    // The aquarium over (3,1).
    Match3::Aquarium& Left()
    {
        // Matches by pointer with the aquarium the cell refers to, so the order of the mech's list
        // does not matter.
        for (Match3::Aquarium* aquarium : mech->Aquariums())
            if (aquarium == Cell(3, 1).aquarium)
                return *aquarium;
        throw std::logic_error("no aquarium at (3,1)");
    }
    // Dereferences the lookup, so it may be called only while the aquarium still has a registered
    // view. After a removal the lookup returns null.
    Game::AquariumView& LeftView() { return *aquariums->FindAquariumView(Left()); }
    double Now() const { return scene->EngineUpdater().passedTime; }

    Game::AquariumMechView* aquariums = nullptr;
    Match3::AquariumMech* mech = nullptr;
};

TEST_F(AquariumViewsTest, EachAquariumIsOneTankWithSeaweedTwoFishAndItsCount)
{
    Game::AquariumView& aquarium = LeftView();
    ExpectAt(aquarium.Anim()->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{3, 1}, 1.0f, 1.0f));
    EXPECT_EQ(aquarium.Anim()->Display()->Parent(), references.boardLayers.fig2);
    EXPECT_EQ(aquarium.CounterText()->Text(), "6");
    EXPECT_EQ(StateOf(aquarium.SeaweedsAnim()), "idle");
    // The two fish start on opposite sides of the tank's centre. The second is mirrored by a
    // negative x scale, so they face opposite ways.
    const Engine::Vector3 left = aquarium.Fish(0)->Anim()->Display()->LocalPosition();
    const Engine::Vector3 right = aquarium.Fish(1)->Anim()->Display()->LocalPosition();
    EXPECT_LT(left.x, -0.25f);
    EXPECT_GT(right.x, 0.25f);
    EXPECT_GT(aquarium.Fish(0)->Anim()->Display()->LocalScale().x, 0.0f);
    EXPECT_LT(aquarium.Fish(1)->Anim()->Display()->LocalScale().x, 0.0f);
    EXPECT_EQ(StateOf(aquarium.Fish(0)->Anim()), "idle");
    // Food for the three on the board and five more.
    EXPECT_EQ(gfx->mechs().aquarium->FishFoodPool().PooledInstanceCount(), 3 + 5 - 3);
    auto* food = dynamic_cast<Game::FishFoodTileView*>(tiles->GetTileViewByModel(*Cell(7, 2).fixedTile));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(StateOf(food->Anim()), "idle");
    EXPECT_EQ(food->EnumerateCurrentContentSpriteRenderers().size(), 1u);
}

TEST_F(AquariumViewsTest, FoodFliesToTheAquariumHopsOverItAndItsViewGoesWithTheModelsLanding)
{
    Match3::Tile* foodTile = Cell(7, 2).fixedTile;
    // The fly view is looked up by the tile's id, and the animation object is remembered to show
    // that the flight carries on with the tile's own object.
    const int foodId = foodTile->Id();
    auto* tileView = dynamic_cast<Game::FishFoodTileView*>(tiles->GetTileViewByModel(*foodTile));
    Game::M3GfxAnimation* food = tileView->Anim();
    const double hit = Now();
    Hit({{7, 2}});
    Frames(0.01f, 0.01f);
    Game::FishFoodFlyView* fly = aquariums->FindFlyView(foodId);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->FishFoodAnim(), food);
    ASSERT_NE(fly->Wrapper(), nullptr);
    // The flight moves in two parts: the wrapper travels to the target, and the food moves inside
    // it. That is why the wrapper's position and the food's local height are checked separately
    // below.
    EXPECT_EQ(food->Display()->Parent(), &fly->Wrapper()->GetTransform());
    EXPECT_EQ(fly->Wrapper()->GetTransform().Parent(), references.boardLayers.explosion.fig1);
    // The hit time is in milliseconds and the tween duration in seconds. The 30 ms added to the
    // wait leave room for whole frames.
    const double landing = hit + fly->DeliveryTweenDuration() * 1000.0;
    FramesUntil(landing + 30);
    ExpectAt(fly->Wrapper()->GetTransform().LocalPosition(), fly->WrapperTargetPos());
    EXPECT_NEAR(food->Display()->LocalPosition().y, Game::FishFoodFlyView::FISH_FOOD_ABOVE_AQUARIUM_DIST, 1e-3f);
    EXPECT_EQ(StateOf(food), "action");
    const Match3::Aquarium* target = nullptr;
    // Finds the aquarium the flight chose by x alone, which is enough because the two start in
    // columns 1 and 6. The exact comparison needs the fly view's target x to come out of the same
    // calculation.
    for (const Match3::Aquarium* aquarium : mech->Aquariums())
        if (Game::BoardView::GetLocalPosition(aquarium->Rect.CenterPoint()).x == fly->WrapperTargetPos().x)
            target = aquarium;
    ASSERT_NE(target, nullptr);
    Game::AquariumView* targetView = aquariums->FindAquariumView(*target);
    Frames(0.1f, 0.01f);
    EXPECT_EQ(targetView->Fish(0)->CurrentEatState(), EatState::PreEat);
    // The model lands the food a second after the view's delivery.
    FramesUntil(landing + 1000.0 + 30);
    EXPECT_EQ(aquariums->FindFlyView(foodId), nullptr);
    // The fly view goes back to its pool instead of being destroyed, so the old pointer can still
    // be read.
    EXPECT_TRUE(fly->IsInPool());
    EXPECT_EQ(targetView->CounterText()->Text(), "5");
    FramesUntil(landing + 1133.0 + 50);
    EXPECT_EQ(targetView->WaterCirclesShown(), 1);
}

TEST_F(AquariumViewsTest, FoodLandingInEachEatingStateFeedsTheFishAsItShould)
{
    AquariumFishView& fish = *LeftView().Fish(0);
    fish.GoToEat();
    EXPECT_EQ(fish.CurrentEatState(), EatState::PreEat);
    // One portion is one bite when the fish starts from rest. Eating adds three to what is left,
    // so the next portion below gives 1 + 3 = 4.
    EXPECT_EQ(fish.EatLoopCount(), 1);
    // While it swims up, more food adds nothing.
    fish.GoToEat();
    EXPECT_EQ(fish.EatLoopCount(), 1);
    while (fish.CurrentEatState() == EatState::PreEat)
        Frames(0.01f, 0.01f);
    EXPECT_EQ(fish.CurrentEatState(), EatState::Eat);
    EXPECT_EQ(StateOf(fish.Anim()), "eat");
    // While it eats, three more bites.
    fish.GoToEat();
    EXPECT_EQ(fish.EatLoopCount(), 4);
    while (fish.CurrentEatState() == EatState::Eat)
        Frames(0.01f, 0.01f);
    // The bites are used up one loop at a time, and the fish turns to PostEat when none is left.
    EXPECT_EQ(fish.EatLoopCount(), 0);
    EXPECT_EQ(fish.CurrentEatState(), EatState::PostEat);
    EXPECT_EQ(StateOf(fish.Anim()), "post-eat");
    // Food while it swims back down starts the eating over.
    fish.GoToEat();
    // Swimming back counts as a fresh start, with one bite, and not as eating, which would have
    // added three.
    EXPECT_EQ(fish.CurrentEatState(), EatState::PreEat);
    EXPECT_EQ(fish.EatLoopCount(), 1);
    // A tap leaves an eating fish as it is.
    fish.ShowTap();
    Frames(0.7f, 0.01f);
    EXPECT_NE(StateOf(fish.Anim()), "tap");
    EXPECT_NE(fish.CurrentEatState(), EatState::None);
}

TEST_F(AquariumViewsTest, TwoLandingsCloseTogetherShowOneSetOfWaterCirclesFromTheLater)
{
    Game::AquariumView& aquarium = LeftView();
    const double first = Now();
    aquarium.ScheduleWaterCircles(1.133f);
    Frames(0.5f, 0.01f);
    const double second = Now();
    aquarium.ScheduleWaterCircles(1.133f);
    // The first landing's circles would be due at 1133 ms, but the second call about 500 ms later
    // replaces that time with its own, near 1633 ms. So nothing shows yet at 1183 ms.
    FramesUntil(first + 1133.0 + 50.0);
    EXPECT_EQ(aquarium.WaterCirclesShown(), 0);
    FramesUntil(second + 1133.0 + 50.0);
    EXPECT_EQ(aquarium.WaterCirclesShown(), 1);
    // A further second shows that the replaced schedule does not fire late.
    Frames(1.0f);
    EXPECT_EQ(aquarium.WaterCirclesShown(), 1);
}

// A round left open for days still shows a landing's circles when they are due.
TEST_F(AquariumViewsTest, WaterCirclesShowWhenDueInARoundOpenForDays)
{
    Game::AquariumView& aquarium = LeftView();
    // At 24 days the scene time is 2,073,600 s, where neighbouring float values are 0.125 s apart.
    // A due time kept as float seconds could then miss the 50 ms margin used below.
    for (const float days : {1.0f, 2.0f, 7.0f, 24.0f}) {
        SCOPED_TRACE(days);
        // One frame stands in for the days of frames before.
        const float before = days * 86400.0f - static_cast<float>(Now() / 1000.0);
        Frames(before, before);
        // The count runs on from one pass to the next, so each pass compares with the value before
        // its own landing.
        const int shown = aquarium.WaterCirclesShown();
        const double scheduled = Now();
        aquarium.ScheduleWaterCircles(1.133f);
        FramesUntil(scheduled + 1133.0 + 50.0);
        EXPECT_EQ(aquarium.WaterCirclesShown(), shown + 1);
    }
}

TEST_F(AquariumViewsTest, TheCheckMarkShowsOnceWhenFedAndAForcedRemovalPlaysAtOnce)
{
    Game::AquariumView& aquarium = LeftView();
    EXPECT_EQ(aquarium.CheckAnim(), nullptr);
    Left().Counter = 0;
    // The same report is sent twice, and the second must neither replace the mark nor take another
    // from the pool.
    for (int report = 0; report < 2; ++report)
        mech->listeners.Notify(&Match3::IAquariumMechListener::OnAquariumCounterChanged, Left());
    ASSERT_NE(aquarium.CheckAnim(), nullptr);
    Game::M3GfxAnimation* check = aquarium.CheckAnim();
    EXPECT_EQ(aquarium.CounterText()->Text(), "");
    EXPECT_EQ(gfx->mechs().aquarium->CheckPool().PooledInstanceCount(), 1);
    EXPECT_EQ(aquarium.CheckAnim(), check);

    // Removed by force, it does not wait for the round's end.
    Game::AquariumView* removed = &aquarium;
    mech->listeners.Notify(&Match3::IAquariumMechListener::OnAquariumRemoved, Left(), true);
    EXPECT_EQ(aquariums->FindAquariumView(Left()), nullptr);
    EXPECT_TRUE(removed->RemovalStarted());
    EXPECT_EQ(StateOf(removed->Anim()), "off");
    EXPECT_EQ(StateOf(check), "off");
    // A tap while it leaves does nothing.
    EXPECT_TRUE(aquariums->TryShowTapEffectAtCell(Cell(3, 1), {}));
    EXPECT_EQ(StateOf(removed->Anim()), "off");
    Frames(0.6f);
    EXPECT_TRUE(removed->IsDisposed());
}

TEST_F(AquariumViewsTest, ATapOnAnAquariumPlaysItAndDartsItsFish)
{
    // Cell (4,2) belongs to the same aquarium as (3,1), so a tap on a cell other than the top-left
    // one reaches it too.
    EXPECT_TRUE(aquariums->TryShowTapEffectAtCell(Cell(4, 2), {}));
    // Past the cross-fades and the fish's short wait.
    Frames(0.3f, 0.01f);
    EXPECT_EQ(StateOf(LeftView().Anim()), "tap");
    EXPECT_EQ(StateOf(LeftView().Fish(0)->Anim()), "tap");
    EXPECT_FALSE(aquariums->TryShowTapEffectAtCell(Cell(0, 0), {}));
    const Engine::Color color = aquariums->GetFxColorByTile(*Cell(7, 2).fixedTile);
    EXPECT_NEAR(color.r, 0.945f, 1e-4f);
    EXPECT_NEAR(color.b, 0.475f, 1e-4f);
}

} // namespace

} // namespace AquariumViewsTests
