/*
 * Turns JSON text into an immutable timeline in one pass over the tracks, each with its clips and
 * markers. The latest end seen on the way becomes the length when the text gives none. A bad
 * element throws and so fails the entire parse.
 */
#include "Animation/Timeline.h"

#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

using nlohmann::json;

std::shared_ptr<const Timeline> Timeline::Parse(std::string_view text)
{
    auto timeline = std::make_shared<Timeline>();
    Json::Read(text, [&](const json& j) {
        timeline->_loop = j.value("loop", false);
        float end = 0.0f;
        for (const json& t : j.at("tracks")) {
            Track track;
            const std::string type = t.at("type").get<std::string>();
            if (type == "activation")
                track.type = ETimelineTrackType::Activation;
            else if (type == "animation")
                track.type = ETimelineTrackType::Animation;
            else if (type == "audio")
                track.type = ETimelineTrackType::Audio;
            else if (type == "signal")
                track.type = ETimelineTrackType::Signal;
            else
                throw Json::JsonException("unknown track type \"" + type + "\"");
            track.target = t.value("target", "");
            for (const json& c : t.value("clips", json::array())) {
                Clip clip{c.at("start").get<float>(), c.at("duration").get<float>(), c.value("state", "")};
                // Both checks run before the clip touches the running end or the track, so a zero
                // length or negative start never counts towards the duration.
                if (clip.start < 0.0f || !(clip.duration > 0.0f))
                    throw Json::JsonException("a clip starts at 0 or later and lasts a positive time");
                if (track.type == ETimelineTrackType::Animation && clip.state.empty())
                    throw Json::JsonException("an animation clip names its state");
                // The end is shared by the tracks: clips ending at 2 and 4.5 and a marker at 5
                // give 5.
                end = std::max(end, clip.End());
                track.clips.push_back(std::move(clip));
            }
            for (const json& m : t.value("markers", json::array())) {
                track.markers.push_back({m.at("time").get<float>(), m.at("name").get<std::string>()});
                end = std::max(end, track.markers.back().time);
            }
            timeline->_tracks.push_back(std::move(track));
        }
        // A stated duration wins even when it is shorter than the content; the computed end is
        // just the default.
        timeline->_duration = j.value("duration", end);
        if (timeline->_duration < 0.0f)
            throw Json::JsonException("a negative duration");
    });
    return timeline;
}

} // namespace Engine
