#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ETimelineTrackType { Activation, Animation, Audio, Signal };

// A timeline as read from JSON:
//   {"duration": S, "loop": false, "tracks": [
//     {"type": "activation", "target": PATH, "clips": [{"start", "duration"}]},
//     {"type": "animation", "target": PATH, "clips": [{"start", "duration", "state"}]},
//     {"type": "audio", "target": PATH, "clips": [{"start", "duration"}]},
//     {"type": "signal", "markers": [{"time", "name"}]}]}
// Targets are paths below the player's object ("" is its own).
class Timeline {
public:
    struct Clip {
        float start = 0.0f;
        float duration = 0.0f;
        std::string state; // animation clips: the animator state to play
        float End() const { return start + duration; }
    };
    struct Marker {
        float time = 0.0f;
        std::string name;
    };
    struct Track {
        ETimelineTrackType type = ETimelineTrackType::Activation;
        std::string target;
        std::vector<Clip> clips;
        std::vector<Marker> markers;
    };

    // Throws Json::JsonException for text that is not such a timeline.
    static std::shared_ptr<const Timeline> Parse(std::string_view text);

    float Duration() const { return _duration; }
    bool Loop() const { return _loop; }
    const std::vector<Track>& Tracks() const { return _tracks; }

private:
    float _duration = 0.0f;
    bool _loop = false;
    std::vector<Track> _tracks;
};

} // namespace Engine
