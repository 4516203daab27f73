#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A timeline as a director plays it, read from a package's JSON:
//   {"name", "duration", "loop",
//    "tracks": [{"type", "name", "muted", "group", "target",
//                "clips": [{"start", "duration", "displayName", "state", "data": {...}}],
//                "markers": [{"time", "name", "receiver"}]}],
//    "outputs": [{"stream", "track"}]}
// Types: group, activation, animation, audio, control, signal, or a custom
// kind registered with TimelineTrackRegistry. "group" names the group track a
// track sits in; "target" is a path below the director's object used while
// the track's output has no binding. Without "outputs" every track but a
// group has an output streamed under its own name.
class TimelineAsset {
public:
    struct Clip {
        double start = 0.0;
        double duration = 0.0;
        std::string displayName;
        std::string state; // animation clips: the animator state to play
        std::string data;  // the clip's settings as JSON text, read by its track kind
        double End() const { return start + duration; }
    };
    struct Marker {
        double time = 0.0;
        std::string name;
        std::string receiver; // "Component.Method" of the bound object, or empty
    };
    struct Track {
        std::string type;
        std::string name;
        bool muted = false;
        int parent = -1; // index of the group track it sits in
        std::string target;
        std::vector<Clip> clips;
        std::vector<Marker> markers;
    };
    struct Output {
        std::string streamName;
        int track = -1;
    };

    // Content comes from outside: a track, clip, marker or output that does
    // not read is logged and left out, the rest is kept. Throws
    // Json::JsonException only for a text that is not a JSON object.
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    double Duration() const { return _duration; }
    bool Loop() const { return _loop; }

    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Output>& Outputs() const { return _outputs; }
    // Tracks whose group is the given one (-1: the root tracks), in order.
    std::vector<int> ChildTracks(int group) const;
    // The output fed by a track, or null.
    const Output* OutputOf(int track) const;
    int FindTrack(std::string_view name) const;

    // The muted flag lives on the asset, so it holds for later plays too; a
    // director sees a change when its graph is rebuilt.
    void SetMuted(int track, bool muted);
    void SetClipDisplayName(int track, int clip, std::string name);
    // A muted track or one inside a muted group.
    bool IsMutedInHierarchy(int track) const;

    // For code that builds timelines: a track (its output streamed under its
    // name unless it is a group), and the duration recomputed when not fixed.
    int AddTrack(Track track);
    void SetDuration(double duration) { _duration = duration; _fixedDuration = true; }
    void SetLoop(bool loop) { _loop = loop; }

private:
    void RecomputeDuration();

    std::string _name;
    double _duration = 0.0;
    bool _fixedDuration = false;
    bool _loop = false;
    std::vector<Track> _tracks;
    std::vector<Output> _outputs;
};

} // namespace Engine
