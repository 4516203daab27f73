#pragma once

#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Core {
class IAssetFactory;
}
namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class ChooseBoostButton;
class IStartLevelWindow;

// The start boosts' row of the start-level window: one ChooseBoostButton per
// boost of the level, made when there are too few and reused on the next
// load. A click on a boost to buy opens the boost buy window.
class ChooseBoostPanel {
public:
    static constexpr float BUTTON_SIZE = 96.0f;
    static constexpr float BUTTON_SPACING = 112.0f;
    static constexpr float BUTTON_DELAY = 0.05f;
    static constexpr const char* BUY_PLACE = "start_level";

    // The row's buttons go under root; their sprites from ui (kept).
    ChooseBoostPanel(Engine::Transform& root, Core::IAssetFactory* ui);
    ~ChooseBoostPanel();
    ChooseBoostPanel(const ChooseBoostPanel&) = delete;
    ChooseBoostPanel& operator=(const ChooseBoostPanel&) = delete;

    void Load(const std::vector<BoostLibItem>& boosts, IStartLevelWindow* startLevelWindow, LevelType levelType,
              bool debugMode, std::shared_ptr<const Match3Core::BaseReplay> replay);
    void ChangeState(int boostId);
    // The active buttons, in row order.
    std::vector<ChooseBoostButton*> Buttons() const;
    ChooseBoostButton* GetBoostButton(int index) const;

    // What a click on a boost to buy opens; by default the boost buy window.
    std::function<void(int boostId)> openBuyWindow;

private:
    ChooseBoostButton* MakeButton(int index);
    void OnClick(ChooseBoostButton& button);

    Engine::Transform& _root;
    Core::IAssetFactory* _ui;
    std::vector<ChooseBoostButton*> _buttons;
    int _active = 0;
};

} // namespace Norvellan::Game
