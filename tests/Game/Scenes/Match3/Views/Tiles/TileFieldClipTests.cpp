#include "Game/Scenes/Match3/Views/Tiles/TileFieldClip.h"

#include "../RoundViewsFixture.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEmptyTurnAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Render/NullRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Scene/SceneCamera.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace TileFieldClipTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

constexpr float CELL = Game::BoardView::CELL_SIZE;
constexpr float OPEN = Game::TileFieldClip::OPEN;
const Engine::Vector2 SCREEN{1280.0f, 720.0f};

// The side of a tile's square that leaves the field.
enum class Side { Top, Bottom, Left, Right };

// A board under a camera and the draws of one tile view on it.
class FieldClipFixture : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        const Match3Core::GridRect area = view->Board().BoardArea();
        camera = TestSupport::MakeBoardCamera(area.colCount * CELL * 0.5f, -area.rowCount * CELL * 0.5f);
    }
    // The row and column of the entering tile's square, where the view
    // places it.
    float EnteringRow() const { return -entering->Display()->LocalPosition().y / CELL - 0.5f; }
    float EnteringCol() const { return entering->Display()->LocalPosition().x / CELL - 0.5f; }
    // The entering tile's square is cut on the side where it leaves the
    // field, at that edge (y for the top or bottom, x for the left or
    // right), and open on the three others: on the clip, through the
    // display's transform and in every draw of it on the screen.
    void ExpectCutOnlyAt(Side side, float edge)
    {
        const Game::TileFieldClip& clip = *entering->FieldClip();
        ASSERT_TRUE(clip.Enabled());
        const Engine::Rect window = clip.FieldWindow();
        const float bounds[] = {window.YMax(), window.y, window.x, window.XMax()};
        const float open[] = {OPEN, -OPEN, -OPEN, OPEN};
        for (int s = 0; s < 4; ++s)
            if (s == static_cast<int>(side))
                EXPECT_NEAR(bounds[s], edge, 1e-4f) << "side " << s;
            else
                EXPECT_FLOAT_EQ(bounds[s], open[s]) << "side " << s;
        // The renderer's rectangle, through the display's own transform.
        const Engine::Rect world = clip.WorldRect();
        const float worldBounds[] = {world.YMax(), world.y, world.x, world.XMax()};
        EXPECT_NEAR(worldBounds[static_cast<int>(side)], edge, 1e-3f);

        const auto draws = EnteringDraws();
        ASSERT_FALSE(draws.empty());
        const bool across = side == Side::Top || side == Side::Bottom;
        const Engine::Vector3 edgePoint
            = across ? Engine::Vector3{0.0f, edge, 0.0f} : Engine::Vector3{edge, 0.0f, 0.0f};
        const Engine::Vector3 edgePixel = camera->WorldToScreenPoint(edgePoint, SCREEN);
        for (const auto& draw : draws) {
            const auto& v = draw.viewport;
            const float cut[] = {static_cast<float>(v.y), static_cast<float>(v.y + v.height), static_cast<float>(v.x),
                                 static_cast<float>(v.x + v.width)};
            EXPECT_NEAR(cut[static_cast<int>(side)], across ? edgePixel.y : edgePixel.x, 1.0f);
            EXPECT_EQ(across ? v.x : v.y, 0) << "the other sides are not cut";
            EXPECT_EQ(across ? v.width : v.height, static_cast<int>(across ? SCREEN.x : SCREEN.y));
        }
    }
    // This frame's draws of the entering tile's renderers.
    std::vector<Engine::NullRenderBackend::DrawRecord> EnteringDraws()
    {
        Rename(entering->Display()->GetGameObject());
        Engine::NullRenderBackend backend(static_cast<int>(SCREEN.x), static_cast<int>(SCREEN.y));
        Engine::SceneRenderer renderer;
        renderer.Render(backend);
        std::vector<Engine::NullRenderBackend::DrawRecord> draws;
        for (const auto& draw : backend.Draws())
            if (draw.object == ENTERING)
                draws.push_back(draw);
        return draws;
    }
    static void Rename(Engine::GameObject& object)
    {
        object.SetName(ENTERING);
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Rename(*object.GetChildAt(i));
    }

    static constexpr const char* ENTERING = "EnteringTile";
    Engine::SceneCamera* camera = nullptr;
    Game::TileView* entering = nullptr;
};

// A generator's cell and the way its tiles come in: from above (a down
// generator) or from below (an up one).
struct EntryCase {
    const char* level;
    GridCell generator;
    bool fromAbove;
};
void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << c.level << " " << c.generator.ToString();
}

class TileFieldClipTest : public FieldClipFixture, public ::testing::WithParamInterface<EntryCase> {
protected:
    std::string LevelFile() const override { return GetParam().level; }
    void SetUp() override
    {
        FieldClipFixture::SetUp();
        PaintWithoutMoves();
        added = tiles->TileViewAddedEvent.Subscribe([this](Match3::Tile& tile, Game::TileView& tileView) {
            if (tile.NearestGridCell().col != GetParam().generator.col || entering)
                return;
            entering = &tileView;
            const Game::TileFieldClip* clip = tileView.FieldClip();
            enabledAtBirth = clip->Enabled();
            windowAtBirth = clip->FieldWindow();
            drawsAtBirth = EnteringDraws().size();
        });
    }
    void TearDown() override
    {
        added.Reset();
        FieldClipFixture::TearDown();
    }
    void Hit(GridCell cell)
    {
        scene->LevelRound().debugActionsAllowed = true;
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(cell)));
    }
    // The rows of the entering tile's square still outside the field.
    float RowsOutside() const
    {
        const int generatorRow = GetParam().generator.row;
        return GetParam().fromAbove ? generatorRow - EnteringRow() : EnteringRow() - generatorRow;
    }

    Engine::EventSubscription added;
    bool enabledAtBirth = false;
    Engine::Rect windowAtBirth{1.0f, 1.0f, 1.0f, 1.0f};
    std::size_t drawsAtBirth = 0;
};

// The generator's tile is hit: the new tile is born wholly outside the field
// and not drawn; coming in, only the part past the field's edge on the
// generator's side is cut, the other sides are open, and every draw of it is
// clipped there on the screen; once it lands nothing is clipped.
TEST_P(TileFieldClipTest, ATileComingInFromAGeneratorShowsOnlyItsPartInsideTheField)
{
    const EntryCase& c = GetParam();
    Hit(c.generator);
    for (int frame = 0; frame < 120 && !entering; ++frame)
        Step(1.0f / 60.0f);
    ASSERT_NE(entering, nullptr) << "no tile came in";
    EXPECT_TRUE(enabledAtBirth);
    EXPECT_TRUE(windowAtBirth.width <= 0.0f || windowAtBirth.height <= 0.0f) << "born outside, drawn nowhere";
    EXPECT_EQ(drawsAtBirth, 0u);

    for (int frame = 0; frame < 120 && !(RowsOutside() > 0.1f && RowsOutside() < 0.9f); ++frame)
        Step(1.0f / 60.0f);
    ASSERT_GT(RowsOutside(), 0.1f);
    ASSERT_LT(RowsOutside(), 0.9f);
    // The field's edge: the top of the generator's cell, or its bottom.
    ASSERT_NO_FATAL_FAILURE(ExpectCutOnlyAt(c.fromAbove ? Side::Top : Side::Bottom,
                                            -(c.generator.row + (c.fromAbove ? 0.0f : 1.0f)) * CELL));

    for (int frame = 0; frame < 600 && !scene->LevelRound().AreAllMechIsStable(); ++frame)
        Step(1.0f / 60.0f);
    ASSERT_TRUE(scene->LevelRound().AreAllMechIsStable());
    // The water's tiles float in within a second of the load.
    Step(1.0f);
    for (Match3::Tile* tile : Board().Tiles()) {
        const Game::TileView* tileView = tiles->GetTileViewByModel(*tile);
        ASSERT_NE(tileView, nullptr);
        EXPECT_FALSE(tileView->FieldClip()->Enabled()) << tile->ToString();
    }
}

// A tile taken off mid-way in (a flight to another layer) is drawn whole.
TEST_P(TileFieldClipTest, ATileTakenToAnotherLayerIsNotClipped)
{
    Hit(GetParam().generator);
    for (int frame = 0; frame < 120 && !(entering && RowsOutside() > 0.1f && RowsOutside() < 0.9f); ++frame)
        Step(1.0f / 60.0f);
    ASSERT_NE(entering, nullptr);
    const Game::TileFieldClip& clip = *entering->FieldClip();
    ASSERT_TRUE(clip.Enabled());
    Game::BoardView::TransferToExplosionLayer(*entering->Display(), references.boardLayers.explosion.fig1);
    const Engine::Rect world = clip.WorldRect();
    EXPECT_LE(world.y, -OPEN / 2.0f);
    EXPECT_GE(world.YMax(), OPEN / 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Generators, TileFieldClipTest,
                         ::testing::Values(EntryCase{"funnel-9x9.json", {0, 4}, true},
                                           // Inside the board, under a hole.
                                           EntryCase{"holes-9x9.json", {1, 0}, true},
                                           // Up generators on the bottom row, under the water.
                                           EntryCase{"water-8x8.json", {7, 3}, false}));

// kites-8x8: the kite generators are all in the bottom row.
class KiteBirthClipTest : public FieldClipFixture {
protected:
    std::string LevelFile() const override { return "kites-8x8.json"; }
    // The view of a kite whose rise from below its cell is running.
    Game::KiteTileView* RisingKite()
    {
        for (Match3::Tile* tile : Board().Tiles())
            if (auto* kite = dynamic_cast<Game::KiteTileView*>(tiles->GetTileViewByModel(*tile));
                kite && kite->BornTween())
                return kite;
        return nullptr;
    }
};

// Empty turns until a generator makes a kite: it rises from behind the
// field's bottom edge, drawn only where it is inside, and is whole once in
// its cell.
TEST_F(KiteBirthClipTest, AKiteBornOnTheBottomRowRisesFromBehindTheFieldsEdge)
{
    Game::QuillmereLevelRound& round = scene->LevelRound();
    round.debugActionsAllowed = true;
    Game::KiteTileView* kite = nullptr;
    for (int turn = 0; turn < 20 && !kite; ++turn) {
        ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<Match3::DbgEmptyTurnAction>()));
        for (int frame = 0; frame < 600 && !kite && (frame < 2 || !round.AreAllMechIsStable()); ++frame) {
            Step(1.0f / 60.0f);
            kite = RisingKite();
        }
    }
    ASSERT_NE(kite, nullptr) << "no kite was born";
    entering = kite;
    const int row = kite->Tile()->NearestGridCell().row;
    ASSERT_EQ(row, view->Board().BoardArea().BottomRow() - 1);
    const Game::TileFieldClip& clip = *kite->FieldClip();
    EXPECT_TRUE(clip.Enabled());
    EXPECT_TRUE(clip.FieldWindow().width <= 0.0f || clip.FieldWindow().height <= 0.0f) << "below, drawn nowhere";
    EXPECT_TRUE(EnteringDraws().empty());

    for (int frame = 0; frame < 60 && !(EnteringRow() - row > 0.1f && EnteringRow() - row < 0.9f); ++frame)
        Step(1.0f / 60.0f);
    ASSERT_GT(EnteringRow() - row, 0.1f);
    ASSERT_LT(EnteringRow() - row, 0.9f);
    ASSERT_NO_FATAL_FAILURE(ExpectCutOnlyAt(Side::Bottom, -(row + 1.0f) * CELL));

    for (int frame = 0; frame < 60 && kite->BornTween(); ++frame)
        Step(1.0f / 60.0f);
    EXPECT_EQ(kite->BornTween(), nullptr);
    EXPECT_NEAR(EnteringRow(), static_cast<float>(row), 1e-4f);
    EXPECT_FALSE(clip.Enabled());
}

// keys-portals-9x9: a belt along row 2 leaves (2,8) through the right rim
// and comes back into (2,0) through the left one.
class ConveyorClipTest : public FieldClipFixture {
protected:
    std::string LevelFile() const override { return "keys-portals-9x9.json"; }
};

// After a turn the tile at the belt's end goes out behind the right edge and
// comes in from behind the left, and is whole once back in a cell.
TEST_F(ConveyorClipTest, ATileCarriedRoundTheBeltsEndsShowsOnlyItsPartInsideTheField)
{
    entering = tiles->GetTileViewByModel(TileAt(2, 8));
    ASSERT_NE(entering, nullptr);
    Game::QuillmereLevelRound& round = scene->LevelRound();
    round.debugActionsAllowed = true;
    ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<Match3::DbgEmptyTurnAction>()));
    for (int frame = 0; frame < 300 && !(EnteringCol() > 8.1f && EnteringCol() < 8.6f); ++frame)
        Step(1.0f / 60.0f);
    ASSERT_GT(EnteringCol(), 8.1f);
    ASSERT_LT(EnteringCol(), 8.6f);
    ASSERT_NO_FATAL_FAILURE(ExpectCutOnlyAt(Side::Right, 9.0f * CELL));

    // Back in sight as it fades in again.
    for (int frame = 0; frame < 60 && !(EnteringCol() > -0.4f && EnteringCol() < -0.1f && !EnteringDraws().empty());
         ++frame)
        Step(1.0f / 60.0f);
    ASSERT_GT(EnteringCol(), -0.4f);
    ASSERT_LT(EnteringCol(), -0.1f);
    ASSERT_NO_FATAL_FAILURE(ExpectCutOnlyAt(Side::Left, 0.0f));

    for (int frame = 0; frame < 60 && EnteringCol() < -1e-4f; ++frame)
        Step(1.0f / 60.0f);
    EXPECT_NEAR(EnteringRow(), 2.0f, 1e-4f);
    EXPECT_NEAR(EnteringCol(), 0.0f, 1e-4f);
    EXPECT_FALSE(entering->FieldClip()->Enabled());
}

} // namespace

} // namespace TileFieldClipTests
