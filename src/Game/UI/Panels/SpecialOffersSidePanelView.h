#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

enum class BankType : std::int32_t;

// The special offers' buttons down the location's right edge: one per active
// offer, in active order, each opening its offer's window. The order is
// handed to the offers as their slot list whenever it changes.
class SpecialOffersSidePanelView final : public Engine::Component {
public:
    // A button is named "offerBtn" and its type's number: "offerBtn6".
    static constexpr const char* BUTTON_PREFIX = "offerBtn";
    static constexpr float BUTTON_SIZE = 112.0f;
    static constexpr float BUTTON_GAP = 12.0f;

    static SpecialOffersSidePanelView* Create(Engine::Transform& parent, Core::IAssetFactory* ui);

    // Lays the buttons out again when the active offers changed.
    void Refresh();
    const std::vector<BankType>& Types() const { return _types; }
    void OnClick(BankType type);

    // An offer's button came onto the panel, after the layout and the slots.
    Engine::Event<BankType> OfferBecameVisibleEvent;

protected:
    void Update() override { Refresh(); }

private:
    Engine::GameObject* ButtonAt(std::size_t index);

    Engine::Transform* _parent = nullptr;
    Core::IAssetFactory* _ui = nullptr;
    std::vector<BankType> _types;
    std::vector<Engine::GameObject*> _buttons;
    std::vector<Engine::EventSubscription> _clicks;
    bool _built = false;
};

} // namespace Norvellan::Game
