/*
 * Sends the fixed click clip to the audio controller as a Sound, passing the button along.
 */
#include "Game/UI/Buttons/ButtonClickSound.h"

#include "CommonCore/Audio/AudioController.h"

namespace Norvellan::Game {

void ButtonClickSound::Play(Engine::Component* button)
{
    Core::AudioController::PlayClip(button, CLIP, 1.0f, false, Core::AudioController::EType::Sound);
}

} // namespace Norvellan::Game
