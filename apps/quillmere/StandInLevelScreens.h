#pragma once

#include "Game/Scenes/Match3/ILevelOverlays.h"
#include "Game/Scenes/Match3/ILevelWindows.h"

#include "Core/Vector.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Canvas;
class EventSystem;
class GameObject;
class Input;
class Text;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {
class GameWindowManager;
}

namespace Norvellan::Quillmere {

// The level-end overlays and windows until the game's own exist: a result
// banner ("Level complete") that is done when clicked or after a few
// seconds of game time, a restart window ("Out of turns") with Restart
// and Leave, and a quit window ("Quit the level?") with Play on and Quit.
// Drawn on a screen canvas; the restart window is the game's placeholder
// window, opened through the window manager over its dim. The other
// overlays and windows have nothing to show and are done at once.
class StandInLevelScreens final : public Game::ILevelOverlays, public Game::ILevelWindows {
public:
    static constexpr float BANNER_SECONDS = 3.0f;
    static constexpr const char* WIN_TEXT = "Level complete";
    static constexpr const char* LOSE_TEXT = "Out of turns";
    static constexpr const char* QUIT_TEXT = "Quit the level?";
    // Told true when the player quits, false when they play on.
    using QuitClosed = std::function<void(bool quit)>;

    // Builds the canvas under a new root object of the loaded scene, which
    // keeps the objects, and the window manager on its windows layer with the
    // UI package's windows; clicks come from input. Both must outlive this.
    StandInLevelScreens(Engine::Input& input, Engine::Vector2 screenSize, Core::IAssetFactory* ui);
    ~StandInLevelScreens() override;
    StandInLevelScreens(const StandInLevelScreens&) = delete;
    StandInLevelScreens& operator=(const StandInLevelScreens&) = delete;

    // Game time for the banner; lays the canvas out for the screen.
    void Update(float deltaSeconds);
    // Hides the banner and the window, dropping their callbacks.
    void HideAll();

    bool BannerShown() const;
    bool RestartWindowOpen() const;
    bool QuitWindowOpen() const;
    Game::GameWindowManager& Windows() const { return *_windows; }
    // The quit window over the board; asked again, it closes as Play on.
    void ToggleQuitWindow(QuitClosed onClose);
    // The screens' event system: a press over one of their objects is theirs.
    Engine::EventSystem* EventSystem() const { return _eventSystem; }

    void ShowDoggyBankLevelOverlay(const Game::LevelLibItem*, Done onDone) override { onDone(); }
    void ShowStainedGlassCompleteOverlay(bool, Done onClose) override { onClose(); }
    void ShowThreePreciousBoxesOverlay(Done onClose) override { onClose(); }
    void ShowLevelWinOverlay(Done onDone) override { ShowBanner(std::move(onDone)); }
    void ShowEventLevelWinOverlay(Done onDone) override { ShowBanner(std::move(onDone)); }
    void ShowJackpotOverlay(Done onDone) override { onDone(); }
    void ShowLevelDoneAdOverlay(Done onDone) override { onDone(); }

    void OpenBoostUseWindow(Game::BoostLibItem, std::function<void(bool)> onDone) override { onDone(false); }
    void OpenNewBoostWindow(const std::vector<int>&, std::function<void()> onDone) override { onDone(); }
    void OpenRestartLevelWindow(RestartClosed onClose, std::optional<Game::BoostLibItem> boost) override;

private:
    void ShowBanner(Done onDone);
    void CloseBanner();
    void CloseRestartWindow(bool restart);
    void CloseQuitWindow(bool quit);
    // A window of the level-end style: a title, a button to stay on the
    // left and one to go on the right; onClick is told whether it was "go".
    Engine::GameObject& MakeWindow(const char* name, const char* titleText, const char* stayText, const char* goText,
                                   const std::function<void(bool go)>& onClick);

    Engine::GameObject* _root = nullptr;
    Engine::Canvas* _canvas = nullptr;
    Engine::EventSystem* _eventSystem = nullptr;
    Engine::GameObject* _banner = nullptr;
    std::unique_ptr<Game::GameWindowManager> _windows;
    bool _restartWindowOpen = false;
    Engine::GameObject* _quitWindow = nullptr;
    Done _bannerDone;
    float _bannerTime = 0.0f;
    RestartClosed _restartClosed;
    QuitClosed _quitClosed;
};

} // namespace Norvellan::Quillmere
