/*
 * Plays hits, taps and belt moves on levels with boxes, coloured boxes, gifts, ice, ice blocks and
 * chains, and checks what their views show. A shared fixture turns a hit on a cell into one short
 * frame and has helpers to count played clips, read a sprite of a look and see whether an animator
 * runs. The derived fixtures name their level, let the base load it and then fetch the mech view.
 * Tests run frames past a known animation length and look at state names, layers, positions and
 * pool counts. An object in use is missing from its pool until it is given back, so a falling
 * count shows that one was taken.
 */
#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "App/App.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"
#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/BoardFeatureViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"
#include "Scene/SceneDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace BlockerViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Match3Core::GridCell;
using Match3Core::GridDir;

// A blocker level at rest; hits are the debug tools' strong hits, taken by
// the engine on its next step.
class BlockerViewsFixture : public TestSupport::AppFramesOf<TestSupport::BoardFeatureViewsFixture> {
protected:
    // Hit alone changes nothing on screen, since the engine takes it on its next step. The single
    // 0.01 s frame makes that step happen, so the checks that follow see the very start of the
    // reaction.
    void HitAt(int row, int col)
    {
        Hit({{row, col}});
        Frames(0.01f, 0.01f);
    }
    const Match3::BoardCell& Cell(int row, int col) { return *Board().GetCell({row, col}); }
    // Counts from the last time the list was cleared. The fixtures whose tests look at clips clear
    // it at the end of SetUp, so what played while the level loaded is left out.
    int Played(const std::string& clip) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&clip](const TestSupport::PlayedClip& p) { return p.name == clip; }));
    }
    // Null means either that the child has no renderer or that its renderer has no sprite, so a
    // check for null covers both ways of hiding a part.
    static std::shared_ptr<const Engine::Sprite> ContentSprite(const M3GfxAnimation& anim, int child)
    {
        const Engine::SpriteRenderer* renderer = Game::BaseBoxMechGfx::ContentRenderer(anim, child);
        return renderer ? renderer->GetSprite() : nullptr;
    }
    // Gives false for a null animation, for one not driven by an animator and for a disabled
    // animator, so callers need no checks of their own.
    static bool AnimatorRuns(const M3GfxAnimation* anim)
    {
        const auto* typed = dynamic_cast<const Game::ByAnimatorM3GfxAnimation*>(anim);
        return typed && typed->Animator() && typed->Animator()->Enabled();
    }
    Game::TileView* TileViewAt(int row, int col) { return tiles->GetTileViewByModel(TileAt(row, col)); }

};

// box-9x9: boxes across row 4 (levels 1, 1, 2, 3, 2, 1, 1 from column 1),
// level-1 boxes at (7,1) and (7,7).
class BoxViewsTest : public BlockerViewsFixture {
protected:
    // Set in the constructor because SetUp of the base fixture runs after it and before anything
    // here uses the loaded scene.
    BoxViewsTest() { levelFile = "box-9x9.json"; }
    void SetUp() override
    {
        BlockerViewsFixture::SetUp();
        boxes = view->GetMechView<Game::BoxMechView>();
        ASSERT_NE(boxes, nullptr);
        mech = scene->LevelRound().FindMech<Match3::BoxMech>();
        playedClips.clear();
    }
    // Goes from the cell to the model box and from there to its view. The model box is
    // dereferenced, so the cell must hold one in the model, wherever the view is drawn at the
    // moment.
    Game::BoxView* BoxAt(int row, int col) { return boxes->ViewOf(*mech->GetBoxAtCell(Cell(row, col))); }
    Game::BoxMechGfx& Art() { return *gfx->mechs().box; }

    Game::BoxMechView* boxes = nullptr;
    Match3::BoxMech* mech = nullptr;
};

TEST_F(BoxViewsTest, EachLevelHasItsLookAndTheRoundPrewarmsItsBursts)
{
    // Seven boxes in row 4 and two in row 7. The pools below hold nine bursts for each of the five
    // levels, although no box here starts above level 3.
    EXPECT_EQ(boxes->BoxViews().size(), 9u);
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(Art().ParticlesAnimPool(level).PooledInstanceCount(), 9) << level;
    const char* parts[] = {"tape_h", "tape_v", "rope", "seal"};
    // This box has level 3 in the model. The test dresses its element in other levels directly
    // through the art object, without touching the model, and puts it back to level 3 before the
    // last checks.
    M3GfxAnimation& element = *BoxAt(4, 4)->Element();
    for (int level = 1; level <= 5; ++level) {
        Art().SwitchSpriteContent(element, level);
        EXPECT_EQ(ContentSprite(element, 0), assets.GetSprite(level == 1 ? "box-1" : "box-2")) << level;
        // Child n appears from level n + 1 up. At level 3 that gives tape_h (child 1) and tape_v
        // (child 2), while rope (child 3) needs level 4 and stays empty.
        for (int child = 1; child <= 4; ++child)
            EXPECT_EQ(ContentSprite(element, child), level >= child + 1 ? assets.GetSprite(parts[child - 1]) : nullptr)
                << level << " " << child;
    }
    // A level outside the table is shown as the nearest level.
    Art().SwitchSpriteContent(element, 7);
    // Level 7 is taken as 5, the highest in the table, so the seal of child 4 is there.
    EXPECT_EQ(ContentSprite(element, 4), assets.GetSprite("seal"));
    Art().SwitchSpriteContent(element, 3);
    EXPECT_EQ(StateOf(&element), "idle");
    EXPECT_EQ(element.Display()->Parent(), references.boardLayers.fig1);
    ExpectAt(element.Display()->LocalPosition(), Centre({4, 4}));
    EXPECT_FALSE(boxes->AllowsTileMobilityAtCell(Cell(4, 4)));
    EXPECT_TRUE(boxes->AllowsTileMobilityAtCell(Cell(0, 0)));
}

TEST_F(BoxViewsTest, QuickHitsTwitchOnceSwitchTwiceAndBurstEachLostLevel)
{
    Game::BoxView* box = BoxAt(4, 4);
    HitAt(4, 4);
    EXPECT_EQ(StateOf(box->Element()), "twitch");
    EXPECT_TRUE(box->TwitchAnimInProgress());
    // Going from level 3 to 2 keeps tape_h and drops tape_v. The burst comes from the pool of the
    // level that was lost, so pool 3 goes from nine to eight.
    EXPECT_EQ(ContentSprite(*box->Element(), 1), assets.GetSprite("tape_h"));
    EXPECT_EQ(ContentSprite(*box->Element(), 2), nullptr);
    EXPECT_EQ(Art().ParticlesAnimPool(3).PooledInstanceCount(), 8);
    HitAt(4, 4);
    // The second hit arrives while the twitch still runs, yet the look changes to level 1 at once
    // and a burst of pool 2 is taken.
    EXPECT_EQ(ContentSprite(*box->Element(), 0), assets.GetSprite("box-1"));
    EXPECT_EQ(ContentSprite(*box->Element(), 1), nullptr);
    EXPECT_EQ(Art().ParticlesAnimPool(2).PooledInstanceCount(), 8);
    EXPECT_EQ(Played("box_destroy"), 2);
    // The twitch that the first hit started runs to its end and rests.
    Frames(0.4f);
    // Had the second hit queued a twitch of its own, the box would still be moving here.
    EXPECT_FALSE(box->TwitchAnimInProgress());
    EXPECT_EQ(StateOf(box->Element()), "idle");
    // The bursts go back after their lifetimes, 1.25 s and 1.417 s.
    Frames(0.9f);
    // About 1.3 s have passed since the hits: more than the 1.25 s of the level-3 burst, less than
    // the 1.417 s of the level-2 one. The last 0.2 s take the second past its end as well.
    EXPECT_EQ(Art().ParticlesAnimPool(3).PooledInstanceCount(), 9);
    EXPECT_EQ(Art().ParticlesAnimPool(2).PooledInstanceCount(), 8);
    Frames(0.2f);
    EXPECT_EQ(Art().ParticlesAnimPool(2).PooledInstanceCount(), 9);
}

TEST_F(BoxViewsTest, ADestroyedBoxLeavesTheMapAndBreaksOnTheTileLayer)
{
    // Fetched before the hit, because the box's view leaves the map as soon as the model loses the
    // box.
    M3GfxAnimation* element = BoxAt(7, 1)->Element();
    HitAt(7, 1);
    EXPECT_EQ(boxes->BoxViews().size(), 8u);
    EXPECT_EQ(StateOf(element), "destroy");
    EXPECT_EQ(element->Display()->Parent(), references.boardLayers.fig1);
    // The element must stay out of the pool while its destroy animation plays, or another box
    // could be given it halfway through.
    EXPECT_FALSE(element->IsInPool());
    EXPECT_EQ(Art().ParticlesAnimPool(1).PooledInstanceCount(), 8);
    EXPECT_EQ(Played("box_destroy"), 1);
    Frames(0.5f);
    EXPECT_TRUE(element->IsInPool());
}

TEST_F(BoxViewsTest, TapsAndBeltMovesReachOnlyABoxOnTheCell)
{
    EXPECT_EQ(boxes->TapEffectOrder(), 20);
    EXPECT_TRUE(boxes->TryShowTapEffectAtCell(Cell(7, 7), {7.5f, 7.5f}));
    EXPECT_FALSE(boxes->TryShowTapEffectAtCell(Cell(0, 0), {0.5f, 0.5f}));
    EXPECT_EQ(Played("box_tap"), 1);

    Game::BoxView* slid = BoxAt(7, 1);
    // Moves only the view; the model box keeps its cell. That is why the views are fetched before
    // the moves and held by pointer.
    boxes->TryMoveElementBetweenAdjacentCells(Cell(7, 1), Cell(8, 1));
    Frames(0.4f);
    EXPECT_EQ(StateOf(slid->Element()), "idle");
    Frames(0.45f);
    ExpectAt(slid->Element()->Display()->LocalPosition(), Centre({8, 1}));

    Game::BoxView* carried = BoxAt(7, 7);
    boxes->TryMoveElementFromEdgeToEdge(Cell(7, 7), Cell(7, 0), GridDir::RIGHT, GridDir::RIGHT);
    // Wrapping round the belt's edges has a state of its own, whereas the slide to the next cell
    // above stays in idle.
    EXPECT_EQ(StateOf(carried->Element()), "conveyor");
    Frames(0.85f);
    EXPECT_EQ(StateOf(carried->Element()), "idle");
    ExpectAt(carried->Element()->Display()->LocalPosition(), Centre({7, 0}));

    // A push wobbles the box about its cell.
    boxes->TryAddImpulseAtCell(Cell(4, 4), 1.2f, 0.0f);
    // The push has an x part of 1.2 and a y part of zero, so the x axis is the one that must have
    // work to do.
    EXPECT_TRUE(BoxAt(4, 4)->Pulsator()->XAxis().needUpdates);
    // Cells without a box are left alone.
    boxes->TryMoveElementBetweenAdjacentCells(Cell(0, 0), Cell(0, 1));
    boxes->TryAddImpulseAtCell(Cell(0, 0), 1.0f, 1.0f);
}

TEST_F(BoxViewsTest, ABoxBrokenOnABeltStepBreaksInItsCellAndTheNextBoxStaysInItsOwn)
{
    // The belt step a level-1 box is on when it is hit.
    struct Step {
        // The steps are lambdas without captures, which convert to plain function pointers, so
        // both cases can share the test body below.
        const char* name;
        GridCell from;
        GridCell to;
        void (*start)(Game::BoxView&, GridCell from, GridCell to);
    };
    const Step steps[] = {
        {"slide", {7, 1}, {8, 1}, [](Game::BoxView& box, GridCell, GridCell to) { box.MoveToPos(to, 2.0f); }},
        {"edge to edge",
         {7, 7},
         {7, 0},
         [](Game::BoxView& box, GridCell from, GridCell to) {
             box.MoveToPosWithDirection(from, to, GridDir::RIGHT, GridDir::RIGHT, 2.0f);
         }},
    };
    // An empty cell away from both paths, so that a leftover move would visibly pull the next box
    // out of it.
    const GridCell elsewhere(0, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        M3GfxAnimation* element = BoxAt(step.from.row, step.from.col)->Element();
        // The step takes 2 s and the hit comes after 0.2 s, well inside it. The hit is aimed at
        // the old cell, because the model has not moved the box.
        step.start(*BoxAt(step.from.row, step.from.col), step.from, step.to);
        Frames(0.2f);
        HitAt(step.from.row, step.from.col);
        // Breaking ends the step at once: the element jumps to the cell it was heading for instead
        // of breaking between two cells.
        ExpectAt(element->Display()->LocalPosition(), Centre(step.to));
        Frames(0.5f);
        ASSERT_TRUE(element->IsInPool());
        // The pool hands out the object given back last.
        Game::BoxView next(Art(), elsewhere, references.boardLayers.fig1);
        // The check rests on getting the very same object back. With a different one, a leftover
        // move could go unnoticed.
        ASSERT_EQ(next.Element(), element);
        // With the 0.2 s and 0.5 s before, this passes the 2 s of the old step. A move still bound
        // to the element would by now have carried it to the broken box's target.
        Frames(1.5f);
        ExpectAt(next.Element()->Display()->LocalPosition(), Centre(elsewhere));
    }
}

// color-box-9x9: row 5 from column 1 red, orange (level 2), drawn, green,
// drawn, yellow (level 2), blue.
class ColorBoxViewsTest : public BlockerViewsFixture {
protected:
    ColorBoxViewsTest() { levelFile = "color-box-9x9.json"; }
    void SetUp() override
    {
        BlockerViewsFixture::SetUp();
        boxes = view->GetMechView<Game::ColorBoxMechView>();
        ASSERT_NE(boxes, nullptr);
        mech = scene->LevelRound().FindMech<Match3::ColorBoxMech>();
    }
    // Takes a column only, since the boxes of this level all stand in row 5.
    Game::ColorBoxView* BoxAt(int col) { return boxes->ViewOf(*mech->GetBoxAtCell(Cell(5, col))); }
    Game::ColorBoxMechGfx& Art() { return *gfx->mechs().colorBox; }
    // Reads the sprites in sheet order from the particle system on the burst's first child, so the
    // comparison covers their order and number too.
    std::vector<std::shared_ptr<const Engine::Sprite>> SheetOf(const M3GfxAnimation& burst)
    {
        const auto* ps = burst.Display()->GetGameObject().GetChildAt(0)->GetComponent<Engine::ParticleSystem>();
        std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
        for (int i = 0; i < ps->TextureSheetAnimation().SpriteCount(); ++i)
            sprites.push_back(ps->TextureSheetAnimation().GetSprite(i));
        return sprites;
    }
    // Builds the expected names, for example colorBox-ps-1hp-blue-0 to colorBox-ps-1hp-blue-5.
    std::vector<std::shared_ptr<const Engine::Sprite>> ColourPieces(const std::string& colour)
    {
        std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
        for (int i = 0; i < 6; ++i)
            sprites.push_back(assets.GetSprite("colorBox-ps-1hp-" + colour + "-" + std::to_string(i)));
        return sprites;
    }

    Game::ColorBoxMechView* boxes = nullptr;
    Match3::ColorBoxMech* mech = nullptr;
};

TEST_F(ColorBoxViewsTest, BoxesWearTheirColourAndTheLastBurstScattersPiecesOfIt)
{
    EXPECT_EQ(ContentSprite(*BoxAt(1)->Element(), 0), assets.GetSprite("box-1-red"));
    EXPECT_EQ(ContentSprite(*BoxAt(2)->Element(), 0), assets.GetSprite("box-2-orange"));
    EXPECT_EQ(ContentSprite(*BoxAt(2)->Element(), 1), assets.GetSprite("tape_h"));
    // A drawn colour is the one the model chose.
    const int drawn = static_cast<const Match3::ColorBox*>(mech->GetBoxAtCell(Cell(5, 3)))->ColorId;
    // The colour differs with the model's draw, so the expected value is read from the model and
    // not written down here.
    EXPECT_EQ(BoxAt(3)->ColorId(), drawn);
    EXPECT_EQ(ContentSprite(*BoxAt(3)->Element(), 0),
              assets.GetSprite("box-1-" + std::string(Game::M3ColorSprites::NameOf(drawn))));
    // One burst per box and level: seven boxes give seven in each of the five pools.
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(Art().ParticlesAnimPool(level).PooledInstanceCount(), 7) << level;

    // The hit on the orange box keeps its colour and bursts plain.
    HitAt(5, 2);
    // Level 2 falls to 1, so the sprite name changes its number and keeps its colour, and pool 2
    // goes from seven to six.
    EXPECT_EQ(ContentSprite(*BoxAt(2)->Element(), 0), assets.GetSprite("box-1-orange"));
    EXPECT_EQ(Art().ParticlesAnimPool(2).PooledInstanceCount(), 6);

    // One pooled burst dressed blue, then green when it is taken again.
    M3GfxAnimation* burst = Art().GetParticleAnim(1, 5, references.boardLayers.explosion.fx);
    EXPECT_EQ(SheetOf(*burst), ColourPieces("blue"));
    // Given back so that the next request receives the same object, which still carries its blue
    // pieces.
    burst->Release();
    M3GfxAnimation* again = Art().GetParticleAnim(1, 4, references.boardLayers.explosion.fx);
    EXPECT_EQ(again, burst);
    // The whole list must equal the six green pieces, so dressing the burst again has to replace
    // the old sprites. Adding to them would leave twelve.
    EXPECT_EQ(SheetOf(*again), ColourPieces("green"));
    again->Release();
}

// gift-9x9: flowered level-1 gifts at (6,1) and (6,7), level-2 ones at (7,3)
// and (7,5); flowerless gifts at (3,4) (level 2) and (5,4) (level 3).
class GiftViewsTest : public BlockerViewsFixture {
protected:
    GiftViewsTest() { levelFile = "gift-9x9.json"; }
    // A board camera and the goal panel, for the flights.
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = TestSupport::MakeBoardCamera(5.04f, -5.04f);
    }
    void SetUp() override
    {
        BlockerViewsFixture::SetUp();
        // Comes after the base SetUp and before any hit, since a flower's flight needs the panel.
        ShowGoalPanel();
        gifts = view->GetMechView<Game::GiftMechView>();
        ASSERT_NE(gifts, nullptr);
        mech = scene->LevelRound().FindMech<Match3::GiftMech>();
        playedClips.clear();
    }
    // Returns null when no gift view is left on the cell, which the tests use to tell that a gift
    // is gone.
    Game::GiftView* GiftAt(int row, int col) { return gifts->FindElementViewByCell(Cell(row, col)); }
    static bool FlowerShown(const Game::GiftView& gift)
    {
        // The flower is the first child of the gift's display and is shown or hidden by its active
        // flag.
        return gift.Element()->Display()->GetGameObject().GetChildAt(0)->ActiveSelf();
    }
    std::string ContentState(int row, int col)
    {
        return StateOf(TileViewAt(row, col)->ContentDisplayAnimation());
    }

    // Counts the active children of the effects layer; inactive ones are passed over. Tests
    // compare with an earlier count instead of expecting an exact number.
    int ActiveEffects()
    {
        Engine::GameObject& layer = references.boardLayers.explosion.fx->GetGameObject();
        int count = 0;
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            count += layer.GetChildAt(i)->ActiveSelf() ? 1 : 0;
        return count;
    }

    Game::GiftMechView* gifts = nullptr;
    Match3::GiftMech* mech = nullptr;
};

TEST_F(GiftViewsTest, GiftsShowTheirLevelAndFlowerAndHoldTheirTilesFromLevelTwo)
{
    EXPECT_EQ(StateOf(GiftAt(5, 4)->Element()), "hp3Idle");
    EXPECT_EQ(StateOf(GiftAt(7, 3)->Element()), "hp2Idle");
    EXPECT_TRUE(FlowerShown(*GiftAt(6, 1)));
    EXPECT_FALSE(FlowerShown(*GiftAt(3, 4)));
    // Frozen tiles rest on their content's still pose.
    EXPECT_EQ(ContentState(3, 4), "stay");
    EXPECT_EQ(ContentState(8, 2), "stay");
    EXPECT_TRUE(gifts->TryShowTapEffectAtCell(Cell(6, 1), {6.5f, 1.5f}));
    EXPECT_FALSE(gifts->TryShowTapEffectAtCell(Cell(0, 0), {0.5f, 0.5f}));
    EXPECT_EQ(Played("ice_tap"), 1);
    EXPECT_FALSE(gifts->AllowsTileMobilityAtCell(Cell(5, 4)));
    EXPECT_EQ(gifts->GetSpriteForGoalElement(Game::GoalElement::Of(Cell(6, 1))), assets.GetSprite("flower"));

    // 3 to 2: the hidden tile is back, held still; no ribbon below level 4.
    const int ribbons = gfx->mechs().gift->RibbonFxPool().PooledInstanceCount();
    // The gift goes from level 3 to 2. The state played is named after the level lost
    // (hp3Destroy), and the rest state after it names the new level (hp2Idle).
    HitAt(5, 4);
    EXPECT_EQ(StateOf(GiftAt(5, 4)->Element()), "hp3Destroy");
    EXPECT_EQ(gfx->mechs().gift->RibbonFxPool().PooledInstanceCount(), ribbons);
    // Stops the test here if the tile that the gift hid has not come back to the cell.
    ASSERT_NE(Cell(5, 4).fixedTile, nullptr);
    Frames(0.4f);
    EXPECT_EQ(StateOf(GiftAt(5, 4)->Element()), "hp2Idle");
    EXPECT_EQ(GiftAt(5, 4)->Level(), 2);
}

TEST_F(GiftViewsTest, AFlowerFliesOnlyFromAFloweredGiftWhileItsGoalIsOpen)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    ASSERT_NE(goals, nullptr);
    M3GfxAnimation* element = GiftAt(6, 1)->Element();
    // A level-1 gift with a flower: one hit removes it and sends one flower off to the goal.
    HitAt(6, 1);
    EXPECT_EQ(GiftAt(6, 1), nullptr);
    EXPECT_EQ(StateOf(element), "hp1Destroy");
    EXPECT_EQ(element->Display()->Parent(), references.boardLayers.fig1);
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    // Two hits take the flowerless gift from level 2 to nothing in about 0.02 s of frames. The
    // first flower is still in the air then, so a count that stays at one means that no second
    // flower set out.
    HitAt(3, 4);
    HitAt(3, 4);
    EXPECT_EQ(GiftAt(3, 4), nullptr);
    EXPECT_EQ(goals->FlyingCount(goal), 1);
}

TEST_F(GiftViewsTest, TheFirstLostLevelThrowsOffTheRibbonAQuarterSecondLater)
{
    // No gift in this level starts at level 4, so one is made by hand. It is not part of the mech,
    // and the test therefore drives its view with SetLevel and disposes it at the end. The
    // const_cast is needed because Cell returns a const cell.
    Match3::Gift wrapped(99, const_cast<Match3::BoardCell&>(Cell(0, 0)), {0, 0}, 4, false);
    Game::GiftView gift(*gfx->mechs().gift, {0, 0}, references.boardLayers.fig1, wrapped);
    EXPECT_EQ(StateOf(gift.Element()), "hp4Idle");
    const int effects = ActiveEffects();
    gift.SetLevel(3);
    EXPECT_EQ(StateOf(gift.Element()), "hp4Destroy");
    // The two short waits enclose the quarter second: no new effect after 0.2 s, one more after
    // 0.3 s.
    Frames(0.2f);
    EXPECT_EQ(ActiveEffects(), effects);
    Frames(0.1f);
    EXPECT_EQ(ActiveEffects(), effects + 1);
    Frames(0.2f);
    EXPECT_EQ(StateOf(gift.Element()), "hp3Idle");
    // Brings the time since the level change to about 1.2 s, with the ribbon still out. The last
    // 0.15 s reach 1.35 s, by when it has been put away.
    Frames(0.7f);
    EXPECT_EQ(ActiveEffects(), effects + 1);
    Frames(0.15f);
    EXPECT_EQ(ActiveEffects(), effects);
    gift.Dispose();
}

// ice-9x9: ice over rows 3-5, columns 1-7, full on (4,3)-(4,5).
class IceViewsTest : public BlockerViewsFixture {
protected:
    IceViewsTest() { levelFile = "ice-9x9.json"; }
    void SetUp() override
    {
        BlockerViewsFixture::SetUp();
        ices = view->GetMechView<Game::IceMechView>();
        ASSERT_NE(ices, nullptr);
        playedClips.clear();
    }
    Game::IceElementView* IceAt(int row, int col) { return ices->FindElementViewByCell(Cell(row, col)); }
    Game::IceMechView* ices = nullptr;
};

TEST_F(IceViewsTest, FullIceShimmersAlongTheDiagonalsAndBreaksHitByHit)
{
    // The ice covers 3 * 7 = 21 cells, yet 16 bursts are prepared, so the number is not simply one
    // per cell.
    EXPECT_EQ(gfx->mechs().ice->ParticlesAnimPool().PooledInstanceCount(), 16);
    // The phase is -0.125 times row plus column: (1,1) gives -0.25 and (4,4) gives -1. Cells on
    // the same diagonal therefore shimmer together.
    const struct {
        GridCell pos;
        float phase;
    } phases[] = {{{0, 0}, 0.0f}, {{0, 1}, -0.125f}, {{1, 1}, -0.25f}, {{4, 4}, -1.0f}};
    for (const auto& p : phases)
        EXPECT_FLOAT_EQ(Game::IceElementView::IdlePhaseAt(p.pos), p.phase);
    // Reads the animator itself, because StateOf gives the state's name but not whether it loops.
    const auto* full = dynamic_cast<const Game::ByAnimatorM3GfxAnimation*>(IceAt(4, 4)->Element());
    EXPECT_EQ(full->Animator()->GetCurrentAnimatorStateInfo().name, "idleFull");
    EXPECT_TRUE(full->Animator()->GetCurrentAnimatorStateInfo().loop);
    EXPECT_EQ(StateOf(IceAt(3, 1)->Element()), "idleHalf");
    EXPECT_EQ(StateOf(TileViewAt(4, 4)->ContentDisplayAnimation()), "stay");

    HitAt(4, 4);
    // The first hit turns full ice into half ice: changeState plays once and then leads to
    // idleHalf. The view stays, and one burst leaves the pool.
    EXPECT_EQ(StateOf(IceAt(4, 4)->Element()), "changeState");
    EXPECT_EQ(gfx->mechs().ice->ParticlesAnimPool().PooledInstanceCount(), 15);
    EXPECT_EQ(Played("ice_destroy"), 1);
    Frames(0.4f);
    EXPECT_EQ(StateOf(IceAt(4, 4)->Element()), "idleHalf");

    // Kept before the second hit, since the cell has no ice view afterwards while the element
    // still plays its destroy state.
    M3GfxAnimation* element = IceAt(4, 4)->Element();
    HitAt(4, 4);
    EXPECT_EQ(IceAt(4, 4), nullptr);
    EXPECT_EQ(StateOf(element), "destroy");
    EXPECT_EQ(Played("ice_destroy"), 2);
    // With the ice gone the tile under it wakes from its still pose.
    EXPECT_EQ(StateOf(TileViewAt(4, 4)->ContentDisplayAnimation()), "unfreeze");
    EXPECT_TRUE(ices->TryShowTapEffectAtCell(Cell(3, 1), {3.5f, 1.5f}));
    EXPECT_FALSE(ices->TryShowTapEffectAtCell(Cell(4, 4), {4.5f, 4.5f}));
    EXPECT_EQ(Played("ice_tap"), 1);
}

TEST_F(IceViewsTest, ARideOfFullIcePlaysItsConveyorStateAndShimmersAgain)
{
    Game::IceElementView* ice = IceAt(4, 5);
    ices->TryMoveElementFromEdgeToEdge(Cell(4, 5), Cell(4, 6), GridDir::RIGHT, GridDir::RIGHT);
    // The view takes its new position at the start of the ride, while the drawing is still on its
    // way.
    EXPECT_EQ(ice->pos, GridCell(4, 6));
    EXPECT_EQ(StateOf(ice->Element()), "conveyorFull");
    Frames(0.85f);
    EXPECT_EQ(StateOf(ice->Element()), "idleFull");
    Game::IceElementView* half = IceAt(3, 1);
    ices->TryMoveElementFromEdgeToEdge(Cell(3, 1), Cell(3, 2), GridDir::RIGHT, GridDir::RIGHT);
    // Half ice has its own conveyor state and has to return to idleHalf, not to the full look.
    EXPECT_EQ(StateOf(half->Element()), "conveyorHalf");
    Frames(0.85f);
    EXPECT_EQ(StateOf(half->Element()), "idleHalf");
}

// ice-blocks-9x9: blocks on rows 5 and 6 of columns 1, 3, 5 and 7, level 2
// at (6,3) and (6,5).
class IceBlockViewsTest : public BlockerViewsFixture {
protected:
    IceBlockViewsTest() { levelFile = "ice-blocks-9x9.json"; }
    void SetUp() override
    {
        BlockerViewsFixture::SetUp();
        blocks = view->GetMechView<Game::IceBlockMechView>();
        ASSERT_NE(blocks, nullptr);
        mech = scene->LevelRound().FindMech<Match3::IceBlockMech>();
        playedClips.clear();
    }
    // Null when the model has no block on the cell. The model is asked first because the views are
    // found by element and not by position.
    Game::IceBlockElementView* BlockAt(int row, int col)
    {
        const Match3::IceBlockElement* element = mech->GetElementAtCell(Cell(row, col));
        return element ? blocks->BlockViews().Find(element) : nullptr;
    }
    Game::IceBlockMechGfx& Art() { return *gfx->mechs().iceBlock; }
    Game::IceBlockMechView* blocks = nullptr;
    Match3::IceBlockMech* mech = nullptr;
};

TEST_F(IceBlockViewsTest, BlocksStandOnTheSecondLayerWithTheirLookInsideAJumpingRoot)
{
    // Six level-1 and two level-2 blocks: blows min(6 + 4, 8), level-1 looks 6 + min(5, 2), taken for six.
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), 8);
    EXPECT_EQ(Art().ContentPool(1).PooledInstanceCount(), 8 - 6);
    Game::IceBlockElementView* block = BlockAt(6, 3);
    EXPECT_EQ(block->RootAnim()->Display()->Parent(), references.boardLayers.fig2);
    ExpectAt(block->RootAnim()->Display()->LocalPosition(), Centre({6, 3}));
    EXPECT_EQ(StateOf(block->RootAnim()), "stay");
    // The look hangs under the root's first child, so a jump played by the root carries it along
    // without the look having to move.
    EXPECT_EQ(block->ContentAnim()->Display()->Parent(),
              &block->RootAnim()->Display()->GetGameObject().GetChildAt(0)->GetTransform());
    // The looks are pooled by level, so the parent pool tells which level is being shown.
    EXPECT_EQ(block->ContentAnim()->ParentPool(), &Art().ContentPool(2));
    EXPECT_TRUE(block->SteamFx()->ParticleSystem()->IsPlaying());

    // A ride: the look plays its conveyor state, the steam goes on.
    blocks->TryMoveElementFromEdgeToEdge(Cell(6, 3), Cell(6, 4), GridDir::RIGHT, GridDir::RIGHT);
    // The ride is checked in the middle, at 0.25 s, and again at 0.85 s, when the root stands in
    // the new cell.
    Frames(0.25f);
    EXPECT_EQ(StateOf(block->ContentAnim()), "conveyor");
    EXPECT_TRUE(block->SteamFx()->ParticleSystem()->IsPlaying());
    Frames(0.6f);
    ExpectAt(block->RootAnim()->Display()->LocalPosition(), Centre({6, 4}));
    // Until the model moves the block, its cell is still the old one.
    block->UpdatePosition();
    // Takes the position from the model again, so it returns the block to the old cell here.
    ExpectAt(block->RootAnim()->Display()->LocalPosition(), Centre({6, 3}));
}

TEST_F(IceBlockViewsTest, AHitJumpsBlowsAndSwitchesTheLookAtThePeakASecondHitEndsIt)
{
    Game::IceBlockElementView* block = BlockAt(6, 3);
    HitAt(6, 3);
    EXPECT_EQ(StateOf(block->RootAnim()), "jump");
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), 7);
    // The jump starts at once, but the look is still that of level 2. It is exchanged for one from
    // the level-1 pool on the way, before 0.3 s have passed.
    EXPECT_EQ(block->ContentAnim()->ParentPool(), &Art().ContentPool(2));
    Frames(0.3f, 0.01f);
    EXPECT_EQ(block->ContentAnim()->ParentPool(), &Art().ContentPool(1));

    // A second hit within the jump: the pending switch finds the block breaking.
    Game::IceBlockElementView* other = BlockAt(6, 5);
    HitAt(6, 5);
    // Long enough to be inside the jump and short enough to come before the exchange of the look,
    // which is still pending when the second hit lands.
    Frames(0.1f, 0.01f);
    // Taken while the block is whole, to follow the root back to its pool later.
    M3GfxAnimation* root = other->RootAnim();
    HitAt(6, 5);
    EXPECT_EQ(BlockAt(6, 5), nullptr);
    // The breaking block has left the lookup but is kept in a separate collection, so its view
    // stays valid until its animation ends.
    EXPECT_EQ(blocks->DestroyingCount(), 1u);
    EXPECT_TRUE(other->IsDestroyed());
    Frames(0.3f, 0.01f);
    EXPECT_EQ(blocks->DestroyingCount(), 0u);
    EXPECT_TRUE(root->IsInPool());
    EXPECT_TRUE(playedClips.empty());
}

TEST_F(IceBlockViewsTest, TheIdleWaveRunsAlongTheDiagonalsAndAClearTakesABreakingBlock)
{
    // The step is 0.18 s per diagonal: 0.18 * (1 + 2) = 0.54. In the same way (5,1) starts after
    // 0.18 * 6 = 1.08 s and (6,7) after 0.18 * 13 = 2.34 s.
    EXPECT_FLOAT_EQ(Game::IceBlockMechView::IDLE_WAVE_STEP * (1 + 2), 0.54f);
    // The view's own waves start at a random point of their interval: one of
    // them would restart this wave's delays.
    ASSERT_NE(blocks->IdleEvents(), nullptr);
    blocks->IdleEvents()->Deactivate();
    blocks->HandleIdleEvent();
    // (5,1) after 1.08 s, (6,7) after 2.34 s.
    EXPECT_FALSE(AnimatorRuns(BlockAt(5, 1)->ContentAnim()));
    // 1.2 s lies between the two delays, so the block at (5,1) is animated and the one at (6,7)
    // still waits.
    Frames(1.2f, 0.01f);
    EXPECT_TRUE(AnimatorRuns(BlockAt(5, 1)->ContentAnim()));
    EXPECT_FALSE(AnimatorRuns(BlockAt(6, 7)->ContentAnim()));

    M3GfxAnimation* breaking = BlockAt(5, 1)->RootAnim();
    HitAt(5, 1);
    ASSERT_EQ(blocks->DestroyingCount(), 1u);
    // The clear must come while the block is still breaking; otherwise the checks after Dispose
    // would not cover that case.
    ASSERT_FALSE(breaking->IsInPool());
    const std::size_t juggled = Game::M3Juggler::Instance()->Count();
    blocks->Dispose();
    // The breaking block's objects and pulsator go with the rest.
    EXPECT_EQ(blocks->DestroyingCount(), 0u);
    EXPECT_TRUE(breaking->IsInPool());
    // Eight fewer at least: one for each of the seven standing blocks and one for the breaking
    // one.
    EXPECT_LE(Game::M3Juggler::Instance()->Count(), juggled - 8);
}

// chains-9x9: chains on rows 2 and 6, columns 1-7, level 2 in columns 1, 4
// and 7; the row-6 chains are drawn mirrored.
class ChainViewsTest : public BlockerViewsFixture {
protected:
    ChainViewsTest() { levelFile = "chains-9x9.json"; }
    void SetUp() override
    {
        BlockerViewsFixture::SetUp();
        chains = view->GetMechView<Game::ChainMechView>();
        ASSERT_NE(chains, nullptr);
        mech = scene->LevelRound().FindMech<Match3::ChainMech>();
        playedClips.clear();
    }
    // Dereferences the model element, so it suits only cells that still have a chain in the model.
    Game::ChainElementView* ChainAt(int row, int col) { return chains->ViewOf(*mech->GetElementAtCell(Cell(row, col))); }
    // The sign shows the mirroring: -1 for a mirrored chain, 1 for a plain one.
    static float XScale(const M3GfxAnimation* anim) { return anim->Display()->LocalScale().x; }
    Game::ChainMechView* chains = nullptr;
    Match3::ChainMech* mech = nullptr;
};

TEST_F(ChainViewsTest, TheSecondChainOfACellIsMirroredAgainstTheFirst)
{
    EXPECT_EQ(Game::ChainMechView::ActiveInstance(), chains);
    EXPECT_EQ(chains->Layer()->Parent(), references.boardLayers.front);
    // Levels 2 x 6 + 1 x 8 = 20, capped at 16.
    EXPECT_EQ(gfx->mechs().chain->ElementPool().PooledInstanceCount(), 16);
    const Game::ChainElementView* plain = ChainAt(2, 1);
    // In row 2 the first chain is mirrored and the second is not; row 6 has it the other way
    // round. Within a cell the two differ in both cases, so they cross instead of covering each
    // other.
    EXPECT_EQ(XScale(plain->Chain1()->StaticAnim()), -1.0f);
    EXPECT_EQ(XScale(plain->Chain2()->StaticAnim()), 1.0f);
    EXPECT_EQ(plain->Chain1()->StaticAnim()->Display()->Parent(), chains->layer1);
    EXPECT_EQ(plain->Chain2()->StaticAnim()->Display()->Parent(), chains->layer2);
    const Game::ChainElementView* flipped = ChainAt(6, 1);
    EXPECT_EQ(XScale(flipped->Chain1()->StaticAnim()), 1.0f);
    EXPECT_EQ(XScale(flipped->Chain2()->StaticAnim()), -1.0f);
    // A level-1 cell has no second chain object at all, so code that uses Chain2 must check for
    // null.
    EXPECT_EQ(ChainAt(2, 2)->Chain2(), nullptr);
    ExpectAt(plain->Chain1()->StaticAnim()->Display()->LocalPosition(), Centre({2, 1}));
}

TEST_F(ChainViewsTest, AHitBreaksTheSecondChainAndShakesTheFirstATapShakesWithoutASound)
{
    Game::ChainElementView* chain = ChainAt(2, 4);
    HitAt(2, 4);
    // Hits break the second chain first, and the first one then only shakes. While it shakes it is
    // drawn by its tap animation, and the still object is back once the shake is over.
    EXPECT_TRUE(chain->Chain2()->Destroyed());
    EXPECT_EQ(chain->Chain2()->StaticAnim(), nullptr);
    ASSERT_NE(chain->Chain1()->TapAnim(), nullptr);
    EXPECT_EQ(StateOf(chain->Chain1()->TapAnim()), "tap");
    // The broken chain is drawn in the explosion layer, away from the layers of the standing
    // chains.
    EXPECT_EQ(references.boardLayers.explosion.front->GetGameObject().ChildCount(), 1u);
    Frames(0.5f);
    ASSERT_NE(chain->Chain1()->StaticAnim(), nullptr);
    EXPECT_EQ(StateOf(chain->Chain1()->StaticAnim()), "idle");
    HitAt(2, 4);
    EXPECT_TRUE(chain->Chain1()->Destroyed());
    // The broken chain's view stays until the clear.
    EXPECT_EQ(chains->ViewOf(*chain->Element()), chain);

    EXPECT_TRUE(chains->TryShowTapEffectAtCell(Cell(6, 2), {6.5f, 2.5f}));
    EXPECT_NE(ChainAt(6, 2)->Chain1()->TapAnim(), nullptr);
    EXPECT_FALSE(chains->TryShowTapEffectAtCell(Cell(0, 0), {0.5f, 0.5f}));
    EXPECT_TRUE(playedClips.empty());
}

TEST_F(ChainViewsTest, ATileFallingIntoAChainedCellShakesItsChain)
{
    Game::ChainElementView* chain = ChainAt(2, 2);
    // The tile under the chain falls into (3,2); the one above falls into the chained cell.
    HitAt(3, 2);
    bool shook = false;
    // The shake is short and its start depends on the fall, so it is looked for after every frame,
    // for at most 100 * 0.01 = 1 s.
    for (int i = 0; i < 100 && !shook; ++i) {
        Frames(0.01f, 0.01f);
        shook = chain->Chain1()->TapAnim() != nullptr;
    }
    EXPECT_TRUE(shook);
}

TEST_F(ChainViewsTest, AChainShakenOrBrokenOnABeltStepEndsTheStepAndLeavesTheOtherChainsInTheirCells)
{
    // What the moving chain does mid-step, and where the object it now shows stands.
    struct MidStep {
        // The two cases differ in what the chain does and in where its new drawing is found: a
        // shake is held by the chain itself, while a break is the last child of the explosion
        // layer.
        const char* name;
        void (*act)(Game::ChainElementView::Chain&);
        Engine::Vector3 (*shownAt)(const Game::ChainElementView::Chain&, const Engine::Transform& explosionFront);
    };
    const MidStep steps[] = {
        {"shake", [](Game::ChainElementView::Chain& chain) { chain.ShowTapEffect(); },
         [](const Game::ChainElementView::Chain& chain, const Engine::Transform&) {
             return chain.TapAnim()->Display()->LocalPosition();
         }},
        {"break", [](Game::ChainElementView::Chain& chain) { chain.ShowDestroy(); },
         [](const Game::ChainElementView::Chain&, const Engine::Transform& explosionFront) {
             return explosionFront.GetChild(explosionFront.ChildCount() - 1)->LocalPosition();
         }},
    };
    // Level-1 chains, each drawn by one still object from the same pool.
    const Match3Core::GridCell moving(2, 2);
    const Match3Core::GridCell resting(2, 3);
    // Far from both chains, so a move left running on a reused object would show clearly.
    const Match3Core::GridCell stepEnd(6, 6);
    // The shake has to come first, because the break destroys the moving chain and would leave the
    // other case nothing to work with.
    for (const MidStep& step : steps) {
        SCOPED_TRACE(step.name);
        Game::ChainElementView::Chain& rider = *ChainAt(moving.row, moving.col)->Chain1();
        Game::ChainElementView::Chain& other = *ChainAt(resting.row, resting.col)->Chain1();
        ASSERT_FALSE(rider.Destroyed());
        // The step lasts 0.8 s and is interrupted after 0.2 s.
        rider.MoveToPos(stepEnd, 0.8f);
        Frames(0.2f);
        // The other chain shakes first: the pool hands out the object given back
        // last, so at the end of its shake it draws the rider's former still object.
        other.ShowTapEffect();
        step.act(rider);
        // Interrupting the step puts the chain at its end at once, so the shake or the break is
        // drawn in the target cell and not between cells.
        ExpectAt(step.shownAt(rider, *references.boardLayers.explosion.front), Centre(stepEnd));
        // Together with the 0.2 s before, this passes the 0.8 s of the step. It also lets the
        // other chain finish its shake and show a still object again.
        Frames(1.0f);
        ASSERT_NE(other.StaticAnim(), nullptr);
        // That still object may be the one that was moving before, so it must stand in its new
        // owner's cell, free of the old move.
        ExpectAt(other.StaticAnim()->Display()->LocalPosition(), Centre(resting));
    }
}

} // namespace

} // namespace BlockerViewsTests
