#pragma once

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileLooks.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"
#include "Render/SpriteRenderer.h"

#include <vector>

namespace Norvellan::Game {

// The pooled view of one guided tile: the element in a look drawn at load
// from the engine's general random source, looping "idle" from a random
// point; a tap plays "tap" and the element's tap sound; clearing the view
// plays its removal sound. A removed tile flies to the goal panel or simply
// goes with its view, so the view shows no blow of its own.
template <typename TTile>
class GuidedTileView : public TileViewOf<const TTile>, public ITappedTileView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* TAP_STATE = "tap";

    void ShowAppear(float) override { ShowIdle(); }
    void ShowIdle() override
    {
        TileView::ShowIdle();
        if (_anim)
            _anim->PlayLoop(IDLE_STATE, 1.0f, true, 0.0f);
    }
    void ShowBlow() override {}
    void ShowTapEffect() override
    {
        if (_anim)
            _anim->PlayOnce(
                TAP_STATE, [this](M3GfxAnimation& anim) { ShowIdleOnDone(anim); }, 1.0f, 0.0f, 0.0f);
        PlayClip(_looks.tapClip);
    }
    void ShowIdleOnDone(M3GfxAnimation&) { ShowIdle(); }
    // The element, forgotten by the view.
    M3GfxAnimation* DisconnectAndGetView()
    {
        M3GfxAnimation* element = _anim;
        _anim = nullptr;
        return element;
    }
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override
    {
        const GuidedTileMechGfx* gfx = GuidedTileGfxOf(_looks.mechId);
        Engine::SpriteRenderer* renderer = _anim && gfx ? gfx->ElementRenderer(*_anim) : nullptr;
        if (renderer)
            return {renderer};
        return {};
    }
    M3GfxAnimation* Anim() const { return _anim; }
    // 1 to 4; 0 without an element.
    int Look() const { return _look; }

protected:
    explicit GuidedTileView(const GuidedTileLooks& looks) : _looks(looks) {}

    void PerformLoad() override
    {
        _look = M3RandomUtil::Range(1, GuidedTileLooks::LOOK_COUNT + 1);
        if (GuidedTileMechGfx* gfx = GuidedTileGfxOf(_looks.mechId))
            _anim = gfx->GetElement(_look, this->ContentDisplay());
    }
    void PerformFreeze() override
    {
        if (_anim)
            _anim->GotoAndStop(IDLE_STATE, 0.0f);
    }
    void PerformUnfreeze() override
    {
        if (_anim)
            _anim->PlayLoop(IDLE_STATE, 1.0f, false, 0.0f);
    }
    void PerformClear() override
    {
        PlayClip(_looks.destroyClip);
        if (_anim)
            _anim->Release();
        _anim = nullptr;
        _look = 0;
    }

private:
    static void PlayClip(const char* clip)
    {
        if (Match3Scene* scene = Match3Scene::Instance())
            scene->PlayLevelClip(clip, 1.0f, false, Core::AudioController::EType::Sound);
    }

    const GuidedTileLooks& _looks;
    M3GfxAnimation* _anim = nullptr;
    int _look = 0;
};

} // namespace Norvellan::Game
