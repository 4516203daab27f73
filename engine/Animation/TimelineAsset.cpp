/*
 * Reads a timeline from JSON piece by piece and answers lookups on the result. Tracks come first,
 * then the outputs that refer to them, then the duration, since each step uses what the one before
 * stored. Tracks are known by their index in one list, which parents and outputs hold too, so
 * tracks are only ever appended. Code can build the same structure through AddTrack, which keeps
 * outputs and duration in step.
 */
#include "Animation/TimelineAsset.h"

#include "Core/Log.h"
#include "Json/CheckedValue.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

using nlohmann::json;

namespace {

// Reads one element; a failure is logged with where it was and yields false.
template <typename F>
bool ReadPart(const std::string& asset, const std::string& what, F&& read)
{
    // Catches std::exception, so the JSON library's own type and missing-key errors count as well
    // as those thrown here. Nothing is undone on failure, which is why the clip, marker and output
    // readers append their element as their last step.
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        Log::Error("timeline '" + asset + "': " + what + " skipped: " + error.what());
        return false;
    }
}

// A missing key gives the fallback, while a value of the wrong type throws. Callers make a key
// required by passing a fallback that their own range check refuses: a clip without "start" reads
// as -1 and is rejected.
double Number(const json& j, const char* key, double fallback)
{
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (!it->is_number())
        throw Json::JsonException(std::string("\"") + key + "\" is not a number");
    return it->get<double>();
}

} // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, std::string name)
{
    auto asset = std::make_shared<TimelineAsset>();
    Json::Read(text, [&](const json& j) {
        if (!j.is_object())
            throw Json::JsonException("a timeline is a JSON object");
        asset->_name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : name;
        // A name passed by the caller overrides the one in the text, and is set before any track
        // is read so the log messages carry it.
        if (!name.empty())
            asset->_name = name;
        asset->_loop = j.contains("loop") && j["loop"].is_boolean() && j["loop"].get<bool>();
        const json tracks = j.value("tracks", json::array());
        std::vector<std::string> groups; // group name per track index, for "group" references
        // A "tracks" value that is not an array counts as no tracks; clips and markers are treated
        // the same way.
        for (std::size_t i = 0; tracks.is_array() && i < tracks.size(); ++i) {
            const json& t = tracks[i];
            Track track;
            std::string group;
            if (!ReadPart(asset->_name, "track " + std::to_string(i), [&] {
                    track.type = t.at("type").get<std::string>();
                    if (track.type.empty())
                        throw Json::JsonException("a track names its type");
                    // An unnamed track takes its type as its name, so two unnamed audio tracks are
                    // both called "audio" and a lookup by name finds the first.
                    track.name = t.value("name", track.type);
                    track.muted = t.value("muted", false);
                    track.target = t.value("target", "");
                    group = t.value("group", "");
                }))
                continue;
            if (!group.empty()) {
                // Only tracks already stored are searched, so a parent's index is always below its
                // child's. With two groups of the same name the later one wins, as the loop does
                // not stop at a match.
                for (int g = 0; g < static_cast<int>(asset->_tracks.size()); ++g)
                    if (asset->_tracks[g].type == "group" && asset->_tracks[g].name == group)
                        track.parent = g;
                if (track.parent < 0)
                    Log::Error("timeline '" + asset->_name + "': track '" + track.name + "' names no earlier group '" +
                        group + "'; kept at the root");
            }
            const json clips = t.value("clips", json::array());
            for (std::size_t c = 0; clips.is_array() && c < clips.size(); ++c) {
                const json& cj = clips[c];
                Clip clip;
                ReadPart(asset->_name, "clip " + std::to_string(c) + " of track '" + track.name + "'", [&] {
                    clip.start = Number(cj, "start", -1.0);
                    clip.duration = Number(cj, "duration", 0.0);
                    if (clip.start < 0.0 || !(clip.duration > 0.0))
                        throw Json::JsonException("a clip starts at 0 or later and lasts a positive time");
                    clip.displayName = cj.value("displayName", "");
                    clip.state = cj.value("state", "");
                    if (track.type == "animation" && clip.state.empty())
                        throw Json::JsonException("an animation clip names its state");
                    // Kept as text because its layout is known only to the track kind, which
                    // parses it later.
                    if (const auto d = cj.find("data"); d != cj.end())
                        clip.data = d->dump();
                    track.clips.push_back(std::move(clip));
                });
            }
            const json markers = t.value("markers", json::array());
            for (std::size_t m = 0; markers.is_array() && m < markers.size(); ++m) {
                const json& mj = markers[m];
                ReadPart(asset->_name, "marker " + std::to_string(m) + " of track '" + track.name + "'", [&] {
                    Marker marker;
                    marker.time = Number(mj, "time", -1.0);
                    if (marker.time < 0.0)
                        throw Json::JsonException("a marker sits at 0 or later");
                    marker.receiver = mj.value("receiver", "");
                    // A marker with no name of its own goes by its receiver's.
                    marker.name = mj.value("name", marker.receiver);
                    track.markers.push_back(std::move(marker));
                });
            }
            asset->_tracks.push_back(std::move(track));
        }
        if (const auto outputs = j.find("outputs"); outputs != j.end() && outputs->is_array()) {
            for (std::size_t o = 0; o < outputs->size(); ++o) {
                ReadPart(asset->_name, "output " + std::to_string(o), [&] {
                    const json& oj = (*outputs)[o];
                    Output output{oj.at("stream").get<std::string>(), -1};
                    const json& source = oj.at("track");
                    // A whole number is taken as an index into the stored tracks, anything else as
                    // a track name. An unknown name gives -1, which the range check below turns
                    // into a skipped output.
                    output.track = source.is_number_integer() ? Json::WholeNumber<int>(source, "track")
                                                              : asset->FindTrack(source.get<std::string>());
                    if (output.track < 0 || output.track >= static_cast<int>(asset->_tracks.size()))
                        throw Json::JsonException("no such track");
                    asset->_outputs.push_back(std::move(output));
                });
            }
        } else {
            // Reached when "outputs" is absent or not an array; an empty array stays empty and
            // gives the asset no outputs.
            for (int i = 0; i < static_cast<int>(asset->_tracks.size()); ++i)
                if (asset->_tracks[i].type != "group")
                    asset->_outputs.push_back({asset->_tracks[i].name, i});
        }
        // Must come before the stated duration is applied, because it overwrites the stored value
        // whatever the fixed flag says. It also leaves the clips' end in place if the stated one
        // is refused.
        asset->RecomputeDuration();
        if (const auto d = j.find("duration"); d != j.end()) {
            if (d->is_number() && d->get<double>() >= 0.0)
                asset->SetDuration(d->get<double>());
            else
                Log::Error("timeline '" + asset->_name + "': a duration that is not a number of 0 or more; the "
                                                         "clips' end is used");
        }
    });
    return asset;
}

std::vector<int> TimelineAsset::ChildTracks(int group) const
{
    std::vector<int> result;
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i)
        if (_tracks[i].parent == group)
            result.push_back(i);
    return result;
}

const TimelineAsset::Output* TimelineAsset::OutputOf(int track) const
{
    // If several outputs name the same track, the first in the list is returned.
    for (const Output& output : _outputs)
        if (output.track == track)
            return &output;
    return nullptr;
}

int TimelineAsset::FindTrack(std::string_view name) const
{
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i)
        if (_tracks[i].name == name)
            return i;
    return -1;
}

void TimelineAsset::SetMuted(int track, bool muted)
{
    if (track >= 0 && track < static_cast<int>(_tracks.size()))
        _tracks[track].muted = muted;
}

void TimelineAsset::SetClipDisplayName(int track, int clip, std::string name)
{
    if (track >= 0 && track < static_cast<int>(_tracks.size()) && clip >= 0 &&
        clip < static_cast<int>(_tracks[track].clips.size()))
        _tracks[track].clips[clip].displayName = std::move(name);
}

// Starts at the track itself and climbs through its parents until one is muted. An index outside
// the list gives false.
bool TimelineAsset::IsMutedInHierarchy(int track) const
{
    // Groups come before their tracks, so the walk up always ends.
    for (int t = track; t >= 0 && t < static_cast<int>(_tracks.size()); t = _tracks[t].parent)
        if (_tracks[t].muted)
            return true;
    return false;
}

int TimelineAsset::AddTrack(Track track)
{
    // Keeps parents before children for tracks added by code: with three tracks stored the new one
    // becomes index 3, so a parent of 3 or more is reset to the root.
    if (track.parent >= static_cast<int>(_tracks.size()))
        track.parent = -1;
    _tracks.push_back(std::move(track));
    const int index = static_cast<int>(_tracks.size()) - 1;
    // Read back from the list, since the parameter has been moved from.
    if (_tracks[index].type != "group")
        _outputs.push_back({_tracks[index].name, index});
    // A duration that was set explicitly, by the text or by code, is not stretched by new tracks.
    if (!_fixedDuration)
        RecomputeDuration();
    return index;
}

void TimelineAsset::RecomputeDuration()
{
    // An asset with no clips or markers lasts 0. A clip from 1.5 lasting 2 and a marker at 4 give
    // max(3.5, 4) = 4. Muted tracks count too.
    double end = 0.0;
    for (const Track& track : _tracks) {
        for (const Clip& clip : track.clips)
            end = std::max(end, clip.End());
        for (const Marker& marker : track.markers)
            end = std::max(end, marker.time);
    }
    _duration = end;
}

} // namespace Engine
