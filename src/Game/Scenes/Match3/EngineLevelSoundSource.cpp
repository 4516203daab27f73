/*
 * Plays level sounds through engine audio sources that sit together on one container object.
 * Construction adds a source to that object and destruction destroys it, and the queries answer as
 * for silence once the source is gone. Play stamps the real time, and the playback position is
 * worked out from that stamp, not asked of the audio source.
 */
#include "Game/Scenes/Match3/EngineLevelSoundSource.h"

#include "App/Time.h"
#include "Audio/AudioSource.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <cmath>

namespace Norvellan::Game {

namespace {

// ClipName returns a reference, so its answer for "no clip" has to be a string that outlives the
// call.
const std::string NO_CLIP;

// Found by name, so every scene's pool shares the one container.
Engine::GameObject& Container()
{
    Engine::GameObject* container = Engine::GameObject::Find(EngineLevelSoundSource::CONTAINER_NAME);
    if (!container) {
        container = Engine::GameObject::Create(EngineLevelSoundSource::CONTAINER_NAME);
        Engine::SceneManager::DontDestroyOnLoad(container);
    }
    return *container;
}

} // namespace

EngineLevelSoundSource::EngineLevelSoundSource()
{
    Engine::AudioSource* source = Container().AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    _source = source;
}

EngineLevelSoundSource::~EngineLevelSoundSource()
{
    if (Engine::AudioSource* source = _source.Get())
        Engine::Object::Destroy(source);
}

LevelSoundPool::SourceFactory EngineLevelSoundSource::Factory()
{
    return [] { return std::make_unique<EngineLevelSoundSource>(); };
}

bool EngineLevelSoundSource::IsPlaying() const
{
    const Engine::AudioSource* source = _source.Get();
    return source && source->IsPlaying();
}

const std::string& EngineLevelSoundSource::ClipName() const
{
    const Engine::AudioSource* source = _source.Get();
    return source && source->Clip() ? source->Clip()->Name() : NO_CLIP;
}

float EngineLevelSoundSource::PlaybackTime() const
{
    const Engine::AudioSource* source = _source.Get();
    if (!source || !source->Clip() || !source->IsPlaying())
        return 0.0f;
    // A looping clip wraps at its length: 7.5 seconds after the start, a 3 second clip is at 1.5.
    // A length of zero skips the wrap, since fmod by zero gives no number.
    const double played = Engine::Time::RealtimeSinceStartup() - _startedAt;
    const double length = source->Clip()->Length();
    return static_cast<float>(source->Loop() && length > 0.0 ? std::fmod(played, length) : played);
}

void EngineLevelSoundSource::Play(const std::string& clipName, float volume, bool loop,
                                  Core::AudioController::EType type, float pitch)
{
    Core::AudioController::PlayClip(_source.Get(), clipName, volume, loop, type, pitch);
    _startedAt = Engine::Time::RealtimeSinceStartup();
}

} // namespace Norvellan::Game
