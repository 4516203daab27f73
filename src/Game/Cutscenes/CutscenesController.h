#pragma once

#include <memory>

namespace Engine {
class Object;
class PlayableDirector;
class TimelineAsset;
} // namespace Engine

namespace Norvellan::Game {

// The cutscene player's camera calls, used to put a camera on a cutscene's
// first pose. A cutscene's camera is the output of its track named
// "CutSceneCamera".
class CutscenesController {
public:
    static constexpr const char* CAMERA_PATH = "CutSceneCamera";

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
};

} // namespace Norvellan::Game
