#pragma once

#include "Core/Event.h"
#include "Core/Vector.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostChoiceHider.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/ILevelBoostPanel.h"
#include "Game/Scenes/Match3/Views/RecommendBoost/IHammerRecommendPanel.h"
#include "Scene/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class Input;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class ChooseLevelBoostButton;

// The level's boost panel: the hammer's, maul's and glove's buttons in a
// row. A usable boost's click covers the board with the level hider (the
// next press goes to the boost-action view, which arms the boost) and is
// announced to every button; a boost to buy opens the boost buy window; a
// locked one shows the boost lock overlay. Clicks are ignored while the
// round takes no input or a tutorial's choice holds them.
class LevelBoostPanel final : public ILevelBoostPanel, public IHammerRecommendPanel {
public:
    static constexpr float BUTTON_SIZE = 88.0f;
    // From one button's centre to the next: a column down.
    static constexpr Engine::Vector2 BUTTON_STEP{0.0f, -110.0f};
    static constexpr float BUTTON_DELAY = 0.16f;
    static constexpr const char* BUY_PLACE = "inside_level";
    static constexpr std::int32_t BOOST_IDS[3] = {4, 5, 6};

    // What a click opens; by default the game's boost buy window and the
    // overlay manager's boost lock overlay.
    struct Actions {
        std::function<void(std::int32_t boostId)> openBuyWindow;
        std::function<void()> showLockOverlay;
        // The round takes the player's input now; by default the match-3
        // scene's interactions, no replay playing and the round's input
        // mech not holding its input.
        std::function<bool()> canClick;
    };

    LevelBoostPanel();
    ~LevelBoostPanel() override;
    LevelBoostPanel(const LevelBoostPanel&) = delete;
    LevelBoostPanel& operator=(const LevelBoostPanel&) = delete;

    // The buttons go with the panel (unless their objects went first).
    // The three buttons under the layer, the first at position from the
    // layer's centre; their sprites from ui (kept).
    void Init(Engine::Transform& layer, Engine::Vector2 position, Core::IAssetFactory* ui, Actions actions = {});
    Core::IAssetFactory* Assets() const { return _ui; }
    const std::vector<ChooseLevelBoostButton*>& Buttons() const { return _buttons; }
    ChooseLevelBoostButton* GetBoostButton(int index) const;

    // Recomputes every button's look.
    void Refresh();
    void SetButtonsInteractable(bool interactable);
    void Show();
    void Hide();

    // ILevelBoostPanel.
    Engine::Event<int>& OnBoostChosen() override { return _onBoostChosen; }
    void ClearState() override;
    Engine::Transform* GetBoostButtonTransform(int boostId) const override;
    // IHammerRecommendPanel: "Recommend" on the hammer's button.
    void ShowHammerRecommend() override;
    void HideHammerRecommend() override;

    // The frame's part of the level hider: while it covers the board, a
    // press that went down this frame after the choice is handed to the
    // boost-action view.
    void Update(const Engine::Input& input);
    bool HiderShown() const { return _hider.Shown(); }

    // A boost's choice during its tutorial holds further clicks until the
    // buttons recompute.
    bool clicksLockedByButton = false;

private:
    void OnButtonClick(ChooseLevelBoostButton& button);

    Engine::Event<int> _onBoostChosen;
    std::vector<ChooseLevelBoostButton*> _buttons;
    std::vector<Engine::Ref<ChooseLevelBoostButton>> _alive;
    Core::IAssetFactory* _ui = nullptr;
    Actions _actions;
    BoostChoiceHider _hider;
};

} // namespace Norvellan::Game
