#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Game/Windows/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class LevelLibItem;
struct StartLevelEventData;

// The start of a level, until the level windows' own look is made: the UI
// package's "StartLevelWindow" (a ribbon with "Level N", the level's goals as
// their pictures with their counts, "playBtn" and the close button). Play closes it and raises
// OnLevelStart with the level; the close button and the back key close it
// and start nothing. No start boosts are offered yet.
class StartLevelWindow : public Window {
public:
    static constexpr const char* PREFAB = "StartLevelWindow";
    static constexpr const char* PLAY_BUTTON = "playBtn";
    static constexpr const char* CLOSE_BUTTON = "closeBtn";
    static constexpr float GOAL_ICON_SIZE = 72.0f;
    static constexpr float GOAL_SLOT_WIDTH = 112.0f;

    StartLevelWindow();
    ~StartLevelWindow() override;

    // Every window's press of Play, with what it starts.
    static Engine::Event<const StartLevelEventData&>& OnLevelStart();

    // The next opening's level (not owned), its goals as the level file
    // lists them (only the round's own goals show), the debug flag and the replay.
    void SetLevel(LevelLibItem* level, const std::vector<Match3::GoalLevelMech::Goal>& goals, bool debugMode,
                  std::shared_ptr<const Match3Core::BaseReplay> replay);

    bool DebugMode() const;
    std::string TitleText() const;
    Engine::Button* PlayButton() const { return _play; }
    int GoalIconCount() const { return _goalIconCount; }
    // The shown goal slots, each with its "icon" image and "count" text.
    Engine::Transform* GoalsTransform() const { return _goals; }

private:
    void Bind();
    void OnPlay();

    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _goalsCaption = nullptr;
    Engine::Transform* _goals = nullptr;
    Engine::Button* _play = nullptr;
    std::unique_ptr<StartLevelEventData> _data;
    bool _started = false;
    int _goalIconCount = 0;
};

} // namespace Norvellan::Game
