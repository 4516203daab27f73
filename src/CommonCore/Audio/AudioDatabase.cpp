/*
 * Turns a JSON list of names into clips through a lookup callback, then answers searches by name
 * from the resulting list. Entries may be null, so both the search and the unloading skip them.
 * Unloading leaves the list itself unchanged.
 */
#include "CommonCore/Audio/AudioDatabase.h"

#include "Core/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Norvellan::Core {

AudioDatabase::AudioDatabase(std::string name, std::vector<Engine::AudioClipPtr> audioClips)
    : _name(std::move(name)), _audioClips(std::move(audioClips))
{
}

std::unique_ptr<AudioDatabase> AudioDatabase::FromDocument(std::string name, const nlohmann::json& document,
                                                           const ClipSource& findClip)
{
    std::vector<std::string> clipNames;
    // A missing "clips" key, a value that is no array and an element that is no string all throw
    // here, before findClip is called.
    try {
        clipNames = document.at("clips").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument("audio database '" + name + "' is malformed: " + error.what());
    }
    std::vector<Engine::AudioClipPtr> clips;
    clips.reserve(clipNames.size());
    for (const std::string& clipName : clipNames) {
        Engine::AudioClipPtr clip = findClip ? findClip(clipName) : nullptr;
        if (!clip)
            Engine::Log::Warning("audio database '" + name + "': its package has no audio clip '" + clipName + "'");
        // A null is stored too, so entry i still belongs to name i of the document.
        clips.push_back(std::move(clip));
    }
    // The name is moved only now because the warnings above still read it.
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
