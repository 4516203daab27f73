/*
 * Checks the views of flower pots and the shelves they fill: how shelves are built from pieces,
 * how a hit pot flies to a slot and lands, and how a full shelf goes off, closes its back and
 * sends an icon to the goal panel. A shared fixture finds shelves, slots, pieces and flowers by
 * cell, and two small classes on top of it choose the level. The tests start an effect through the
 * model or on a view directly, then step the clock in small frames and compare positions, animator
 * states, sounds and pool counts with expected times. Filling a slot by hand takes two calls in
 * order, SetFlower on the model and then LandFlower on the view.
 */
#include "Animation/ParticleSystem.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMech.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/PotTile.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerShelfView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace FlowerPotViewsTests {

namespace {

using namespace Norvellan;
using Game::FlowerShelfView;

// Every shelf of the element's views and its pots; level files name the
// shelves and pots the tests rely on.
class FlowerPotViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as view and scene are used right after it.
        MultiCellViewsFixture::SetUp();
        pots = view->GetMechView<Game::FlowerPotMechView>();
        ASSERT_NE(pots, nullptr);
        mech = scene->LevelRound().FindMech<Match3::FlowerPotMech>();
        ASSERT_NE(mech, nullptr);
    }
    // Finds the shelf whose rectangle covers the cell, so any cell of a shelf will do, not just
    // its first.
    Match3::Shelf& ShelfAt(int row, int col)
    {
        for (Match3::Shelf* shelf : mech->Shelves())
            if (shelf->rect.HasCell(Match3Core::GridCell{row, col}))
                return *shelf;
        // Throwing makes a wrong coordinate fail at the lookup, where a null could not be returned
        // as a reference anyway.
        throw std::logic_error("no shelf there");
    }
    // Needs the shelf's view to be in the map still; after a shelf's removal ask FindShelfView,
    // which then gives null.
    FlowerShelfView& ViewAt(int row, int col) { return *pots->FindShelfView(ShelfAt(row, col)); }
    // Looks in the covering shelf only, so a cell off every shelf already throws inside ShelfAt.
    Match3::Shelf::Slot& SlotAt(int row, int col)
    {
        for (auto& slot : ShelfAt(row, col).slots)
            if (slot->cell->Pos() == Match3Core::GridCell{row, col})
                return *slot;
        throw std::logic_error("no slot there");
    }
    // Gives null where the shelf has no piece at the cell, as for the middle of a row once its
    // back is closing. The map is keyed by the cell's address, hence the lookup through the
    // board's own cell.
    Game::M3GfxAnimation* Piece(int row, int col)
    {
        const auto& pieces = ViewAt(row, col).ElementAnimsByPos();
        const auto found = pieces.find(&Cell(row, col));
        return found == pieces.end() ? nullptr : found->second;
    }
    // Null means that the slot shows no flower, which the tests use to tell an empty slot.
    Game::M3GfxAnimation* Flower(int row, int col)
    {
        const auto& flowers = ViewAt(row, col).ShelfFlowerAnimsByPos();
        const auto found = flowers.find(&Cell(row, col));
        return found == flowers.end() ? nullptr : found->second;
    }
    static std::string NameOf(const Game::M3GfxObject* object) { return object->Display()->GetGameObject().Name(); }
    // Seconds on the views' clock. The engine updater's passedTime, used for landings below,
    // counts in milliseconds.
    double ViewNow() const { return Game::M3TimeLineScheduler::Instance()->TotalPassedTime(); }
    // A pot of the kit's pool standing at the cell's centre on the tile layer.
    Game::M3GfxAnimation* PotAt(Match3Core::GridPoint centre)
    {
        // This pot belongs to no tile, so a flight can start from any point, even one outside the
        // board such as column -2.5.
        Game::M3GfxAnimation* pot = gfx->mechs().flowerPot->GetPot(1, references.boardLayers.fig1);
        pot->Display()->SetLocalPosition(Game::BoardView::GetLocalPosition(centre));
        return pot;
    }

    Game::FlowerPotMechView* pots = nullptr;
    Match3::FlowerPotMech* mech = nullptr;
};

// shelf-9x9: shelves (2,0)-(2,3) with its first slot filled and (2,5)-(2,8);
// pots at (6,2) and (6,6).
class ShelfLevelTest : public FlowerPotViewsTest {
protected:
    // Set in the constructor because GoogleTest runs that before SetUp, and the level has to be
    // chosen by then.
    ShelfLevelTest() { levelFile = "shelf-9x9.json"; }
};

// shelves-9x9: a row of five at (1,0)-(1,4) with its first two slots filled,
// a column of four at (1,7)-(4,7), a row of two at (6,0)-(6,1) and a single
// slot at (6,4); a pot at (7,7).
class ShelvesFixtureTest : public FlowerPotViewsTest {
protected:
    ShelvesFixtureTest() { levelFile = "../../tests/fixtures/levels/shelves-9x9.json"; }

    // What a removal shows, by the view time (s since its start) each part
    // first went "off", and the sounds by their time.
    struct Removal {
        // Keyed by the slot's index in its shelf, not by row or column, so that rows and columns
        // are read alike.
        std::map<int, double> slotOffAt;
        // Keyed by the edge's column alone, which tells the edges of a row apart; a column shelf
        // grows no leaves.
        std::map<int, double> leavesOffAt;
        std::vector<std::pair<std::string, double>> clips;
        // A negative time means that it was not seen during the watch; iconAt works the same way.
        double shrinkAt = -1.0;
        float shrinkDuration = 0.0f;
        double iconAt = -1.0;
    };
    // Fills the shelf, starts its removal and samples the view every 5 ms, noting when each thing
    // is first seen. A sample can come a frame late, so callers compare times with a tolerance of
    // 0.011 s. What happens after the given number of seconds is not recorded.
    Removal WatchRemoval(int row, int col, double seconds)
    {
        FlowerShelfView& shelfView = ViewAt(row, col);
        const Match3::Shelf& shelf = ShelfAt(row, col);
        // Every slot holds a flower before a removal.
        for (const auto& slot : shelf.slots)
            if (slot->isEmpty) {
                // The model is filled before the view lands the flower, and slots the level has
                // already filled are left as they are.
                slot->SetFlower(3);
                shelfView.LandFlower(*slot);
            }
        // Lets the landing bounces and the flowers' opening play out, so that the removal starts
        // from a shelf at rest.
        Frames(0.5f, 0.01f);
        // Drops the sounds made so far; from here on the list holds the removal's clips alone,
        // counted from index 0.
        playedClips.clear();
        Removal seen;
        const double start = ViewNow();
        // Taking an icon effect lowers the pool's count, so a drop below this number marks the
        // moment the icon starts.
        const int iconsBefore = gfx->mechs().flowerPot->ShelfIconFxPool().PooledInstanceCount();
        shelfView.StartRemoval(1.0f);
        // The first sample is taken at time 0, before a frame has run, so what StartRemoval does
        // at once is recorded as 0.
        for (double t = 0.0; t < seconds; t = ViewNow() - start) {
            const double at = ViewNow() - start;
            // The contains check comes first: it keeps the earliest time and stops a flower
            // already seen going off from being looked up again.
            for (const auto& slot : shelf.slots)
                if (!seen.slotOffAt.contains(slot->index) && HeadingOf(Flower(slot->cell->Pos().row, slot->cell->Pos().col)) == "off")
                    seen.slotOffAt[slot->index] = at;
            for (const auto& [edge, leaves] : shelfView.MidLeavesAnimsByEdge())
                if (!seen.leavesOffAt.contains(edge.col) && HeadingOf(leaves) == "off")
                    seen.leavesOffAt[edge.col] = at;
            // Starts from the number of clips already noted, so each new clip gets the time of the
            // sample in which it first appears.
            for (std::size_t i = seen.clips.size(); i < playedClips.size(); ++i)
                seen.clips.emplace_back(playedClips[i].name, at);
            // The back counts as shrinking from the first sample in which its progress tween
            // exists; the duration is read in the same moment.
            if (seen.shrinkAt < 0.0 && shelfView.BackAnimator()->ProgressTween()) {
                seen.shrinkAt = at;
                seen.shrinkDuration = shelfView.BackAnimator()->ProgressTween()->Duration();
            }
            if (seen.iconAt < 0.0 && gfx->mechs().flowerPot->ShelfIconFxPool().PooledInstanceCount() < iconsBefore)
                seen.iconAt = at;
            // One frame of 5 ms, and so one sample a frame.
            Frames(0.005f, 0.005f);
        }
        return seen;
    }
};

// Covers the shelves as they stand before anything has moved: the pieces, the flower from the
// level and the numbers left in the kit's pools.
TEST_F(ShelfLevelTest, ShelvesAreBuiltFromPiecesAndShowTheFlowersAlreadyInPlace)
{
    struct Case {
        int col;
        const char* prefab;
    };
    // A row has a left end, a right end and the same middle piece in between, here for columns 1
    // and 2.
    for (const Case& c : {Case{0, "FlowerPot_ShelfLeftHorElement"}, Case{1, "FlowerPot_ShelfMidHorElement"},
                          Case{2, "FlowerPot_ShelfMidHorElement"}, Case{3, "FlowerPot_ShelfRightHorElement"}}) {
        Game::M3GfxAnimation* piece = Piece(2, c.col);
        ASSERT_NE(piece, nullptr) << c.col;
        // Looks for the prefab's name inside the object's name, so an added suffix does no harm.
        EXPECT_NE(NameOf(piece).find(c.prefab), std::string::npos) << NameOf(piece);
        EXPECT_EQ(piece->Display()->Parent(), references.boardLayers.fig2);
        ExpectAt(piece->Display()->LocalPosition(), Centre({2, c.col}));
        EXPECT_EQ(StateOf(piece), "idle");
    }
    // The slot filled by the level shows its flower in the slot's colour, without leaves: its neighbour is empty.
    Game::M3GfxAnimation* flower = Flower(2, 0);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(StateOf(flower), "idle");
    // The second child carries the flower's face, as in the landing test below.
    EXPECT_EQ(SpriteOf(*flower->Display()->GetChild(1)),
              gfx->mechs().flowerPot->FlowerFace2Sprites()[SlotAt(2, 0).flowerColorId]);
    EXPECT_EQ(Flower(2, 1), nullptr);
    EXPECT_TRUE(ViewAt(2, 0).MidLeavesAnimsByEdge().empty());
    EXPECT_EQ(pots->ShelfViewCount(), 2u);
    // The kit's pools: a pot for each on the board and five more, flowers for
    // the filled slot and eight more, two tiled backs.
    const Game::FlowerPotMechGfx& kit = *gfx->mechs().flowerPot;
    ASSERT_EQ(mech->Pots().size(), 2u);
    // Seven pots were made, five more than the two on the board, and those two are in use, which
    // leaves 5. The flowers below follow the same sum: nine made, one in use, 8 left.
    EXPECT_EQ(kit.PotPool().PooledInstanceCount(), 2 + 5 - 2);
    EXPECT_EQ(kit.ShelfFlowerPool().PooledInstanceCount(), 1 + 8 - 1);
    EXPECT_EQ(kit.ShelfTiledMidHorElementPool().PooledInstanceCount(), 2);
    EXPECT_EQ(kit.ShelfIconFxPool().PooledInstanceCount(), 3);
    EXPECT_EQ(pots->FlyViewPool()->PooledInstanceCount(), 5);
}

// The pot's own animator rests in "idle" while a second one on its inner object plays the dance;
// freezing switches off the second.
TEST_F(ShelfLevelTest, APotTileShowsItsColourAndDancesUntilFrozen)
{
    auto* tileView = dynamic_cast<Game::FlowerPotTileView*>(tiles->GetTileViewByModel(*Cell(6, 2).fixedTile));
    ASSERT_NE(tileView, nullptr);
    Game::M3GfxAnimation* pot = tileView->MainAnim();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(StateOf(pot), "idle");
    const int color = tileView->Tile()->ColorId();
    const auto renderers = tileView->EnumerateCurrentContentSpriteRenderers();
    // The views list the face, the leaves and the pot's body in this order, and the checks below
    // rely on it.
    ASSERT_EQ(renderers.size(), 3u);
    const Game::FlowerPotMechGfx& kit = *gfx->mechs().flowerPot;
    EXPECT_EQ(renderers[0]->GetSprite(), kit.FlowerFaceSprites()[color]);
    // The leaves may be any of the kit's pictures, whereas face and body are fixed by the colour.
    EXPECT_NE(std::find(kit.FlowerLeavesSprites().begin(), kit.FlowerLeavesSprites().end(), renderers[1]->GetSprite()),
              kit.FlowerLeavesSprites().end());
    EXPECT_EQ(renderers[2]->GetSprite(), kit.PotBodySprites()[color]);
    auto* dance = Game::FlowerPotMechGfx::PotInner(*pot)->GetGameObject().GetComponent<Engine::Animator>();
    EXPECT_TRUE(dance->Enabled());
    EXPECT_EQ(dance->GetCurrentAnimatorStateInfo().name, "dance");
    tileView->Freeze();
    EXPECT_FALSE(dance->Enabled());
    // Unfreezing has to bring the dance back, or a pot would stand still for the rest of the
    // round.
    tileView->Unfreeze(false);
    EXPECT_TRUE(dance->Enabled());
    // A tap plays the pot's clip only.
    tileView->ShowTapEffect();
    // No clip has been cleared in this test, so a size of 1 also shows that setup and freezing
    // were silent.
    ASSERT_EQ(playedClips.size(), 1u);
    EXPECT_EQ(playedClips[0].name, "flowerpot_tap");
}

TEST_F(ShelfLevelTest, TheGeneratorsPotPictureAndTheLeavingFlowersPetalsTakeTheColour)
{
    Game::FlowerPotMechGfx& kit = *gfx->mechs().flowerPot;
    // The variant's number is the colour: 5 picks the sixth sprite of both the body and the face
    // lists.
    Engine::GameObject* image = kit.TryCreateTileVariantImage({Match3::MechId::FLOWER_POT, 5}, references.boardLayers.fig1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(SpriteOf(*image->GetTransform().GetChild(0)), kit.PotBodySprites()[5]);
    EXPECT_EQ(SpriteOf(*image->GetTransform().GetChild(2)), kit.FlowerFaceSprites()[5]);
    // A variant of another mechanic gets null, so the kit makes pictures for its own tiles and
    // leaves the rest alone.
    EXPECT_EQ(kit.TryCreateTileVariantImage({Match3::MechId::BOOK, 5}, references.boardLayers.fig1), nullptr);
    Game::M3GfxAnimation* petals = kit.GetShelfFlowerOffFx(2, references.boardLayers.explosion.fx);
    const auto* particles = petals->Display()->GetChild(0)->GetGameObject().GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The petals are tinted by swapping the sprite in the particle system's texture sheet, not by
    // a colour.
    EXPECT_EQ(particles->TextureSheetAnimation().GetSprite(0), kit.PetalSprites()[2]);
    // The test took the effect itself, so it also gives it back.
    petals->Release();
}

// Follows a pot from the hit to a shelf at rest. The pot object moves from its tile view to a fly
// view, and after the landing a flower of the same colour takes its place in the slot.
TEST_F(ShelfLevelTest, AHitPotFliesToTheFirstEmptySlotLandsThereAndGrowsLeavesBesideItsNeighbour)
{
    Match3::Tile* potTile = Cell(6, 2).fixedTile;
    auto* tileView = dynamic_cast<Game::FlowerPotTileView*>(tiles->GetTileViewByModel(*potTile));
    // Pot and colour are read before the hit, because the hit takes the pot from its tile view.
    Game::M3GfxAnimation* pot = tileView->MainAnim();
    const int color = potTile->ColorId();
    HitAt(6, 2);
    // The level fills (2,0), which makes (2,1) the first empty slot.
    Match3::Shelf::Slot& slot = SlotAt(2, 1);
    Game::FlowerPotFlyView* fly = pots->FindFlyView(slot);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->PotAnim(), pot);
    // The wrapper travels along the curve while the pot jumps and shrinks inside it, so the two
    // motions do not disturb each other.
    EXPECT_EQ(pot->Display()->Parent(), &fly->Wrapper()->GetTransform());
    EXPECT_EQ(fly->Wrapper()->GetTransform().Parent(), references.boardLayers.explosion.fig1);
    EXPECT_EQ(Played("flowerpot_taked_start"), 1);
    // Four rows up and one right: the upward curve and the half jump.
    EXPECT_FLOAT_EQ(fly->JumpCoef(), 0.5f);
    EXPECT_EQ(fly->DeliveryEase(), Engine::EEase::InOutQuad);
    ExpectAt(fly->WrapperTargetPos(), Centre({2, 1}));
    // Duration is in seconds and passedTime in milliseconds, hence the factor of 1000.
    const double landing = scene->EngineUpdater().passedTime + fly->Duration() * 1000.0;
    // Stops 20 ms short of the landing and then 20 ms past it, so the two halves bracket the
    // moment itself.
    FramesUntil(landing - 20.0);
    const Engine::Vector3 near = fly->Wrapper()->GetTransform().LocalPosition() - Centre({2, 1});
    EXPECT_LT(std::hypot(near.x, near.y), 0.05f);
    EXPECT_LT(pot->Display()->LocalScale().x, 0.75f);
    FramesUntil(landing + 20.0);
    EXPECT_EQ(pots->FindFlyView(slot), nullptr);
    EXPECT_TRUE(fly->IsInPool());
    EXPECT_EQ(Played("flowerpot_taked_end"), 1);
    Game::M3GfxAnimation* flower = Flower(2, 1);
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(StateOf(flower), "on");
    EXPECT_EQ(SpriteOf(*flower->Display()->GetChild(1)), gfx->mechs().flowerPot->FlowerFace2Sprites()[color]);
    // Filled (2,0) beside it: leaves on the edge between them, on the border's middle.
    const auto& leaves = ViewAt(2, 1).MidLeavesAnimsByEdge();
    ASSERT_EQ(leaves.size(), 1u);
    // An edge is named by the cell on its right: {2, 1} is the border between (2,0) and (2,1).
    EXPECT_EQ(leaves.begin()->first, (Match3Core::GridEdge{2, 1, true}));
    // With cells of 1.12, the border between columns 0 and 1 is at x = 1.12, and the middle of row
    // 2 at y = -2.8.
    ExpectAt(leaves.begin()->second->Display()->LocalPosition(), {1.12f, -2.5f * 1.12f, 0.0f});
    EXPECT_EQ(StateOf(leaves.begin()->second), "on");
    // A row shelf bounces every piece.
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(StateOf(Piece(2, col)), "bounce") << col;
    // Half a second is enough for the flower's opening and the bounce to fall back to "idle".
    Frames(0.5f, 0.01f);
    EXPECT_EQ(StateOf(flower), "idle");
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(StateOf(Piece(2, col)), "idle") << col;
}

// Calls the view's handler twice for one slot, which leaves out the model's own choice of slot.
// The second call must report an error and change nothing: same flight, still one fly view, and
// the second pot still with its tile.
TEST_F(ShelfLevelTest, ASecondFlightToASlotIsRefusedWithALogAndLeavesThePotOnItsTile)
{
    Match3::Shelf::Slot& slot = SlotAt(2, 2);
    auto* first = dynamic_cast<Match3::PotTile*>(Cell(6, 2).fixedTile);
    auto* second = dynamic_cast<Match3::PotTile*>(Cell(6, 6).fixedTile);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    pots->OnFlowerTransferringStarted(*first, slot, 1000);
    Game::FlowerPotFlyView* fly = pots->FindFlyView(slot);
    ASSERT_NE(fly, nullptr);
    std::vector<std::string> errors;
    // The handler writes into a local list, so it is taken off again before the test goes on and
    // can end.
    const auto handle = Engine::Log::MessageReceived().Add(
        [&errors](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error)
                errors.push_back(message);
        });
    EXPECT_NO_THROW(pots->OnFlowerTransferringStarted(*second, slot, 1000));
    Engine::Log::MessageReceived().Remove(handle);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("second flight"), std::string::npos) << errors[0];
    EXPECT_EQ(pots->FindFlyView(slot), fly);
    EXPECT_EQ(pots->FlyViewCount(), 1u);
    auto* secondView = dynamic_cast<Game::FlowerPotTileView*>(tiles->GetTileViewByModel(*second));
    EXPECT_NE(secondView->MainAnim(), nullptr);
}

// Loads flights of four cells from all four sides and checks the first control point by its length
// and by its angle from the straight line to the slot.
TEST_F(ShelfLevelTest, TheCurveBowsAndJumpsByTheFlightsDirectionAndLength)
{
    // Target (2,1); start points in cell units.
    struct Case {
        const char* name;
        Match3Core::GridPoint from;
        float duration;
        float jumpCoef;
        Engine::EEase ease;
        float firstAngle; // of the first control point from the heading, degrees; NAN: either side
        float firstMagnitude;
    };
    // Four cells are 4.48 long. Sideways flights put the control point a third of that away, about
    // 1.49; downward ones use the whole length and upward ones half, 2.24.
    const float side = 4.48f / 3.0f;
    const Case cases[] = {
        {"four cells right", {2.5f, -2.5f}, 2.0f, 1.0f, Engine::EEase::InOutQuad, -22.5f, side},
        {"four cells left", {2.5f, 5.5f}, 2.0f, 1.0f, Engine::EEase::InOutQuad, 22.5f, side},
        {"straight down", {-1.5f, 1.5f}, 2.0f, 0.5f, Engine::EEase::InOutSine, NAN, 4.48f},
        {"straight up", {6.5f, 1.5f}, 2.0f, 0.5f, Engine::EEase::InOutQuad, NAN, 2.24f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made on the stack and not taken from the pool, so Load and ClearForPool are called by
        // hand, one pair for each case.
        Game::FlowerPotFlyView fly;
        fly.Load(*PotAt(c.from), SlotAt(2, 1), c.duration);
        EXPECT_FLOAT_EQ(fly.JumpCoef(), c.jumpCoef);
        EXPECT_EQ(fly.DeliveryEase(), c.ease);
        const auto& path = fly.CurvePath();
        // The path starts with the target, followed by the control point near the start and the
        // one near the target; the start itself is kept in WrapperStartPos.
        ExpectAt(path[0], Centre({2, 1}));
        const Engine::Vector3 s = fly.WrapperStartPos();
        const Engine::Vector3 d = path[0] - s;
        const Engine::Vector3 c1 = path[1] - s;
        EXPECT_NEAR(std::hypot(c1.x, c1.y), c.firstMagnitude, 1e-3f);
        const float angle = (std::atan2(c1.y, c1.x) - std::atan2(d.y, d.x)) * 180.0f / 3.14159265f;
        // Brings the difference into -180 to 180. Flying left, the heading is 180 and the control
        // point's own angle -157.5, so the difference of -337.5 becomes 22.5.
        const float wrapped = std::remainder(angle, 360.0f);
        // Vertical flights may bow to either side, so the sign is dropped. At 135 degrees the
        // control point lies behind the start, and the pot first swings away from its target.
        if (std::isnan(c.firstAngle))
            EXPECT_NEAR(std::abs(wrapped), 135.0f, 1e-2f);
        else
            EXPECT_NEAR(wrapped, c.firstAngle, 1e-2f);
        // The second control point mirrors the first across the flight's middle.
        const Engine::Vector3 c2 = path[2] - path[0];
        // Compares the length alone; the second point's direction is not checked here.
        EXPECT_NEAR(std::hypot(c2.x, c2.y), c.firstMagnitude, 1e-3f);
        fly.ClearForPool();
    }
}

// The jump lasts 0.6 s times the jump coefficient and is timed to end with the flight: 2.0 - 0.6 =
// 1.4 sideways and 2.0 - 0.3 = 1.7 downwards. A flight of 0.4 s is too short for that, so its jump
// starts at 0. The height of 2.1 is scaled by the same coefficient.
TEST_F(ShelfLevelTest, TheJumpStartsItsLengthBeforeTheEndOrAtOnceForAShortFlight)
{
    struct Case {
        const char* name;
        Match3Core::GridPoint from;
        float duration;
        float jumpStart;
        float height;
    };
    const Case cases[] = {
        {"four cells right", {2.5f, -2.5f}, 2.0f, 1.4f, 2.1f},
        {"straight down", {-1.5f, 1.5f}, 2.0f, 1.7f, 1.05f},
        {"shorter than the jump", {2.5f, 0.5f}, 0.4f, 0.0f, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::FlowerPotFlyView fly;
        Game::M3GfxAnimation* pot = PotAt(c.from);
        fly.Load(*pot, SlotAt(2, 1), c.duration);
        const double start = ViewNow();
        float highest = 0.0f;
        double firstRise = -1.0;
        // The jump runs its whole length even when the flight is shorter.
        while (ViewNow() - start < std::max(c.duration, 0.6f) + 0.05) {
            Frames(0.01f, 0.01f);
            // The pot's local height is the jump alone, since the travel is in the wrapper.
            const float y = pot->Display()->LocalPosition().y;
            // The small threshold keeps rounding from passing for a rise.
            if (firstRise < 0.0 && y > 1e-4f)
                firstRise = ViewNow() - start;
            highest = std::max(highest, y);
        }
        // The tolerance covers 10 ms frames and a rise that begins slowly.
        EXPECT_NEAR(firstRise, c.jumpStart, 0.025) << "rises when the jump starts";
        EXPECT_NEAR(highest, c.height, 0.03f);
        // It ends with the delivery, back in the wrapper's place and shrunk.
        EXPECT_NEAR(pot->Display()->LocalPosition().y, 0.0f, 1e-3f);
        EXPECT_NEAR(pot->Display()->LocalScale().x, 0.6f, 1e-3f);
        ExpectAt(fly.Wrapper()->GetTransform().LocalPosition(), Centre({2, 1}));
        fly.ClearForPool();
    }
}

// Times a whole removal of a row: the flowers go from both ends to the middle, with leaves,
// sounds, the closing back and the icon each on their own schedule.
TEST_F(ShelvesFixtureTest, ARowOfFiveGoesOffFromItsEndsInwardsClosesItsBackAndSendsItsIcon)
{
    // Leaves between the two flowers the level puts on it, without "on".
    ASSERT_EQ(ViewAt(1, 0).MidLeavesAnimsByEdge().size(), 1u);
    EXPECT_EQ(StateOf(ViewAt(1, 0).MidLeavesAnimsByEdge().begin()->second), "idle");
    const Removal seen = WatchRemoval(1, 0, 1.0);
    const double step = FlowerShelfView::SLOT_OFF_STEP;
    // Slots 0 and 4 go at once, 1 and 3 a step later and the middle one after two steps.
    const double slots[] = {0.0, step, 2 * step, step, 0.0};
    ASSERT_EQ(seen.slotOffAt.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(seen.slotOffAt.at(i), slots[i], 0.011) << "slot " << i;
    // The leaves left of slots 1 to 4, by their edge's column.
    const double leaves[] = {0.0, step, step, 0.0};
    ASSERT_EQ(seen.leavesOffAt.size(), 4u);
    for (int col = 1; col <= 4; ++col)
        EXPECT_NEAR(seen.leavesOffAt.at(col), leaves[col - 1], 0.011) << "leaves at " << col;
    // The sounds follow every second step and so run on after the last flower; the closing clip
    // shares its time with the third.
    const std::vector<std::pair<std::string, double>> clips = {{"flowerpot_done_2_one", 0.0},
        {"flowerpot_done_2_one", 2 * step}, {"flowerpot_done_2_one", 4 * step}, {"flowerpot_done_2_end", 4 * step}};
    ASSERT_EQ(seen.clips.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(seen.clips[i].first, clips[i].first);
        EXPECT_NEAR(seen.clips[i].second, clips[i].second, 0.011) << i;
    }
    EXPECT_NEAR(seen.shrinkAt, 0.717, 0.011);
    EXPECT_NEAR(seen.shrinkDuration, 3 * step, 1e-4);
    EXPECT_NEAR(seen.iconAt, 0.666, 0.011);
    const Game::HorShelfBackAnimator& back = *ViewAt(1, 0).BackAnimator();
    EXPECT_FLOAT_EQ(back.Phase1ProgressPart(), 0.6f);
    // The strip begins as wide as the three middle pieces it replaces, 3.36.
    EXPECT_NEAR(back.StartTiledWidth(), 3 * 1.12f, 1e-4f);
}

// Sets the back's progress by hand and checks both phases. Up to 0.6 the strip narrows and the
// ends move in with it; after that the ends lose their width until they meet.
TEST_F(ShelvesFixtureTest, TheBackClosesFromBothSidesThenTheEndsSqueezeIntoTheMiddle)
{
    FlowerShelfView& shelfView = ViewAt(1, 0);
    // Stops at 0.72 s, just after the shrink starts at about 0.717 s, when the strip is already in
    // place but has hardly narrowed. The record is not needed.
    WatchRemoval(1, 0, 0.72);
    Game::HorShelfBackAnimator& back = *shelfView.BackAnimator();
    ASSERT_NE(back.TiledMidElement(), nullptr);
    // The middle pieces gave way to the stretched strip at the shelf's middle.
    EXPECT_EQ(shelfView.ElementAnimsByPos().size(), 2u);
    // The offsets lead to the middle of the row: half a cell down and two and a half cells to the
    // right of its first cell's corner.
    ExpectAt(back.TiledMidElement()->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{1, 0}, 0.5f, 2.5f));
    Engine::Transform* left = Piece(1, 0)->Display();
    Engine::Transform* right = Piece(1, 4)->Display();
    // Taken from the cells, not from the pieces, as the running tween may already have moved those
    // a little.
    const float leftX = Centre({1, 0}).x;
    const float rightX = Centre({1, 4}).x;
    const float w = 3 * 1.12f;
    struct Case {
        float progress;
        float width;
        float leftX;
        float scaleX;
    };
    // Progress 0.3 is half of the first phase: half the width is left and each end has moved by a
    // quarter of it, 0.84. At 0.8, half of the second phase, the scale is 0.5 and 0.28 is added.
    // At 1.0 the ends have moved 1.68 + 0.56 = 2.24, two cells, to the shelf's middle.
    for (const Case& c : {Case{0.3f, 0.5f * w, leftX + 0.25f * w, 1.0f}, Case{0.8f, 0.0f, leftX + 0.5f * w + 0.28f, 0.5f},
                          Case{1.0f, 0.0f, leftX + 0.5f * w + 0.56f, 0.0f}}) {
        // No frame runs between the cases, so the tween cannot overwrite the value set here.
        back.UpdateProgress(c.progress);
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(back.TiledWidth(), c.width, 1e-3f);
        EXPECT_NEAR(left->LocalPosition().x, c.leftX, 1e-3f);
        // The right end mirrors the left: it moves just as far the other way.
        EXPECT_NEAR(right->LocalPosition().x, rightX - (c.leftX - leftX), 1e-3f);
        EXPECT_NEAR(left->LocalScale().x, c.scaleX, 1e-3f);
        EXPECT_NEAR(right->LocalScale().x, c.scaleX, 1e-3f);
    }
    EXPECT_EQ(back.TiledMidElement(), nullptr) << "released when the ends start to squeeze";
}

// Covers the shapes that differ from a long row. The icon follows half a second after the last
// flower goes, so a column of four sends it after two steps more than shelves whose flowers go
// together.
TEST_F(ShelvesFixtureTest, AColumnAndARowOfTwoAndASingleSlotTimeTheirRemovalsAndIcons)
{
    const double step = FlowerShelfView::SLOT_OFF_STEP;
    struct Case {
        const char* name;
        Match3Core::GridCell first;
        std::vector<double> slots;
        double iconAt;
        float shrinkDuration; // 0: no back shrink
    };
    // In the column slot 3 goes first, then 2, then 1, while slot 0 leaves together with slot 2.
    const Case cases[] = {
        {"column of four", {1, 7}, {step, 2 * step, step, 0.0}, 2 * step + 0.5, 0.0f},
        {"row of two", {6, 0}, {0.0, 0.0}, 0.5, static_cast<float>(step)},
        {"single slot", {6, 4}, {0.0}, 0.5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Removal seen = WatchRemoval(c.first.row, c.first.col, 0.9);
        ASSERT_EQ(seen.slotOffAt.size(), c.slots.size());
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_NEAR(seen.slotOffAt.at(static_cast<int>(i)), c.slots[i], 0.011) << "slot " << i;
        EXPECT_NEAR(seen.iconAt, c.iconAt, 0.011);
        if (c.shrinkDuration > 0.0f)
            EXPECT_NEAR(seen.shrinkDuration, c.shrinkDuration, 1e-4f);
        else
            EXPECT_LT(seen.shrinkAt, 0.0);
    }
    // A column's pieces go off with their flowers.
    EXPECT_EQ(HeadingOf(Piece(2, 7)), "off");
    // WatchRemoval filled every slot, so the missing leaves come from the column's shape and not
    // from empty neighbours.
    EXPECT_TRUE(ViewAt(1, 7).MidLeavesAnimsByEdge().empty());
}

// Lands three flowers at 0, 0.1 and 0.2 s. The second falls inside the window opened by the first
// and causes no bounce, nor does it extend the window: by 0.2 s bouncing is allowed again.
TEST_F(ShelvesFixtureTest, LandingsWithinTheBounceWindowBounceTheShelfOnce)
{
    FlowerShelfView& column = ViewAt(1, 7);
    Match3::Shelf::Slot& top = SlotAt(1, 7);
    Match3::Shelf::Slot& next = SlotAt(2, 7);
    top.SetFlower(2);
    column.LandFlower(top);
    // A column bounces the landing slot's piece alone.
    EXPECT_EQ(StateOf(Piece(1, 7)), "bounce");
    EXPECT_EQ(StateOf(Piece(2, 7)), "idle");
    EXPECT_FALSE(column.BounceAllowed());
    Frames(0.1f, 0.01f);
    next.SetFlower(4);
    column.LandFlower(next);
    EXPECT_EQ(StateOf(Piece(2, 7)), "idle") << "inside 0.167 s: no second bounce";
    // No leaves grow on a column.
    EXPECT_TRUE(column.MidLeavesAnimsByEdge().empty());
    Frames(0.1f, 0.01f);
    EXPECT_TRUE(column.BounceAllowed());
    Match3::Shelf::Slot& third = SlotAt(3, 7);
    third.SetFlower(5);
    column.LandFlower(third);
    EXPECT_EQ(StateOf(Piece(3, 7)), "bounce");
}

// Fills the row in an order that leaves a gap first. Slots 0 and 1 come filled; slot 3 touches no
// flower, and slot 2 then joins both sides, adding two pairs of leaves to the one from the level.
TEST_F(ShelvesFixtureTest, AFlowerBetweenTwoFilledSlotsGrowsLeavesOnBothEdgesAndTheShelfGoesWithTheModel)
{
    FlowerShelfView& row = ViewAt(1, 0);
    SlotAt(1, 3).SetFlower(1);
    row.LandFlower(SlotAt(1, 3));
    EXPECT_EQ(row.MidLeavesAnimsByEdge().size(), 1u) << "its neighbours are empty";
    Match3::Shelf::Slot& middle = SlotAt(1, 2);
    middle.SetFlower(6);
    row.LandFlower(middle);
    const auto& leaves = row.MidLeavesAnimsByEdge();
    EXPECT_EQ(leaves.size(), 3u);
    // These are the borders on the left and right of slot 2, each named by the cell to its right.
    EXPECT_TRUE(leaves.contains(Match3Core::GridEdge{1, 2, true}));
    EXPECT_TRUE(leaves.contains(Match3Core::GridEdge{1, 3, true}));
    // The model's removal takes the view away and gives its art back.
    const int flowersPooled = gfx->mechs().flowerPot->ShelfFlowerPool().PooledInstanceCount();
    Match3::Shelf& shelf = ShelfAt(1, 0);
    // Tells the view directly that the shelf is gone, without playing a removal first.
    pots->OnFlowerShelfRemoved(shelf, true);
    EXPECT_EQ(pots->FindShelfView(shelf), nullptr);
    // Slots 0 to 3 held flowers and slot 4 was empty, so four return to the pool.
    EXPECT_EQ(gfx->mechs().flowerPot->ShelfFlowerPool().PooledInstanceCount(), flowersPooled + 4);
}

// Follows the icon from its burst through its growth to the goal panel, which takes over the
// flight.
TEST_F(ShelvesFixtureTest, AShelfsIconBurstsGrowsAndFliesToTheGoalPanel)
{
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    ASSERT_NE(goals, nullptr);
    const Match3::Goal& goal = *mech->MainGoal();
    const int flying = goals->FlyingCount(goal);
    pots->SpawnFlyingShelfIcon(1.5f, 2.5f);
    // The icon does not exist yet when the burst starts; it appears within the next 0.08 s.
    EXPECT_EQ(pots->GrowingIcon(), nullptr);
    Frames(0.08f, 0.01f);
    Game::M3GfxImage* icon = pots->GrowingIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Display()->Parent(), references.boardLayers.explosion.fx);
    // The arguments are row and column in cell units, so the column gives x = 2.8 and the row,
    // counted downwards, y = -1.68.
    ExpectAt(icon->Display()->LocalPosition(), {2.5f * 1.12f, -1.5f * 1.12f, 0.0f});
    EXPECT_LT(icon->Display()->LocalScale().x, 0.5f);
    Frames(0.2f, 0.01f);
    EXPECT_EQ(pots->GrowingIcon(), nullptr) << "handed to the goal panel's flight";
    // Compared with the number from before the call, so flights already under way would not upset
    // it.
    EXPECT_EQ(goals->FlyingCount(goal), flying + 1);
    EXPECT_EQ(gfx->mechs().flowerPot->FlyingIconPool().PooledInstanceCount(), 3);
}

} // namespace

} // namespace FlowerPotViewsTests
