/*
 * Checks the hydrant views against a round with three hydrants: which outlets are open, how
 * charges move the fill bar and the body, when and where water rays appear, and how a wave pushes
 * tiles. The fixture finds the view and the mech once, and helpers lead from a cell to a hydrant,
 * its outlets, the active rays or a tile view. Charging tests hit the cell through the fixture and
 * step time, while the wave and tap tests call the view directly.
 */
#include "Engines/Match3/Models/Mechs/Hydrant/Hydrant.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardObjects/BoardObjectViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HydrantViewTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Match3Core::GridDir;

// hydrants-9x9: four outlets at (4,4), right and down at (1,1), left and up
// at (7,7).
class HydrantViewsTest : public TestSupport::BoardObjectViewsFixture {
protected:
    HydrantViewsTest() { levelFile = "hydrants-9x9.json"; }
    void SetUp() override
    {
        BoardObjectViewsFixture::SetUp();
        hydrants = view->GetMechView<Game::HydrantMechView>();
        ASSERT_NE(hydrants, nullptr);
        mech = scene->LevelRound().FindMech<Match3::HydrantMech>();
        ASSERT_NE(mech, nullptr);
    }
    // The cell must hold a hydrant with a view, as both lookups are dereferenced.
    Game::HydrantView& ViewAt(int row, int col) { return *hydrants->ViewOf(*mech->GetHydrantAtCell(Cell(row, col))); }
    Game::HydrantMechGfx& Art() { return *gfx->mechs().hydrant; }
    // The body's first child holds the outlets as its children 0 to 3, in the order right, down,
    // left, up; the fill bar hangs on it as well.
    static Engine::Transform& Outlets(const M3GfxAnimation& body) { return *body.Display()->GetChild(0); }
    // The rays now shown on the hydrants' layer.
    std::vector<Engine::Transform*> Rays()
    {
        // Collected in child order, which the firing test relies on to tell the right ray from the
        // down ray. Inactive objects are skipped, so a ray that is not showing does not count.
        std::vector<Engine::Transform*> rays;
        Engine::Transform* layer = references.boardLayers.fig2;
        for (int i = 0; i < layer->ChildCount(); ++i) {
            Engine::GameObject& object = layer->GetChild(i)->GetGameObject();
            if (object.ActiveSelf() && object.Name().find("WaterRay") != std::string::npos)
                rays.push_back(layer->GetChild(i));
        }
        return rays;
    }
    Game::TileView* TileViewAt(int row, int col) { return tiles->GetTileViewByModel(TileAt(row, col)); }

    Game::HydrantMechView* hydrants = nullptr;
    Match3::HydrantMech* mech = nullptr;
};

TEST_F(HydrantViewsTest, EachHydrantShowsOnlyItsOutletsOverAnEmptyBar)
{
    EXPECT_EQ(hydrants->HydrantViewCount(), 3u);
    // Eight outlets on the board: a ray and a splash for each.
    EXPECT_EQ(Art().WaterRayPool().PooledInstanceCount(), 8);
    // Four, two and two outlets make the eight; nothing has fired, so both pools are still full.
    EXPECT_EQ(Art().WaterRayFxPool().PooledInstanceCount(), 8);
    struct Case {
        int row, col;
        bool right, down, left, up;
    };
    for (const Case& c : {Case{4, 4, true, true, true, true}, Case{1, 1, true, true, false, false},
                          Case{7, 7, false, false, true, true}}) {
        Game::HydrantView& hydrant = ViewAt(c.row, c.col);
        M3GfxAnimation* body = hydrant.Body();
        EXPECT_EQ(body->Display()->Parent(), references.boardLayers.fig2);
        ExpectAt(body->Display()->LocalPosition(), Centre({c.row, c.col}));
        EXPECT_EQ(Playing(body), "stay");
        Engine::Transform& outlets = Outlets(*body);
        // Same order as the outlet children, so one index serves both.
        const bool open[] = {c.right, c.down, c.left, c.up};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(outlets.GetChild(i)->GetGameObject().ActiveSelf(), open[i]) << c.row << " " << i;
        EXPECT_EQ(hydrant.FillBar()->Display()->Parent(), &outlets);
        // "up1" stands for the empty bar here and is also the state after the first charge.
        EXPECT_EQ(Playing(hydrant.FillBar()), "up1");
    }
}

TEST_F(HydrantViewsTest, ChargesFillTheBarAndTheThirdFiresARayOutOfEachOutlet)
{
    Game::HydrantView& hydrant = ViewAt(1, 1);
    const char* bars[] = {"up1", "up2", "up3"};
    const char* bodies[] = {"tap", "tap", "activ"};
    // No time passes between the hits, so the delays below count from the third one.
    for (int charge = 0; charge < 3; ++charge) {
        HitAt(1, 1);
        EXPECT_EQ(Playing(hydrant.FillBar()), bars[charge]) << charge;
        EXPECT_EQ(Playing(hydrant.Body()), bodies[charge]) << charge;
    }
    EXPECT_TRUE(Rays().empty());
    // No ray at 0.85 s and two at 0.95 s, so firing falls between those times; the bar holds "up3"
    // until then.
    Frames(0.85f);
    EXPECT_TRUE(Rays().empty());
    EXPECT_EQ(Playing(hydrant.FillBar()), "up3");
    Frames(0.1f);
    // Right: 0.62 right of the centre; down: 0.32 below it, turned and mirrored.
    const std::vector<Engine::Transform*> rays = Rays();
    ASSERT_EQ(rays.size(), 2u);
    const Engine::Vector3 centre = Centre({1, 1});
    ExpectAt(rays[0]->LocalPosition(), centre + Engine::Vector3{0.62f, 0.02f, 0.0f});
    EXPECT_EQ(Degrees(*rays[0]), 0.0f);
    EXPECT_FLOAT_EQ(rays[0]->LocalScale().x, 1.0f);
    ExpectAt(rays[1]->LocalPosition(), centre + Engine::Vector3{0.0f, -0.32f, 0.0f});
    EXPECT_EQ(Degrees(*rays[1]), 90.0f);
    EXPECT_FLOAT_EQ(rays[1]->LocalScale().x, -1.0f);
    // One ray and one splash for each of the two outlets: 8 - 2 = 6.
    EXPECT_EQ(Art().WaterRayPool().PooledInstanceCount(), 6);
    EXPECT_EQ(Art().WaterRayFxPool().PooledInstanceCount(), 6);
    // The splash sits at the ray's mouth.
    for (Engine::Transform* ray : rays)
        EXPECT_EQ(ray->ChildCount(), 2);
    // At 1.05 s after the last charge the bar is on its way down, while the rays are still
    // playing.
    Frames(0.1f);
    EXPECT_EQ(Playing(hydrant.FillBar()), "down0");
    // Rays and splashes go back once played.
    Frames(1.8f);
    EXPECT_TRUE(Rays().empty());
    EXPECT_EQ(Art().WaterRayPool().PooledInstanceCount(), 8);
    EXPECT_EQ(Art().WaterRayFxPool().PooledInstanceCount(), 8);
}

// A wave's reach pushes the tiles across it along the wave and away from its
// path: (wave − toward the hit cell) × strength, y up.
TEST_F(HydrantViewsTest, AWaveCellPushesTheTilesAcrossTheWave)
{
    // Read from the current settings, so the expected speeds follow the strength in use.
    const float s = Game::PulsatorSettings::Current().lineStrength;
    struct Case {
        GridDir dir;
        int row, col;
        // Expected velocity in units of the strength. For a right wave (1, 0) and the tile above,
        // the way toward the hit cell is (0, -1), and (1, 0) - (0, -1) gives (1, 1).
        float vx, vy;
    };
    // Hit cell (5, 2); right wave: above (1, 1), below (1, -1), in the cell
    // (1, 1); down wave: left (-1, -1), right (1, -1), in the cell none.
    const Case cases[] = {{GridDir::RIGHT, 4, 2, 1, 1}, {GridDir::RIGHT, 6, 2, 1, -1}, {GridDir::RIGHT, 5, 2, 1, 1},
                          {GridDir::DOWN, 5, 1, -1, -1}, {GridDir::DOWN, 5, 3, 1, -1}, {GridDir::DOWN, 5, 2, 0, 0},
                          {GridDir::LEFT, 5, 2, -1, 1}, {GridDir::UP, 5, 2, 0, 2}};
    // The tile in the hit cell itself counts as if the way toward it were (0, -1): a down wave (0,
    // -1) then cancels to (0, 0), and an up wave (0, 1) doubles to (0, 2).
    for (const Case& c : cases) {
        // Clears the 3 x 3 block around the hit cell, so speed left by one case does not leak into
        // the next.
        for (int row = 4; row <= 6; ++row)
            for (int col = 1; col <= 3; ++col)
                TileViewAt(row, col)->Pulsator()->Reset();
        // Calls the view's handler with no hydrant fired. The cast is needed because Cell gives a
        // const cell and the handler takes a mutable one.
        hydrants->OnHydrantWaveProcessHitCell(const_cast<Match3::BoardCell&>(Cell(5, 2)), c.dir);
        const Game::TileViewPulsator& pulsator = *TileViewAt(c.row, c.col)->Pulsator();
        EXPECT_NEAR(pulsator.XAxis().Velocity(), c.vx * s, 1e-4f) << c.dir.Id() << " " << c.row << c.col;
        EXPECT_NEAR(pulsator.YAxis().Velocity(), c.vy * s, 1e-4f) << c.dir.Id() << " " << c.row << c.col;
    }
}

TEST_F(HydrantViewsTest, OnlyAHydrantCellAnswersATap)
{
    EXPECT_EQ(hydrants->TapEffectOrder(), 20);
    EXPECT_TRUE(hydrants->TryShowTapEffectAtCell(Cell(7, 7), {7.5f, 7.5f}));
    EXPECT_EQ(Playing(ViewAt(7, 7).Body()), "tap");
    // A cell without a hydrant is refused with false.
    EXPECT_FALSE(hydrants->TryShowTapEffectAtCell(Cell(0, 0), {0.5f, 0.5f}));
    // A tap changes nothing of the model.
    EXPECT_EQ(mech->GetHydrantAtCell(Cell(7, 7))->ChargeCount, 0);
}

} // namespace

} // namespace HydrantViewTests
