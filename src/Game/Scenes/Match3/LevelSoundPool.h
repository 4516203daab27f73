#pragma once

#include "Game/Scenes/Match3/ILevelSoundSource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The scene's own audio sources for level sounds: a clip plays on the first
// idle source, never on more than MAX_SOURCES_BY_OBJECT at once, and with
// every source busy it takes the one that has played longest.
class LevelSoundPool {
public:
    static constexpr int AUDIO_SOURCES_COUNT = 15;
    static constexpr int MAX_SOURCES_BY_OBJECT = 4;

    using SourceFactory = std::function<std::unique_ptr<ILevelSoundSource>()>;

    // Makes AUDIO_SOURCES_COUNT sources.
    explicit LevelSoundPool(const SourceFactory& createSource);

    // The source that played it, or null when the clip already plays on
    // MAX_SOURCES_BY_OBJECT sources.
    ILevelSoundSource* PlayLevelClip(const std::string& clipName, float volume, bool loop,
                                     Core::AudioController::EType type);

    const std::vector<std::unique_ptr<ILevelSoundSource>>& Sources() const { return _audioSources; }

private:
    std::vector<std::unique_ptr<ILevelSoundSource>> _audioSources;
};

} // namespace Norvellan::Game
