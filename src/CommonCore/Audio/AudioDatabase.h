#pragma once

#include "Audio/AudioClip.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Core {

// A named set of clips delivered as content; entries may be empty.
class AudioDatabase {
public:
    explicit AudioDatabase(std::string name, std::vector<Engine::AudioClipPtr> audioClips = {});
    using ClipSource = std::function<Engine::AudioClipPtr(const std::string& clipName)>;

    // A database delivered as a data asset: {"clips": ["swap", ...]}, the
    // names of audio clips of its package, found through findClip. A clip
    // the package lacks is logged and left an empty entry. Throws
    // std::invalid_argument naming the database for a document of another shape.
    static std::unique_ptr<AudioDatabase> FromDocument(std::string name, const nlohmann::json& document,
                                                       const ClipSource& findClip);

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
