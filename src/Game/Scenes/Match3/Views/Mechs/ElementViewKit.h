#pragma once

#include "CommonCore/Audio/AudioController.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <memory>
#include <string>

namespace Norvellan::Game {

// What the element views share of the scene: its layers, its level sounds
// and the plain moves they tween. Each works without a scene (the round
// host, the model's tests) by doing nothing.
struct ElementViewKit {
    ElementViewKit() = delete;

    static const Match3SceneReferences::BoardLayers* Layers() { return Match3Scene::CurrentBoardLayers(); }
    static Engine::Transform* FxLayer()
    {
        const auto* layers = Layers();
        return layers ? layers->explosion.fx : nullptr;
    }
    static Engine::Transform* TileLayer()
    {
        const auto* layers = Layers();
        return layers ? layers->fig1 : nullptr;
    }
    static Engine::Transform* BackLayer()
    {
        const auto* layers = Layers();
        return layers ? layers->back : nullptr;
    }
    // Onto the tile layer where it stands, as the board view moves objects.
    static void TransferToTileLayer(Engine::Transform& object)
    {
        if (BoardView* board = BoardView::Instance())
            board->TransferToTileLayer(object);
        else
            BoardView::TransferToLayer(object, TileLayer());
    }
    static void PlaySound(const std::string& clipName, float volume = 1.0f)
    {
        if (Match3Scene* scene = Match3Scene::Instance())
            scene->PlayLevelClip(clipName, volume, false, Core::AudioController::EType::Sound);
    }
    // A goal panel icon: the match-3 package holds the elements' icons.
    static std::shared_ptr<const Engine::Sprite> PanelSprite(const std::string& name)
    {
        const M3Gfx* gfx = M3Gfx::Instance();
        return gfx ? gfx->GetSprite(name) : nullptr;
    }
    static Engine::TweenerPtr<Engine::Vector3> LocalMove(Engine::Transform& target, Engine::Vector3 to, float duration)
    {
        return Engine::Tweens::To<Engine::Vector3>([&target] { return target.LocalPosition(); },
                                                   [&target](Engine::Vector3 v) { target.SetLocalPosition(v); }, to,
                                                   duration);
    }
    static Engine::TweenerPtr<Engine::Vector3> LocalScale(Engine::Transform& target, Engine::Vector3 to, float duration)
    {
        return Engine::Tweens::To<Engine::Vector3>([&target] { return target.LocalScale(); },
                                                   [&target](Engine::Vector3 v) { target.SetLocalScale(v); }, to,
                                                   duration);
    }
};

} // namespace Norvellan::Game
