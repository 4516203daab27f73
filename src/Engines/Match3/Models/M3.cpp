/*
 * Supplies the concrete pieces the shared engine core needs to run this game, through overrides of
 * BaseM3's virtual methods. The constructor builds the registries and then publishes the object
 * through _instance, which the destructor withdraws again. EnumerateMechDescriptors spells out the
 * mech list by hand, and its order is part of the game's behaviour, because hook lists are
 * collected in registry order. The Create methods hand out a new object per call and keep no
 * reference, so the engine object holds no round state.
 */
#include "Engines/Match3/Models/M3.h"

#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3Diff.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionFactory.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3/Models/Replays/ReplayDecoder.h"
#include "Engines/Match3/Models/Replays/ReplayEncoder.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Book/BookMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Bush/BushMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Camera/CameraMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Duck/DuckMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Foliage/FoliageMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hollow/HollowMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Input/InputMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Jam/JamMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Key/KeyMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Painter/PainterMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Pipe/PipeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMechDescriptor.h"

namespace Norvellan::Match3 {

namespace {

// Builds one descriptor and appends it, so that its row follows from the place of the call alone.
// TDescriptor must be default-constructible and derive publicly from BaseMechDescriptor, or the
// conversion to the base pointer does not compile. A braced initialiser list could not replace
// these calls, since it would have to copy move-only unique_ptr elements.
template <class TDescriptor>
void Add(std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>>& mechs)
{
    mechs.push_back(std::make_unique<TDescriptor>());
}

} // namespace

M3::M3()
{
    // Called from this constructor body, where M3 is already the dynamic type, so virtual calls
    // made while the registries are built reach the overrides below. The same call from the base's
    // constructor would not reach them.
    BuildRegistries();
    // Published last: if building the registries throws, no destructor runs for this object, and
    // Instance must not be left pointing at it.
    _instance = this;
}

M3::~M3()
{
    // Only the object that is published withdraws itself, so the end of another M3 leaves the
    // pointer alone.
    if (_instance == this)
        _instance = nullptr;
}

std::string_view M3::ProjectName() const
{
    // The view refers to a string literal, which lives as long as the program, so callers may keep
    // it without copying.
    return M3Diff::PROJECT_NAME;
}

std::string_view M3::ProjectNameCode() const
{
    return M3Diff::PROJECT_NAME_CODE;
}

std::vector<M3::ColorDescriptor> M3::EnumerateColorDescriptors() const
{
    // Ids run from 1 to 6 without a gap. Zero stays free, since GetMostCommonTileColorIdOnBoard in
    // MechApi answers 0 when no tile counts; a colour with id 0 could not be told from that
    // answer.
    return {
        {1, "red"}, {2, "orange"}, {3, "yellow"}, {4, "green"}, {5, "blue"}, {6, "purple"},
    };
}

// Registry rows 2 to 81, in their fixed order.
std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> M3::EnumerateMechDescriptors() const
{
    // Row numbers follow from position: the first call fills row 2, the fourth,
    // BombMechDescriptor, row 5, and the 80th and last row 81. Inserting or moving a call shifts
    // the rows behind it, and with them the order in which hooks collected in registry order hear
    // a board change.
    std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> mechs;
    // One slot for each Add call below, so the vector does not reallocate while it fills. The
    // number is only a hint: with more calls the vector would grow as usual.
    mechs.reserve(80);
    Add<AquariumMechDescriptor>(mechs);
    Add<BlanketMechDescriptor>(mechs);
    Add<BobbinMechDescriptor>(mechs);
    Add<BombMechDescriptor>(mechs);
    Add<BookMechDescriptor>(mechs);
    Add<BoostActionMechDescriptor>(mechs);
    Add<BoostTileGoalMechDescriptor>(mechs);
    Add<BoostTileTriggerActionMechDescriptor>(mechs);
    Add<BoxMechDescriptor>(mechs);
    Add<BubbleMechDescriptor>(mechs);
    Add<BulbMechDescriptor>(mechs);
    Add<BushMechDescriptor>(mechs);
    Add<CameraMechDescriptor>(mechs);
    Add<CasketMechDescriptor>(mechs);
    Add<ChainMechDescriptor>(mechs);
    Add<CoconutMechDescriptor>(mechs);
    Add<CoffeeMechDescriptor>(mechs);
    Add<CoinMechDescriptor>(mechs);
    Add<ComboMechDescriptor>(mechs);
    Add<ColorBombMechDescriptor>(mechs);
    Add<ColorBoxMechDescriptor>(mechs);
    Add<ConveyorMechDescriptor>(mechs);
    Add<CookieMechDescriptor>(mechs);
    Add<DonutBoxMechDescriptor>(mechs);
    Add<DuckMechDescriptor>(mechs);
    Add<EnvelopeMechDescriptor>(mechs);
    Add<FailProlongMechDescriptor>(mechs);
    Add<FilmReelMechDescriptor>(mechs);
    Add<FinishMechDescriptor>(mechs);
    Add<FlowerPotMechDescriptor>(mechs);
    Add<FoliageMechDescriptor>(mechs);
    Add<HydrantMechDescriptor>(mechs);
    // Row 34, out of alphabetical order. Moving it to its alphabetical place behind
    // LollipopBoxMechDescriptor would pull the 21 rows from GeneratorMechDescriptor to
    // LollipopBoxMechDescriptor up by one.
    Add<MagicTimeMechDescriptor>(mechs);
    Add<GeneratorMechDescriptor>(mechs);
    Add<GiftMechDescriptor>(mechs);
    Add<GoalMechDescriptor>(mechs);
    Add<GrassMechDescriptor>(mechs);
    Add<GrassSackMechDescriptor>(mechs);
    Add<GravityMechDescriptor>(mechs);
    Add<HitMechDescriptor>(mechs);
    Add<HollowMechDescriptor>(mechs);
    Add<IceMechDescriptor>(mechs);
    Add<IceBlockMechDescriptor>(mechs);
    Add<IceCreamMechDescriptor>(mechs);
    Add<InputMechDescriptor>(mechs);
    Add<JamMechDescriptor>(mechs);
    Add<JellyMechDescriptor>(mechs);
    Add<JetMechDescriptor>(mechs);
    Add<KeyMechDescriptor>(mechs);
    Add<KiteMechDescriptor>(mechs);
    Add<LianaMechDescriptor>(mechs);
    Add<LineMechDescriptor>(mechs);
    Add<LollipopMechDescriptor>(mechs);
    Add<LollipopBoxMechDescriptor>(mechs);
    Add<MatchMechDescriptor>(mechs);
    Add<NearbyPosActionMechDescriptor>(mechs);
    Add<NestingCatMechDescriptor>(mechs);
    Add<PainterMechDescriptor>(mechs);
    Add<ParquetMechDescriptor>(mechs);
    Add<PipeMechDescriptor>(mechs);
    Add<PopcornMechDescriptor>(mechs);
    Add<PortalMechDescriptor>(mechs);
    Add<ProgressionMechDescriptor>(mechs);
    Add<RobotMechDescriptor>(mechs);
    Add<RulerMechDescriptor>(mechs);
    Add<SafeMechDescriptor>(mechs);
    Add<SculptMechDescriptor>(mechs);
    Add<ShuffleMechDescriptor>(mechs);
    Add<SimpleTileMechDescriptor>(mechs);
    Add<SnowGlobeMechDescriptor>(mechs);
    Add<SpawnMechDescriptor>(mechs);
    Add<StartBonusMechDescriptor>(mechs);
    Add<SwapMechDescriptor>(mechs);
    Add<TicketMechDescriptor>(mechs);
    Add<TowelMechDescriptor>(mechs);
    Add<TurnMechDescriptor>(mechs);
    Add<TutorialMechDescriptor>(mechs);
    Add<TvMechDescriptor>(mechs);
    Add<WallpaperMechDescriptor>(mechs);
    Add<WaterMechDescriptor>(mechs);
    // Returned in place or by move, as the elements cannot be copied; the caller then owns all 80
    // descriptors.
    return mechs;
}

// The board is not among the descriptors above: it is the one mech this class makes itself, and
// their rows begin at 2 to leave it the first.
std::unique_ptr<Match3Core::BaseMech> M3::CreateBoardMech() const
{
    return std::make_unique<BoardMech>();
}

// Each MechApi is bound to one round by its Init and caches that round's mechs, tiles and hook
// lists, so two rounds running side by side need an object each and none may be kept here.
std::unique_ptr<Match3Core::BaseMechApi> M3::CreateMechApi() const
{
    return std::make_unique<MechApi>();
}

// Gives a default-constructed Replay that belongs to the caller; this class passes nothing on from
// an earlier one.
std::unique_ptr<Match3Core::BaseReplay> M3::CreateReplay() const
{
    return std::make_unique<Replay>();
}

std::unique_ptr<Match3Core::IInputActionFactory> M3::CreateInputActionFactory() const
{
    return std::make_unique<Match3::InputActionFactory>();
}

// Encoder and decoder come from separate calls, and neither gets a link to the other here.
std::unique_ptr<Match3Core::BaseReplayEncoder> M3::CreateReplayEncoder() const
{
    return std::make_unique<Match3::ReplayEncoder>();
}

std::unique_ptr<Match3Core::BaseReplayDecoder> M3::CreateReplayDecoder() const
{
    return std::make_unique<Match3::ReplayDecoder>();
}

// LevelLoadingResultCode is asked first whether the project has its own message, and its name for
// the code is then copied into the returned string. Code 110, for example, has none by the
// header's rule, so the core's text is returned.
std::string M3::GetLoadingResultMessageByCode(int code) const
{
    if (LevelLoadingResultCode::HasOwnMessage(code))
        return std::string(LevelLoadingResultCode::NameOf(code));
    // The qualified name calls the base version directly. A plain call would dispatch to this
    // override again and recurse without end for a code that has no message of its own.
    return BaseM3::GetLoadingResultMessageByCode(code);
}

} // namespace Norvellan::Match3
