#include "CommonCore/Audio/AudioDatabase.h"

namespace Norvellan::Core {

AudioDatabase::AudioDatabase(std::string name, std::vector<Engine::AudioClipPtr> audioClips)
    : _name(std::move(name)), _audioClips(std::move(audioClips))
{
}

Engine::AudioClipPtr AudioDatabase::GetClipByName(std::string_view clipName) const
{
    if (clipName.empty())
        return nullptr;
    for (const auto& clip : _audioClips)
        if (clip && clip->Name() == clipName)
            return clip;
    return nullptr;
}

void AudioDatabase::Dispose()
{
    for (const auto& clip : _audioClips)
        if (clip)
            clip->UnloadAudioData();
}

} // namespace Norvellan::Core
