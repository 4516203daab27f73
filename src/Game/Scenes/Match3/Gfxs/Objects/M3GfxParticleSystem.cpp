/*
 * Plays, stops and resets a particle effect, at once or after a delay, and reports the end by a
 * fixed timer. PerformCommand drops what was waiting, switches the object on or off, commands the
 * system and then starts the timer if a callback was given. Without a callback the object stays as
 * the command left it.
 */
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"

#include "Animation/ParticleSystem.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

M3GfxParticleSystem::M3GfxParticleSystem(Engine::GameObject* source, float finalizationDuration)
    : M3GfxObject(source), _finalizationDuration(finalizationDuration),
      _ps(source->GetComponent<Engine::ParticleSystem>())
{
}

void M3GfxParticleSystem::PerformCommand(Command command, OnDone onDone, float delay)
{
    _awaiters.Cancel();
    if (delay > 0.0f) {
        _awaiters.delay.Start(delay, [this, command, onDone] { PerformCommand(command, onDone, 0.0f); });
        return;
    }
    DisplayObject()->SetActive(command != Command::Reset);
    switch (command) {
    case Command::Reset:
        _ps->Stop(true, Engine::EParticleStopBehavior::StopEmittingAndClear);
        break;
    case Command::Stop:
        _ps->Stop(true, Engine::EParticleStopBehavior::StopEmitting);
        break;
    case Command::Play:
        _ps->Play(true);
        break;
    }
    // The time runs from the command, not the request: delay 0.5 and finalisation 2 give the
    // callback after about 2.5.
    if (onDone)
        _awaiters.complete.Start(_finalizationDuration, [this, onDone] {
            DisplayObject()->SetActive(false);
            onDone(*this);
        });
}

void M3GfxParticleSystem::ClearForPool()
{
    _awaiters.Cancel();
    _ps->Stop(true, Engine::EParticleStopBehavior::StopEmittingAndClear);
    DisplayObject()->SetActive(false);
}

void M3GfxParticleSystem::Dispose()
{
    _awaiters.Cancel();
    // No command may be given after this, as PerformCommand and ClearForPool use _ps unchecked.
    _ps = nullptr;
    M3GfxObject::Dispose();
}

} // namespace Norvellan::Game
