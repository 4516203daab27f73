#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "../ElementFlightsFixture.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace DonutBoxViewsTests {

namespace {

using namespace Norvellan;

int ActiveChildrenNamed(Engine::Transform* parent, const std::string& name)
{
    int count = 0;
    Engine::GameObject& object = parent->GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        count += object.GetChildAt(i)->ActiveSelf() && object.GetChildAt(i)->Name().rfind(name, 0) == 0 ? 1 : 0;
    return count;
}

// donut-box-9x9: a level-3 box from (3,1), a level-2 box from (3,6), donut
// tiles at (6,4), (7,2) and (7,6); the goal collects 24 donuts. A board
// camera and the goal panel, for the flights.
class DonutBoxViewsTest : public TestSupport::ElementFlightsFixture {
protected:
    DonutBoxViewsTest() { levelFile = "donut-box-9x9.json"; }
    void SetUp() override
    {
        ElementFlightsFixture::SetUp();
        mechView = view->GetMechView<Game::DonutBoxMechView>();
        ASSERT_NE(mechView, nullptr);
        mech = scene->LevelRound().FindMech<Match3::DonutBoxMech>();
        ASSERT_EQ(mech->Boxes().size(), 2u);
    }
    // A hit and the board's rest, so the next hit is a source of its own.
    void HitAndSettle(int row, int col)
    {
        Hit(row, col);
        Frames(1.0f);
    }
    Match3::DonutBox& BoxAt(int row, int col) { return *mech->FindBoxAtCell(*Board().GetCell({row, col})); }
    Game::DonutBoxView& ViewAt(int row, int col) { return *mechView->ViewOf(BoxAt(row, col)); }
    Game::DonutBoxMechGfx& Art() { return *gfx->mechs().donutBox; }
    int Flying() { return Game::GoalMechView::CurrentInstance()->FlyingCount(*mech->MainGoal()); }

    Game::DonutBoxMechView* mechView = nullptr;
    Match3::DonutBoxMech* mech = nullptr;
};

TEST_F(DonutBoxViewsTest, EachBoxIsOneObjectOverItsCellsClosedAsItsLevelSays)
{
    EXPECT_EQ(mechView->BoxViews().size(), 2u);
    Game::DonutBoxView& taped = ViewAt(3, 1);
    Game::DonutBoxView& lidded = ViewAt(3, 6);
    // The same view over all four cells, at the rectangle's centre.
    EXPECT_EQ(&ViewAt(4, 2), &taped);
    const Engine::Vector3 centre = taped.Root()->Display()->LocalPosition();
    EXPECT_FLOAT_EQ(centre.x, 2 * Game::BoardView::CELL_SIZE);
    EXPECT_FLOAT_EQ(centre.y, -4 * Game::BoardView::CELL_SIZE);
    EXPECT_EQ(taped.Root()->Display()->Parent(), references.boardLayers.fig2);
    EXPECT_EQ(StateOf(*taped.Root()), "stay");

    ASSERT_NE(taped.Cap(), nullptr);
    ASSERT_NE(taped.Tape(), nullptr);
    EXPECT_EQ(StateOf(*taped.Cap()), "off");
    ASSERT_NE(lidded.Cap(), nullptr);
    EXPECT_EQ(lidded.Tape(), nullptr);
    for (Game::DonutBoxView* box : {&taped, &lidded}) {
        ASSERT_EQ(box->DonutRenderers().size(), 9u);
        EXPECT_FALSE(box->DonutGroup()->GetGameObject().ActiveSelf());
        EXPECT_EQ(box->DonutRenderers()[0]->GetColor().a, 1.0f);
    }
    // Pre-warmed: the three donut tiles + 5 (three of them on the board),
    // 8 popping donuts, 3 sprinkles, 2 bursts.
    EXPECT_EQ(Art().SimpleDonutPool().PooledInstanceCount(), 5);
    EXPECT_EQ(Art().DonutPool().PooledInstanceCount(), 8);
    EXPECT_EQ(Art().SprinklesFxPool().PooledInstanceCount(), 3);
    EXPECT_EQ(Art().BoxOffFxPool().PooledInstanceCount(), 2);

    // A closed box still answers a tap; a cell without a box does not.
    EXPECT_TRUE(mechView->TryShowTapEffectAtCell(*Board().GetCell({4, 2}), {4.5f, 2.5f}));
    Frames(0.25f);
    EXPECT_EQ(StateOf(*taped.Root()), "tap");
    EXPECT_EQ(Played("donut_tap"), 1);
    EXPECT_FALSE(mechView->TryShowTapEffectAtCell(*Board().GetCell({0, 0}), {0.5f, 0.5f}));
    EXPECT_EQ(mechView->TapEffectOrder(), 20);
}

TEST_F(DonutBoxViewsTest, HitsTakeTheTapeThenTheLidAndTheDonutsShowAMomentLater)
{
    Game::DonutBoxView& box = ViewAt(3, 1);
    Game::M3GfxAnimation* tape = box.Tape();
    HitAndSettle(3, 1);
    ASSERT_EQ(BoxAt(3, 1).Level, 2);
    EXPECT_EQ(box.Tape(), nullptr);
    EXPECT_TRUE(tape->IsInPool());
    ASSERT_NE(box.Cap(), nullptr);
    EXPECT_FALSE(box.DonutGroup()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Played("donut_tap"), 1);

    Game::M3GfxAnimation* cap = box.Cap();
    Hit(3, 1);
    ASSERT_EQ(BoxAt(3, 1).Level, 1);
    EXPECT_EQ(StateOf(*box.Root()), "hit");
    EXPECT_EQ(StateOf(*cap), "off");
    EXPECT_EQ(box.Cap(), nullptr);
    // The donuts stay hidden until 0.167 s; the lid then flies on above the board.
    Frames(0.1f);
    EXPECT_FALSE(box.DonutGroup()->GetGameObject().ActiveSelf());
    Frames(0.1f);
    EXPECT_TRUE(box.DonutGroup()->GetGameObject().ActiveSelf());
    EXPECT_EQ(cap->Display()->Parent(), references.boardLayers.explosion.fig2);
    Frames(0.5f);
    EXPECT_TRUE(cap->IsInPool());
}

TEST_F(DonutBoxViewsTest, DonutsLeaveFromTheLastRendererAndTheLastGoesWithTheBox)
{
    Match3::DonutBox& model = BoxAt(3, 6);
    Game::DonutBoxView* box = &ViewAt(3, 6);
    HitAndSettle(3, 6);
    ASSERT_TRUE(model.IsOpen());
    for (int taken = 1; taken <= 8; ++taken) {
        const int flying = Flying();
        Hit(3, 6);
        // Each donut taken flies to the panel.
        EXPECT_EQ(Flying(), flying + 1);
        Frames(1.0f);
        ASSERT_EQ(model.DonutCount, 9 - taken);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(box->DonutRenderers()[static_cast<std::size_t>(i)]->GetColor().a, i >= 9 - taken ? 0.0f : 1.0f)
                << "renderer " << i << " after " << taken;
    }
    Game::M3GfxAnimation* root = box->Root();
    Engine::SpriteRenderer* last = box->DonutRenderers()[0];
    Hit(3, 6);
    // Out of the map at once; the last donut leaves with the box.
    EXPECT_EQ(mechView->BoxViews().size(), 1u);
    EXPECT_EQ(last->GetColor().a, 0.0f);
    EXPECT_EQ(Played("donut_destroy"), 1);
    EXPECT_EQ(StateOf(*root), "hit");
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    EXPECT_EQ(ActiveChildrenNamed(fx, "DonutBox_BoxOffFx"), 0);
    Frames(0.3f);
    EXPECT_EQ(ActiveChildrenNamed(fx, "DonutBox_BoxOffFx"), 1);
    EXPECT_FALSE(root->IsInPool());
    Frames(0.1f);
    EXPECT_TRUE(root->IsInPool());
}

TEST_F(DonutBoxViewsTest, ACollectedDonutTilePopsOutWithSprinklesAndTheTileViewGoesBack)
{
    auto& donut = dynamic_cast<Game::DonutTileView&>(*tiles->GetTileViewByModel(TileAt(6, 4)));
    ASSERT_NE(donut.SimpleAnim(), nullptr);
    EXPECT_EQ(StateOf(*donut.SimpleAnim()), "stay");
    EXPECT_EQ(donut.EnumerateCurrentContentSpriteRenderers().size(), 2u);
    donut.ShowTapEffect();
    Frames(0.25f);
    EXPECT_EQ(StateOf(*donut.SimpleAnim()), "tap");

    const int popping = Art().DonutPool().PooledInstanceCount();
    const int flying = Flying();
    Hit(6, 4);
    // The flight is reserved at once and starts when the donut has popped out.
    EXPECT_EQ(Flying(), flying + 1);
    EXPECT_TRUE(donut.IsInPool());
    EXPECT_EQ(Art().DonutPool().PooledInstanceCount(), popping - 1);
    EXPECT_EQ(ActiveChildrenNamed(references.boardLayers.explosion.fx, "DonutBox_SprinklesFx"), 1);
    Frames(0.7f);
    EXPECT_EQ(Art().DonutPool().PooledInstanceCount(), popping);
    EXPECT_EQ(ActiveChildrenNamed(references.boardLayers.explosion.fx, "DonutBox_SprinklesFx"), 0);

    // The flying donut is the kit's picture, or the one a box's flight passes.
    const std::shared_ptr<const Engine::Sprite> own = assets.GetSprite("donut_01");
    EXPECT_EQ(mechView->GetSpriteForGoalElement(Game::GoalElement::Of(own)), own);
    EXPECT_EQ(mechView->GetSpriteForGoalElement(TileAt(0, 0)), Art().DonutSprite());
}

} // namespace

} // namespace DonutBoxViewsTests
