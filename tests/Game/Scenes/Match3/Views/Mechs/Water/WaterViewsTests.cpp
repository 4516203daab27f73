/*
 * Loads a round with water through the shared views fixture, steps its clock by hand and checks
 * what the water draws, plays and moves. The base SetUp also loads the views, which starts the
 * rise and the tiles' entrance, so fixture tests begin at time zero of both. Times named in them
 * are sums of the Step calls since then. Sounds are read from the clips the fixture records. The
 * last test drives a line controller alone, with its own scheduler.
 */
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechView.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTile.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterLineController.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterTileView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/Material.h"
#include "Render/NullRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace WaterViewsTests {

namespace {

using namespace Norvellan;
// Side of a cell in world units. Row r begins at y = -r * CELL and column c at x = c * CELL, so
// the bottom edge of eight rows lies at -8.96.
constexpr float CELL = 1.12f;

// water-8x8: the water over rows 6 and 7 of eight, one page, a board camera
// at x 3.0 so that the water's left edge follows it.
class WaterViewsTest : public TestSupport::RoundViewsFixture {
protected:
    // Has to be set by now, because the base SetUp reads the name when it imports the level.
    WaterViewsTest() { levelFile = "water-8x8.json"; }
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        // These offsets are static and would carry over from one test to the next, so they are set
        // before the scene is made.
        Game::Match3SceneSizeHelper::boardCameraDx = 0.0f;
        Game::Match3SceneSizeHelper::boardCameraDy = 0.0f;
        camera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::SceneCamera>();
        camera->GetTransform().SetPosition({3.0f, -4.0f, -10.0f});
        refs.boardCamera = camera;
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        water = view->GetMechView<Game::WaterMechView>();
        ASSERT_NE(water, nullptr);
        mech = scene->LevelRound().FindMech<Match3::WaterMech>();
        cameraX = camera->GetTransform().Position().x;
    }
    int Clips(const std::string& name) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&name](const TestSupport::PlayedClip& clip) { return clip.name == name; }));
    }
    Engine::Vector3 LinePos() const { return water->WaterLine()->GetTransform().Position(); }
    float FillScaleY() const { return water->WaterFill()->GetTransform().LocalScale().y; }
    Game::WaterMechGfx& Gfx() { return *gfx->mechs().water; }

    Engine::SceneCamera* camera = nullptr;
    Game::WaterMechView* water = nullptr;
    Match3::WaterMech* mech = nullptr;
    float cameraX = 0.0f;
};

TEST_F(WaterViewsTest, TheWaterRisesFromTheBottomEdgeToItsRowInOneSecond)
{
    // Rows count downwards: the line starts at the bottom edge, 8, and rises to 6, a way of two
    // cells or 2.24 units.
    const int bottom = mech->MaxEnabledRowOnBoard();
    const int row = mech->CurrentWaterRow();
    ASSERT_EQ(bottom, 8);
    ASSERT_EQ(row, 6);
    const float left = cameraX - 6.664f;
    EXPECT_NEAR(water->LeftOffset(), left, 1e-4f);
    // The line leaves the bottom edge with the up effect, the body empty.
    EXPECT_NEAR(LinePos().x, left, 1e-4f);
    EXPECT_NEAR(LinePos().y, -bottom * CELL, 1e-4f);
    // 0.224 is a fifth of a cell, the same 0.2 by which the body's origin lies below the bottom
    // edge. The empty body therefore just reaches the line: -9.184 + 0.224 = -8.96.
    EXPECT_NEAR(FillScaleY(), 0.224f * 100.0f / 1280.0f, 1e-5f);
    EXPECT_FLOAT_EQ(water->WaterFill()->GetTransform().LocalScale().x, 1344.0f);
    const Engine::Vector3 fill = water->WaterFill()->GetTransform().Position();
    EXPECT_NEAR(fill.y, -(bottom + 0.2f) * CELL, 1e-4f);
    EXPECT_FLOAT_EQ(fill.z, 1.0f);
    Game::WaterLineController* line = water->LineController();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsPlaying());
    ASSERT_NE(line->UpEffect(), nullptr);
    EXPECT_TRUE(line->UpEffect()->ActiveSelf());
    EXPECT_EQ(Clips("water_up"), 1);
    EXPECT_EQ(Clips("water_down"), 0);
    // Eleven bubbles along the bottom edge, a cell apart.
    ASSERT_EQ(water->WaterBubbles().size(), 11u);
    for (std::size_t c = 0; c < 11; ++c) {
        // Bubbles start one cell in from the water's left edge: with that edge at -3.664, bubble 0
        // is at -2.544 and bubble 10 at 8.656.
        const Engine::Vector3 at = water->WaterBubbles()[c]->Display()->Position();
        EXPECT_NEAR(at.x, (c + 1) * CELL + left, 1e-4f) << c;
        EXPECT_NEAR(at.y, -bottom * CELL, 1e-4f) << c;
        EXPECT_EQ(water->WaterBubbles()[c]->Display()->GetGameObject().Name(), "Water_Bubble");
    }
    Step(0.5f);
    // Halfway through the second the line is one cell up, at -7.84. It averages 0.112 a frame, so
    // the tolerance is about half a frame's travel.
    EXPECT_NEAR(LinePos().y, -(bottom - 1) * CELL, 0.06f);
    Step(0.55f);
    EXPECT_NEAR(LinePos().y, -row * CELL, 1e-4f);
    EXPECT_NEAR(FillScaleY(), water->FillScaleForRow(row), 1e-5f);
    // Two wet rows plus the fifth of a cell: (2.24 + 0.224) * 100 / 1280 = 0.1925. This checks
    // FillScaleForRow itself, which the line above only compares with the view.
    EXPECT_NEAR(water->FillScaleForRow(row), (2 * CELL + 0.224f) * 100.0f / 1280.0f, 1e-5f);
    // Resting since just before the end; the up effect goes 0.3 s after.
    EXPECT_FALSE(line->IsPlaying());
    EXPECT_EQ(water->WaterLine()->GetComponent<Engine::SpriteRenderer>()->SharedMaterial(), line->PeaceMaterial());
    Step(0.35f);
    EXPECT_FALSE(line->UpEffect()->ActiveSelf());
}

// The body is as wide as a phone's screen; the wider view here shows past the
// board on both sides, and the water must stop at the field's edges.
TEST_F(WaterViewsTest, TheWaterIsDrawnOnlyOverTheFieldOnAScreenWiderThanIt)
{
    Step(1.5f);
    Engine::NullRenderBackend backend(1280, 720);
    Engine::SceneRenderer renderer;
    renderer.Render(backend);
    const Engine::Vector2 screen{1280.0f, 720.0f};
    const float fieldLeft = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}, screen).x;
    const float fieldRight = camera->WorldToScreenPoint({8 * CELL, 0.0f, 0.0f}, screen).x;
    const float fieldBottom = camera->WorldToScreenPoint({0.0f, -8 * CELL, 0.0f}, screen).y;
    int fills = 0;
    for (const auto& draw : backend.Draws()) {
        const bool fill = draw.object == "Water_Fill";
        const bool bubble = draw.object == "Water_Bubble";
        if (!fill && !bubble && draw.object != "Water_Line")
            continue;
        fills += fill;
        // The viewport is the area a draw may touch, while the corners below span the whole quad.
        // One pixel of slack covers rounding.
        EXPECT_GE(draw.viewport.x, fieldLeft - 1.0f) << draw.object;
        EXPECT_LE(draw.viewport.x + draw.viewport.width, fieldRight + 1.0f) << draw.object;
        EXPECT_LE(draw.viewport.y + draw.viewport.height, fieldBottom + 1.0f) << draw.object;
        if (fill) {
            // Drawn unclipped, the body would reach past both sides.
            EXPECT_LT(draw.corners[0].x, fieldLeft - 50.0f);
            EXPECT_GT(draw.corners[1].x, fieldRight + 50.0f);
        }
    }
    // Without this the test would pass with no body drawn, since the checks above run only on
    // matching draws.
    EXPECT_EQ(fills, 1);
}

TEST_F(WaterViewsTest, DryTilesLandFromTheLineUpAndWetOnesFloatUpWithinASecond)
{
    // Every tile is hidden at load; the wet rows float in first.
    EXPECT_GT(Game::TileView::FloatingAnimCount(), 0);
    auto hidden = [this](int row, int col) {
        // A hidden tile is recognised by its depth, parked beyond z = 1000, and not by an inactive
        // object.
        return tiles->GetTileViewByModel(TileAt(row, col))->Display()->Position().z > 1000.0f;
    };
    EXPECT_TRUE(hidden(7, 0));
    EXPECT_TRUE(hidden(0, 0));
    // The bottom row starts at once, row 6 after half a second (two wet rows).
    Step(0.3f);
    EXPECT_FALSE(hidden(7, 0));
    EXPECT_TRUE(hidden(6, 0));
    Step(0.3f);
    EXPECT_FALSE(hidden(6, 0));
    // Row 5 lands at 1.1 s, row 0 at 1.6 s.
    EXPECT_TRUE(hidden(5, 0));
    // 1.2 s in all, which is past row 5 at 1.1 s but before row 0, five rows up and 0.5 s later.
    Step(0.6f);
    EXPECT_FALSE(hidden(5, 0));
    EXPECT_TRUE(hidden(0, 0));
    Step(0.5f);
    EXPECT_FALSE(hidden(0, 0));
    Step(0.5f);
    EXPECT_EQ(Game::TileView::FloatingAnimCount(), 0);
    const Engine::Vector3 rest = tiles->GetTileViewByModel(TileAt(0, 0))->Display()->LocalPosition();
    EXPECT_NEAR(rest.y, -0.5f * CELL, 1e-3f);
}

TEST_F(WaterViewsTest, AStepThatLeavesTheLineWhereItIsSoundsDownAndRestsOnTheNextFrame)
{
    // The rise is over, but the up effect's delayed hide, due at about 1.3 s, has not run. That
    // the effect is off below is thus the work of the new play.
    Step(1.1f);
    ASSERT_FALSE(water->LineController()->IsPlaying());
    const Engine::Vector3 before = LinePos();
    // The mech's row is still 6. Staying on the same row is not a rise, so the line gets the down
    // sound and no up effect.
    water->WaterLevelChange();
    EXPECT_TRUE(water->LineController()->IsPlaying());
    EXPECT_FALSE(water->LineController()->UpEffect()->ActiveSelf());
    EXPECT_EQ(Clips("water_down"), 1);
    ASSERT_NE(water->Sequence(), nullptr);
    Step(0.05f);
    EXPECT_FALSE(water->LineController()->IsPlaying());
    Step(0.5f);
    EXPECT_NEAR(LinePos().y, before.y, 1e-5f);
    EXPECT_TRUE(water->Sequence()->IsComplete());
}

TEST_F(WaterViewsTest, CansAndSpongesShowTheirColourAndTheGoalTakesCansOnly)
{
    int cans = 0;
    int sponges = 0;
    for (Match3::WaterTile* tile : mech->Tiles()) {
        auto* tileView = dynamic_cast<Game::WaterTileView*>(tiles->GetTileViewByModel(*tile));
        ASSERT_NE(tileView, nullptr);
        ASSERT_NE(tileView->MainAnim(), nullptr);
        const bool sponge = tile->waterDir == Match3Core::GridDir::DOWN;
        (sponge ? sponges : cans)++;
        Engine::GameObject& element = tileView->MainAnim()->Display()->GetGameObject();
        EXPECT_EQ(element.Name(), sponge ? "Water_SpongeElement" : "Water_CanElement");
        const auto renderers = tileView->EnumerateCurrentContentSpriteRenderers();
        ASSERT_EQ(renderers.size(), 1u);
        EXPECT_EQ(renderers[0]->GetSprite(), Gfx().GetSprite(tile->waterDir, tile->ColorId()));
        // The name ties the picture to the art; the check above would also hold if the lookup
        // mixed up the colours.
        EXPECT_EQ(renderers[0]->GetSprite(),
                  assets.GetSprite(std::string(sponge ? "sponge-" : "can-")
                                   + std::string(Game::M3ColorSprites::NameOf(tile->ColorId()))));
        // Raising the water is the goal: only cans fly to it.
        const Match3::Goal* goal = water->FindGoalForTileFly(*tile);
        EXPECT_EQ(goal != nullptr, !sponge);
    }
    EXPECT_EQ(cans, 4);
    EXPECT_EQ(sponges, 1);
    EXPECT_EQ(water->GetSpriteForGoalPanel(*mech->MainGoal()), assets.GetSprite("water_up"));
}

TEST_F(WaterViewsTest, TileVariantPicturesAreCansThenSpongesOfTheWatersSubIds)
{
    auto* parent = Engine::GameObject::Create("generator");
    struct Case {
        int subId;
        const char* sprite;
    };
    // Cans end at sub id 6 and sponges start at 7 in the same colour order, so 9 is the third
    // colour, 9 - 6 = 3. The pair 6 and 7 checks the border.
    for (const Case& c : {Case{1, "can-red"}, Case{6, "can-purple"}, Case{7, "sponge-red"}, Case{9, "sponge-yellow"}}) {
        Engine::GameObject* image =
            Gfx().TryCreateTileVariantImage({Match3::MechId::WATER, c.subId}, &parent->GetTransform());
        ASSERT_NE(image, nullptr) << c.subId;
        EXPECT_EQ(image->GetComponent<Engine::SpriteRenderer>()->GetSprite(), assets.GetSprite(c.sprite)) << c.subId;
    }
    // Another mech's id gives null even with a sub id that water does know, such as 1.
    EXPECT_EQ(Gfx().TryCreateTileVariantImage({Match3::MechId::SIMPLE_TILE, 1}, &parent->GetTransform()), nullptr);
}

TEST_F(WaterViewsTest, ClearingTheRoundTakesTheWaterAwayAndKillTileWithoutAViewDoesNothing)
{
    Match3::WaterTile& tile = *mech->Tiles().front();
    auto* tileView = tiles->GetTileViewByModel(tile);
    // Only the view goes; the mech keeps the tile, so KillTile gets a live model that has no view.
    tiles->RemoveTileView(tile, true);
    ASSERT_EQ(tiles->GetTileViewByModel(tile), nullptr);
    water->KillTile(tile);
    (void)tileView;
    Step(0.2f);
    Game::M3GfxAnimation* bubble = water->WaterBubbles().front();
    view->Clear(false);
    EXPECT_TRUE(bubble->IsInPool());
    EXPECT_EQ(Engine::GameObject::Find("Water_Line"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Water_Fill"), nullptr);
    // TearDown clears only a view that exists, so resetting it here avoids a second Clear.
    view.reset();
}

// The line's look on its own object.
TEST(WaterLineControllerTest, TheUpEffectShowsOnlyWhileTheWaterRises)
{
    Engine::SceneManager::Reset();
    Game::M3TimeLineScheduler scheduler;
    scheduler.Activate();
    auto* object = Engine::GameObject::Create("line");
    auto* effect = Engine::GameObject::Create("up", &object->GetTransform());
    effect->SetActive(false);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto active = std::make_shared<Engine::Material>();
    auto peace = std::make_shared<Engine::Material>();
    auto* line = object->AddComponent<Game::WaterLineController>();
    line->Setup(effect, active, peace, renderer);
    // Sets the row the line stands on. Play compares its target with it: from 8 to 6 the row gets
    // smaller, which is a rise.
    line->Prepare(8);
    line->Play(6);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(renderer->SharedMaterial(), active);
    // Stop changes the material at once but leaves hiding the effect to the scheduler, 0.3 s
    // later.
    line->Stop();
    EXPECT_EQ(renderer->SharedMaterial(), peace);
    EXPECT_TRUE(effect->ActiveSelf());
    // Playing again before the hide keeps it.
    line->Play(5);
    // Update takes the absolute time, so 0.31 is just past the moment the hide from Stop would
    // have run.
    scheduler.Update(0.31);
    EXPECT_TRUE(effect->ActiveSelf());
    // Falling back hides it at once; the line destroyed drops a pending hide.
    line->Play(7);
    EXPECT_FALSE(effect->ActiveSelf());
    line->Play(6);
    line->Stop();
    // The Stop at 0.31 left a hide due at about 0.61. If it were still queued, the update to 1.0
    // would run it on a destroyed object.
    Engine::Object::Destroy(object);
    scheduler.Update(1.0);
    Engine::SceneManager::Reset();
}

} // namespace

} // namespace WaterViewsTests
