#include "Game/Cutscenes/CutscenesController.h"

#include "Animation/PlayableDirector.h"
#include "Animation/TimelineAsset.h"

#include <cstddef>
#include <string>

namespace Norvellan::Game {

void CutscenesController::RepairCamera(Engine::Object* camera, const std::shared_ptr<Engine::TimelineAsset>& asset,
                                       Engine::PlayableDirector& director)
{
    if (!asset)
        return;
    const Engine::TimelineAsset::Output* kept = nullptr;
    for (const Engine::TimelineAsset::Output& output : asset->Outputs()) {
        if (output.track < 0 || asset->Tracks()[static_cast<std::size_t>(output.track)].name != CAMERA_PATH)
            continue;
        director.SetGenericBinding(output.streamName, camera);
        kept = &output;
    }
    if (!kept)
        return;
    const int cameraTrack = kept->track;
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
