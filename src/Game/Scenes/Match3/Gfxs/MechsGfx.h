#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechGfx.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace Norvellan::Game {

// What the stand-in views draw of an element, read from its block so that
// no art is looked up by name while a round plays.
class IPlaceholderArtBlock {
public:
    virtual ~IPlaceholderArtBlock() = default;
    // None until the block is loaded, and for elements without art.
    virtual const std::shared_ptr<const Engine::Sprite>& ElementSprite() const = 0;
    // One of its tiles by sub id; none for a sub id the element does not have.
    virtual std::shared_ptr<const Engine::Sprite> TileSprite(int subId) const = 0;
};

// A placeholder element block until the element's view brings its own: it
// loads the element's placeholder sprite by name when first needed. TBase is
// the block kind: OptionalMechGfx for elements only some levels hold.
template <typename TBase>
class PlaceholderMechGfx : public TBase, public IPlaceholderArtBlock {
public:
    PlaceholderMechGfx(M3Gfx& gfx, int mechId, std::string_view artName)
        requires std::is_same_v<TBase, OptionalMechGfx>
        : TBase(gfx, mechId), _elementMechId(mechId), _artName(artName)
    {
    }
    PlaceholderMechGfx(M3Gfx& gfx, int mechId, std::string_view artName)
        requires(!std::is_same_v<TBase, OptionalMechGfx>)
        : TBase(gfx), _elementMechId(mechId), _artName(artName)
    {
    }

    // None for blocks whose view draws no art of its own yet.
    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return _sprite; }
    const std::shared_ptr<const Engine::Sprite>& ElementSprite() const override { return _sprite; }
    std::shared_ptr<const Engine::Sprite> TileSprite(int) const override { return _sprite; }
    int ElementMechId() const { return _elementMechId; }
    int InitCount() const { return _initCount; }
    int PopulateCount() const { return _populateCount; }

protected:
    void PerformInit() override
    {
        ++_initCount;
        if (!_artName.empty())
            _sprite = this->GetSprite(_artName);
    }
    void Populate(const QuillmereLevelRound&) override { ++_populateCount; }

private:
    int _elementMechId;
    std::string_view _artName;
    std::shared_ptr<const Engine::Sprite> _sprite;
    int _initCount = 0;
    int _populateCount = 0;
};

// A placeholder block of an element with tiles of its own, which it draws on
// the shared tile image.
template <typename TBase>
class TilePlaceholderMechGfx : public PlaceholderMechGfx<TBase>, public ITileProvideM3GfxBlock {
public:
    using PlaceholderMechGfx<TBase>::PlaceholderMechGfx;

    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override
    {
        if (tileVariant.ParentMechId != this->ElementMechId())
            return nullptr;
        const std::shared_ptr<const Engine::Sprite> sprite = this->TileSprite(tileVariant.SubId);
        return sprite ? this->CreateTileImage(sprite, parentTransform) : nullptr;
    }
};

template <typename TBase, bool TILES>
using PlaceholderMechGfxKind = std::conditional_t<TILES, TilePlaceholderMechGfx<TBase>, PlaceholderMechGfx<TBase>>;

#define QM_MECH_GFX(Name, Field, Id, Base, Art, Tiles)                                                                 \
    class Name final : public PlaceholderMechGfxKind<Base, Tiles> {                                                    \
    public:                                                                                                            \
        explicit Name(M3Gfx& gfx) : PlaceholderMechGfxKind<Base, Tiles>(gfx, Id, Art) {}                               \
    };
// Blocks with art of their own: declared here, written out below or in
// their element's folder of the views.
#define QM_OWN_MECH_GFX(Name, Field, Id, Base, Art, Tiles) class Name;
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_OWN_MECH_GFX
#undef QM_MECH_GFX

// The element blocks, one field per element kind, made in field order. A
// block of an element's own folder is reached through its header.
class MechsGfx {
public:
    explicit MechsGfx(M3Gfx& gfx);
    ~MechsGfx();

    // The block of the element with that mech id; none for ids without one.
    IPlaceholderArtBlock* PlaceholderArt(int mechId) const;

#define QM_MECH_GFX(Name, Field, Id, Base, Art, Tiles) std::unique_ptr<Name> Field;
#define QM_OWN_MECH_GFX QM_MECH_GFX
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_OWN_MECH_GFX
#undef QM_MECH_GFX
};

} // namespace Norvellan::Game
