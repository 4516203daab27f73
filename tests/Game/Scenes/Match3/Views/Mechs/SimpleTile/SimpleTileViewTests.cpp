/*
 * Checks how a plain tile shows itself: the element of its colour, the burst it leaves when blown,
 * the pictures it lends to goals and the change from a jelly into a plain tile. SetUp adds an app
 * and scene driver to the round fixture, and Frames moves the scene, the round and the tweens by
 * the same step. For the jelly change a fake jelly block is planted in the scene state's exchange
 * slot; loading a plain tile empties the slot, and the fake records the calls the view makes. Such
 * views are released by the test.
 */
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/ParticleSystem.h"
#include "App/App.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/IJellyExchangeGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SimpleTileViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;
using Match3Core::GridPoint;

// Side of a board cell. Rows count downwards, so y is negative: row 4, column 6 has its centre at
// (7.28, -5.04).
constexpr float CELL = 1.12f;
// The 0.5 s length of final-hit matters: the hand-over test still expects the jelly at 0.4 s and
// its return to the pool by 0.6 s.
constexpr const char* JELLY_STATES = R"({"states": [
    {"name": "default", "length": 1, "loop": true},
    {"name": "final-hit", "length": 0.5, "loop": false}]})";

// The jelly's block as the plain tile's view sees it: what it was asked, and
// plain pooled objects for its bursts.
class FakeJellyGfx final : public Game::IJellyExchangeGfx {
public:
    struct Switch {
        Game::M3GfxAnimation* anim;
        int level;
        int colorId;
        double at;
    };
    void SwitchJellyContent(Game::M3GfxAnimation& anim, int level, int colorId) override
    {
        // The call is noted and the animation left as it is. now must have been set, since calling
        // an empty std::function throws.
        switches.push_back({&anim, level, colorId, now()});
    }
    Game::M3GfxAnimation* GetPartFx(int colorId, Engine::Transform* parent) override
    {
        // The other two bursts are asked for without a colour, so this is the one whose colour the
        // test can compare.
        partColors.push_back(colorId);
        return Burst("part", parent);
    }
    Game::M3GfxAnimation* GetWaveFx(Engine::Transform* parent) override { return Burst("wave", parent); }
    Game::M3GfxAnimation* GetSoufflePartFx(Engine::Transform* parent) override { return Burst("souffle", parent); }

    std::function<double()> now;
    // Borrowed from the test, which has to set it before the first burst is asked for.
    Game::ByActivationM3GfxAnimationPool* bursts = nullptr;
    std::vector<Switch> switches;
    std::vector<int> partColors;
    std::map<std::string, Game::M3GfxAnimation*> burstsByName;

private:
    Game::M3GfxAnimation* Burst(const std::string& name, Engine::Transform* parent)
    {
        Game::M3GfxAnimation* burst = bursts->GetInstance(parent);
        burstsByName[name] = burst;
        return burst;
    }
};

class SimpleTileViewTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        // The driver is built on the app, so the app comes first here and goes after the driver in
        // TearDown.
        app = std::make_unique<Engine::App>();
        driver = std::make_unique<Engine::SceneDriver>(*app);
        // A first frame puts the views' timeline on the round's clock.
        Frames(0.05f);
    }
    void TearDown() override
    {
        // The test's pools go before the scene's pool context, their objects first.
        if (view) {
            view->Clear(true);
            view.reset();
        }
        jellies.reset();
        bursts.reset();
        driver.reset();
        app.reset();
        RoundViewsFixture::TearDown();
    }
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        // Taken during the base set-up, before the board's views draw their elements, so the
        // counts are those of the untouched pools. Read later, they would be lower by the tiles on
        // show.
        for (int colorId = 1; colorId <= 6; ++colorId)
            elementsBefore[colorId] = Art().ElementPool(colorId).PooledInstanceCount();
    }

    // Frames of the game's clock: the scene's components, the round, its
    // timeline and view juggler, the tweens.
    void Frames(float seconds, float dt = 0.05f)
    {
        // The small tolerance keeps rounding in the sum from adding a frame, as six steps of 0.05
        // may end just under 0.3. A length that is no multiple of dt runs on to the next whole
        // step.
        for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
            // The app, the round and both tween passes get the same dt in this order, so the
            // tweens run after the round has moved in that frame.
            app->StepFrame(dt);
            scene->EngineUpdater().Step(dt);
            Engine::Tweens::Update(Engine::EUpdateType::Normal, dt, dt);
            Engine::Tweens::Update(Engine::EUpdateType::Late, dt, dt);
        }
    }

    Game::SimpleTileMechGfx& Art() { return *gfx->mechs().simpleTile; }
    Game::SimpleTileView& ViewAt(int row, int col)
    {
        // The cast to a reference throws std::bad_cast when the tile's view is of another kind;
        // the tile must also have a view.
        return dynamic_cast<Game::SimpleTileView&>(*tiles->GetTileViewByModel(TileAt(row, col)));
    }
    static std::string Colour(int colorId) { return std::string(Game::M3ColorSprites::NameOf(colorId)); }
    static const Engine::SpriteRenderer* Face(const Game::M3GfxAnimation& element)
    {
        return element.Display()->GetGameObject().GetChildAt(0)->GetComponent<Engine::SpriteRenderer>();
    }
    static std::string StateOf(const Game::M3GfxAnimation& anim)
    {
        return anim.Display()->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    // The blow effects shown now.
    std::vector<Engine::GameObject*> ActiveBursts() const
    {
        std::vector<Engine::GameObject*> found;
        const Engine::Transform& fx = *references.boardLayers.explosion.fx;
        for (int i = 0; i < fx.ChildCount(); ++i) {
            Engine::GameObject& object = fx.GetChild(i)->GetGameObject();
            if (object.Name() == "SimpleTile_BlowFx" && object.ActiveSelf())
                found.push_back(&object);
        }
        return found;
    }

    // A jelly's animation handed over for the plain tile at the position.
    FakeJellyGfx& PlantJelly(GridPoint at)
    {
        // The pools are made on the first call and kept, so that planting a second jelly in the
        // same test does not destroy the pool the first one came from.
        if (!jellies) {
            jellies = std::make_unique<Game::ByAnimatorM3GfxAnimationPool>(
                [](Engine::Transform* parent) {
                    auto* object = Engine::GameObject::Create("Jelly_Jelly", parent);
                    object->AddComponent<Engine::Animator>()->SetController(
                        Engine::AnimatorController::Parse(JELLY_STATES, "jelly"));
                    return object;
                },
                nullptr);
            bursts = std::make_unique<Game::ByActivationM3GfxAnimationPool>(
                [](Engine::Transform* parent) { return Engine::GameObject::Create("Jelly_Burst", parent); }, 1.0f,
                nullptr);
            jellyGfx.bursts = bursts.get();
            // The round's milliseconds turned into seconds, the unit in which the hand-over test
            // notes its start.
            jellyGfx.now = [this] { return scene->EngineUpdater().passedTime / 1000.0; };
        }
        // The slot points at the member jellyGfx, so the fake lives as long as the test and
        // records the calls for both jellies when two are planted.
        scene->SceneState().jellyExchange = {jellies->GetInstance(references.boardLayers.fig1), at, &jellyGfx};
        return jellyGfx;
    }
    Game::SimpleTileView& LoadPlainTile(int row, int col)
    {
        // A further view beside the one the board already has for this tile. The tests give it
        // back with Release when they are done.
        return dynamic_cast<Game::SimpleTileView&>(
            *tiles->CreateUnlinkedTileView(TileAt(row, col), references.boardLayers.fig1));
    }

    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::SceneDriver> driver;
    std::map<int, int> elementsBefore;
    std::unique_ptr<Game::ByAnimatorM3GfxAnimationPool> jellies;
    std::unique_ptr<Game::ByActivationM3GfxAnimationPool> bursts;
    FakeJellyGfx jellyGfx;
};

TEST_F(SimpleTileViewTest, EveryPlainTileShowsTheElementOfItsColourAppearingThenAtRest)
{
    for (int colorId = 1; colorId <= 6; ++colorId)
        EXPECT_EQ(elementsBefore[colorId], Game::SimpleTileMechGfx::ELEMENT_POOL_SIZE) << colorId;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            Game::SimpleTileView& tile = ViewAt(row, col);
            const Game::M3GfxAnimation* element = tile.MainAnim();
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->Display()->GetGameObject().Name(), "SimpleTile_Element");
            // The element alone under the content: no placeholder beside it.
            EXPECT_EQ(element->Display()->Parent(), tile.ContentDisplay());
            EXPECT_EQ(tile.ContentDisplay()->ChildCount(), 1);
            const int colorId = TileAt(row, col).ColorId();
            EXPECT_EQ(Face(*element)->GetSprite(), assets.GetSprite("simpleTile-" + Colour(colorId)));
            EXPECT_EQ(tile.EnumerateCurrentContentSpriteRenderers(),
                      std::vector<Engine::SpriteRenderer*>{const_cast<Engine::SpriteRenderer*>(Face(*element))});
            // Just the single 0.05 s frame from SetUp has passed, so the tile is still appearing;
            // 0.3 s more brings it to idle.
            EXPECT_EQ(StateOf(*element), "appear");
        }
    Frames(0.3f);
    const Game::M3GfxAnimation& element = *ViewAt(4, 4).MainAnim();
    EXPECT_EQ(StateOf(element), "idle");
    EXPECT_FALSE(element.Display()->GetGameObject().GetComponent<Engine::Animator>()->Enabled())
        << "idle is shown frozen at its start";
    for (int colorId = 1; colorId <= 6; ++colorId) {
        EXPECT_EQ(Art().TileSprites[colorId], assets.GetSprite("simpleTile-" + Colour(colorId)));
        EXPECT_EQ(Art().TileShadowSprites[colorId], assets.GetSprite("simpleTile-shadow-" + Colour(colorId)));
    }
}

class EnlargedTilesTest : public SimpleTileViewTest {
protected:
    // Set in the constructor, because SetUp, which GoogleTest calls after it, already builds the
    // views with their faces.
    EnlargedTilesTest() { control.m3EnlargedTilesEnabled = true; }
};

TEST_F(EnlargedTilesTest, TheFacesAreTheBigOnesAndTheShadowsTheSame)
{
    for (int colorId = 1; colorId <= 6; ++colorId) {
        EXPECT_EQ(Art().TileSprites[colorId], assets.GetSprite("simpleTile-big-" + Colour(colorId)));
        EXPECT_EQ(Art().TileShadowSprites[colorId], assets.GetSprite("simpleTile-shadow-" + Colour(colorId)));
    }
    const int colorId = TileAt(2, 3).ColorId();
    EXPECT_EQ(Face(*ViewAt(2, 3).MainAnim())->GetSprite(), assets.GetSprite("simpleTile-big-" + Colour(colorId)));
}

TEST_F(SimpleTileViewTest, ABlownTileLeavesABurstOfItsColourWithOneSeedAndItsElementGoesBack)
{
    Game::SimpleTileView& tile = ViewAt(4, 6);
    const int colorId = TileAt(4, 6).ColorId();
    Game::M3GfxAnimation* element = tile.MainAnim();
    // Called on the view alone, with no hit in the model, so that the blow is tested by itself.
    tile.ShowBlow();
    EXPECT_EQ(tile.MainAnim(), nullptr);
    EXPECT_TRUE(element->IsInPool());
    const auto shown = ActiveBursts();
    ASSERT_EQ(shown.size(), 1u);
    Engine::GameObject& burst = *shown.front();
    EXPECT_NEAR(burst.GetTransform().LocalPosition().x, 6.5f * CELL, 1e-4f);
    EXPECT_NEAR(burst.GetTransform().LocalPosition().y, -4.5f * CELL, 1e-4f);
    auto* pieces = burst.GetComponent<Engine::ParticleSystem>();
    auto* sparks = burst.GetChildAt(2)->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(pieces, nullptr);
    ASSERT_NE(sparks, nullptr);
    ASSERT_EQ(pieces->TextureSheetAnimation().SpriteCount(), 5);
    // The sheet's sprites are named by colour and frame: a red tile's first one is
    // simpleTile-ps-red-0.
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(pieces->TextureSheetAnimation().GetSprite(frame),
                  assets.GetSprite("simpleTile-ps-" + Colour(colorId) + "-" + std::to_string(frame)));
    const std::uint32_t seed = pieces->Settings().seed;
    EXPECT_EQ(sparks->Settings().seed, seed);
    // The two systems share one seed, which lies from 1 up to but not including the largest signed
    // 32-bit value.
    EXPECT_GE(seed, 1u);
    EXPECT_LT(seed, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()));
    Frames(0.05f);
    EXPECT_EQ(pieces->ParticleCount(), 1) << "the pieces play the sheet";
    EXPECT_GT(sparks->ParticleCount(), 0);

    // A second burst draws a seed of its own.
    ViewAt(2, 2).ShowBlow();
    const auto both = ActiveBursts();
    ASSERT_EQ(both.size(), 2u);
    // The order of the bursts in the layer is not relied on: whichever is not the first burst is
    // the second.
    const auto* second = (both[0] == &burst ? both[1] : both[0])->GetComponent<Engine::ParticleSystem>();
    EXPECT_NE(second->Settings().seed, seed);

    // A second on, both are back in their pool.
    Frames(1.05f);
    EXPECT_TRUE(ActiveBursts().empty());
    EXPECT_EQ(Art().BlowFxPool().PooledInstanceCount(), 2);
}

TEST_F(SimpleTileViewTest, AStrongHitBlowsTheTileAndCountsItsGemForThePlayer)
{
    TestSupport::FakePlayer player;
    const int colorId = TileAt(6, 3).ColorId();
    Game::SimpleTileView& tile = ViewAt(6, 3);
    Game::QuillmereLevelRound& round = scene->LevelRound();
    round.debugActionsAllowed = true;
    // The hit goes through the model here, unlike the direct ShowBlow above, so it also covers the
    // path from the round to the view and the statistics.
    ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(GridCell(6, 3))));
    Frames(0.05f);
    // The model killed it: the view blew it on the board.
    EXPECT_EQ(tile.MainAnim(), nullptr);
    const auto shown = ActiveBursts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown.front()->GetTransform().LocalPosition().x, 3.5f * CELL, 1e-4f);
    const Game::LevelStatistics& counted = player.levels.statistics;
    // Listed in the order of the colour ids, so id 3 is the yellow count at index 2. The hit
    // tile's colour must read 1 and the other five 0.
    const unsigned gems[] = {counted.red_gem_collected,   counted.orange_gem_collected, counted.yellow_gem_collected,
                             counted.green_gem_collected, counted.blue_gem_collected,   counted.purple_gem_collected};
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(gems[id - 1], id == colorId ? 1u : 0u) << id;
}

TEST_F(SimpleTileViewTest, OnlyTilesOfTheRoundsGoalColourFlyToThePanel)
{
    auto* tilesView = view->GetMechView<Game::SimpleTileMechView>();
    ASSERT_NE(tilesView, nullptr);
    EXPECT_EQ(view->GetGoalAffectMechView(Match3::MechId::SIMPLE_TILE), tilesView);
    // The reference level's one goal: red tiles.
    const auto* mech = scene->LevelRound().FindMech<Match3::SimpleTileMech>();
    const Match3::Goal* redGoal = mech->GetMainGoal(1);
    ASSERT_NE(redGoal, nullptr);
    // The colours are set by hand so that the result does not depend on what the level put there:
    // 1 is red, the goal's colour, and 5 is blue.
    TileAt(0, 0).ChangeColor(1);
    TileAt(0, 1).ChangeColor(5);
    const Match3::Tile& red = TileAt(0, 0);
    const Match3::Tile& blue = TileAt(0, 1);
    EXPECT_EQ(tilesView->GetSpriteForGoalElement(red), assets.GetSprite("simpleTile-red"));
    EXPECT_EQ(tilesView->GetShadowSpriteForGoalElement(red), assets.GetSprite("simpleTile-shadow-red"));
    EXPECT_EQ(tilesView->FindGoalForTileFly(red), redGoal);
    EXPECT_EQ(tilesView->GetSpriteForGoalElement(blue), nullptr);
    EXPECT_EQ(tilesView->GetShadowSpriteForGoalElement(blue), nullptr);
    EXPECT_EQ(tilesView->FindGoalForTileFly(blue), nullptr) << "a blue tile blows on the board";
    // A red tile has a sprite and a shadow to fly with but no extra effect, even though it matches
    // the goal.
    EXPECT_EQ(tilesView->GetEffectForGoalElement(red, references.boardLayers.fig1), nullptr);
    // Something that is no plain tile has no picture here.
    const GridCell cell(1, 1);
    EXPECT_EQ(tilesView->GetSpriteForGoalElement(Game::GoalElement::Of(cell)), nullptr);
    EXPECT_EQ(tilesView->GetSpriteForGoalPanel(*redGoal), assets.GetSprite("simpleTile-red"));
    EXPECT_FALSE(tilesView->NeedsPivotCorrectionForSpriteInGoalPanel(*redGoal));

    // Plain tiles drawn for the interface; other elements' variants are not this block's.
    Engine::GameObject* yellow
        = Art().TryCreateTileVariantImage({Match3::MechId::SIMPLE_TILE, 3}, references.boardLayers.front);
    ASSERT_NE(yellow, nullptr);
    EXPECT_EQ(yellow->GetComponent<Engine::SpriteRenderer>()->GetSprite(), assets.GetSprite("simpleTile-yellow"));
    EXPECT_EQ(Art().TryCreateTileVariantImage({Match3::MechId::LINE, 1}, references.boardLayers.front), nullptr);
}

TEST_F(SimpleTileViewTest, AJellyHandedOverPlaysItsLastHitSwitchesAtAThirdAndThenShowsTheElement)
{
    const int colorId = TileAt(3, 4).ColorId();
    FakeJellyGfx& jelly = PlantJelly({3.0f, 4.0f});
    // Kept before the load, because loading the tile empties the slot.
    Game::M3GfxAnimation* anim = scene->SceneState().jellyExchange.animForExchange;
    // Read just before the load, with no frame between, so the times below count from the start of
    // the change.
    const double start = scene->EngineUpdater().passedTime / 1000.0;
    Game::SimpleTileView& plain = LoadPlainTile(3, 4);
    EXPECT_EQ(scene->SceneState().jellyExchange.animForExchange, nullptr) << "the slot is emptied";
    EXPECT_EQ(plain.JellyAnim(), anim);
    EXPECT_EQ(plain.MainAnim(), nullptr);
    EXPECT_EQ(anim->Display()->Parent(), plain.ContentDisplay());
    EXPECT_EQ(anim->Display()->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(StateOf(*anim), "final-hit");
    // The bursts of the change wait in the effects layer, below the jelly's place.
    EXPECT_EQ(jelly.partColors, std::vector<int>{colorId});
    // The wave sits at the centre of the row and the other two lower: the part burst at row 3.6
    // has y = -4.032. All three share the column centre, 4.5 times 1.12, which is 5.04.
    for (const auto& [name, deltaRow] : {std::pair{"part", 0.6f}, {"wave", 0.5f}, {"souffle", 0.8f}}) {
        const Engine::Transform& burst = *jelly.burstsByName.at(name)->Display();
        EXPECT_EQ(burst.Parent(), references.boardLayers.explosion.fx) << name;
        EXPECT_NEAR(burst.LocalPosition().x, 4.5f * CELL, 1e-4f) << name;
        EXPECT_NEAR(burst.LocalPosition().y, -(3.0f + deltaRow) * CELL, 1e-4f) << name;
    }

    // Frames of 0.05 s put the looks at 0.3, 0.4 and 0.6 s: before the switch, after it with the
    // last hit still playing, and past the end of the last hit.
    Frames(0.3f);
    EXPECT_TRUE(jelly.switches.empty());
    Frames(0.1f);
    ASSERT_EQ(jelly.switches.size(), 1u);
    EXPECT_EQ(jelly.switches[0].anim, anim);
    EXPECT_EQ(jelly.switches[0].level, 0) << "the plain tile's look";
    EXPECT_EQ(jelly.switches[0].colorId, colorId);
    // The switch has to come with the frame at 0.35 s. The tolerance is just over half a frame, so
    // the neighbouring frames at 0.30 and 0.40 s are rejected.
    EXPECT_NEAR(jelly.switches[0].at - start, 0.35, 0.026);
    EXPECT_EQ(plain.JellyAnim(), anim) << "the last hit still plays";

    Frames(0.2f);
    EXPECT_TRUE(anim->IsInPool());
    EXPECT_EQ(plain.JellyAnim(), nullptr);
    ASSERT_NE(plain.MainAnim(), nullptr);
    EXPECT_EQ(plain.MainAnim()->Display()->Parent(), plain.ContentDisplay());
    EXPECT_EQ(Face(*plain.MainAnim())->GetSprite(), assets.GetSprite("simpleTile-" + Colour(colorId)));
    // The element comes in already at rest, not in the appear state that the board's tiles start
    // with.
    EXPECT_EQ(StateOf(*plain.MainAnim()), "idle");
    plain.Release();
}

TEST_F(SimpleTileViewTest, AChangeCutShortByABlowReleasesTheJellyAndBlowsTheElementOfItsColour)
{
    const int colorId = TileAt(5, 5).ColorId();
    FakeJellyGfx& jelly = PlantJelly({5.0f, 5.0f});
    Game::M3GfxAnimation* anim = scene->SceneState().jellyExchange.animForExchange;
    Game::SimpleTileView& plain = LoadPlainTile(5, 5);
    // No frame has passed since the load, so the jelly is still in place and the tile has no
    // element of its own when the blow comes.
    plain.ShowBlow();
    EXPECT_TRUE(anim->IsInPool());
    EXPECT_EQ(plain.JellyAnim(), nullptr);
    EXPECT_EQ(plain.MainAnim(), nullptr);
    const auto shown = ActiveBursts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->GetComponent<Engine::ParticleSystem>()->TextureSheetAnimation().GetSprite(0),
              assets.GetSprite("simpleTile-ps-" + Colour(colorId) + "-0"));
    // The switch still scheduled finds no jelly.
    Frames(0.5f);
    // 0.5 s covers the moment the switch was due, so an empty list shows that it did nothing, not
    // that it is yet to come.
    EXPECT_TRUE(jelly.switches.empty());
    plain.Release();
}

TEST_F(SimpleTileViewTest, OnlyTheLatestSwitchAViewScheduledActs)
{
    FakeJellyGfx& jelly = PlantJelly({1.0f, 1.0f});
    Game::SimpleTileView& first = LoadPlainTile(1, 1);
    // Completes the first change before any frame, so the view goes back to its pool ahead of the
    // moment its switch was due.
    first.ShowIdle();
    EXPECT_EQ(first.JellyAnim(), nullptr) << "used, the change completes at once";
    ASSERT_NE(first.MainAnim(), nullptr);
    first.Release();
    // The same view, taken again from its pool, takes a second jelly.
    PlantJelly({1.0f, 1.0f});
    Game::M3GfxAnimation* second = scene->SceneState().jellyExchange.animForExchange;
    Game::SimpleTileView& again = LoadPlainTile(1, 1);
    // The test depends on the pool returning the same view, since a leftover switch from the first
    // load could then find the second jelly.
    ASSERT_EQ(&again, &first);
    ASSERT_EQ(again.JellyAnim(), second);
    // Both loads happened with no frame between, so both switches would fall due in this span; a
    // single entry shows that the older one did not act.
    Frames(0.4f);
    ASSERT_EQ(jelly.switches.size(), 1u);
    EXPECT_EQ(jelly.switches[0].anim, second);
    again.Release();
}

} // namespace

} // namespace SimpleTileViewTests
