/*
 * Runs one timeline at a time on the timeline player it refers to, and separately prepares
 * timeline assets so that only their camera track acts. The constructor leaves the player
 * disabled, so Activate has to come before playback can advance; the Stopped subscription then
 * passes the end of a cutscene to the stored callback. The static methods share none of this
 * state: RepairCamera binds and mutes, ClearBindings and SetMutedFlag with false undo it.
 */
#include "Game/Cutscenes/CutscenesController.h"

#include "Animation/PlayableDirector.h"
#include "Animation/Timeline.h"
#include "Animation/TimelineAsset.h"
#include "Animation/TimelinePlayer.h"
#include "Scene/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace Norvellan::Game {

CutscenesController::CutscenesController(Engine::TimelinePlayer& director) : _director(&director)
{
    director.SetPlayOnAwake(false);
    director.SetEnabled(false);
    // The callback is taken out before it runs, so it runs at most once and may itself start the
    // next cutscene without the new callback being wiped.
    _stopped = director.Stopped().Subscribe([this] {
        if (auto onDone = std::exchange(_onDone, nullptr))
            onDone();
    });
}

void CutscenesController::Activate()
{
    _active = true;
    if (Engine::TimelinePlayer* director = _director.Get())
        director->SetEnabled(true);
}

void CutscenesController::PlayTestCutSceneDebug(std::shared_ptr<const Engine::Timeline> timeline,
                                                std::function<void()> onDone)
{
    Engine::TimelinePlayer* director = _director.Get();
    // Nothing to play ends at once: the caller may be waiting for it.
    if (!director || !timeline) {
        if (onDone)
            onDone();
        return;
    }
    // A cutscene still playing ends here without its callback.
    _onDone = nullptr;
    director->SetTimeline(std::move(timeline));
    director->SetExtrapolationMode(Engine::EDirectorWrapMode::None);
    director->SetTime(0.0);
    // Stored after the timeline is swapped, so a stop raised by the swap finds no callback and
    // cannot end the new cutscene early.
    _onDone = std::move(onDone);
    director->Play();
}

void CutscenesController::AbortCurrentCutscene()
{
    Engine::TimelinePlayer* director = _director.Get();
    if (!director || !director->IsPlaying())
        return;
    director->SetExtrapolationMode(Engine::EDirectorWrapMode::None);
    // A 5 second cutscene jumps to about 4.9; one shorter than the tail goes to 0, not to a
    // negative time.
    director->SetTime(std::max(0.0, director->Duration() - static_cast<double>(ABORT_TAIL_SECONDS)));
}

void CutscenesController::Dispose()
{
    _active = false;
    _onDone = nullptr;
    Engine::TimelinePlayer* director = _director.Get();
    if (!director)
        return;
    // Unsubscribed before Stop, so this stop is not taken for a finished cutscene.
    _stopped.Reset();
    director->Stop();
    Engine::GameObject::Destroy(&director->GetGameObject());
    _director = nullptr;
}

void CutscenesController::RepairCamera(Engine::Object* camera, const std::shared_ptr<Engine::TimelineAsset>& asset,
                                       Engine::PlayableDirector& director)
{
    if (!asset)
        return;
    const Engine::TimelineAsset::Output* kept = nullptr;
    for (const Engine::TimelineAsset::Output& output : asset->Outputs()) {
        // A negative track is skipped before it can serve as an index.
        if (output.track < 0 || asset->Tracks()[static_cast<std::size_t>(output.track)].name != CAMERA_PATH)
            continue;
        director.SetGenericBinding(output.streamName, camera);
        kept = &output;
    }
    if (!kept)
        return;
    const int cameraTrack = kept->track;
    // When several outputs match, the last one decides which track stays unmuted.
    for (const Engine::TimelineAsset::Output& output : asset->Outputs())
        if (output.track >= 0 && output.track != cameraTrack)
            asset->SetMuted(output.track, true);
    director.SetPlayableAsset(asset);
}

void CutscenesController::ClearBindings(Engine::PlayableDirector& director, const Engine::TimelineAsset& asset)
{
    for (const Engine::TimelineAsset::Output& output : asset.Outputs())
        director.ClearGenericBinding(output.streamName);
}

void CutscenesController::SetMutedFlag(Engine::TimelineAsset& asset, bool flag)
{
    for (const Engine::TimelineAsset::Output& output : asset.Outputs())
        if (output.track >= 0)
            asset.SetMuted(output.track, flag);
}

} // namespace Norvellan::Game
