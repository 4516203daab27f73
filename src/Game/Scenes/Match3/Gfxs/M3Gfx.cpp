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

#include <string>

namespace Norvellan::Game {

M3Gfx::M3Gfx(Engine::Assets& assets) : _assets(assets)
{
    _mechs = std::make_unique<MechsGfx>(*this);
    _hint = std::make_unique<HintGfx>(*this);
    _shared = std::make_unique<SharedGfx>(*this);
    _recommendBoost = std::make_unique<RecommendBoostGfx>(*this);
}

M3Gfx::~M3Gfx() = default;

void M3Gfx::TryInitBlocks(const QuillmereLevelRound& levelRound)
{
    for (M3GfxBlock* block : _allBlocks)
        block->TryInit(levelRound);
}

void M3Gfx::Populate(const QuillmereLevelRound& levelRound)
{
    for (M3GfxBlock* block : _allBlocks)
        if (block->TestNeedAtLevelRound(levelRound))
            block->Populate(levelRound);
}

std::shared_ptr<const Engine::Sprite> M3Gfx::GetSprite(std::string_view name) const
{
    return _assets.GetSprite(name, true);
}

M3GfxBlock::M3GfxBlock(M3Gfx& gfx) : _gfx(gfx)
{
    gfx._allBlocks.push_back(this);
}

bool M3GfxBlock::TestNeedAtLevelRound(const QuillmereLevelRound&) const
{
    return true;
}

void M3GfxBlock::TryInit(const QuillmereLevelRound& levelRound)
{
    if (_isInitialized || !TestNeedAtLevelRound(levelRound))
        return;
    _isInitialized = true;
    PerformInit();
}

const Engine::Prefab& M3GfxBlock::GetPrefab(std::string_view prefabName) const
{
    return *_gfx.Assets().GetPrefab(prefabName);
}

std::shared_ptr<const Engine::Sprite> M3GfxBlock::GetSprite(std::string_view spriteName) const
{
    return _gfx.Assets().GetSprite(spriteName);
}

bool OptionalMechGfx::TestNeedAtLevelRound(const QuillmereLevelRound& levelRound) const
{
    return levelRound.HasMech(_mechId);
}

bool PlaceholderMechGfx::TestNeedAtLevelRound(const QuillmereLevelRound& levelRound) const
{
    return _everyRound || OptionalMechGfx::TestNeedAtLevelRound(levelRound);
}

void PlaceholderMechGfx::PerformInit()
{
    ++_initCount;
    // Placeholder art may be missing for elements without a sprite of their own.
    if (const Match3::MechTableRow* row = Match3::MechTable::FindRow(MechId()))
        _sprite = Gfx().GetSprite("element-" + std::string(row->blockName));
}

MechsGfx::MechsGfx(M3Gfx& gfx)
{
#define QM_MECH_GFX(Name, Field, Id, EveryRound) Field = std::make_unique<Name>(gfx);
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_MECH_GFX
}

namespace {
// The template of a pool, instantiated under the parent.
M3GfxPrefab Template(Engine::Assets& assets, const Engine::Prefab& prefab)
{
    return [&assets, &prefab](Engine::Transform* parent) { return assets.Instantiate(prefab, parent); };
}
} // namespace

void SharedGfx::PerformInit()
{
    Engine::Assets& assets = Gfx().Assets();
    _rocketFinalExplosionsPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(Template(assets, GetPrefab("Shared_FinalExplosion")), 0.5f,
                                                         nullptr);
    M3ColorGameObjects explosions;
    explosions.Load([this](int colorId) {
        return &GetPrefab("Shared_ColoredExplosion-" + std::string(M3ColorGameObjects::NameOf(colorId)));
    });
    for (const int colorId : M3ColorGameObjects::COLOR_IDS)
        _coloredExplosionPoolsByColorId[colorId] =
            std::make_unique<ByActivationM3GfxAnimationPool>(Template(assets, *explosions[colorId]), 0.5f, nullptr);
    DefaultShadowSprite = GetSprite("shared-default-shadow");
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
    return _coloredExplosionPoolsByColorId.at(colorId)->GetInstance(parentTransform);
}

Engine::Color SharedGfx::GetFxColorByTile(const Match3::Tile& tile) const
{
    if (tile.isColorType && tile.ColorId() != 0)
        return GetFxColor(tile.ColorId());
    const LevelRoundView* view = LevelRoundView::Instance();
    if (view && tile.ParentMech())
        if (const auto* provider = dynamic_cast<const ITileFxColorProvideMechView*>(view->FindMechView(tile.ParentMech()->Id())))
            return provider->GetFxColorByTile(tile);
    return {0.0f, 0.0f, 0.0f, 1.0f};
}

void HintGfx::PerformInit()
{
    Engine::Assets& assets = Gfx().Assets();
    _framePool = std::make_unique<M3GfxImagePool>(Template(assets, GetPrefab("Hint_Frame")), nullptr);
    _horizontalSparkPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(Template(assets, GetPrefab("Hint_HorSpark")), 1.35f, nullptr);
    _verticalSparkPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(Template(assets, GetPrefab("Hint_VerSpark")), 1.35f, nullptr);
}

void HintGfx::Populate(const QuillmereLevelRound&)
{
    _framePool->Populate(1);
}

void RecommendBoostGfx::PerformInit()
{
    _targetFramePool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(Template(Gfx().Assets(), GetPrefab("TargetAnim")), nullptr);
}

void RecommendBoostGfx::Populate(const QuillmereLevelRound&)
{
    _targetFramePool->Populate(1);
}

} // namespace Norvellan::Game
