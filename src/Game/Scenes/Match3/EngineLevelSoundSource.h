#pragma once

#include "Game/Scenes/Match3/ILevelSoundSource.h"
#include "Game/Scenes/Match3/LevelSoundPool.h"
#include "Scene/Object.h"

#include <string>

namespace Engine {
class AudioSource;
}

namespace Norvellan::Game {

// A level sound source on an engine audio source: one of the audio sources of
// the "AudioSourceContainer" object, which is kept across scene loads as the
// audio controller's shared sources are. The source goes with this.
class EngineLevelSoundSource final : public ILevelSoundSource {
public:
    static constexpr const char* CONTAINER_NAME = "AudioSourceContainer";

    EngineLevelSoundSource();
    ~EngineLevelSoundSource() override;
    EngineLevelSoundSource(const EngineLevelSoundSource&) = delete;
    EngineLevelSoundSource& operator=(const EngineLevelSoundSource&) = delete;

    // What a scene's sound pool makes its sources with.
    static LevelSoundPool::SourceFactory Factory();

    bool IsPlaying() const override;
    const std::string& ClipName() const override;
    float PlaybackTime() const override;
    void Play(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type,
              float pitch) override;

    Engine::AudioSource* Source() const { return _source.Get(); }

private:
    Engine::Ref<Engine::AudioSource> _source;
    double _startedAt = 0.0;
};

} // namespace Norvellan::Game
