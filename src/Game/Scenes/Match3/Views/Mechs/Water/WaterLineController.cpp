/*
 * Switches the water line between its moving and resting material and shows the up effect during a
 * rise. Setup supplies the parts, Prepare sets the starting row, and Play and Stop then bracket a
 * level change.
 */
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterLineController.h"

#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Render/Material.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

WaterLineController::~WaterLineController()
{
    *_self = nullptr;
}

void WaterLineController::OnDestroy()
{
    *_self = nullptr;
}

void WaterLineController::Setup(Engine::GameObject* upEffect, std::shared_ptr<Engine::Material> activeMat,
                                std::shared_ptr<Engine::Material> peaceMat, Engine::SpriteRenderer* sprite)
{
    _upEffect = upEffect;
    _activeMat = std::move(activeMat);
    _peaceMat = std::move(peaceMat);
    _sprite = sprite;
    SetMaterial(_peaceMat);
}

bool WaterLineController::IsUpEffectShown() const
{
    return _upEffect && _upEffect->ActiveSelf();
}

void WaterLineController::Play(int row)
{
    if (_upEffect) {
        // Rows count downwards, so a smaller row is a rise: going from 8 to 5 shows the effect,
        // going from 5 to 6 hides it. The old row is needed here, so _currentRow is updated
        // afterwards.
        if (row < _currentRow && !IsUpEffectShown())
            _upEffect->SetActive(true);
        else if (row >= _currentRow && IsUpEffectShown())
            _upEffect->SetActive(false);
    }
    _currentRow = row;
    SetMaterial(_activeMat);
    _isPlaying = true;
}

void WaterLineController::Stop()
{
    _isPlaying = false;
    SetMaterial(_peaceMat);
    if (!IsUpEffectShown())
        return;
    if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
        scheduler->AddAction(UP_EFFECT_HIDE_DELAY, [self = std::weak_ptr<WaterLineController*>(_self)] {
            // The line may be gone when the delay ends: the weak pointer then fails to lock, or
            // the pointer it holds has been nulled by OnDestroy.
            if (const auto held = self.lock(); held && *held)
                (*held)->DisableUpEffect();
        });
}

void WaterLineController::DisableUpEffect()
{
    // A Play during the delay sets _isPlaying again, and the pending hide must not switch off the
    // new rise's effect.
    if (!_isPlaying && _upEffect)
        _upEffect->SetActive(false);
}

void WaterLineController::SetMaterial(const std::shared_ptr<Engine::Material>& material)
{
    if (_sprite && material)
        _sprite->SetSharedMaterial(material);
}

} // namespace Norvellan::Game
