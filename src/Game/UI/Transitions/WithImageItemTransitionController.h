#pragma once

#include "App/RoutineHost.h"
#include "Scene/Component.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Norvellan::Game {

class UiTransition;
class WithImageItemTransition;

// The with-image offer window's content: its head and items come in one
// after another, an item turns over when its part is taken, and once the
// offer is complete every item plays its final state and the offer's picture
// takes their place. The window calls each operation from its own steps.
class WithImageItemTransitionController final : public Engine::Component {
public:
    static constexpr float ITEM_SHOW_INTERVAL = 0.2f;
    static constexpr float ITEM_HIDE_INTERVAL = 0.1f;

    ~WithImageItemTransitionController() override;

    void SetHeadTransition(UiTransition* head) { _headTransition = head; }
    void SetOfferPicTransition(UiTransition* picture) { _offerPicTransition = picture; }
    void SetItemTransitions(std::vector<WithImageItemTransition*> items) { _itemTransitions = std::move(items); }
    const std::vector<WithImageItemTransition*>& ItemTransitions() const { return _itemTransitions; }
    UiTransition* OfferPicTransition() const { return _offerPicTransition; }

    // The window's show and hide animations; each runs as a routine of this
    // component, so it stops when the component is switched off.
    void Show();
    void Hide();
    // The part of item index has been taken; onDone (may be empty) once its
    // turn-over clip has ended.
    void Rotate(std::size_t index, std::function<void()> onDone);
    // The offer is complete; onDone (may be empty) once the picture has shown.
    void Final(std::function<void()> onDone);
    // The player goes on after the final phase.
    void HideOfferPic();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCompleteItemFinalize();
    void OnFinalDone();
    Engine::RoutineHost* Routines();

    UiTransition* _headTransition = nullptr;
    UiTransition* _offerPicTransition = nullptr;
    std::vector<WithImageItemTransition*> _itemTransitions;
    std::function<void()> _onFinalDone;
    int _itemsFinalCompleteCount = 0;
    std::unique_ptr<Engine::RoutineHost> _routines;
};

} // namespace Norvellan::Game
