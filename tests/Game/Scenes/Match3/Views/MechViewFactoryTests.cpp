/*
 * Checks that a factory hands out the right view object for a level mechanic, asked either with a
 * live mech or with a bare numeric id. The fixture imports a small level with a fixed seed and
 * loads it into a round, so the tests meet real mechs instead of mocks. A longer test walks the
 * shipped level files and takes their views through creation, load and dispose, looking for the
 * view among its mech's listeners at each stage. The id tests need no round: they look at null
 * results, at the class of the view and at the exception for an id in no list.
 */
#include "Game/Scenes/Match3/Views/Mechs/MechViewFactory.h"

#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostTileGoal/BoostTileGoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Gravity/GravityMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StandInMechViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Turn/TurnMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace MechViewFactoryTests {

namespace {

using namespace Norvellan;
using Game::MechViewFactory;
using Match3::MechId;

// The round is made from the engine's mech api and loaded from the level, so both are declared
// before it. Members are destroyed in reverse order, which lets the round go first.
class MechViewFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string file = std::string(QM_SOURCE_DIR) + "/content/levels/small-7x7.json";
        level = Match3::M3HostKit::ImportLevel(Match3::M3HostKit::ReadLevelFile(file), file);
        // The seed and the replay recording are set on the level before LoadRound reads it. A
        // fixed seed keeps the random choices the same from run to run.
        level->LoadRandomSeed(3);
        level->Replay().LoadForRecord();
        Match3::M3HostKit::LoadRound(round, *level);
    }
    // Runs while the level and the engine still exist, because members are destroyed after
    // TearDown.
    void TearDown() override { round.Clear(); }

    Match3::M3 engine;
    std::unique_ptr<Match3::Level> level;
    Match3::LevelRound round{engine.CreateMechApi()};
};

TEST_F(MechViewFactoryTest, TheBoardGetsItsViewHoldingTheMech)
{
    auto* board = round.FindMech<Match3::BoardMech>();
    ASSERT_NE(board, nullptr);
    const auto view = MechViewFactory::CreateMechView(*board);
    // The factory returns the base view type, so the cast is what proves the concrete class.
    ASSERT_NE(dynamic_cast<Game::BoardMechView*>(view.get()), nullptr);
    EXPECT_EQ(view->BaseMech(), board);
}

TEST_F(MechViewFactoryTest, AMechWithoutAViewGivesNone)
{
    auto* hit = round.FindMech<Match3::HitMech>();
    ASSERT_NE(hit, nullptr);
    // Pins the id first, so the null result below is known to belong to HIT and not to some other
    // mech.
    ASSERT_EQ(hit->Id(), MechId::HIT);
    EXPECT_EQ(MechViewFactory::CreateMechView(*hit), nullptr);
}

TEST_F(MechViewFactoryTest, EveryMechOfARoundHasAViewOrIsOneNobodySees)
{
    for (const auto& mech : round.Mechs()) {
        const auto view = MechViewFactory::CreateMechView(*mech);
        // Compares two booleans, so both mistakes fail: a missing view for an id not listed as
        // viewless, and a view made for an id that is listed.
        EXPECT_EQ(view == nullptr, MechViewFactory::HasNoView(mech->Id())) << mech->Name();
        if (view) {
            EXPECT_EQ(view->BaseMech(), mech.get());
        }
    }
}

TEST_F(MechViewFactoryTest, ADisposedViewClearsWhileItsMechIsStillSet)
{
    // Records what both the untyped and the typed mech pointer hold at the moment PerformClear
    // runs. Reading them after Dispose would be too late, since both are null by then.
    struct Probe final : Game::MechViewOf<Match3::BoardMech> {
        void PerformLoad() override {}
        void PerformClear() override
        {
            baseMechAtClear = BaseMech();
            mechAtClear = _mech;
        }
        const Match3::BoardMech* Mech() const { return _mech; }
        Match3Core::BaseMech* baseMechAtClear = nullptr;
        const Match3::BoardMech* mechAtClear = nullptr;
    };
    auto* board = round.FindMech<Match3::BoardMech>();
    Probe probe;
    probe.SetMech(board);
    // The probe was never loaded, yet Dispose must still call PerformClear, or the recorded
    // pointers would stay null.
    probe.Dispose();
    EXPECT_EQ(probe.baseMechAtClear, board);
    EXPECT_EQ(probe.mechAtClear, board);
    EXPECT_EQ(probe.BaseMech(), nullptr);
    EXPECT_EQ(probe.Mech(), nullptr);

    // The typed view accepts a BoardMech, so handing it another mech class must throw instead of
    // storing a wrong pointer.
    EXPECT_THROW(probe.SetMech(round.FindMech<Match3::HitMech>()), std::bad_cast);
}

// Every mech of every shipped level takes its view's mech class; the
// listening views hold their mech's listener from load to clear. The board's
// and the input's views never take it (the board view and nobody listen).
TEST(MechViewFactoryLevelsTest, EveryShippedLevelsMechsFitTheirViewsAndListenersComeAndGo)
{
    Match3::M3 engine;
    int levels = 0;
    int listening = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QM_SOURCE_DIR) + "/content/levels")) {
        if (entry.path().extension() != ".json")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++levels;
        const std::string file = entry.path().string();
        auto level = Match3::M3HostKit::ImportLevel(Match3::M3HostKit::ReadLevelFile(file), file);
        level->LoadRandomSeed(3);
        level->Replay().LoadForRecord();
        // The round is declared after its level and before the views, so at the end of an
        // iteration the views are destroyed first, then the round, then the level.
        Match3::LevelRound round{engine.CreateMechApi()};
        Match3::M3HostKit::LoadRound(round, *level);
        std::vector<std::unique_ptr<Game::MechView>> views;
        for (const auto& mech : round.Mechs())
            if (auto view = MechViewFactory::CreateMechView(*mech))
                views.push_back(std::move(view));
        // Whether the view listens to its mech, for views of these kinds.
        const auto hearsOf = [](const Game::MechView& view, Match3Core::BaseMech* mech) -> std::optional<bool> {
            // A view reaches the listener list through its listener base, whose address can differ
            // from that of its MechView base. Casting to const void* gives the start of the
            // complete object on both sides, so the two can be compared.
            const auto isView = [&view](const auto& listener) {
                return dynamic_cast<const void*>(&listener) == dynamic_cast<const void*>(&view);
            };
            if (dynamic_cast<const Game::GravityMechView*>(&view))
                return static_cast<Match3::GravityMech*>(mech)->listeners.Any(isView);
            if (dynamic_cast<const Game::GoalMechView*>(&view))
                return static_cast<Match3::GoalMech*>(mech)->listeners.Any(isView);
            if (dynamic_cast<const Game::BoxMechView*>(&view))
                return static_cast<Match3::BoxMech*>(mech)->listeners.Any(isView);
            if (dynamic_cast<const Game::CookieMechView*>(&view))
                return static_cast<Match3::CookieMech*>(mech)->listeners.Any(isView);
            if (dynamic_cast<const Game::SimpleTileMechView*>(&view))
                return static_cast<Match3::SimpleTileMech*>(mech)->listeners.Any(isView);
            // An empty result means that this kind of view is not looked into here. The checks
            // below treat it as not listening and do not count it.
            return std::nullopt;
        };
        for (const auto& view : views) {
            EXPECT_FALSE(hearsOf(*view, view->BaseMech()).value_or(false));
            view->Load();
            if (const auto hears = hearsOf(*view, view->BaseMech())) {
                EXPECT_TRUE(*hears);
                ++listening;
            }
        }
        // A second loop, so that every view of the level is loaded before the first one is
        // disposed.
        for (const auto& view : views) {
            // Taken before Dispose, which sets the view's own mech pointer to null.
            Match3Core::BaseMech* mech = view->BaseMech();
            view->Dispose();
            EXPECT_FALSE(hearsOf(*view, mech).value_or(false));
        }
        round.Clear();
    }
    // Guards against a wrong or empty folder, with which the loop would check nothing and still
    // pass. The count also feeds the next bound: 31 levels need at least 3 * 31 + 2 = 95 listening
    // views.
    EXPECT_GT(levels, 30);
    // Gravity, goals and the plain tiles in every level, and the box and cookie levels.
    EXPECT_GE(listening, 3 * levels + 2);
}

TEST(MechViewFactoryIdTest, IdsByTheirLists)
{
    const std::vector<int> noView{MechId::NONE,   MechId::BOOST_TILE_TRIGGER_ACTION, MechId::NEARBY_POS_ACTION,
                                  MechId::START_BONUS, MechId::FINISH, MechId::HIT, MechId::SPAWN, MechId::PAINTER};
    for (const int id : noView)
        EXPECT_EQ(MechViewFactory::CreateMechView(id), nullptr) << id;

    // A few of each list, by the class named after the id.
    EXPECT_NE(dynamic_cast<Game::BoardMechView*>(MechViewFactory::CreateMechView(MechId::BOARD).get()), nullptr);
    EXPECT_NE(dynamic_cast<Game::IceCreamMechView*>(MechViewFactory::CreateMechView(MechId::ICE_CREAM).get()), nullptr);
    EXPECT_NE(dynamic_cast<Game::FlowerPotMechView*>(MechViewFactory::CreateMechView(MechId::FLOWER_POT).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Game::TvMechView*>(MechViewFactory::CreateMechView(MechId::TV).get()), nullptr);
    EXPECT_NE(dynamic_cast<Game::BoostTileGoalMechView*>(MechViewFactory::CreateMechView(MechId::BOOST_TILE_GOAL).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Game::ColorBoxMechView*>(MechViewFactory::CreateMechView(MechId::COLOR_BOX).get()), nullptr);
    // Elements the engine plays get a view too, so their levels load.
    EXPECT_NE(dynamic_cast<Game::WallpaperMechView*>(MechViewFactory::CreateMechView(MechId::WALLPAPER).get()), nullptr);
    EXPECT_NE(dynamic_cast<Game::NestingCatMechView*>(MechViewFactory::CreateMechView(MechId::NESTING_CAT).get()),
              nullptr);

    // Tries the ids 0 to 199 and counts those that give a view. Null results add nothing, and
    // unknown ids throw and are skipped; an exception of another type would still fail the test.
    int withView = 0;
    for (int id = 0; id < 200; ++id) {
        try {
            if (MechViewFactory::CreateMechView(id))
                ++withView;
        } catch (const std::invalid_argument&) {
        }
    }
    // Giving a view to one more id in this range, or taking one away, changes this number.
    EXPECT_EQ(withView, 74);
}

TEST(MechViewFactoryIdTest, AnIdInNoListIsUnknown)
{
    // Covers an id far above the lists, a negative one, and 2 and 13, which are gaps inside the
    // range tried above.
    for (const int id : {999, 2, 13, -1}) {
        try {
            MechViewFactory::CreateMechView(id);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining ids are still tried.
            ADD_FAILURE() << id;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown mechId: " + std::to_string(id));
        }
    }
}

} // namespace

} // namespace MechViewFactoryTests
