#pragma once

#include "CommonCore/Audio/AudioController.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

class LevelLibItem;

// The application shell as the match-3 scene uses it; the shell provides the
// live one. While it lives it is Instance.
class IMatch3Shell : public LiveInstance<IMatch3Shell> {
public:
    virtual ~IMatch3Shell() = default;

    virtual void SetTimeScale(float defaultTimeScale, bool isMatch3) = 0;
    // true: remembers the UI camera's size and applies the level's; false: restores it.
    virtual void ChangeOrthographicSizeUICamera(bool isChange) = 0;
    // The player leaves the level, back to the scene they came from.
    virtual void OnMatch3ScreenDone() = 0;
    // Starts a level through the match-3 scene transition: no start button,
    // debug mode off, no replay.
    virtual void TryStartLevel(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts) = 0;
    // The level could not be prepared; the scene has undone what it had
    // built. The shell returns the player with the message.
    virtual void OnMatch3PreparationFailed(const std::string& message) = 0;
    // A clip on the application's own shared source (the location music).
    virtual void PlayAppClip(const std::string& clipName, float volume, bool loop,
                             Core::AudioController::EType type) = 0;
};

} // namespace Norvellan::Game
