#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Object.h"

#include <functional>
#include <memory>

namespace Engine {
class Object;
class PlayableDirector;
class Timeline;
class TimelineAsset;
class TimelinePlayer;
} // namespace Engine

namespace Norvellan::Game {

// The cutscene player's camera calls, used to put a camera on a cutscene's
// first pose. A cutscene's camera is the output of its track named
// "CutSceneCamera".
class CutscenesController {
public:
    static constexpr const char* CAMERA_PATH = "CutSceneCamera";
    // The least left of a cutscene that an abort plays out.
    static constexpr float ABORT_TAIL_SECONDS = 0.1f;

    // A cutscene player on the timeline player, which it keeps still until
    // Activate.
    explicit CutscenesController(Engine::TimelinePlayer& director);
    CutscenesController(const CutscenesController&) = delete;
    CutscenesController& operator=(const CutscenesController&) = delete;

    // The timeline player advances with the frames from now on.
    void Activate();
    bool IsActive() const { return _active; }
    // Plays the timeline once from its start, no loop and no new bindings;
    // onDone (may be empty) when it has played to its end, or at once when
    // there is no timeline or no timeline player.
    void PlayTestCutSceneDebug(std::shared_ptr<const Engine::Timeline> timeline, std::function<void()> onDone);
    // Jumps the cutscene to ABORT_TAIL_SECONDS before its end, where it
    // finishes; nothing when none plays.
    void AbortCurrentCutscene();
    // Stops, and destroys the timeline player's object.
    void Dispose();
    Engine::TimelinePlayer* Director() const { return _director.Get(); }

    // Binds camera to the camera track's output on director, mutes every
    // other output track and gives the asset to director. A timeline without
    // a camera track is left alone. The muting stays on the asset until
    // SetMutedFlag(asset, false).
    static void RepairCamera(Engine::Object* camera, const std::shared_ptr<Engine::TimelineAsset>& asset,
                             Engine::PlayableDirector& director);
    // Every output of the asset unbound on director.
    static void ClearBindings(Engine::PlayableDirector& director, const Engine::TimelineAsset& asset);
    // Every output track of the asset, also those muted by their author.
    static void SetMutedFlag(Engine::TimelineAsset& asset, bool flag);

private:
    Engine::Ref<Engine::TimelinePlayer> _director;
    bool _active = false;
    std::function<void()> _onDone;
    Engine::EventSubscription _stopped;
};

} // namespace Norvellan::Game
