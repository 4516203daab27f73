#pragma once

#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Prefab;
class Sprite;
class Texture2D;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class M3Gfx;
class QuillmereLevelRound;

// A piece of the views' art: loaded once, the first time a round needs it,
// and its pools topped up before every round that needs it. Blocks register
// with the kit that makes them, in construction order.
class M3GfxBlock {
public:
    virtual ~M3GfxBlock() = default;
    M3GfxBlock(const M3GfxBlock&) = delete;
    M3GfxBlock& operator=(const M3GfxBlock&) = delete;

    virtual bool TestNeedAtLevelRound(const QuillmereLevelRound& levelRound) const;
    // The one-time load of this block alone, when the round needs it.
    void TryInit(const QuillmereLevelRound& levelRound);
    bool IsInitialized() const { return _isInitialized; }

protected:
    explicit M3GfxBlock(M3Gfx& gfx);
    friend class M3Gfx;
    virtual void PerformInit() = 0;
    virtual void Populate(const QuillmereLevelRound& levelRound) = 0;

    // Art of the match-3 package by name; missing art throws the assets' error.
    const Engine::Prefab& GetPrefab(std::string_view prefabName) const;
    // What a pool makes its instances from: the prefab instantiated under
    // the parent it is asked for.
    std::function<Engine::GameObject*(Engine::Transform*)> GetPrefabTemplate(std::string_view prefabName) const
    {
        return PrefabTemplate(GetPrefab(prefabName));
    }
    std::function<Engine::GameObject*(Engine::Transform*)> PrefabTemplate(const Engine::Prefab& prefab) const;
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view spriteName) const;
    std::shared_ptr<const Engine::Texture2D> GetTexture2D(std::string_view textureName) const;
    // The sprites "{base}{suffix}" for suffix first to last; a missing one is
    // an empty entry when nullsAllowed, else the assets' error.
    std::vector<std::shared_ptr<const Engine::Sprite>> GetSprites(std::string_view spriteBaseName, int firstSuffix,
                                                                  int lastSuffix, bool nullsAllowed) const;
    // The sprites cut from a sheet, "{root}-0", "{root}-1", ... in order;
    // a sheet without its first sprite throws the assets' error.
    std::vector<std::shared_ptr<const Engine::Sprite>> GetMultiSprites(std::string_view rootSpriteName) const;
    // The art named base name and colour name ("Shared_ColoredExplosion-red").
    M3ColorSprites GetColorSprites(std::string_view spriteBaseName) const;
    M3ColorGameObjects GetColorPrefabs(std::string_view prefabBaseName) const;
    // The shared tile image showing the sprite, under the parent.
    Engine::GameObject* CreateTileImage(const std::shared_ptr<const Engine::Sprite>& sprite,
                                        Engine::Transform* parentTransform) const;
    M3Gfx& Gfx() const { return _gfx; }

private:
    M3Gfx& _gfx;
    bool _isInitialized = false;
};

// The block of an element that every round shows.
class MechGfx : public M3GfxBlock {
protected:
    using M3GfxBlock::M3GfxBlock;
};

// The block of an element only some levels hold.
class OptionalMechGfx : public MechGfx {
public:
    bool TestNeedAtLevelRound(const QuillmereLevelRound& levelRound) const override;
    int MechId() const { return _mechId; }

protected:
    OptionalMechGfx(M3Gfx& gfx, int mechId) : MechGfx(gfx), _mechId(mechId) {}

private:
    int _mechId;
};

} // namespace Norvellan::Game
