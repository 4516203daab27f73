/*
 * Checks how the bush and foliage views draw spreading elements and the carpet beneath them. Each
 * fixture loads its own level and fetches the mech view. The tests then call the view's handlers
 * directly instead of playing a move, and read back sprites, animator states, pool counts and
 * layer children. Since this bypasses the model, a test that needs a cell to hold or lose an
 * element sets spreadableElement by hand before the call and undoes it at the end. Carpet pieces
 * sit on grid nodes, the corners of cells, so neighbouring cells share pieces.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Bush/BushMech.h"
#include "Engines/Match3/Models/Mechs/Foliage/FoliageMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CarpetFramesFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechView.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

namespace SpreadingViewsTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;
using Match3Core::GridNode;
using Match3Core::GridRect;

// Yields an empty string when the object has no animator, so a comparison with a named state fails
// as an ordinary expectation instead of crashing. The piece itself must exist, which is why
// callers first assert that the pointer they pass is not null.
std::string StateOf(const Game::M3GfxAnimation& piece)
{
    const auto* animator = piece.Display()->GetGameObject().GetComponent<Engine::Animator>();
    return animator ? animator->GetCurrentAnimatorStateInfo().name : std::string();
}

// Goes through the object's own game object, so it sees a renderer on the display itself and not
// one on a child. Without a renderer the result is null.
std::shared_ptr<const Engine::Sprite> SpriteOf(const Game::M3GfxObject& object)
{
    const auto* renderer = object.Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>();
    return renderer ? renderer->GetSprite() : nullptr;
}

// Whether the object is turned by these degrees about the view axis.
bool IsTurnedBy(const Game::M3GfxObject& object, float degrees)
{
    const Engine::Quaternion expected = Engine::Quaternion::Euler(0.0f, 0.0f, degrees);
    // For unit quaternions the dot product is the cosine of half the angle between two rotations,
    // and q and -q mean the same turn, hence the inner fabs. For example, 180 against -180 degrees
    // gives -1 and passes, while 90 against -90 gives 0 and fails. The tolerance of 1e-4 lets
    // through a difference of about 1.6 degrees.
    return std::fabs(std::fabs(Engine::Quaternion::Dot(object.Display()->LocalRotation(), expected)) - 1.0f) < 1e-4f;
}

class SpreadingViewsTest : public TestSupport::CarpetFramesFixture {
protected:
    // Counts exact name matches over everything recorded since playedClips was last cleared, so a
    // repeated clip adds up.
    int Played(const std::string& clip) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&clip](const TestSupport::PlayedClip& p) { return p.name == clip; }));
    }
    // Dereferences the lookup without a check, so the position must lie on the loaded board.
    Match3::BoardCell& Cell(int row, int col) { return *Board().GetCell({row, col}); }
};

// Three bushes down column 4: (3, 4), (4, 4) with its flower, (5, 4).
class BushViewsTest : public SpreadingViewsTest {
protected:
    // The level name is set in the constructor because googletest runs that before SetUp, where
    // the base fixture is brought up.
    BushViewsTest() { levelFile = "bush-9x9.json"; }
    void SetUp() override
    {
        SpreadingViewsTest::SetUp();
        bushes = view->GetMechView<Game::BushMechView>();
        ASSERT_NE(bushes, nullptr);
        mech = scene->LevelRound().FindMech<Match3::BushMech>();
    }
    Game::BushMechGfx& Art() { return *gfx->mechs().bush; }
    const Game::BushElementView& At(int row, int col) { return *bushes->ElementViews().at(&Cell(row, col)); }
    // Compares with the front sprite for the same parity, because the art has separate sets for
    // even and odd cells; passing the wrong parity would compare against the other set. The bush
    // must have its static image, so this cannot be asked while it is still growing or playing
    // damage.
    bool ShowsBottom(const Game::BushElementView& bush, bool isEven)
    {
        return SpriteOf(*bush.ElementImage()) == Art().Element(isEven).GetFrontSprite(true);
    }

    Game::BushMechView* bushes = nullptr;
    Match3::BushMech* mech = nullptr;
};

TEST_F(BushViewsTest, TheLevelsBushesStandInAColumnOverTheirCarpet)
{
    ASSERT_EQ(bushes->ElementViews().size(), 3u);
    for (int row : {3, 4, 5}) {
        const Game::BushElementView& bush = At(row, 4);
        ASSERT_NE(bush.ElementImage(), nullptr);
        const bool isEven = GridCell(row, 4).IsEven();
        // The argument is true just for row 5, the one bush with no bush below it, so rows 3 and 4
        // must show the other front sprite.
        EXPECT_EQ(SpriteOf(*bush.ElementImage()), Art().Element(isEven).GetFrontSprite(row == 5)) << row;
        EXPECT_EQ(bush.ElementImage()->Display()->Parent(), references.boardLayers.fig2);
        EXPECT_EQ(bush.FlowerImage() != nullptr, row == 4) << "only the level-2 bush flowers";
    }
    const Game::CornerCarpet& carpet = bushes->BgView().Carpet();
    // Three cells in one column touch four node rows and two node columns, 4 x 2 = 8 nodes. Inner
    // nodes are shared, so the count is not four per cell.
    ASSERT_EQ(carpet.ElementsByNode().size(), 8u);
    for (const auto& [node, piece] : carpet.ElementsByNode()) {
        const int code = carpet.NodeCode(node);
        ASSERT_GT(code, 0);
        const Engine::SpriteRenderer* renderer = Game::CornerCarpet::PieceRenderer(*piece);
        // Codes start at 1 for a covered node while the sprite list starts at 0, hence the shift
        // by one. Code 0 means no cover and has no piece, which the assertion above rules out.
        EXPECT_EQ(renderer->GetSprite(), Art().ElementBackSprites().at(static_cast<std::size_t>(code - 1)));
        // The column outweighs the row: node (6, 4) gets 4006 and node (3, 5) gets 5003, so the
        // right column draws over the left, and within a column lower rows draw over higher ones.
        EXPECT_EQ(renderer->SortingOrder(), node.col * 1000 + node.row);
        EXPECT_EQ(piece->Display()->Parent()->Parent(), references.boardLayers.bushBack);
    }
    // Pools warm for the level's bushes and then some.
    EXPECT_EQ(Art().StaticElementPool().PooledInstanceCount() + 3, 3 + Game::BushMechGfx::POOL_RESERVE);
    // The carpet pool is warmed by the number of bushes, not of nodes, yet eight pieces are in
    // use. What remains is therefore the reserve less five.
    EXPECT_EQ(Art().BgElementPool().PooledInstanceCount() + 8, 3 + Game::BushMechGfx::POOL_RESERVE);
    EXPECT_EQ(Art().StaticFlowerPool().PooledInstanceCount() + 1, 1 + Game::BushMechGfx::POOL_RESERVE);
    EXPECT_EQ(Art().BlowFxPool(true).PooledInstanceCount(), Game::BushMechGfx::BLOW_FX_POOL_SIZE);
}

TEST_F(BushViewsTest, DestroyingTheLowestBushMakesTheOneAboveABottomAtOnce)
{
    Match3::BoardCell& lowest = Cell(5, 4);
    Match3::SpreadableElement* element = lowest.spreadableElement;
    ASSERT_FALSE(ShowsBottom(At(4, 4), GridCell(4, 4).IsEven()));
    // The model empties the cell before it tells.
    lowest.spreadableElement = nullptr;
    // Bursts are counted through the pool: playing one takes an instance out, so the count must
    // drop by exactly one. The pool chosen by false is the one for a bush without a flower, such
    // as the level-1 bush destroyed here.
    const int bursts = Art().BlowFxPool(false).PooledInstanceCount();
    bushes->OnElementDestroyed(lowest);
    EXPECT_TRUE(ShowsBottom(At(4, 4), GridCell(4, 4).IsEven()));
    EXPECT_EQ(bushes->ElementViews().count(&lowest), 0u);
    EXPECT_EQ(Art().BlowFxPool(false).PooledInstanceCount(), bursts - 1) << "the flowerless burst";
    const Game::CornerCarpet& carpet = bushes->BgView().Carpet();
    // Node (6, 4) touched just the lost cell, so its piece goes. Node (5, 4) still touches the
    // bush at (4, 4), so it stays with a changed code.
    EXPECT_EQ(carpet.ElementsByNode().count({6, 4}), 0u);
    EXPECT_EQ(carpet.NodeCode({5, 4}), 2);
    // Gives the cell its element back, so the model is left as the level loaded it.
    lowest.spreadableElement = element;
}

TEST_F(BushViewsTest, ABushGrowingBelowKeepsTheTileUntilItHasGrownThenTurnsTheOneAbove)
{
    Match3::BoardCell& below = Cell(6, 4);
    ASSERT_NE(below.fixedTile, nullptr);
    Match3::Tile& tile = *below.fixedTile;
    Game::TileView* tileView = tiles->GetTileViewByModel(tile);
    ASSERT_NE(tileView, nullptr);
    // This element lives on the test's stack while the cell points to it. The pointer has to be
    // cleared before the test ends, or the cell would keep an address that is no longer valid.
    Match3::SpreadableElement grown;
    grown.Load(*mech, below, 1);
    below.spreadableElement = &grown;
    // The handler gets the tile that the new bush overgrows. The bush view takes over that tile's
    // view and holds it until the growth ends, so the tile stays visible under the appearing
    // animation and is not pooled early.
    bushes->OnElementSpawn(below, 1, &tile);
    const Game::BushElementView& fresh = At(6, 4);
    EXPECT_EQ(tiles->GetTileViewByModel(tile), nullptr) << "the tile's kill no longer reaches its view";
    EXPECT_EQ(fresh.KilledTileView(), tileView);
    EXPECT_FALSE(tileView->IsInPool());
    ASSERT_NE(fresh.AppearingAnim(), nullptr);
    EXPECT_EQ(StateOf(*fresh.AppearingAnim()), "on");
    EXPECT_TRUE(ShowsBottom(At(5, 4), GridCell(5, 4).IsEven())) << "not before the growth ends";
    // Twelve frames are enough for the growth to finish. At that point three things change
    // together: the tile's view goes to its pool, the static image replaces the animation, and the
    // bush above stops being the bottom one.
    Frames(12);
    EXPECT_EQ(fresh.AppearingAnim(), nullptr);
    EXPECT_EQ(fresh.KilledTileView(), nullptr);
    EXPECT_TRUE(tileView->IsInPool());
    ASSERT_NE(fresh.ElementImage(), nullptr);
    EXPECT_TRUE(ShowsBottom(fresh, GridCell(6, 4).IsEven()));
    EXPECT_FALSE(ShowsBottom(At(5, 4), GridCell(5, 4).IsEven()));
    below.spreadableElement = nullptr;
}

TEST_F(BushViewsTest, AHitWhileTheFlowerStillGrowsSnapsItThenDamagesWithTheFlowerBurst)
{
    Match3::BoardCell& cell = Cell(3, 4);
    // Starts the flower of a level-1 bush. While it grows, the static flower image stays null and
    // the variation has already been picked.
    bushes->OnElementLevelChanged(cell, 2);
    const Game::BushElementView& bush = At(3, 4);
    ASSERT_NE(bush.FlowerAppearingAnim(), nullptr);
    EXPECT_EQ(bush.FlowerImage(), nullptr);
    const int variation = bush.FlowerVariation();
    EXPECT_GE(variation, 1);
    EXPECT_LE(variation, 4);
    const int bursts = Art().BlowFxPool(true).PooledInstanceCount();
    // The static flower pool is read while the flower is still growing, before any static flower
    // is taken for this bush. Snapping takes one and the damage returns it, so the count must end
    // where it started.
    const int flowers = Art().StaticFlowerPool().PooledInstanceCount();
    // Dropping back to level 1 in the middle of the growth must first finish that growth, then
    // remove the flower and start the damage. The static bush image is gone while the damage plays
    // and is back once it ends.
    bushes->OnElementLevelChanged(cell, 1);
    EXPECT_EQ(bush.FlowerAppearingAnim(), nullptr);
    EXPECT_EQ(bush.FlowerImage(), nullptr);
    EXPECT_EQ(Art().StaticFlowerPool().PooledInstanceCount(), flowers) << "snapped to the static flower, then let go";
    EXPECT_EQ(bush.ElementImage(), nullptr);
    ASSERT_NE(bush.DamageAnim(), nullptr);
    EXPECT_EQ(StateOf(*bush.DamageAnim()), "damage");
    EXPECT_EQ(Art().BlowFxPool(true).PooledInstanceCount(), bursts - 1);
    Frames(10);
    EXPECT_EQ(bush.DamageAnim(), nullptr);
    EXPECT_NE(bush.ElementImage(), nullptr);
}

// Twelve foliage cells in the lower left corner.
class FoliageViewsTest : public SpreadingViewsTest {
protected:
    FoliageViewsTest() { levelFile = "foliage-conveyor-9x9.json"; }
    void SetUp() override
    {
        SpreadingViewsTest::SetUp();
        foliage = view->GetMechView<Game::FoliageMechView>();
        ASSERT_NE(foliage, nullptr);
        // Forgets the clips recorded during set-up, so that the counts in the tests begin at zero.
        playedClips.clear();
    }
    Game::FoliageMechGfx& Art() { return *gfx->mechs().foliage; }
    // Each node with cover shows the picture and turn of its code.
    void ExpectPictures(const Game::CornerCarpet& carpet)
    {
        for (const GridNode& node : Board().Area().Nodes()) {
            // The code drives the whole check: zero must have no piece, and any other value picks
            // an entry with a sprite index and a rotation. Unlike the bush carpet, the table is
            // indexed by the code itself, without subtracting one, and several codes can share one
            // sprite by turning it.
            const int code = carpet.NodeCode(node);
            const auto it = carpet.ElementsByNode().find(node);
            if (code == 0) {
                EXPECT_EQ(it, carpet.ElementsByNode().end());
                continue;
            }
            ASSERT_NE(it, carpet.ElementsByNode().end()) << node.row << "," << node.col;
            const auto& info = Game::FoliageBgView::_nodeSpriteInfos.at(static_cast<std::size_t>(code));
            EXPECT_EQ(SpriteOf(*it->second), Art().ElementBackSprites().at(static_cast<std::size_t>(info.spriteIndex)))
                << code;
            EXPECT_TRUE(IsTurnedBy(*it->second, static_cast<float>(info.rotation))) << code;
            EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*it->second)->SortingOrder(), node.col * 1000 + node.row);
        }
    }

    Game::FoliageMechView* foliage = nullptr;
};

TEST_F(FoliageViewsTest, ACellAloneShowsTheSingleQuarterTurnedToEachOfItsCorners)
{
    // A separate carpet view, independent of the level's own foliage, so that its contents are
    // exactly the one cell given here.
    Game::FoliageBgView carpet;
    carpet.Load({GridCell(2, 3)}, Board().Area());
    // Cell (2, 3) has the nodes (2, 3), (2, 4), (3, 3) and (3, 4). Each shows the same sprite 0,
    // and just the turn tells the corners apart.
    const std::map<std::pair<int, int>, float> turns{{{2, 3}, 180.0f}, {{2, 4}, 90.0f}, {{3, 3}, -90.0f}, {{3, 4}, 0.0f}};
    ASSERT_EQ(carpet.Carpet().ElementsByNode().size(), 4u);
    for (const auto& [node, turn] : turns) {
        const Game::M3GfxAnimation& piece = *carpet.Carpet().ElementsByNode().at({node.first, node.second});
        EXPECT_EQ(SpriteOf(piece), Art().ElementBackSprites().at(0));
        EXPECT_TRUE(IsTurnedBy(piece, turn)) << node.first << "," << node.second;
    }
    // Then a seeded run of growth and loss.
    std::mt19937 random(5);
    // Both bounds are included, so rows and columns run from 0 to 8 and each pick lands on the 9 x
    // 9 board.
    std::uniform_int_distribution<int> pick(0, 8);
    for (int step = 0; step < 60; ++step) {
        const GridCell cell(pick(random), pick(random));
        // Each step flips one cell: a covered one is lost, a bare one grows. Asking Covers first
        // keeps the run from spawning a cell twice or destroying one that is not there. Checking
        // the pictures after sixty steps shows that the incremental updates end in the state the
        // codes call for.
        if (carpet.Carpet().Covers(cell))
            carpet.OnElementDestroyed(cell);
        else
            carpet.OnElementSpawn(cell);
    }
    ExpectPictures(carpet.Carpet());
    carpet.Clear();
}

TEST_F(FoliageViewsTest, TheLevelsFoliageLiesOnItsCarpetAndTakesTaps)
{
    ASSERT_EQ(foliage->ElementViews().size(), 12u);
    ExpectPictures(foliage->BgView().Carpet());
    for (const auto& [cell, element] : foliage->ElementViews()) {
        ASSERT_NE(element->ElementImage(), nullptr);
        EXPECT_EQ(SpriteOf(*element->ElementImage()), Art().Variation(element->Variation()).frontSprite);
    }
    // The map is keyed by cell pointer, so which cell comes first is not fixed. Any cell with
    // foliage serves here.
    const Match3::BoardCell& leafy = *foliage->ElementViews().begin()->first;
    EXPECT_EQ(foliage->TapEffectOrder(), 20);
    EXPECT_TRUE(foliage->TryShowTapEffectAtCell(leafy, leafy.Pos().CenterPoint()));
    EXPECT_EQ(Played("leaf_tap"), 1);
    const Match3::BoardCell& bare = Cell(0, 0);
    // A bare cell must refuse the tap and also stay silent, which is why the clip count is checked
    // again and is still 1.
    EXPECT_FALSE(foliage->TryShowTapEffectAtCell(bare, bare.Pos().CenterPoint()));
    EXPECT_EQ(Played("leaf_tap"), 1);
}

TEST_F(FoliageViewsTest, FoliageDestroyedWhileGrowingFirstSettlesThenLeaves)
{
    Match3::BoardCell& cell = Cell(5, 0);
    ASSERT_EQ(cell.spreadableElement, nullptr);
    ASSERT_NE(cell.fixedTile, nullptr);
    Match3::Tile& tile = *cell.fixedTile;
    Game::TileView* tileView = tiles->GetTileViewByModel(tile);
    // The view is told of a spawn while the model's cell stays empty, so there is nothing to
    // restore at the end.
    foliage->OnElementSpawn(cell, 1, &tile);
    EXPECT_EQ(Played("leaf_create"), 1);
    ASSERT_NE(foliage->ElementViews().at(&cell)->AppearingAnim(), nullptr);
    EXPECT_EQ(foliage->ElementViews().at(&cell)->KilledTileView(), tileView);
    const int bursts = Art().BlowFxPool().PooledInstanceCount();
    Engine::Transform* leaving = references.boardLayers.explosion.fig2;
    // New children are appended to the layer, so the old count is also the index of the first one
    // added. The loop below starts there and looks at just the two objects this destruction
    // created.
    const int before = leaving->ChildCount();
    // Destroyed before any frame has run, so the growth is cut short at its very start. The view
    // must still return the overgrown tile's view before it lets the foliage go.
    foliage->OnElementDestroyed(cell);
    EXPECT_EQ(Played("leaf_destroy"), 1);
    EXPECT_TRUE(tileView->IsInPool()) << "the overgrown tile's view went back first";
    EXPECT_EQ(foliage->ElementViews().count(&cell), 0u);
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), bursts - 1);
    ASSERT_EQ(leaving->ChildCount(), before + 2) << "the leaves leaving and their burst";
    const Engine::Vector3 centre = Game::BoardView::GetLocalPosition(cell.Pos(), 0.5f, 0.5f);
    for (int i = before; i < leaving->ChildCount(); ++i) {
        EXPECT_NEAR(leaving->GetChild(i)->LocalPosition().x, centre.x, 1e-4f);
        EXPECT_NEAR(leaving->GetChild(i)->LocalPosition().y, centre.y, 1e-4f);
    }
    // With the cell gone again, the carpet's pieces must once more agree with its node codes.
    ExpectPictures(foliage->BgView().Carpet());
}

} // namespace

} // namespace SpreadingViewsTests
