/*
 * Checks what the board view leaves in the scene: cell and border pieces under the back layer,
 * their skins, the white highlight frame, and shakes of the board root. BoardViewTest builds on
 * the round fixture and records pool sizes before the board draws; its tests then read the scene
 * back through Pieces and BorderAt instead of asking the view where things are. The skin and
 * no-shake fixtures only change a control value in their constructors, ahead of SetUp. Time moves
 * solely when a test steps it, so delays and tweens are checked at exact moments. The mask camera
 * test stands apart, with its own app and a scene reset at both ends.
 */
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"

#include "Animation/Animator.h"
#include "App/App.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardCameraMaskController.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/SceneDriver.h"
#include "Tween/PathTweener.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BoardMechViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;
using Match3Core::GridNode;

// Side of one cell in local units. Rows grow downwards, so cell (2, 5) has its centre at x = 5.5 *
// 1.12 = 6.16 and y = -2.5 * 1.12 = -2.8, while a node lies on whole multiples of the side.
constexpr float CELL = 1.12f;

// A snapshot of one drawn piece. Name and position are copies, but the renderer is borrowed from
// the scene object, so take a new snapshot after anything that redraws or clears the board.
struct Piece {
    std::string name;
    Engine::Vector3 position;
    // Null when neither the piece nor its first child carries a sprite renderer.
    const Engine::SpriteRenderer* renderer;
};

class BoardViewTest : public TestSupport::RoundViewsFixture {
protected:
    // Used as a hook to read the pools; the parts themselves are left as they are. The first test
    // compares these counts with what the drawn board needed.
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        // The pools as the round starts, before the board takes its pieces.
        const Game::BoardMechGfx& art = Art();
        evenBefore = art.CellPool(true).PooledInstanceCount();
        oddBefore = art.CellPool(false).PooledInstanceCount();
        framesBefore = art.WhiteCellFramePool().PooledInstanceCount();
        // Border codes start at 1, and the sum over their pools must stay 0 until something is
        // drawn.
        for (int code = 1; code <= Game::BoardMechGfx::BORDER_CODE_COUNT; ++code)
            bordersBefore += art.BorderPool(code).PooledInstanceCount();
    }

    Game::BoardMechGfx& Art() { return *gfx->mechs().board; }
    // Dereferences the current instance, so call it only while a board view is loaded: after the
    // round view is cleared, Instance() is null.
    Game::BoardMechView& View() { return *Game::BoardMechView::Instance(); }

    // The back layer's pieces by name.
    std::multimap<std::string, Piece> Pieces() const
    {
        // A multimap, because many pieces share a name: a full field has 41 entries under the even
        // tile's name alone.
        std::multimap<std::string, Piece> pieces;
        const Engine::Transform& back = *references.boardLayers.back;
        for (int i = 0; i < back.ChildCount(); ++i) {
            const Engine::Transform& piece = *back.GetChild(i);
            const Engine::GameObject& object = piece.GetGameObject();
            // An inactive child does not count as drawn.
            if (!object.ActiveSelf())
                continue;
            // Cells and corner borders may carry the renderer themselves, while a side border
            // keeps it on a turned child; looking at the piece first and then its first child
            // covers both layouts.
            const auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
            if (!renderer && object.ChildCount() > 0)
                renderer = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>();
            pieces.emplace(object.Name(), Piece{object.Name(), piece.LocalPosition(), renderer});
        }
        return pieces;
    }
    static std::string Border(int code) { return "Board_BgBorderElem" + std::to_string(code); }
    // Finds the border piece standing on a grid node, or null if there is none. Node (9, 4) is
    // looked for at x = 4.48, y = -10.08, with a small tolerance for float rounding. Cell pieces
    // are ruled out by name.
    const Engine::SpriteRenderer* BorderAt(GridNode node) const
    {
        for (const auto& [name, piece] : Pieces())
            if (name.starts_with("Board_BgBorderElem") && std::abs(piece.position.x - node.col * CELL) < 1e-4f
                && std::abs(piece.position.y + node.row * CELL) < 1e-4f)
                return piece.renderer;
        return nullptr;
    }
    // Skin numbers here count from 1, unlike CurrentSkinIndex, which counts from 0: Skin(1, 5)
    // asks for "board-skin1-5" and belongs to index 0.
    std::shared_ptr<const Engine::Sprite> Skin(int skin, int sprite)
    {
        return assets.GetSprite("board-skin" + std::to_string(skin) + "-" + std::to_string(sprite));
    }

    // Filled in by ExtendParts before a test body runs. The border count is a running sum, so it
    // has to start from zero.
    int evenBefore = 0;
    int oddBefore = 0;
    int framesBefore = 0;
    int bordersBefore = 0;
};

TEST_F(BoardViewTest, TheFieldIsCheckeredInTheFirstSkinAndFramedByBordersOnItsEdgeNodes)
{
    ASSERT_NE(Game::BoardMechView::Instance(), nullptr);
    EXPECT_EQ(Game::BoardMechView::Instance(), view->GetMechView<Game::BoardMechView>());
    EXPECT_EQ(Art().CurrentSkinIndex(), 0);
    // Half the field to each cell pool, 20 white frames, no borders made ahead.
    EXPECT_EQ(evenBefore, 81 / 2);
    // 81 / 2 is integer division and gives 40 for both pools, yet the field needs 41 even cells,
    // so one even piece has to be made while drawing.
    EXPECT_EQ(oddBefore, 81 / 2);
    EXPECT_EQ(framesBefore, 20);
    EXPECT_EQ(bordersBefore, 0);

    const auto pieces = Pieces();
    EXPECT_EQ(pieces.count("Board_BgTileEven"), 41u);
    EXPECT_EQ(pieces.count("Board_BgTileOdd"), 40u);
    EXPECT_EQ(View().FieldCells().size(), 81u);
    EXPECT_EQ(View().FieldPoses().size(), 81u);
    for (const auto& [name, piece] : pieces) {
        if (!name.starts_with("Board_BgTile"))
            continue;
        // Turns the position back into a cell index: x = 6.16 gives 6.16 / 1.12 - 0.5 = 5.
        // Rounding hides any offset from the centre, which is why the exact position is checked
        // again just below.
        const int col = static_cast<int>(std::lround(piece.position.x / CELL - 0.5f));
        const int row = static_cast<int>(std::lround(-piece.position.y / CELL - 0.5f));
        EXPECT_NEAR(piece.position.x, (col + 0.5f) * CELL, 1e-4f);
        EXPECT_NEAR(piece.position.y, -(row + 0.5f) * CELL, 1e-4f);
        EXPECT_EQ(name, (row + col) % 2 == 0 ? "Board_BgTileEven" : "Board_BgTileOdd") << row << "," << col;
        // Even cells, where row + col is even, wear sprite 1 and odd ones sprite 0.
        EXPECT_EQ(piece.renderer->GetSprite(), Skin(1, (row + col) % 2 == 0 ? 1 : 0));
    }

    // The outer nodes: four corners, eight straight pieces a side; none inside.
    for (const auto& [code, count] :
         std::map<int, std::size_t>{{8, 1}, {4, 1}, {2, 1}, {1, 1}, {12, 8}, {3, 8}, {10, 8}, {5, 8}})
        EXPECT_EQ(pieces.count(Border(code)), count) << code;
    // Nine by nine cells have ten by ten nodes, of which 4 * 9 = 36 lie on the rim: 4 corners and
    // 4 * 8 straight pieces. The total also proves that no piece with another name was drawn.
    EXPECT_EQ(pieces.size(), 81u + 36u);
    EXPECT_EQ(View().BoardElements().size(), 81u + 36u);

    // Each piece shows its skin sprite turned to the corner it stands on.
    const struct {
        GridNode node;
        int sprite;
        bool flipX, flipY;
    } corners[] = {{{0, 0}, 2, false, false}, {{0, 9}, 2, true, false},  {{9, 0}, 2, false, true},
                   {{9, 9}, 2, true, true},   {{0, 4}, 5, false, false}, {{9, 4}, 5, false, true}};
    // One corner sprite and one straight sprite serve several places, so the flips are what tells
    // them apart: the bottom right corner, node (9, 9), is sprite 2 flipped both ways.
    for (const auto& c : corners) {
        const Engine::SpriteRenderer* renderer = BorderAt(c.node);
        ASSERT_NE(renderer, nullptr) << c.node.row << "," << c.node.col;
        EXPECT_EQ(renderer->GetSprite(), Skin(1, c.sprite));
        EXPECT_EQ(renderer->FlipX(), c.flipX);
        EXPECT_EQ(renderer->FlipY(), c.flipY);
    }
    // The side edges carry the straight piece on a child turned a quarter,
    // the right one mirrored.
    for (const auto& [node, mirrored] : {std::pair{GridNode(4, 0), false}, {GridNode(4, 9), true}}) {
        const Engine::SpriteRenderer* renderer = BorderAt(node);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetSprite(), Skin(1, 5));
        EXPECT_NEAR(renderer->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
        // After the quarter turn the sprite's own y axis runs across the board, so FlipY is what
        // mirrors it from left to right.
        EXPECT_EQ(renderer->FlipY(), mirrored);
    }
}

TEST_F(BoardViewTest, ARedrawGivesEveryPieceBackAndDrawsTheSameField)
{
    const std::size_t drawn = View().BoardElements().size();
    // Kept across the redraw to follow one particular pooled piece through being handed out and
    // given back.
    Game::M3GfxImage* first = View().BoardElements().front();
    View().Redraw();
    EXPECT_EQ(View().BoardElements().size(), drawn);
    EXPECT_EQ(Pieces().size(), drawn);
    // The pools hand the same pieces out again.
    EXPECT_FALSE(first->IsInPool());
    // Clearing returns the pieces to their pools. The even pool now rests at 41, one above its
    // starting 40, because the extra piece made while drawing stays in it.
    view->Clear(false);
    EXPECT_TRUE(first->IsInPool());
    EXPECT_EQ(Art().CellPool(true).PooledInstanceCount(), 41);
    EXPECT_EQ(Art().CellPool(false).PooledInstanceCount(), 40);
    EXPECT_EQ(Game::BoardMechView::Instance(), nullptr);
    view.reset();
}

// A field of one cell on its own board: one cell piece and the four outer
// corners round it, whatever the board around it.
TEST_F(BoardViewTest, AOneCellFieldDrawsOneCellAndTheFourCornersAroundIt)
{
    // The small level with its board cut down to the middle cell of three by three.
    nlohmann::json file = nlohmann::json::parse(Match3Core::LevelImporterFactory::ReadLevelFile(
        std::string(QM_SOURCE_DIR) + "/content/levels/small-7x7.json"));
    // The block's data is itself a string of JSON text, so the board is replaced as text. Index 4
    // counts row by row in three columns: 4 = 1 * 3 + 1, the cell at row 1, column 1.
    for (nlohmann::json& block : file.at("blocks"))
        if (block.at("id") == "board")
            block["data"] = R"({"rowCount":3,"colCount":3,"cells":[4]})";
    Match3::Level level;
    level.Import(*Match3Core::LevelImporterFactory::CreateImporterFromJsonText(file.dump(), "one-cell.json", 0));
    // No round can play one cell: the board alone.
    Match3::BoardMech oneCell;
    // Declared outside the inner scope so that the board model outlives the view that is pointed
    // at it.
    oneCell.Load(level);
    ASSERT_EQ(oneCell.enabledCells.size(), 1u);
    // The scene's round leaves the layer to this board.
    view->Clear(false);
    // The round's view has to go first: its pieces lie in the same back layer and would be counted
    // with the single cell's.
    view.reset();
    ASSERT_TRUE(Pieces().empty());
    {
        Game::BoardMechView single;
        single.SetMech(&oneCell);
        single.Load();
        EXPECT_EQ(Game::BoardMechView::Instance(), &single);
        const auto pieces = Pieces();
        // One cell and four corners. Row 1 plus column 1 is even, hence the even tile, and the
        // corners sit on nodes (1, 1), (1, 2), (2, 1) and (2, 2).
        EXPECT_EQ(pieces.size(), 5u);
        EXPECT_EQ(pieces.count("Board_BgTileEven"), 1u);
        for (int code : {1, 2, 4, 8})
            EXPECT_EQ(pieces.count(Border(code)), 1u) << code;
        EXPECT_EQ(BorderAt({1, 1})->GetSprite(), Skin(1, 2));
        EXPECT_TRUE(BorderAt({2, 2})->FlipX() && BorderAt({2, 2})->FlipY());
        // Dispose alone must empty the layer, which is checked while the view object still exists.
        single.Dispose();
        EXPECT_TRUE(Pieces().empty());
    }
    EXPECT_EQ(Game::BoardMechView::Instance(), nullptr);
}

// Skins 1 to 3 by the control value, out-of-range values clamped.
class BoardSkinTest : public BoardViewTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the variation is already set when
    // SetUp runs. The pair holds the control value first and the expected skin, counted from 1,
    // second.
    BoardSkinTest() { control.m3BoardVariation = GetParam().first; }
};

TEST_P(BoardSkinTest, TheBoardVariationPicksTheSkinOfEveryPiece)
{
    const int skin = GetParam().second;
    EXPECT_EQ(Art().CurrentSkinIndex(), skin - 1);
    EXPECT_EQ(BorderAt({0, 0})->GetSprite(), Skin(skin, 2));
    // Taken before the white frame is fetched, so the frame is not among these pieces. One piece
    // is sampled for each name looked up.
    const auto pieces = Pieces();
    EXPECT_EQ(pieces.find("Board_BgTileEven")->second.renderer->GetSprite(), Skin(skin, 1));
    EXPECT_EQ(pieces.find("Board_BgTileOdd")->second.renderer->GetSprite(), Skin(skin, 0));
    EXPECT_EQ(pieces.find(Border(5))->second.renderer->GetSprite(), Skin(skin, 5));
    // The white frame of the skin, on its child.
    Game::M3GfxAnimation* frame = Art().GetWhiteCellFrame(references.boardLayers.back);
    EXPECT_EQ(frame->Display()->GetGameObject().GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->GetSprite(),
              Skin(skin, 6));
    // The frame was taken from the pool by hand, so it is given back by hand.
    frame->Release();
}

// Covers both ends of the clamp: -2 and 0 end up at skin 1 and 7 at skin 3, while 1, 2 and 3 pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Variations, BoardSkinTest,
                         ::testing::Values(std::pair{-2, 1}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2},
                                           std::pair{3, 3}, std::pair{7, 3}));

TEST_F(BoardViewTest, ACellHighlightFlashesTheWhiteFrameOnTheCellAfterItsDelayAndGoesBack)
{
    // The frames' clock: the app's, as in the game.
    Engine::App app;
    Engine::SceneDriver driver(app);
    // Advances the app and the scene's updater together by the same 0.05 s, keeping their two
    // clocks level.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            app.StepFrame(0.05f);
            scene->EngineUpdater().Step(0.05f);
        }
    };
    const Match3::BoardCell& cell = *Board().GetCell({2, 5});
    // The comparison is with this count rather than a fixed number, so the test holds whatever
    // size the pool has.
    const int resting = Art().WhiteCellFramePool().PooledInstanceCount();
    Art().ShowCellHighlightFx(cell, 0.1f, 2.0f);
    // The frame leaves the pool at the call itself, before the delay has passed.
    ASSERT_EQ(Art().WhiteCellFramePool().PooledInstanceCount(), resting - 1);
    const Engine::Transform* frame = nullptr;
    for (int i = 0; i < references.boardLayers.back->ChildCount(); ++i)
        if (references.boardLayers.back->GetChild(i)->GetGameObject().Name() == "Board_WhiteCellFrame")
            frame = references.boardLayers.back->GetChild(i);
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->LocalPosition().x, 5.5f * CELL, 1e-4f);
    EXPECT_NEAR(frame->LocalPosition().y, -2.5f * CELL, 1e-4f);
    auto* animator = frame->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // 0.05 s in, short of the 0.1 s delay; the two frames after that reach 0.15 s, past it.
    frames(1);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo().IsName("emergence")) << "still waiting out its delay";
    frames(2);
    const Engine::AnimatorStateInfo playing = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(playing.IsName("emergence"));
    // Compares the product, so the doubled speed may sit on the state, on the animator or be split
    // between them.
    EXPECT_FLOAT_EQ(playing.speed * animator->Speed(), 2.0f);
    // 0.5 s at double speed: back in the pool a quarter of a second on.
    frames(6);
    EXPECT_EQ(Art().WhiteCellFramePool().PooledInstanceCount(), resting);
}

TEST_F(BoardViewTest, ShakesOfOneMomentMergeIntoTheStrongestAndEndAtRest)
{
    Engine::Transform& root = references.board->GetTransform();
    // The arguments are strength, then duration. A request is only scheduled here; the tween is
    // made on the next step, which lets requests of the same moment be merged first.
    View().TriggerShake(0.1f, 0.15f);
    View().TriggerShake(0.2f, 0.25f);
    EXPECT_TRUE(View().ShakeIsScheduled());
    EXPECT_EQ(View().ShakeTween(), nullptr);
    Step(0.05f);
    ASSERT_NE(View().ShakeTween(), nullptr);
    EXPECT_FALSE(View().ShakeIsScheduled());
    EXPECT_TRUE(View().ShakeIsInProgress());
    const auto tween = View().ShakeTween();
    // The second request wins with its own duration; the two are not added up to 0.4 s.
    EXPECT_FLOAT_EQ(tween->Duration(), 0.25f);
    EXPECT_TRUE(tween->IsLocal());
    EXPECT_EQ(tween->GetPath().Type(), Engine::EPathType::CatmullRom);
    EXPECT_EQ(tween->PathMode(), Engine::EPathMode::Sidescroller2D);
    const std::vector<Engine::Vector3>& points = tween->GetPath().Waypoints();
    ASSERT_EQ(points.size(), 4u);
    // Offsets of the strength, 5% less each, round to rest.
    const float expected[] = {0.2f, 0.19f, 0.1805f};
    for (int i = 0; i < 3; ++i) {
        // Only the length of an offset is checked, leaving its direction free: 0.2, then 0.2 *
        // 0.95 = 0.19, then 0.19 * 0.95 = 0.1805.
        EXPECT_NEAR(std::hypot(points[i].x, points[i].y), expected[i], 1e-5f) << i;
        EXPECT_EQ(points[i].z, 0.0f);
    }
    EXPECT_EQ(points[3], (Engine::Vector3{0.0f, 0.0f, 0.0f}));

    // A weaker or shorter request while it runs changes nothing.
    View().TriggerShake(0.2f, 0.2f);
    View().TriggerShake(0.15f, 1.0f);
    EXPECT_FALSE(View().ShakeIsScheduled());
    EXPECT_FLOAT_EQ(View().CurrentShakeDuration(), 0.25f);
    // Longer than the 0.25 s shake, so it must be over, with the tween dropped and the root
    // exactly at zero.
    Step(0.3f);
    EXPECT_FALSE(View().ShakeIsInProgress());
    EXPECT_EQ(View().ShakeTween(), nullptr);
    EXPECT_EQ(root.LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));

    // A tenth of a second: one offset and the way back.
    View().TriggerShake(0.1f, 0.1f);
    Step(0.05f);
    ASSERT_NE(View().ShakeTween(), nullptr);
    EXPECT_EQ(View().ShakeTween()->GetPath().Waypoints().size(), 2u);
    // Leaving the round puts the board back at rest at once.
    Step(0.05f);
    view->Clear(false);
    EXPECT_EQ(root.LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    view.reset();
}

class BoardWithoutShakesTest : public BoardViewTest {
protected:
    // Set in the constructor so that the switch is already off when SetUp runs.
    BoardWithoutShakesTest() { control.m3BoardShakingEnabled = false; }
};

TEST_F(BoardWithoutShakesTest, NoRequestHasAnyEffect)
{
    View().TriggerShake(0.2f, 0.25f);
    EXPECT_FALSE(View().ShakeIsScheduled());
    // Time is stepped as well, since a shake would only show up as a tween after a step.
    Step(0.1f);
    EXPECT_EQ(View().ShakeTween(), nullptr);
    EXPECT_EQ(references.board->GetTransform().LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST(BoardCameraMaskControllerTest, EachFrameTheMaskCameraTakesTheBoardCamerasViewAndDrawsOnlyTheMaskLayer)
{
    // The scene manager's state is shared between tests, so it is reset before the cameras are
    // made and again at the end.
    Engine::SceneManager::Reset();
    Engine::App app;
    Engine::SceneDriver driver(app);
    auto* board = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
    board->SetOrthographicSize(6.5f);
    // Viewport and depth get values that the mask camera must not take over: it is expected to
    // keep the full rectangle and a depth of -25.
    board->SetViewportRect({0.1f, 0.2f, 0.8f, 0.6f});
    board->SetDepth(1.0f);
    board->GetTransform().SetPosition({4.5f, -5.0f, -10.0f});
    Engine::GameObject* object = Engine::GameObject::Create("MaskCamera");
    auto* mask = object->AddComponent<Engine::SceneCamera>();
    auto* controller = object->AddComponent<Game::BoardCameraMaskController>();
    controller->SetBoardCamera(board);
    controller->SetMaskTexture("MaskRT");
    // The controller has its camera and texture by now; a single frame is enough to apply all the
    // settings.
    app.StepFrame(0.05f);
    EXPECT_FLOAT_EQ(mask->OrthographicSize(), 6.5f);
    EXPECT_EQ(mask->GetTransform().Position(), (Engine::Vector3{4.5f, -5.0f, -10.0f}));
    EXPECT_EQ(mask->ClearFlags(), Engine::SceneCamera::EClearFlags::SolidColor);
    EXPECT_EQ(mask->BackgroundColor(), (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(mask->Depth(), -25.0f);
    // 8192 is 1 << 13, a single bit, so exactly one layer is drawn.
    EXPECT_EQ(mask->CullingMask(), 8192u);
    EXPECT_EQ(mask->TargetTexture(), "MaskRT");
    EXPECT_EQ(mask->ViewportRect(), (Engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
    // It follows the board camera's moves.
    board->GetTransform().SetPosition({2.0f, -3.0f, -10.0f});
    // A second frame shows that the position is copied again and not just once at the start.
    app.StepFrame(0.05f);
    EXPECT_EQ(mask->GetTransform().Position(), (Engine::Vector3{2.0f, -3.0f, -10.0f}));
    // Switched off, it draws into no texture.
    object->SetActive(false);
    EXPECT_EQ(mask->TargetTexture(), "");
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace BoardMechViewTests
