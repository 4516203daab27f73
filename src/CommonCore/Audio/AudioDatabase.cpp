#include "CommonCore/Audio/AudioDatabase.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Norvellan::Core {

AudioDatabase::AudioDatabase(std::string name, std::vector<Engine::AudioClipPtr> audioClips)
    : _name(std::move(name)), _audioClips(std::move(audioClips))
{
}

std::unique_ptr<AudioDatabase> AudioDatabase::FromDocument(std::string name, const nlohmann::json& document)
{
    std::vector<Engine::AudioClipPtr> clips;
    try {
        for (const nlohmann::json& clip : document.at("clips"))
            clips.push_back(Engine::AudioClip::CreateTone(clip.at("name").get<std::string>(),
                                                          clip.at("tone").get<float>(),
                                                          clip.at("seconds").get<float>()));
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument("audio database '" + name + "' is malformed: " + error.what());
    }
    return std::make_unique<AudioDatabase>(std::move(name), std::move(clips));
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
