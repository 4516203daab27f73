#include "Game/Scenes/Match3/Views/Tiles/TileFieldClip.h"

#include "../RoundViewsFixture.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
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

class TileFieldClipTest : public TestSupport::RoundViewsFixture, public ::testing::WithParamInterface<EntryCase> {
protected:
    std::string LevelFile() const override { return GetParam().level; }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        PaintWithoutMoves();
        const Match3Core::GridRect area = view->Board().BoardArea();
        camera = TestSupport::MakeBoardCamera(area.colCount * CELL * 0.5f, -area.rowCount * CELL * 0.5f);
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
        RoundViewsFixture::TearDown();
    }
    void Hit(GridCell cell)
    {
        scene->LevelRound().debugActionsAllowed = true;
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(cell)));
    }
    // The rows of the entering tile's square still outside the field, where
    // the view places it.
    float RowsOutside() const
    {
        const float row = -entering->Display()->LocalPosition().y / CELL - 0.5f;
        const int generatorRow = GetParam().generator.row;
        return GetParam().fromAbove ? generatorRow - row : row - generatorRow;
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
    Engine::EventSubscription added;
    Game::TileView* entering = nullptr;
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
    const Game::TileFieldClip& clip = *entering->FieldClip();
    ASSERT_TRUE(clip.Enabled());
    const Engine::Rect window = clip.FieldWindow();
    // The field's edge: the top of the generator's cell, or its bottom.
    const float edge = -(c.generator.row + (c.fromAbove ? 0.0f : 1.0f)) * CELL;
    EXPECT_NEAR(c.fromAbove ? window.YMax() : window.y, edge, 1e-4f);
    EXPECT_FLOAT_EQ(c.fromAbove ? window.y : window.YMax(), c.fromAbove ? -OPEN : OPEN);
    EXPECT_FLOAT_EQ(window.x, -OPEN);
    EXPECT_FLOAT_EQ(window.XMax(), OPEN);
    // The renderer's rectangle, through the display's own transform.
    const Engine::Rect world = clip.WorldRect();
    EXPECT_NEAR(c.fromAbove ? world.YMax() : world.y, edge, 1e-3f);

    const auto draws = EnteringDraws();
    ASSERT_FALSE(draws.empty());
    const float edgePixel = camera->WorldToScreenPoint({0.0f, edge, 0.0f}, SCREEN).y;
    for (const auto& draw : draws) {
        const float clipped = c.fromAbove ? draw.viewport.y : draw.viewport.y + draw.viewport.height;
        EXPECT_NEAR(clipped, edgePixel, 1.0f);
        EXPECT_EQ(draw.viewport.x, 0) << "the sides are not cut";
        EXPECT_EQ(draw.viewport.width, static_cast<int>(SCREEN.x));
    }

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

} // namespace

} // namespace TileFieldClipTests
