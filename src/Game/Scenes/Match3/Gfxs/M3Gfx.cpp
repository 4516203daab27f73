/*
 * Builds and drives the art blocks of the match-3 views. Each block adds itself to the kit's list
 * from its base constructor, so making the groups fills the list that TryInitBlocks and Populate
 * walk. For a round TryInitBlocks must come before Populate, because the blocks here make their
 * pools in PerformInit and fill them in Populate. Populate must in turn come before
 * CreateTileVariantImage, which searches the provider list made there. The asset lookups that
 * blocks share sit between the kit and the concrete blocks.
 */
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"

#include "Assets/Assets.h"
#include "Engines/Match3/Models/Mechs/MechTable.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Tiles/BaseTile.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Duck/DuckMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Generator/GeneratorMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechGfx.h"

#include "Core/CompositeFormat.h"
#include "Render/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Norvellan::Game {

M3Gfx::M3Gfx(Engine::Assets& assets) : _assets(assets)
{
    // This order decides the order of loading. The element blocks come before the shared block, so
    // during the first load an element's PerformInit cannot yet use CreateTileImage, which throws
    // until the shared block has loaded.
    _mechs = std::make_unique<MechsGfx>(*this);
    _hint = std::make_unique<HintGfx>(*this);
    _shared = std::make_unique<SharedGfx>(*this);
    _recommendBoost = std::make_unique<RecommendBoostGfx>(*this);
}

// Defined here because destroying the unique_ptr members needs their full types, which the header
// only forward declares.
M3Gfx::~M3Gfx() = default;

void M3Gfx::TryInitBlocks(const QuillmereLevelRound& levelRound)
{
    // The need test and the once-only flag live in TryInit, so calling this for each round loads
    // just the blocks needed for the first time.
    for (M3GfxBlock* block : _allBlocks)
        block->TryInit(levelRound);
}

void M3Gfx::Populate(const QuillmereLevelRound& levelRound)
{
    // The need test is repeated because a block no round has needed yet was never initialized and
    // may have no pools to fill.
    for (M3GfxBlock* block : _allBlocks)
        if (block->TestNeedAtLevelRound(levelRound))
            block->Populate(levelRound);
    // Cleared first, so that a second round does not list the same providers twice.
    _tileProvideBlocks.clear();
    for (M3GfxBlock* block : _allBlocks)
        if (auto* provider = dynamic_cast<ITileProvideM3GfxBlock*>(block))
            _tileProvideBlocks.push_back(provider);
}

Engine::GameObject* M3Gfx::CreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) const
{
    // The first image made ends the search, so no later provider adds a second object under the
    // same parent.
    for (ITileProvideM3GfxBlock* provider : _tileProvideBlocks)
        if (Engine::GameObject* image = provider->TryCreateTileVariantImage(tileVariant, parentTransform))
            return image;
    throw std::invalid_argument(
        Engine::CompositeFormat("Failed to create image for tile variant: {0}", {tileVariant.ToString()}));
}

std::shared_ptr<const Engine::Sprite> M3Gfx::GetSprite(std::string_view name) const
{
    // The true is what allows a null result. M3GfxBlock::GetSprite leaves it out and so gets the
    // assets' error for a missing name.
    return _assets.GetSprite(name, true);
}

M3GfxBlock::M3GfxBlock(M3Gfx& gfx) : _gfx(gfx)
{
    // The derived block is not yet constructed here, so the pointer may only be stored; a virtual
    // call made now would not reach the derived class. The list does not own the block.
    gfx._allBlocks.push_back(this);
}

bool M3GfxBlock::TestNeedAtLevelRound(const QuillmereLevelRound&) const
{
    // By default a block takes part in every round; OptionalMechGfx narrows this to levels that
    // hold its element.
    return true;
}

void M3GfxBlock::TryInit(const QuillmereLevelRound& levelRound)
{
    // A block that is not needed keeps its flag unset, so a later round can still load it.
    if (_isInitialized || !TestNeedAtLevelRound(levelRound))
        return;
    // Set before the load, so IsInitialized is already true while PerformInit runs, and a load
    // that throws is not tried again.
    _isInitialized = true;
    PerformInit();
}

const Engine::Prefab& M3GfxBlock::GetPrefab(std::string_view prefabName) const
{
    return *_gfx.Assets().GetPrefab(prefabName);
}

std::function<Engine::GameObject*(Engine::Transform*)> M3GfxBlock::PrefabTemplate(const Engine::Prefab& prefab) const
{
    Engine::Assets& assets = _gfx.Assets();
    // Both captures are references, so the assets and the prefab must outlive every pool that
    // keeps this function. Never pass a temporary prefab.
    return [&assets, &prefab](Engine::Transform* parent) { return assets.Instantiate(prefab, parent); };
}

std::vector<std::shared_ptr<const Engine::Sprite>> M3GfxBlock::GetMultiSprites(std::string_view rootSpriteName) const
{
    const std::string root(rootSpriteName);
    // The first sprite is asked for without the flag that allows null, so the list returned has at
    // least one entry.
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites{_gfx.Assets().GetSprite(root + "-0")};
    // The count so far is the next suffix: with "-0" in the list the size is 1, so "-1" is asked
    // for next. The first gap ends the list, so a sheet with "-0", "-1" and "-3" gives two
    // sprites.
    while (auto next = _gfx.Assets().GetSprite(root + "-" + std::to_string(sprites.size()), true))
        sprites.push_back(std::move(next));
    return sprites;
}

std::shared_ptr<const Engine::Sprite> M3GfxBlock::GetSprite(std::string_view spriteName) const
{
    return _gfx.Assets().GetSprite(spriteName);
}

std::shared_ptr<const Engine::Texture2D> M3GfxBlock::GetTexture2D(std::string_view textureName) const
{
    return _gfx.Assets().GetTexture2D(textureName);
}

std::vector<std::shared_ptr<const Engine::Sprite>> M3GfxBlock::GetSprites(std::string_view spriteBaseName,
                                                                          int firstSuffix, int lastSuffix,
                                                                          bool nullsAllowed) const
{
    std::vector<std::shared_ptr<const Engine::Sprite>> sprites;
    // Both ends are included: 1 to 3 gives three entries, and a last suffix below the first gives
    // an empty list. With nullsAllowed a missing sprite keeps its slot, so an entry's index stays
    // suffix - firstSuffix.
    for (int suffix = firstSuffix; suffix <= lastSuffix; ++suffix)
        sprites.push_back(_gfx.Assets().GetSprite(std::string(spriteBaseName) + std::to_string(suffix), nullsAllowed));
    return sprites;
}

M3ColorSprites M3GfxBlock::GetColorSprites(std::string_view spriteBaseName) const
{
    M3ColorSprites sprites;
    // The colour name is appended as it is, so any separator, such as the "-" in
    // "Shared_ColoredExplosion-", must be part of the base name.
    sprites.Load([&](int colorId) {
        return GetSprite(std::string(spriteBaseName) + std::string(M3ColorSprites::NameOf(colorId)));
    });
    return sprites;
}

M3ColorGameObjects M3GfxBlock::GetColorPrefabs(std::string_view prefabBaseName) const
{
    M3ColorGameObjects prefabs;
    prefabs.Load([&](int colorId) {
        // Stores the address of the prefab that GetPrefab refers to; the set does not own it.
        return &GetPrefab(std::string(prefabBaseName) + std::string(M3ColorGameObjects::NameOf(colorId)));
    });
    return prefabs;
}

Engine::GameObject* M3GfxBlock::CreateTileImage(const std::shared_ptr<const Engine::Sprite>& sprite,
                                                Engine::Transform* parentTransform) const
{
    // SharedGfx::PerformInit sets this pointer. Null means the call came before that load, a
    // mistake in the order of calls, hence the logic_error.
    const Engine::Prefab* prefab = _gfx.shared().TileImagePrefab;
    if (!prefab)
        throw std::logic_error("the shared tile image is not loaded yet");
    Engine::GameObject* image = _gfx.Assets().Instantiate(*prefab, parentTransform);
    // When no SpriteRenderer is found, the image is still returned, looking as the prefab made it.
    if (auto* renderer = image->GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(sprite);
    return image;
}

bool OptionalMechGfx::TestNeedAtLevelRound(const QuillmereLevelRound& levelRound) const
{
    // Both loading and filling ask this, so a level without the element costs its block neither.
    return levelRound.HasMech(_mechId);
}

MechsGfx::MechsGfx(M3Gfx& gfx)
{
// Each entry of the included list becomes one make_unique for its field, so the order of the list
// is the order in which the element blocks register. Blocks with art of their own are built the
// same way, which is why the second macro is just an alias here.
#define QM_MECH_GFX(Name, Field, Id, Base, Art, Tiles) Field = std::make_unique<Name>(gfx);
#define QM_OWN_MECH_GFX QM_MECH_GFX
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_OWN_MECH_GFX
#undef QM_MECH_GFX
}

// Like the kit's destructor, this needs the complete block types included above.
MechsGfx::~MechsGfx() = default;

namespace {
// Decided at compile time: a block type derived from the interface converts to it, and any other
// type gives null. Without the constexpr branch, the return of an unrelated type would not
// compile.
template <typename TBlock>
IPlaceholderArtBlock* AsPlaceholder(TBlock* block)
{
    if constexpr (std::is_base_of_v<IPlaceholderArtBlock, TBlock>)
        return block;
    else
        return nullptr;
}
} // namespace

IPlaceholderArtBlock* MechsGfx::PlaceholderArt(int mechId) const
{
// The same list now expands into one id test per entry, and the first match returns. A plain entry
// converts straight to the interface, so its type must derive from it; an entry with its own art
// goes through AsPlaceholder and may return null.
#define QM_MECH_GFX(Name, Field, Id, Base, Art, Tiles)                                                                 \
    if (mechId == (Id))                                                                                                \
        return Field.get();
// A block with art of its own is no placeholder unless it says so.
#define QM_OWN_MECH_GFX(Name, Field, Id, Base, Art, Tiles)                                                             \
    if (mechId == (Id))                                                                                                \
        return AsPlaceholder(Field.get());
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_OWN_MECH_GFX
#undef QM_MECH_GFX
    // No entry has this id. A caller cannot tell this from a block that is no placeholder, as both
    // give null.
    return nullptr;
}

void SharedGfx::PerformInit()
{
    _rocketFinalExplosionsPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Shared_FinalExplosion"), 0.5f,
                                                         nullptr);
    // The set lives only in this function. Each pool's template refers to the prefab itself and
    // not to the set, so it stays usable after the set is gone.
    const M3ColorGameObjects explosions = GetColorPrefabs("Shared_ColoredExplosion-");
    for (const int colorId : M3ColorGameObjects::COLOR_IDS)
        _coloredExplosionPoolsByColorId[colorId] =
            std::make_unique<ByActivationM3GfxAnimationPool>(PrefabTemplate(*explosions[colorId]), 0.5f, nullptr);
    DefaultShadowSprite = GetSprite("shared-default-shadow");
    // Red, green, blue and alpha from 0 to 1, all opaque. Red's 0.871, 0.2, 0.255 is about 222,
    // 51, 65 on a scale of 255. Assigning by field name keeps the colours independent of the id
    // order.
    _fxColorsByColorId.red = {0.871f, 0.2f, 0.255f, 1.0f};
    _fxColorsByColorId.orange = {0.953f, 0.678f, 0.247f, 1.0f};
    _fxColorsByColorId.yellow = {1.0f, 0.886f, 0.016f, 1.0f};
    _fxColorsByColorId.green = {0.322f, 0.859f, 0.322f, 1.0f};
    _fxColorsByColorId.blue = {0.267f, 0.675f, 0.796f, 1.0f};
    _fxColorsByColorId.purple = {0.835f, 0.486f, 0.898f, 1.0f};
    TileImagePrefab = &GetPrefab("Shared_TileImage");
    TileContentPrefab = &GetPrefab("Shared_TileContent");
}

void SharedGfx::Populate(const QuillmereLevelRound&)
{
    // Relies on the pools made by PerformInit: this one and six coloured ones, each asked for 10.
    _rocketFinalExplosionsPool->Populate(10);
    for (auto& [colorId, pool] : _coloredExplosionPoolsByColorId)
        pool->Populate(10);
}

M3GfxAnimation* SharedGfx::GetRocketExplosion(Engine::Transform* parentTransform)
{
    return _rocketFinalExplosionsPool->GetInstance(parentTransform);
}

M3GfxAnimation* SharedGfx::GetColoredExplosion(int colorId, Engine::Transform* parentTransform)
{
    // An id outside 1 to 6 throws std::out_of_range, and so does any id before PerformInit has
    // made the pools. The subscript operator would instead add an empty pool and then use it.
    return _coloredExplosionPoolsByColorId.at(colorId)->GetInstance(parentTransform);
}

Engine::Color SharedGfx::GetFxColorByTile(const Match3::Tile& tile) const
{
    // The tile's own colour comes first. Id 0 matches none of the colours 1 to 6, so a colour tile
    // with that id goes on to its parent element below.
    if (tile.isColorType && tile.ColorId() != 0)
        return GetFxColor(tile.ColorId());
    const LevelRoundView* view = LevelRoundView::Instance();
    // The live view and the parent element can both be absent. The cast also yields null when the
    // element's view does not implement the interface or the lookup returned null, so each of
    // these cases ends at the fallback.
    if (view && tile.ParentMech())
        if (const auto* provider = dynamic_cast<const ITileFxColorProvideMechView*>(view->FindMechView(tile.ParentMech()->Id())))
            return provider->GetFxColorByTile(tile);
    // Opaque black, for a tile that neither its own colour nor an element's view could answer for.
    return {0.0f, 0.0f, 0.0f, 1.0f};
}

void HintGfx::PerformInit()
{
    _framePool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Hint_Frame"), nullptr);
    // The two spark pools differ only in their prefab.
    _horizontalSparkPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Hint_HorSpark"), 1.35f, nullptr);
    _verticalSparkPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Hint_VerSpark"), 1.35f, nullptr);
}

void HintGfx::Populate(const QuillmereLevelRound&)
{
    // Only the frame is filled ahead of the round; the spark pools get nothing here.
    _framePool->Populate(1);
}

void RecommendBoostGfx::PerformInit()
{
    // This pool type is given just the template and a null, without the number that the
    // ByActivation pools take.
    _targetFramePool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("TargetAnim"), nullptr);
}

void RecommendBoostGfx::Populate(const QuillmereLevelRound&)
{
    // Needs the pool from PerformInit, which the kit ensures when TryInitBlocks runs first for the
    // same round.
    _targetFramePool->Populate(1);
}

} // namespace Norvellan::Game
