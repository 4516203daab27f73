#pragma once

#include "Audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Core {

// A named set of clips delivered as content; entries may be empty.
class AudioDatabase {
public:
    explicit AudioDatabase(std::string name, std::vector<Engine::AudioClipPtr> audioClips = {});

    // The asset's name, by which RemoveDatabase finds it.
    const std::string& Name() const { return _name; }
    std::vector<Engine::AudioClipPtr>& AudioClips() { return _audioClips; }

    // The first non-empty clip named exactly clipName; null for an empty name.
    Engine::AudioClipPtr GetClipByName(std::string_view clipName) const;
    // Unloads the audio data of every clip.
    void Dispose();

private:
    std::string _name;
    std::vector<Engine::AudioClipPtr> _audioClips;
};

} // namespace Norvellan::Core
