/*
 * Builds a director asset from a simple timeline and sets it as the playable asset, with
 * SetTimeline choosing the wrap mode from the loop flag and ToAsset copying tracks, clips and
 * markers.
 */
#include "Animation/TimelinePlayer.h"

namespace Engine {

TimelinePlayer::TimelinePlayer()
{
    SetPlayOnAwake(false);
    SetExtrapolationMode(EDirectorWrapMode::None);
}

std::shared_ptr<TimelineAsset> TimelinePlayer::ToAsset(const Timeline& timeline)
{
    auto asset = std::make_shared<TimelineAsset>();
    static constexpr const char* TYPES[] = {"activation", "animation", "audio", "signal"};
    for (const Timeline::Track& source : timeline.Tracks()) {
        TimelineAsset::Track track;
        // The enum's value is the index here, so the order of TYPES has to follow the order of the
        // track types.
        track.type = TYPES[static_cast<int>(source.type)];
        // The count is read before this track is added, so the first could be "activation 0" and
        // the next "audio 1".
        track.name = track.type + " " + std::to_string(asset->Tracks().size());
        track.target = source.target.empty() ? "." : source.target;
        for (const Timeline::Clip& clip : source.clips)
            track.clips.push_back({clip.start, clip.duration, {}, clip.state, {}});
        for (const Timeline::Marker& marker : source.markers)
            track.markers.push_back({marker.time, marker.name, {}});
        asset->AddTrack(std::move(track));
    }
    asset->SetDuration(timeline.Duration());
    asset->SetLoop(timeline.Loop());
    return asset;
}

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline)
{
    Stop();
    _timeline = std::move(timeline);
    SetExtrapolationMode(_timeline && _timeline->Loop() ? EDirectorWrapMode::Loop : EDirectorWrapMode::None);
    SetPlayableAsset(_timeline ? ToAsset(*_timeline) : nullptr);
}

} // namespace Engine
