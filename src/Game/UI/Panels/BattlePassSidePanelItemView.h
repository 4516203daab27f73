#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BattlePass;

// The regular pass's button on the location's side panel: shown while the
// pass is active, it opens the pass window.
class BattlePassSidePanelItemView final : public Engine::Component {
public:
    static constexpr const char* BUTTON = "battlePassBtn";
    static constexpr const char* PLACE_TAG = "manual";
    static constexpr const char* OPENED_FROM = "meta";

    // The view under parent, drawn from ui.
    static BattlePassSidePanelItemView* Create(Engine::Transform& parent, Core::IAssetFactory* ui);

    // Shows or hides the button as the pass is active or not.
    void ActivateAndUpdateVisibilityAtPanel();
    void OnClick();

protected:
    void Update() override { ActivateAndUpdateVisibilityAtPanel(); }

private:
    static BattlePass* ActivePass();

    Engine::GameObject* _button = nullptr;
    Engine::EventSubscription _click;
};

} // namespace Norvellan::Game
