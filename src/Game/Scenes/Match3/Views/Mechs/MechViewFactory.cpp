/*
 * Turns a mech's id into a newly made view, using a compile-time table that pairs ids with
 * creating functions. The overload taking a mech passes its id to the overload taking an int, then
 * binds the mech to the view that comes back. An id ends in one of three ways: a view if the table
 * lists it, null if it is on the list of ids without a view, an exception otherwise. Loading is
 * left to the caller, and so is Dispose, which should come while the mech still exists.
 */
#include "Game/Scenes/Match3/Views/Mechs/MechViewFactory.h"

#include "Core/CompositeFormat.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Duck/DuckMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostTileGoal/BoostTileGoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/FailProlong/FailProlongMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Gravity/GravityMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Progression/ProgressionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Shuffle/ShuffleMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Generator/GeneratorMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StandInMechViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Turn/TurnMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechView.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

using Match3::MechId;
using Constructor = std::unique_ptr<MechView> (*)();

// Gives the views' constructors one common function type, so that different classes can share a
// table. TView must derive from MechView and be constructible without arguments; its mech is set
// later.
template <typename TView>
std::unique_ptr<MechView> Make()
{
    return std::make_unique<TView>();
}

// A row holds constant data only, an int and a plain function pointer, so the whole table can be
// constexpr. No view exists until create is called, and each call makes a new one that the caller
// owns.
struct Entry {
    // Should be unique in the table: the search stops at the first row that matches, so a second
    // row with the same id would never be reached.
    int mechId;
    Constructor create;
};

// By id, each paired with the view class named after it.
constexpr auto VIEWS = std::to_array<Entry>({
    // Core and tile views.
    {MechId::BOARD, &Make<BoardMechView>},
    {MechId::INPUT, &Make<InputMechView>},
    {MechId::GRAVITY, &Make<GravityMechView>},
    {MechId::SWAP, &Make<SwapMechView>},
    {MechId::BOOST_ACTION, &Make<BoostActionMechView>},
    {MechId::GOAL, &Make<GoalMechView>},
    {MechId::TURN, &Make<TurnMechView>},
    {MechId::FAIL_PROLONG, &Make<FailProlongMechView>},
    {MechId::MAGIC_TIME, &Make<MagicTimeMechView>},
    {MechId::MATCH, &Make<MatchMechView>},
    {MechId::SHUFFLE, &Make<ShuffleMechView>},
    {MechId::PROGRESSION, &Make<ProgressionMechView>},
    {MechId::SIMPLE_TILE, &Make<SimpleTileMechView>},
    {MechId::LINE, &Make<LineMechView>},
    {MechId::BOMB, &Make<BombMechView>},
    {MechId::JET, &Make<JetMechView>},
    {MechId::COLOR_BOMB, &Make<ColorBombMechView>},
    {MechId::COMBO, &Make<ComboMechView>},
    {MechId::KEY, &Make<KeyMechView>},
    {MechId::WATER, &Make<WaterMechView>},
    {MechId::DUCK, &Make<DuckMechView>},
    {MechId::COOKIE, &Make<CookieMechView>},
    {MechId::TUTORIAL, &Make<TutorialMechView>},
    {MechId::LOLLIPOP, &Make<LollipopMechView>},
    {MechId::BOOST_TILE_GOAL, &Make<BoostTileGoalMechView>},
    {MechId::FILM_REEL, &Make<FilmReelMechView>},
    {MechId::KITE, &Make<KiteMechView>},
    {MechId::CASKET, &Make<CasketMechView>},
    {MechId::JELLY, &Make<JellyMechView>},
    {MechId::COFFEE, &Make<CoffeeMechView>},
    {MechId::COIN, &Make<CoinMechView>},
    {MechId::SNOW_GLOBE, &Make<SnowGlobeMechView>},
    {MechId::BOBBIN, &Make<BobbinMechView>},
    {MechId::COCONUT, &Make<CoconutMechView>},
    // Layer and blocker views.
    {MechId::GENERATOR, &Make<GeneratorMechView>},
    {MechId::ICE, &Make<IceMechView>},
    {MechId::BOX, &Make<BoxMechView>},
    {MechId::BUBBLE, &Make<BubbleMechView>},
    {MechId::PIPE, &Make<PipeMechView>},
    {MechId::CONVEYOR, &Make<ConveyorMechView>},
    {MechId::PORTAL, &Make<PortalMechView>},
    {MechId::PARQUET, &Make<ParquetMechView>},
    {MechId::HOLLOW, &Make<HollowMechView>},
    {MechId::GIFT, &Make<GiftMechView>},
    {MechId::ENVELOPE, &Make<EnvelopeMechView>},
    {MechId::BUSH, &Make<BushMechView>},
    {MechId::FOLIAGE, &Make<FoliageMechView>},
    {MechId::BLANKET, &Make<BlanketMechView>},
    {MechId::CHAIN, &Make<ChainMechView>},
    {MechId::POPCORN, &Make<PopcornMechView>},
    {MechId::CAMERA, &Make<CameraMechView>},
    {MechId::SCULPT, &Make<SculptMechView>},
    {MechId::HYDRANT, &Make<HydrantMechView>},
    {MechId::GRASS, &Make<GrassMechView>},
    {MechId::GRASS_SACK, &Make<GrassSackMechView>},
    {MechId::ICE_BLOCK, &Make<IceBlockMechView>},
    {MechId::JAM, &Make<JamMechView>},
    {MechId::COLOR_BOX, &Make<ColorBoxMechView>},
    // Multi-cell object views.
    {MechId::DONUT_BOX, &Make<DonutBoxMechView>},
    {MechId::ROBOT, &Make<RobotMechView>},
    {MechId::FLOWER_POT, &Make<FlowerPotMechView>},
    {MechId::RULER, &Make<RulerMechView>},
    {MechId::TV, &Make<TvMechView>},
    {MechId::ICE_CREAM, &Make<IceCreamMechView>},
    {MechId::LOLLIPOP_BOX, &Make<LollipopBoxMechView>},
    {MechId::BOOK, &Make<BookMechView>},
    {MechId::BULB, &Make<BulbMechView>},
    {MechId::AQUARIUM, &Make<AquariumMechView>},
    {MechId::LIANA, &Make<LianaMechView>},
    {MechId::TICKET, &Make<TicketMechView>},
    {MechId::TOWEL, &Make<TowelMechView>},
    {MechId::SAFE, &Make<SafeMechView>},
    // The engine has these elements; without a view their levels could not
    // be shown at all.
    {MechId::WALLPAPER, &Make<WallpaperMechView>},
    {MechId::NESTING_CAT, &Make<NestingCatMechView>},
});

// Ids that are accepted but answered with null. A new mech id has to go either into VIEWS or in
// here, otherwise CreateMechView throws for it. An id put in both would get its view, because
// VIEWS is searched first, while HasNoView would still answer true. The array's type is deduced
// from its entries, so they must all have the same type.
constexpr std::array NO_VIEW_IDS{
    MechId::NONE,  MechId::BOOST_TILE_TRIGGER_ACTION, MechId::NEARBY_POS_ACTION, MechId::START_BONUS,
    MechId::FINISH, MechId::HIT, MechId::SPAWN, MechId::PAINTER,
};

} // namespace

// Consults NO_VIEW_IDS alone, so false does not promise a view: an id in neither list gives false
// here and an exception from CreateMechView.
bool MechViewFactory::HasNoView(int mechId)
{
    // MechId::HIT is found at the sixth entry and gives true; MechId::MATCH is not in the list, so
    // the search returns end() and the result is false.
    return std::find(NO_VIEW_IDS.begin(), NO_VIEW_IDS.end(), mechId) != NO_VIEW_IDS.end();
}

// The view comes back without a mech, so a caller of this overload has to call SetMech itself
// before Load.
std::unique_ptr<MechView> MechViewFactory::CreateMechView(int mechId)
{
    // Rows are tried in the order written. For MechId::MATCH the loop passes the rows above it,
    // calls Make<MatchMechView> and returns at once. While the ids are unique, the order of the
    // rows changes only the number of comparisons.
    for (const Entry& entry : VIEWS)
        if (entry.mechId == mechId)
            return entry.create();
    // Reached when no row matched. It has to stay ahead of the throw: MechId::SPAWN has no row,
    // and without this test asking for its view would raise an exception instead of giving null.
    if (HasNoView(mechId))
        return nullptr;
    // Throwing makes an id left out of both lists show up at once, where null would look like a
    // mech that is meant to be unseen. The id replaces {0} in the message, which helps to find the
    // entry to add.
    throw std::invalid_argument(Engine::CompositeFormat("Unknown mechId: {0}", {mechId}));
}

// Null is a normal result here, so callers must test for it. The view keeps a bare pointer to the
// mech and does not own it; the mech has to stay alive until the view is disposed.
std::unique_ptr<MechView> MechViewFactory::CreateMechView(Match3Core::BaseMech& mech)
{
    std::unique_ptr<MechView> view = CreateMechView(mech.Id());
    if (view)
        view->SetMech(&mech);
    // A view returned here has its mech set. For views built on MechViewOf the class was checked
    // too: SetMech throws std::bad_cast when a row pairs an id with the wrong view class, and the
    // unique_ptr then destroys the view as the exception leaves.
    return view;
}

} // namespace Norvellan::Game
