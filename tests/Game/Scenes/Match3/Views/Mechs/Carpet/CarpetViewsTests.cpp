/*
 * Checks the mechs drawn as carpets (grass, jam, parquet, blanket), whose pictures sit on the
 * grid's nodes, the corners where cells meet, and not on the cells. A node's code tells which of
 * the four cells around it are covered, and the code picks the sprite. When a cell changes, its
 * four nodes get new pieces while the old ones fade, so tests compare the carpet's current pieces
 * with the children still under its root. Whether two changes share a frame is set by moving
 * passedTime by hand, while Frames plays the fades. The last test reads sprite pixels directly,
 * without a scene.
 */
#include "Animation/Animator.h"
#include "App/App.h"
#include "Assets/Assets.h"
#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassElement.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CarpetFramesFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace CarpetViewsTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;
using Match3Core::GridNode;
using Match3Core::GridRect;

// The child of a layer a carpet sorts its pieces under; null before any.
Engine::Transform* ChildNamed(Engine::Transform* layer, const std::string& name)
{
    // A null layer fails the condition on the first pass, so it gives null just as a missing child
    // does.
    for (int i = 0; layer && i < layer->ChildCount(); ++i)
        if (layer->GetChild(i)->GetGameObject().Name() == name)
            return layer->GetChild(i);
    return nullptr;
}

// A piece without an animator gives an empty string, so a comparison with a state's name fails
// instead of crashing.
std::string StateOf(const Game::M3GfxAnimation& piece)
{
    const auto* animator = piece.Display()->GetGameObject().GetComponent<Engine::Animator>();
    return animator ? animator->GetCurrentAnimatorStateInfo().name : std::string();
}

class CarpetViewsTest : public TestSupport::CarpetFramesFixture {
protected:
    // Every node of the area: no piece where no covered cell touches it, else
    // one showing the code's picture.
    static void ExpectTiling(const Game::CornerCarpet& carpet, const GridRect& area,
                             const std::vector<std::shared_ptr<const Engine::Sprite>>& sprites)
    {
        // An area has one more row and column of nodes than of cells, so the outer edge is checked
        // too.
        for (const GridNode& node : area.Nodes()) {
            const int code = carpet.NodeCode(node);
            const auto it = carpet.ElementsByNode().find(node);
            if (code == 0) {
                EXPECT_EQ(it, carpet.ElementsByNode().end()) << node.row << "," << node.col;
                continue;
            }
            // An ASSERT leaves only this helper. The calling test goes on, but is marked as
            // failed.
            ASSERT_NE(it, carpet.ElementsByNode().end()) << node.row << "," << node.col;
            const Engine::SpriteRenderer* renderer = Game::CornerCarpet::PieceRenderer(*it->second);
            ASSERT_NE(renderer, nullptr);
            // Codes run from 1 to 15 and sprites from index 0, so code 12 shows sprite 11. A code
            // beyond the list makes at() throw.
            EXPECT_EQ(renderer->GetSprite(), sprites.at(static_cast<std::size_t>(code - 1)))
                << node.row << "," << node.col << " code " << code;
        }
    }
};

class GrassViewsTest : public CarpetViewsTest {
protected:
    GrassViewsTest() { levelFile = "grass-9x9.json"; }
    Game::GrassMechGfx& Art() { return *gfx->mechs().grass; }
    // Looked up on each call. Carpets that a test builds itself put their pieces under this same
    // root, next to those of the level's own grass.
    Engine::Transform* CarpetRoot() { return ChildNamed(references.boardLayers.back, "grassCarpet"); }
};

TEST_F(GrassViewsTest, CornersTakeTheCodesOfTheirCellsThroughAnyRunOfChanges)
{
    const GridRect area = Board().Area();
    // A carpet of the test's own, apart from the level's grass, so its cells are known exactly.
    Game::GrassBgView carpet(1);
    carpet.Load({GridCell(0, 0)}, area);
    // A node has the number of the cell to its lower right. The code adds 8 for a covered cell at
    // lower right, 4 at lower left, 2 at upper right and 1 at upper left. Cell (0, 0) is at the
    // lower right of node (0, 0), hence 8, and at the upper left of node (1, 1), hence 1.
    const std::map<std::pair<int, int>, int> single{{{0, 0}, 8}, {{0, 1}, 4}, {{1, 0}, 2}, {{1, 1}, 1}};
    ASSERT_EQ(carpet.Carpet().ElementsByNode().size(), 4u);
    for (const auto& [node, code] : single)
        EXPECT_EQ(carpet.Carpet().NodeCode({node.first, node.second}), code);
    ExpectTiling(carpet.Carpet(), area, Art().LevelSprites(1));

    // Node (0, 1) now has cells at lower left and lower right, 4 + 8 = 12. Node (1, 1) has them at
    // upper left and upper right, 1 + 2 = 3.
    carpet.OnElementSpawn(GridCell(0, 1));
    EXPECT_EQ(carpet.Carpet().NodeCode({0, 1}), 12);
    EXPECT_EQ(carpet.Carpet().NodeCode({1, 1}), 3);
    ExpectTiling(carpet.Carpet(), area, Art().LevelSprites(1));

    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> row(0, area.rowCount - 1);
    std::uniform_int_distribution<int> col(0, area.colCount - 1);
    // Each step flips one cell, so a covered cell is never spawned again and a bare one never
    // destroyed. Time moves after steps 0, 3, 6 and so on, which lets steps 1 to 3 share one
    // moment, 4 to 6 the next.
    for (int step = 0; step < 80; ++step) {
        const GridCell cell(row(random), col(random));
        if (carpet.Carpet().Covers(cell))
            carpet.OnElementDestroyed(cell);
        else
            carpet.OnElementSpawn(cell);
        // Some changes share a frame, some do not.
        if (step % 3 == 0)
            scene->EngineUpdater().passedTime += 16.0;
    }
    // Pieces still fading are not in ElementsByNode, so the check sees only what the carpet counts
    // as current.
    ExpectTiling(carpet.Carpet(), area, Art().LevelSprites(1));
    for (const auto& [node, piece] : carpet.Carpet().ElementsByNode())
        EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*piece)->SortingOrder(), Game::GrassMechGfx::LEVEL1_SORTING_ORDER);
    carpet.Clear();
}

TEST_F(GrassViewsTest, TheViewDrawsBothLevelsOfTheLevelsGrassAndPrewarmsItsEffects)
{
    auto* grass = view->GetMechView<Game::GrassMechView>();
    ASSERT_NE(grass, nullptr);
    std::set<std::pair<int, int>> level1;
    std::set<std::pair<int, int>> level2;
    for (const auto& element : scene->LevelRound().FindMech<Match3::GrassMech>()->Elements()) {
        // An element of level 2 goes into both sets: the first carpet runs on beneath the second.
        level1.insert({element->Cell().Pos().row, element->Cell().Pos().col});
        if (element->Level() > 1)
            level2.insert({element->Cell().Pos().row, element->Cell().Pos().col});
    }
    ASSERT_EQ(level1.size(), 35u);
    for (int level : {1, 2}) {
        std::set<std::pair<int, int>> drawn;
        for (const GridCell& cell : grass->BgView(level).Carpet().ElementPoses())
            drawn.insert({cell.row, cell.col});
        EXPECT_EQ(drawn, level == 1 ? level1 : level2);
        ExpectTiling(grass->BgView(level).Carpet(), Board().Area(), Art().LevelSprites(level));
        for (const auto& [node, piece] : grass->BgView(level).Carpet().ElementsByNode()) {
            EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*piece)->SortingOrder(),
                      level == 1 ? Game::GrassMechGfx::LEVEL1_SORTING_ORDER : Game::GrassMechGfx::LEVEL2_SORTING_ORDER);
            // Both levels share one parent, so the sorting order is what keeps the second above
            // the first.
            EXPECT_EQ(piece->Display()->Parent(), CarpetRoot());
        }
    }
    EXPECT_EQ(Art().FxPool(1).PooledInstanceCount(), 8);
    EXPECT_EQ(Art().FxPool(2).PooledInstanceCount(), 8);
    EXPECT_EQ(Art().SpawnFxPool().PooledInstanceCount(), 9);
}

TEST_F(GrassViewsTest, AFadeInLetsTheOldPieceGoUnderTheNewOneAfterItsDelay)
{
    Game::GrassBgView carpet(1);
    carpet.Load({GridCell(4, 4)}, Board().Area());
    Game::M3GfxAnimation* old = carpet.Carpet().ElementsByNode().at({4, 5});
    // Without this jump the spawn would share the load's frame, and the old piece would be dropped
    // at once instead of fading.
    scene->EngineUpdater().passedTime += 100.0;
    // Node (4, 5) had only the cell at its lower left, code 4. The new cell at its lower right
    // makes that 12, so the node needs another piece.
    carpet.OnElementSpawn(GridCell(4, 5));
    Game::M3GfxAnimation* fresh = carpet.Carpet().ElementsByNode().at({4, 5});
    ASSERT_NE(fresh, old);
    // The old piece sinks one order lower, so the new one fades in over it.
    EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*old)->SortingOrder(), Game::GrassMechGfx::LEVEL1_SORTING_ORDER - 1);
    const auto* animator = old->Display()->GetGameObject().GetComponent<Engine::Animator>();
    Frames(1);
    EXPECT_EQ(StateOf(*fresh), "on");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f) << "the old piece waits 0.45 s";
    // Ten steps of 0.05 s make 0.5 s, just past the delay of 0.45 s, so the fade-out has begun but
    // not ended.
    Frames(9);
    EXPECT_EQ(StateOf(*old), "off");
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    // The state's own speed and the animator's multiply, so the product is the rate at which the
    // fade really runs.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().speed * animator->Speed(), 2.0f);
    Frames(6);
    EXPECT_TRUE(old->IsInPool());
    EXPECT_FALSE(fresh->IsInPool());
    carpet.Clear();
}

TEST_F(GrassViewsTest, ChangesOfOneFrameAtANodeDropTheMiddlePieceAtOnce)
{
    // A row of three; its middle and right cells go in one frame, then, a
    // frame later, the left one.
    for (const bool sameFrame : {true, false}) {
        Game::GrassBgView carpet(1);
        carpet.Load({GridCell(4, 3), GridCell(4, 4), GridCell(4, 5)}, Board().Area());
        // The loaded pieces must count as older than the frame of the changes, or they would be
        // dropped without a fade.
        scene->EngineUpdater().passedTime += 100.0;
        // The level's own grass shares the root.
        const int others = CarpetRoot()->ChildCount() - 8;
        // The first removal touches nodes (4, 4), (4, 5), (5, 4) and (5, 5), the second (4, 5),
        // (4, 6), (5, 5) and (5, 6), six nodes in all. Nodes (4, 5) and (5, 5) are touched twice:
        // each gets a piece in between, for the cell still at its right, and loses it again.
        carpet.OnElementDestroyed(GridCell(4, 4));
        if (!sameFrame)
            scene->EngineUpdater().passedTime += 16.0;
        carpet.OnElementDestroyed(GridCell(4, 5));
        // Six nodes were touched; in one frame only the pieces from before it
        // fade, two frames also fade the two made in between.
        const int kept = static_cast<int>(carpet.Carpet().ElementsByNode().size());
        // Only cell (4, 3) is left, with its four corners.
        EXPECT_EQ(kept, 4);
        EXPECT_EQ(CarpetRoot()->ChildCount() - others - kept, 6 + (sameFrame ? 0 : 2)) << sameFrame;
        carpet.Clear();
        // Twelve steps make 0.6 s, after which neither the cleared pieces nor the fading ones are
        // left under the root.
        Frames(12);
        EXPECT_EQ(CarpetRoot()->ChildCount(), others);
    }
}

class JamViewsTest : public CarpetViewsTest {
protected:
    JamViewsTest() { levelFile = "jam-hollows-9x9.json"; }
    Game::JamMechView& Jam() { return *view->GetMechView<Game::JamMechView>(); }
};

TEST_F(JamViewsTest, JamCoversItsCellsBubblesOnEachAndTakesTheirTaps)
{
    const auto& cells = scene->LevelRound().FindMech<Match3::JamMech>()->HiddenCells();
    ASSERT_EQ(cells.size(), 12u);
    ExpectTiling(Jam().BgView().Carpet(), Board().Area(), gfx->mechs().jam->ElementSprites());
    for (const auto& [node, piece] : Jam().BgView().Carpet().ElementsByNode()) {
        EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*piece)->SortingOrder(), Game::JamMechGfx::ELEMENT_SORTING_ORDER);
        // The pieces hang under a root inside the front layer, not on the layer itself, hence two
        // parents up.
        EXPECT_EQ(piece->Display()->Parent()->Parent(), references.boardLayers.front);
    }
    EXPECT_EQ(Jam().BubblesFxsByCell().size(), 12u);
    // Lower than the 30 that bubbles report.
    EXPECT_EQ(Jam().TapEffectOrder(), 0);
    EXPECT_TRUE(Jam().TryShowTapEffectAtCell(*cells.front(), cells.front()->Pos().CenterPoint()));
    const Match3::BoardCell& bare = *Board().GetCell({0, 0});
    // Proves the cell is bare, so the refused tap below is due to the missing jam.
    ASSERT_FALSE(bare.hasJam);
    EXPECT_FALSE(Jam().TryShowTapEffectAtCell(bare, bare.Pos().CenterPoint()));
}

TEST_F(JamViewsTest, TwoCellsUncoveredInOneFrameFadeOnlyThePiecesFromBefore)
{
    Match3::BoardCell& left = *Board().GetCell({5, 3});
    Match3::BoardCell& right = *Board().GetCell({5, 4});
    ASSERT_TRUE(left.hasJam && right.hasJam);
    Engine::Transform* root = ChildNamed(references.boardLayers.front, "jamCarpet");
    ASSERT_NE(root, nullptr);
    // Nothing has changed yet, so this counts current pieces only, with none fading.
    const int before = root->ChildCount();
    scene->EngineUpdater().passedTime += 100.0;
    // The handlers are called directly with passedTime left alone between them, which makes the
    // two removals one frame.
    Jam().OnJamCellRemoved(left);
    Jam().OnJamCellRemoved(right);
    // The six old pieces leave the map and five new ones enter it, as five of the corners still
    // touch jam: before - 6 + 5.
    const int kept = static_cast<int>(Jam().BgView().Carpet().ElementsByNode().size());
    // Six corners touched, each fading the piece it had before the frame.
    EXPECT_EQ(root->ChildCount(), kept + 6);
    EXPECT_EQ(Jam().BubblesFxsByCell().size(), 10u);
    EXPECT_EQ(kept, before - 1) << "only the top middle corner touches no jam now";
    // 0.6 s is enough for the six old pieces to leave the root.
    Frames(12);
    EXPECT_EQ(root->ChildCount(), kept);
    ExpectTiling(Jam().BgView().Carpet(), Board().Area(), gfx->mechs().jam->ElementSprites());
}

class ParquetViewsTest : public CarpetViewsTest {
protected:
    ParquetViewsTest() { levelFile = "parquet-7x7.json"; }
    Game::ParquetMechView& Parquet() { return *view->GetMechView<Game::ParquetMechView>(); }
};

TEST_F(ParquetViewsTest, EveryCornerHasANodeViewAndOnlyParquetCornersAPiece)
{
    // 7 x 7 cells have 8 x 8 = 64 corners. Unlike the carpets above, parquet keeps an entry for a
    // bare corner too, one with code 0 and no renderer.
    EXPECT_EQ(Parquet().NodeViewsByNode().size(), 64u);
    const auto& sprites = gfx->mechs().parquet->ElementSprites();
    for (const auto& [node, nodeView] : Parquet().NodeViewsByNode()) {
        const int code = nodeView->GetCode();
        if (code == 0) {
            EXPECT_EQ(nodeView->Renderer(), nullptr);
            continue;
        }
        ASSERT_NE(nodeView->Renderer(), nullptr);
        EXPECT_EQ(nodeView->Renderer()->GetSprite(), sprites.at(static_cast<std::size_t>(code - 1)));
    }
    EXPECT_EQ(gfx->mechs().parquet->FxPool().PooledInstanceCount(), 24);
}

TEST_F(ParquetViewsTest, ANewCellAppearsFirstAndItsCornersFollow)
{
    Match3::BoardCell& cell = *Board().GetCell({3, 1});
    ASSERT_FALSE(cell.hasParquet);
    const auto& nodes = Parquet().NodeViewsByNode();
    // Node (3, 1) is the cell's upper left corner and starts bare. Node (3, 2) is its upper right
    // corner and may already show parquet from a neighbour, so its renderer and sprite are read
    // with a check for null.
    const Game::ParquetMechView::NodeView& corner = *nodes.at({3, 1});
    ASSERT_EQ(corner.Renderer(), nullptr);
    const Game::ParquetMechView::NodeView& shared = *nodes.at({3, 2});
    const Engine::SpriteRenderer* sharedRenderer = shared.Renderer();
    const auto sharedBefore = sharedRenderer ? sharedRenderer->GetSprite() : nullptr;
    const int resting = gfx->mechs().parquet->FxPool().PooledInstanceCount();
    // The test plays the model's part: the cell's flag is set first, then the view is told.
    cell.hasParquet = true;
    Parquet().OnParquetCellAdded(cell);
    // One instance has left the pool, so exactly one effect was taken.
    EXPECT_EQ(gfx->mechs().parquet->FxPool().PooledInstanceCount(), resting - 1) << "the effect plays";
    Frames(4, 0.05f);
    EXPECT_EQ(corner.Renderer(), nullptr) << "0.2 s: the corners wait";
    EXPECT_EQ(sharedRenderer ? sharedRenderer->GetSprite() : nullptr, sharedBefore);
    // The fifth step reaches 0.25 s, by which time the corners have been drawn.
    Frames(1, 0.05f);
    ASSERT_NE(corner.Renderer(), nullptr);
    const auto& sprites = gfx->mechs().parquet->ElementSprites();
    EXPECT_EQ(corner.Renderer()->GetSprite(), sprites.at(static_cast<std::size_t>(corner.GetCode() - 1)));
    // Fetched anew from the node view, since the renderer held from before the change may be
    // missing or no longer the current one.
    ASSERT_NE(shared.Renderer(), nullptr);
    EXPECT_EQ(shared.Renderer()->GetSprite(), sprites.at(static_cast<std::size_t>(shared.GetCode() - 1)));
    // The flag was set by hand, so it is put back by hand before the fixture is torn down.
    cell.hasParquet = false;
}

class BlanketViewsTest : public CarpetViewsTest {
protected:
    BlanketViewsTest() { levelFile = "blankets-9x9.json"; }
    Game::BlanketMechView& Blankets() { return *view->GetMechView<Game::BlanketMechView>(); }
    Match3::Blanket& First() { return *scene->LevelRound().FindMech<Match3::BlanketMech>()->Blankets().front(); }
    // A cloth cell of the first blanket without a button.
    const Match3::BoardCell& ClothCell()
    {
        for (Match3::BoardCell* cell : First().Cells)
            if (!cell->blanketButton)
                return *cell;
        throw std::logic_error("a blanket all buttons");
    }
};

TEST_F(BlanketViewsTest, AtMostEightRipplesPlayAndEachStaysHalfACellInside)
{
    ASSERT_EQ(Blankets().BlanketViews().size(), 2u);
    // The count lives in the scene's state while ActiveTapAnims belongs to one cloth, so the test
    // follows both through start, limit and end.
    Game::M3SceneState& state = scene->SceneState();
    const Match3::BoardCell& cell = ClothCell();
    const GridRect& rect = First().Rect;
    // The tap point, not the cell passed with it, decides where the ripple goes. Here it lies 0.05
    // of a cell inside the corner and is moved in to 0.5 on both axes.
    Game::BlanketView& cloth = *Blankets().FindBlanketView(First());
    // A tap right at the cloth's top-left corner.
    EXPECT_TRUE(Blankets().TryShowTapEffectAtCell(cell, {static_cast<float>(rect.row) + 0.05f,
                                                         static_cast<float>(rect.col) + 0.05f}));
    ASSERT_EQ(cloth.ActiveTapAnims().size(), 1u);
    const Game::M3GfxAnimation* first = *cloth.ActiveTapAnims().begin();
    const Engine::Vector3 inside = Game::BoardView::GetLocalPosition(static_cast<float>(rect.row) + 0.5f,
                                                                     static_cast<float>(rect.col) + 0.5f, 0.0f);
    EXPECT_NEAR(first->Display()->LocalPosition().x, inside.x, 1e-4f);
    EXPECT_NEAR(first->Display()->LocalPosition().y, inside.y, 1e-4f);
    EXPECT_EQ(Game::CornerCarpet::PieceRenderer(*first)->SortingOrder(), 11);
    // Starts from 1 because the corner tap already plays; seven more make eight.
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(Blankets().TryShowTapEffectAtCell(cell, cell.Pos().CenterPoint()));
    EXPECT_EQ(state.blanketTapEffectCount, 8);
    EXPECT_EQ(cloth.ActiveTapAnims().size(), 8u);
    // The ninth tap is still taken, so the result alone does not tell whether a ripple was shown.
    // The two unchanged counts do.
    EXPECT_TRUE(Blankets().TryShowTapEffectAtCell(cell, cell.Pos().CenterPoint())) << "taken, nothing shown";
    EXPECT_EQ(state.blanketTapEffectCount, 8);
    EXPECT_EQ(cloth.ActiveTapAnims().size(), 8u);
    // After 0.6 s every ripple has ended and given its place back, so the count returns to 0.
    Frames(12);
    EXPECT_EQ(state.blanketTapEffectCount, 0);
    EXPECT_TRUE(cloth.ActiveTapAnims().empty());
    const Match3::BoardCell& bare = *Board().GetCell({0, 0});
    EXPECT_FALSE(Blankets().TryShowTapEffectAtCell(bare, bare.Pos().CenterPoint()));
    EXPECT_TRUE(Blankets().AllowsTileMobilityAtCell(bare));
    EXPECT_FALSE(Blankets().AllowsTileMobilityAtCell(cell));
}

TEST_F(BlanketViewsTest, TheRollHidesTheClothHalfARowAtATime)
{
    Match3::Blanket& blanket = First();
    ASSERT_EQ(blanket.Rect.rowCount, 3);
    // Taken before the removal starts, because from then on the lookup gives null while the cloth
    // is still rolling up.
    Game::BlanketView& cloth = *Blankets().FindBlanketView(blanket);
    const auto& rows = cloth.NodeInfoLists();
    // Three rows of cells have four rows of nodes.
    ASSERT_EQ(rows.size(), 4u);
    // Reads the live lists through a reference, so each call sees the row as it is at that moment.
    // A node counts only if it has both a renderer and a sprite.
    const auto shown = [&rows](int row) {
        int count = 0;
        for (const auto& info : rows.at(static_cast<std::size_t>(row)))
            count += info.spriteRenderer && info.spriteRenderer->GetSprite() ? 1 : 0;
        return count;
    };
    // True only when each node of the row shows its own cropped sprite. A row already hidden fails
    // this wherever a cropped sprite exists.
    const auto cropped = [&rows](int row) {
        bool all = true;
        for (const auto& info : rows.at(static_cast<std::size_t>(row)))
            all = all && info.spriteRenderer && info.spriteRenderer->GetSprite() == info.croppedSprite;
        return all;
    };
    Blankets().OnBlanketRemovalStarted(blanket);
    EXPECT_EQ(Blankets().FindBlanketView(blanket), nullptr) << "taps no longer reach it";
    ASSERT_NE(cloth.RollImage(), nullptr);
    EXPECT_EQ(cloth.RollPartImages().size(), 6u);
    // Steps of 10 ms; each moment checked halfway between two events.
    const auto at = [this](float& now, float until) {
        // Adding 0.01 over and over drifts slightly off the exact sum. The margin keeps a value
        // just short of the target from costing one more step.
        while (now < until - 1e-4f) {
            Frames(1, 0.01f);
            now += 0.01f;
        }
    };
    // The checks follow the roll down the cloth, about 0.1 s for each half row. Row 0 is gone by
    // 0.16 s; row 1 is cropped by 0.27 s and gone by 0.37 s; row 2 is cropped by 0.47 s and gone
    // by 0.57 s; row 3 goes without a cropped stage by 0.67 s. The view is disposed of by 0.75 s.
    float now = 0.0f;
    at(now, 0.08f);
    EXPECT_EQ(shown(0), 4);
    at(now, 0.16f);
    EXPECT_EQ(shown(0), 0);
    EXPECT_EQ(shown(1), 4);
    EXPECT_FALSE(cropped(1));
    at(now, 0.27f);
    EXPECT_TRUE(cropped(1));
    at(now, 0.37f);
    EXPECT_EQ(shown(1), 0);
    at(now, 0.47f);
    EXPECT_TRUE(cropped(2));
    at(now, 0.57f);
    EXPECT_EQ(shown(2), 0);
    EXPECT_EQ(shown(3), 4);
    at(now, 0.67f);
    EXPECT_EQ(shown(3), 0) << "the bottom edge has no cropped piece";
    at(now, 0.75f);
    EXPECT_TRUE(cloth.IsDisposed());
    EXPECT_EQ(Blankets().RollingViewCount(), 0);
}

// A carpet's piece for two cells that meet only at its node (the picture's
// centre): each cell's corner is rounded off there, and nothing is drawn in
// the two quarters between them.
struct DiagonalPiece {
    // Serves both as the sprite's name in the package and, with its hyphens replaced, as the name
    // of the test case.
    const char* sprite;
    bool upLeftAndDownRight; // the two covered quarters; else up-right and down-left
};
// Its sprite only: gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const DiagonalPiece& piece, std::ostream* out)
{
    *out << piece.sprite;
}

class CarpetDiagonalPieceTest : public ::testing::TestWithParam<DiagonalPiece> {};

TEST_P(CarpetDiagonalPieceTest, OnlyTheTwoCellsQuartersAreDrawn)
{
    // The test mounts the package itself and needs no level or views.
    Engine::Assets assets;
    ASSERT_TRUE(assets.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
    const auto sprite = assets.GetSprite(GetParam().sprite, true);
    ASSERT_NE(sprite, nullptr);
    const Engine::RectInt rect = sprite->TextureRect();
    // The cells' outlines may reach a pixel past the node's lines.
    const int quarter = rect.width / 2 - 2;
    // Counts the pixels that are not fully transparent in one quarter, going inwards from the
    // outer corner. The rectangle's own offset is added because the sprite may be only a part of
    // its texture.
    const auto drawnIn = [&](bool right, bool down) {
        int drawn = 0;
        for (int y = 0; y < quarter; ++y)
            for (int x = 0; x < quarter; ++x) {
                const int px = rect.x + (right ? rect.width - 1 - x : x);
                const int py = rect.y + (down ? rect.height - 1 - y : y);
                drawn += sprite->Texture()->GetPixel(px, py).a > 0 ? 1 : 0;
            }
        return drawn;
    };
    // For the pair up-left and down-right the drawn quarters are (left, up) and (right, down). For
    // the other pair the sides swap, so negating the flag picks the right quarter in both cases.
    const bool mainDiagonal = GetParam().upLeftAndDownRight;
    EXPECT_GT(drawnIn(!mainDiagonal, false), 0) << "the upper cell's quarter";
    EXPECT_GT(drawnIn(mainDiagonal, true), 0) << "the lower cell's quarter";
    EXPECT_EQ(drawnIn(mainDiagonal, false), 0) << "the open upper quarter";
    EXPECT_EQ(drawnIn(!mainDiagonal, true), 0) << "the open lower quarter";
}

// Node codes 6 (up-right and down-left) and 9 (up-left and down-right); the
// foliage's third picture is the pair up-right and down-left.
INSTANTIATE_TEST_SUITE_P(Carpets, CarpetDiagonalPieceTest,
                         ::testing::Values(DiagonalPiece{"grass-lvl1-6", false}, DiagonalPiece{"grass-lvl1-9", true},
                                           DiagonalPiece{"grass-lvl2-6", false}, DiagonalPiece{"grass-lvl2-9", true},
                                           DiagonalPiece{"jam-6", false}, DiagonalPiece{"jam-9", true},
                                           DiagonalPiece{"blanket-6", false}, DiagonalPiece{"blanket-9", true},
                                           DiagonalPiece{"wallpaper-6", false}, DiagonalPiece{"wallpaper-9", true},
                                           DiagonalPiece{"bush-back-6", false}, DiagonalPiece{"bush-back-9", true},
                                           DiagonalPiece{"foliage-back-3", false}),
                         [](const ::testing::TestParamInfo<DiagonalPiece>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so "grass-lvl1-6" becomes "grass_lvl1_6". The names must also be
                             // unique, so each sprite can be listed only once.
                             std::string name = info.param.sprite;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace

} // namespace CarpetViewsTests
