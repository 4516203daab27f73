/*
 * Checks how kites are drawn and moved on a loaded level: their pictures, the lift past another
 * tile, the trip through a portal, birth, leaving over the top and the mark on a charged
 * generator. Events are handed straight to the mech view or to a tile view, the fixture runs
 * frames for a set time, and then positions, animator states and pool counts are read. The swap
 * processes are built by hand and the kite stays in its cell on the board, so a test that starts
 * one must also send the events that follow. A view's position lock count tells whether an
 * animation holds its place.
 */
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechView.h"

#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteGenerator.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteSwapProcess.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteTile.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteSwapProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteTileView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace KiteViewsTests {

namespace {

using namespace Norvellan;
constexpr float CELL = 1.12f;

// Rows count downwards while y grows upwards, hence the minus. Halves give the centre of a cell:
// row 6.5 and column 2.5 expect x = 2.5 * 1.12 = 2.8 and y = -6.5 * 1.12 = -7.28.
void ExpectAt(Engine::Vector3 actual, float row, float col, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, col * CELL, tolerance);
    EXPECT_NEAR(actual.y, -row * CELL, tolerance);
}

// kites-8x8: kites at (6,2) and (6,5), four generators in the bottom row.
class KiteViewsTest : public TestSupport::AppFramesFixture {
protected:
    KiteViewsTest() { levelFile = "kites-8x8.json"; }
    void SetUp() override
    {
        TestSupport::AppFramesFixture::SetUp();
        kites = view->GetMechView<Game::KiteMechView>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use this
        // pointer unchecked.
        ASSERT_NE(kites, nullptr);
        mech = scene->LevelRound().FindMech<Match3::KiteMech>();
        Frames(0.05f);
    }
    Game::KiteTileView& KiteView(int row, int col)
    {
        // The view is found through the tile that the model has in the cell, wherever the view is
        // drawn at that moment. The cast to a reference throws if the tile there is not a kite.
        return dynamic_cast<Game::KiteTileView&>(*tiles->GetTileViewByModel(TileAt(row, col)));
    }
    static std::string StateOf(const Game::M3GfxAnimation& anim)
    {
        return anim.Display()->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    Game::KiteMechGfx& Art() { return *gfx->mechs().kite; }

    Game::KiteMechView* kites = nullptr;
    Match3::KiteMech* mech = nullptr;
};

TEST_F(KiteViewsTest, KitesAreDrawnInTheirColourWithTheirTailAndThePoolsAreFilled)
{
    ASSERT_EQ(mech->Kites().size(), 2u);
    Game::KiteTileView& kite = KiteView(6, 2);
    ASSERT_NE(kite.Anim(), nullptr);
    Engine::GameObject& object = kite.Anim()->Display()->GetGameObject();
    EXPECT_EQ(object.Name(), "Kite_Element");
    const auto renderers = kite.EnumerateCurrentContentSpriteRenderers();
    ASSERT_EQ(renderers.size(), 4u);
    EXPECT_EQ(renderers[0]->GetSprite(),
              assets.GetSprite("kite-body-" + std::string(Game::M3ColorSprites::NameOf(TileAt(6, 2).ColorId()))));
    EXPECT_EQ(renderers[1]->GetSprite(), assets.GetSprite("kite-tail"));
    EXPECT_EQ(renderers[2]->GetSprite(), assets.GetSprite("kite-bow"));
    EXPECT_TRUE(kite.IdleEvents().IsActive());
    // Kites and puffs: two on the board and five more; marks: the four generators.
    EXPECT_EQ(Art().ElementPool().PooledInstanceCount(), 5);
    // No puff is in use yet, so all 2 + 5 = 7 are idle, while two of the seven elements are out on
    // the board and leave 5 in their pool.
    EXPECT_EQ(Art().LandFxPool().PooledInstanceCount(), 7);
    EXPECT_EQ(Art().GeneratorFxPool().PooledInstanceCount(), 4);
    EXPECT_EQ(Game::KiteMechView::SwapProcessViewPool().PooledInstanceCount(), 7);
    // The goal's flying picture, turned about its pivot.
    const Game::GoalElement element(TileAt(6, 5));
    EXPECT_EQ(kites->GetSpriteForGoalElement(element),
              assets.GetSprite("kite-" + std::string(Game::M3ColorSprites::NameOf(TileAt(6, 5).ColorId()))));
    EXPECT_EQ(kites->GetSpriteRotationForGoalElement(element), 13);
    EXPECT_FLOAT_EQ(kites->GetSpritePivotForGoalElement(element).x, 0.54f);
    EXPECT_FLOAT_EQ(kites->GetSpritePivotForGoalElement(element).y, 0.56f);
    // The tile asked about here is not one of the two kites, and the main goal is still the
    // answer.
    EXPECT_EQ(kites->FindGoalForTileFly(TileAt(0, 0)), mech->MainGoal());
    EXPECT_EQ(kites->GetSpriteForGoalPanel(*mech->MainGoal()), assets.GetSprite("kite.png"));
}

TEST_F(KiteViewsTest, ALiftSwapsTheKiteWithTheTileAboveIn783MsAndPuffsWhereItLands)
{
    Match3::KiteTile& kite = dynamic_cast<Match3::KiteTile&>(TileAt(6, 2));
    Match3::Tile& above = TileAt(5, 2);
    Match3::KiteSwapProcess process;
    // The kite's cell comes first and the cell it rises to second. The process goes to the view
    // alone, so the kite can still be looked up at (6,2) afterwards.
    process.Load(Board().GetCell({6, 2}), Board().GetCell({5, 2}), &kite, &above, 0, false);
    kites->OnKiteSwapProcessStarted(process);
    Game::KiteTileView& kiteView = KiteView(6, 2);
    Game::TileView& aboveView = *tiles->GetTileViewByModel(above);
    // Both views are locked for the whole lift, so that ordinary position updates do not pull them
    // back to their cells. Each lock has to be gone again once the process has finished.
    EXPECT_EQ(kiteView.PositionUpdatingLockCount(), 1);
    EXPECT_EQ(aboveView.PositionUpdatingLockCount(), 1);
    EXPECT_FALSE(kiteView.IdleEvents().IsActive());
    Frames(0.1f);
    EXPECT_EQ(StateOf(*kiteView.Anim()), "up");
    // After 0.1 s the kite plays its rise but has not left the centre of its cell yet.
    ExpectAt(kiteView.Display()->LocalPosition(), 6.5f, 2.5f);
    Frames(0.3f);
    // Out-sine: the kite is past the middle while the other tile moves evenly.
    EXPECT_GT(kiteView.Display()->LocalPosition().y, -6.0f * CELL);
    // This brings the total to 0.8 s, just past the 783 ms, so both tiles must have arrived.
    Frames(0.4f);
    ExpectAt(kiteView.Display()->LocalPosition(), 5.5f, 2.5f);
    ExpectAt(aboveView.Display()->LocalPosition(), 6.5f, 2.5f);
    // The puff in the cell above the kite's, when it arrived.
    const Engine::Transform& layer = *kiteView.Display()->Parent();
    bool puffed = false;
    for (int i = 0; i < layer.ChildCount(); ++i) {
        const Engine::GameObject& child = layer.GetChild(i)->GetGameObject();
        if (child.Name() == "Kite_LandFx" && child.ActiveSelf()) {
            puffed = true;
            ExpectAt(child.GetTransform().LocalPosition(), 5.5f, 2.5f);
            EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 0.8f);
        }
    }
    EXPECT_TRUE(puffed);
    kites->OnKiteSwapProcessFinished(process);
    EXPECT_EQ(kiteView.PositionUpdatingLockCount(), 0);
    EXPECT_EQ(aboveView.PositionUpdatingLockCount(), 0);
    // The process view must leave the map and return to its pool, which is then back at its
    // starting 7.
    EXPECT_TRUE(kites->SwapProcessViews().empty());
    EXPECT_EQ(Game::KiteMechView::SwapProcessViewPool().PooledInstanceCount(), 7);
}

TEST_F(KiteViewsTest, ALiftWhoseOtherTileIsLostGoesOnWithTheKiteAlone)
{
    Match3::KiteTile& kite = dynamic_cast<Match3::KiteTile&>(TileAt(6, 5));
    Match3::Tile& above = TileAt(5, 5);
    Match3::KiteSwapProcess process;
    process.Load(Board().GetCell({6, 5}), Board().GetCell({5, 5}), &kite, &above, 0, false);
    kites->OnKiteSwapProcessStarted(process);
    Game::TileView& aboveView = *tiles->GetTileViewByModel(above);
    Frames(0.3f);
    kites->OnKiteSwapProcessToTileLost(process);
    EXPECT_EQ(aboveView.PositionUpdatingLockCount(), 0);
    // The map is keyed by the address of the process, and at() throws for an unknown key, so this
    // line also proves that the lift itself is still registered after losing its other tile.
    EXPECT_EQ(kites->SwapProcessViews().at(&process)->OtherTileView(), nullptr);
    // Finished early: the kite's move is completed, to the cell above.
    kites->OnKiteSwapProcessFinished(process);
    ExpectAt(KiteView(6, 5).Display()->LocalPosition(), 5.5f, 5.5f);
}

TEST_F(KiteViewsTest, ThroughAPortalATileShrinksIntoOneEdgeAndGrowsOutOfTheOther)
{
    auto* display = &Engine::GameObject::Create("display", references.boardLayers.fig1)->GetTransform();
    display->SetLocalPosition({1.0f, -1.0f, 0.0f});
    const Engine::Vector3 in{1.0f, -0.5f, 0.0f};
    const Engine::Vector3 out{3.0f, -4.0f, 0.0f};
    const Engine::Vector3 final{3.0f, -3.5f, 0.0f};
    Engine::TweenPtr tween = Game::KiteSwapProcessView::CreateThroughPortalTileSwapTween(*display, in, out, final);
    // The expected course: at rest until 0.2 s, at the first edge with a scale near 0.1 by 0.49 s,
    // moved to the second edge by 0.51 s, and at full size in the final place by 0.81 s. Steps of
    // 0.01 s keep the checks close to the jump.
    Frames(0.2f, 0.01f);
    EXPECT_NEAR(display->LocalPosition().y, -1.0f, 1e-3f);
    Frames(0.29f, 0.01f);
    EXPECT_NEAR(display->LocalScale().x, 0.1f, 0.04f);
    EXPECT_NEAR(display->LocalPosition().y, -0.5f, 0.03f);
    Frames(0.02f, 0.01f);
    EXPECT_NEAR(display->LocalPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(display->LocalPosition().y, -4.0f, 0.05f);
    Frames(0.3f, 0.01f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_NEAR(display->LocalPosition().y, -3.5f, 1e-4f);
    EXPECT_FLOAT_EQ(display->LocalScale().x, 1.0f);
}

TEST_F(KiteViewsTest, ABornKiteRisesFromBelowItsCellAndANewFinishSnapsItThere)
{
    Game::KiteTileView& kiteView = KiteView(6, 2);
    kiteView.ShowBorn();
    // Row 7.65 is 1.15 rows below the cell's centre at 6.5. The kite must be there at once, before
    // a frame has run.
    ExpectAt(kiteView.Display()->LocalPosition(), 6.0f + 1.65f, 2.5f);
    EXPECT_EQ(kiteView.PositionUpdatingLockCount(), 1);
    Frames(0.1f);
    EXPECT_EQ(StateOf(*kiteView.Anim()), "up-in");
    // Only 0.1 s into the rise, finishing has to do all that its end would do: set the place, drop
    // the lock, clear the tween and start the idle events.
    kiteView.FinishBorn();
    ExpectAt(kiteView.Display()->LocalPosition(), 6.5f, 2.5f);
    EXPECT_EQ(kiteView.PositionUpdatingLockCount(), 0);
    EXPECT_TRUE(kiteView.IdleEvents().IsActive());
    EXPECT_EQ(kiteView.BornTween(), nullptr);
}

TEST_F(KiteViewsTest, ALeavingKiteFliesOverTheTopAndGoesBackToItsPoolWhenItArrives)
{
    Game::KiteTileView& kiteView = KiteView(6, 5);
    // Kept before the call, because the tile view gives up its animation there and Anim() is null
    // afterwards. The rest of the flight is followed through this pointer.
    Game::M3GfxAnimation* object = kiteView.Anim();
    kiteView.ShowBoardLeaving();
    EXPECT_EQ(kiteView.Anim(), nullptr);
    EXPECT_EQ(object->Display()->Parent(), references.boardLayers.fig1);
    // The tile view goes at once, as the model kills the kite silently.
    tiles->RemoveTileView(TileAt(6, 5), true);
    Frames(0.5f);
    EXPECT_EQ(StateOf(*object), "up-out");
    EXPECT_FALSE(object->IsInPool());
    Frames(0.55f);
    EXPECT_TRUE(object->IsInPool());
    // The five idle elements plus the one that has just come back.
    EXPECT_EQ(Art().ElementPool().PooledInstanceCount(), 6);
}

TEST_F(KiteViewsTest, AChargedGeneratorIsMarkedUntilItTurnsItsTileIntoAKite)
{
    ASSERT_EQ(mech->Generators().size(), 4u);
    Match3::KiteGenerator& generator = *mech->Generators().front();
    kites->OnKiteGeneratorCharged(generator);
    ASSERT_EQ(kites->GeneratorFxs().size(), 1u);
    // Taken from the map while the generator is charged, since the entry is gone after uncharging
    // and the pool check below still needs the mark.
    Game::M3GfxImage* mark = kites->GeneratorFxs().at(&generator);
    EXPECT_EQ(mark->Display()->GetGameObject().Name(), "Kite_GeneratorFx");
    EXPECT_EQ(mark->Display()->Parent(), references.boardLayers.fig1);
    const Match3Core::GridCell cell = generator.Cell()->Pos();
    ExpectAt(mark->Display()->LocalPosition(), cell.row + 0.5f, cell.col + 0.5f);
    kites->OnKiteGeneratorUncharged(generator);
    EXPECT_TRUE(kites->GeneratorFxs().empty());
    EXPECT_TRUE(mark->IsInPool());
}

} // namespace

} // namespace KiteViewsTests
