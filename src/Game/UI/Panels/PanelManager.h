#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/UI/Panels/MainSidePanel.h"
#include "Scene/Object.h"

namespace Engine {
class Sequence;
}

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
class ParallelProcess;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BasePanel;
class HudPanel;
class LevelBoostPanel;
class LevelConditionPanel;
class LevelInfoBeePanel;
class OverlayPanel;
class SpecialOffersSidePanelView;
class UiMessageController;
enum class BankType : std::int32_t;

// Owns the HUD panels on the lower UI layer: the location's (lives, keys,
// coins and the level start button) and the level's (the goal and turn
// panel beside the board, and the level's id, info, boost and settings
// panels, which show nothing yet). The showroom and hardcore event scenes
// have no panels on this build.
class PanelManager {
public:
    // The goal panel's centre, from the layer's centre: left of the board.
    static constexpr Engine::Vector2 CONDITION_PANEL_POSITION{-500.0f, 0.0f};
    // The first boost button's centre, from the layer's centre: right of the board.
    static constexpr Engine::Vector2 BOOST_BUTTONS_POSITION{555.0f, 110.0f};
    // The double-jet plate's centre: under the boost buttons.
    static constexpr Engine::Vector2 INFO_BEE_PANEL_POSITION{555.0f, -250.0f};
    // Where a level panel laid out at position (from the layer's centre, on
    // the layout's width) stands on a canvas this wide: on a wider one it
    // keeps its distance from the centre, beside the board; on a narrower
    // one its distance from the nearer edge, so it stays on the screen.
    static Engine::Vector2 LevelPanelPosition(Engine::Vector2 position, float canvasWidth);

    using Done = std::function<void()>;
    static constexpr const char* PLAY_LEVEL_BUTTON = "playLevelBtn";
    // A second press of Play within this many seconds (unscaled) of the first does nothing.
    static constexpr float PLAY_DEBOUNCE_SECONDS = 1.5f;
    // The lives' plate with every life there, for a language without the text.
    static constexpr const char* FULL_LIVES = "Full";
    static constexpr const char* SETTINGS_BUTTON = "settingsBtn";

    PanelManager();
    ~PanelManager();
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;

    // The panels under the layer (a rectangle of a screen canvas); their
    // sprites from ui (the game's main UI package when none). The message
    // line goes on the UI controller's canvas itself, over every layer.
    void Init(Engine::Transform* parentTransform, Core::IAssetFactory* ui = nullptr);
    void RegisterListeners();
    void RemoveListeners();
    void Dispose();

    // The location's panels, shown in parallel.
    std::unique_ptr<Core::ParallelProcess> GetShowQuillmereUIProcess();
    // Raises the chain's end with each current quest id, then asks the
    // tutorial for the last completed level's step unless forced.
    void FinalizeShowQuillmereUiProcess(Engine::Event<int>& onDone, bool forced);
    void HideQuillmereUI();
    // No skin or map panel targets this build's player: both answer at once.
    void TryShowSkinSmallPanel(const Done& onDone);
    void TryShowMapPanel(const Done& onDone);

    void ShowLevelUI(bool idInfoPanel, bool isShowroom);
    // Places the goal panel, the boost buttons and the double-jet plate for a
    // canvas this wide (LevelPanelPosition).
    void FitLevelPanels(float canvasWidth);
    void HideLevelUI();
    // The double-jet plate, its click locked; hidden again with the level's UI.
    void ShowLevelInfoBeePanel();
    std::unique_ptr<Core::ParallelProcess> GetShowroomProcess();
    void HideShowroomUI();
    void ShowHardcoreEventUI();
    void HideHardcorePanels();
    void HideDecorPanelDescription() {}

    // Lives, coins and keys again from the player's displayed counts; the
    // lives' plate also shows the time to the next life while some are
    // missing. RegisterListeners keeps them current.
    void RefreshCounters();

    HudPanel* livesPanel = nullptr;
    HudPanel* softCurrencyPanel = nullptr;
    HudPanel* hardCurrencyPanel = nullptr;
    HudPanel* settingsPanel = nullptr;
    HudPanel* mainLeftSidePanel = nullptr;
    // The special offers' buttons.
    HudPanel* mainRightSidePanel = nullptr;
    // The items of the main left side panel.
    Game::MainSidePanel MainSidePanel;
    HudPanel* questPanel = nullptr;
    HudPanel* levelStartPanel = nullptr;
    HudPanel* levelBoostPanel = nullptr;
    // The hammer's, maul's and glove's buttons on levelBoostPanel; none when
    // makeLevelBoosts was cleared before Init (a host with a panel of its own).
    std::unique_ptr<LevelBoostPanel> levelBoosts;
    bool makeLevelBoosts = true;
    HudPanel* levelSettingsPanel = nullptr;
    HudPanel* levelIdPanel = nullptr;
    HudPanel* levelInfoPanel = nullptr;
    std::unique_ptr<LevelConditionPanel> levelConditionPanel;
    std::unique_ptr<LevelInfoBeePanel> levelInfoBeePanel;
    // Shown and not yet hiding, in the order they were shown.
    std::vector<OverlayPanel*> ActiveOverlayPanels;

    // The short message line; none without a UI package or a UI controller.
    UiMessageController* MessagesPanel() const { return _messagesPanel.Get(); }

    // The level start button was clicked.
    Engine::Event<> OnPlayLevelClicked;

private:
    std::vector<HudPanel*> LocationPanels() const;
    std::vector<HudPanel*> LevelPanels() const;
    // The lives' plate as the log shows it: on every change and every showing.
    void LogLives() const;
    // The plates' icons as the landing points of flying reward icons.
    void RegisterHudReceivers() const;

    void OnPlayPressed();
    // An offer's button came onto the right panel: on the idle location,
    // its offer's automatic window in a chain of its own.
    void TryShowSpecialOfferWindowByPanelItem(BankType type);

    std::vector<HudPanel*> _panels;
    Engine::EventHandle _playClickHandle = 0;
    bool _playPressed = false;
    std::shared_ptr<Engine::Sequence> _playPressedReset;
    Engine::EventSubscription _settingsClick;
    SpecialOffersSidePanelView* _specialOffersView = nullptr;
    Engine::Ref<UiMessageController> _messagesPanel;
    Engine::EventSubscription _offerVisible;
    std::vector<Engine::EventSubscription> _counterSubscriptions;
    bool _initialized = false;
};

} // namespace Norvellan::Game
