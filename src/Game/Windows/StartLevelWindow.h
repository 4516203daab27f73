#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Game/Windows/IStartLevelWindow.h"
#include "Game/Windows/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}
namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class ChooseBoostPanel;
class LevelLibItem;
struct StartLevelEventData;

// The start of a level, until the level windows' own look is made: the UI
// package's "StartLevelWindow" (a ribbon with "Level N", the level's goals as
// their pictures with their counts, the start boosts' row "boosts", "playBtn" and the close button).
// Play takes the chosen boosts from the player's, closes it and raises
// OnLevelStart with the level and those boosts; the close button and the
// back key close it and start nothing.
// No advert gives a boost in it, and it has no hint or bubble to show yet.
class StartLevelWindow : public Window, public IStartLevelWindow {
public:
    static constexpr const char* PREFAB = "StartLevelWindow";
    static constexpr const char* PLAY_BUTTON = "playBtn";
    static constexpr const char* CLOSE_BUTTON = "closeButton";
    static constexpr float GOAL_ICON_SIZE = 72.0f;
    static constexpr float GOAL_SLOT_WIDTH = 112.0f;

    StartLevelWindow();
    ~StartLevelWindow() override;

    // Closing, by Play or not, lets the location's offers show again.
    void Close() override;

    // The start boosts offered, in row order.
    static constexpr int START_BOOST_IDS[3] = {1, 3, 2};

    // Every window's press of Play, with what it starts.
    static Engine::Event<const StartLevelEventData&>& OnLevelStart();

    // Before the first SetLevel: the UI package of the boost buttons' sprites
    // (else the game's main UI package).
    void SetAssets(Core::IAssetFactory* ui) { _assets = ui; }
    // The next opening's level (not owned), its goals as the level file
    // lists them (only the round's own goals show), the debug flag and the replay.
    void SetLevel(LevelLibItem* level, const std::vector<Match3::GoalLevelMech::Goal>& goals, bool debugMode,
                  std::shared_ptr<const Match3Core::BaseReplay> replay);

    bool DebugMode() const;
    std::string TitleText() const;
    Engine::Button* PlayButton() const { return _play; }
    int GoalIconCount() const { return _goalIconCount; }
    ChooseBoostPanel* BoostPanel() const { return _boostPanel.get(); }

    // IStartLevelWindow.
    std::vector<StartLevelBoostInfo>& ChosenBoosts() override { return _chosenBoosts; }
    int LastGotBoostAfterAdv() const override { return 0; }
    void SetUnlimitedBoostHint(Engine::Vector3, int) override {}
    void ShowDoubleJetTextBubble() override {}
    // The shown goal slots, each with its "icon" image and "count" text.
    Engine::Transform* GoalsTransform() const { return _goals; }

private:
    void Bind();
    void OnPlay();
    // The chosen boosts taken from the player's as the level starts; the
    // ids of those whose count went down.
    std::vector<int> SpendChosenBoosts() const;

    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _goalsCaption = nullptr;
    Engine::Transform* _goals = nullptr;
    Engine::Button* _play = nullptr;
    std::unique_ptr<StartLevelEventData> _data;
    std::unique_ptr<ChooseBoostPanel> _boostPanel;
    Core::IAssetFactory* _assets = nullptr;
    std::vector<StartLevelBoostInfo> _chosenBoosts;
    bool _started = false;
    int _goalIconCount = 0;
};

} // namespace Norvellan::Game
