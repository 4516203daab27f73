/*
 * Runs the animations of the with-image offer. Show and Hide start staggered routines on a host
 * that lives until the component is disabled or destroyed. Rotate plays a single item and reports
 * its end through the item's callback. Final is a chain: every item plays its last state, the
 * completions are counted, the last one shows the picture, and the end of that show switches the
 * items off and calls the stored callback.
 */
#include "Game/UI/Transitions/WithImageItemTransitionController.h"

#include "App/App.h"
#include "App/Routine.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WithImageItemTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

bool WithImageActive(const Engine::Component* part)
{
    return part && part->GetGameObject().ActiveInHierarchy();
}

Engine::Routine WithImageShowRoutine(UiTransition* head, std::vector<WithImageItemTransition*> items)
{
    if (head)
        head->Show("on");
    for (WithImageItemTransition* item : items) {
        item->Show("on");
        co_yield Engine::Wait::Seconds(WithImageItemTransitionController::ITEM_SHOW_INTERVAL);
    }
}

Engine::Routine WithImageHideRoutine(UiTransition* head, UiTransition* picture,
                                     std::vector<WithImageItemTransition*> items)
{
    if (head)
        head->Hide("off");
    if (WithImageActive(picture))
        picture->Hide("off");
    // Last item first: of three, item 2 hides at once, item 1 after 0.1 s and item 0 after 0.2 s.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (WithImageActive(*it))
            (*it)->Hide("off");
        // Skipped items still take their turn.
        co_yield Engine::Wait::Seconds(WithImageItemTransitionController::ITEM_HIDE_INTERVAL);
    }
}

// Appends a handler to a multicast-like callback field.
void WithImageAppend(std::function<void()>& callback, std::function<void()> handler)
{
    if (!callback) {
        callback = std::move(handler);
        return;
    }
    // Wraps the old callback and the new handler in one function, so handlers run in the order
    // they were added.
    callback = [before = std::move(callback), handler = std::move(handler)] {
        before();
        handler();
    };
}

} // namespace

WithImageItemTransitionController::~WithImageItemTransitionController() = default;

// Returns null without an app, in which case Show and Hide do nothing. The host is created on
// first use and again after OnDisable has dropped it.
Engine::RoutineHost* WithImageItemTransitionController::Routines()
{
    Engine::App* app = Engine::App::Instance();
    if (!app)
        return nullptr;
    if (!_routines)
        _routines = std::make_unique<Engine::RoutineHost>(app->Routines());
    return _routines.get();
}

void WithImageItemTransitionController::OnDisable() { _routines.reset(); }

void WithImageItemTransitionController::OnDestroy() { _routines.reset(); }

void WithImageItemTransitionController::Show()
{
    if (Engine::RoutineHost* routines = Routines())
        routines->StartRoutine(WithImageShowRoutine(_headTransition, _itemTransitions));
}

void WithImageItemTransitionController::Hide()
{
    if (Engine::RoutineHost* routines = Routines())
        routines->StartRoutine(WithImageHideRoutine(_headTransition, _offerPicTransition, _itemTransitions));
}

void WithImageItemTransitionController::Rotate(std::size_t index, std::function<void()> onDone)
{
    if (index >= _itemTransitions.size())
        throw std::out_of_range("WithImageItemTransitionController::Rotate: no item " + std::to_string(index));
    WithImageItemTransition* item = _itemTransitions[index];
    if (onDone) {
        // onDone may destroy the item, so the handler holds a Ref and checks it before touching
        // the item again.
        Engine::Ref<WithImageItemTransition> ref(item);
        WithImageAppend(item->OnCompleteRotating, [ref, onDone = std::move(onDone)] {
            onDone();
            // Clears the whole chain, so the next Rotate of this item does not call this onDone
            // again.
            if (WithImageItemTransition* alive = ref.Get())
                alive->OnCompleteRotating = nullptr;
        });
    }
    item->Rotate("rotate");
}

void WithImageItemTransitionController::Final(std::function<void()> onDone)
{
    // Stored before any item plays, because OnFinalDone reads it at the end of the chain.
    _onFinalDone = std::move(onDone);
    for (WithImageItemTransition* item : _itemTransitions) {
        WithImageAppend(item->OnCompleteFinalize, [this] { OnCompleteItemFinalize(); });
        item->Final("final");
    }
}

void WithImageItemTransitionController::OnCompleteItemFinalize()
{
    ++_itemsFinalCompleteCount;
    // With three items the first two completions return here; the third resets the count and goes
    // on to the picture.
    if (_itemsFinalCompleteCount != static_cast<int>(_itemTransitions.size()))
        return;
    _itemsFinalCompleteCount = 0;
    if (!_offerPicTransition)
        return;
    _offerPicTransition->GetGameObject().SetActive(true);
    WithImageAppend(_offerPicTransition->OnCompleteShowing, [this] { OnFinalDone(); });
    _offerPicTransition->Show("on");
}

void WithImageItemTransitionController::OnFinalDone()
{
    // The items stay active until the picture has shown, then give way to it.
    for (WithImageItemTransition* item : _itemTransitions)
        item->GetGameObject().SetActive(false);
    if (_offerPicTransition)
        _offerPicTransition->OnCompleteShowing = nullptr;
    // Runs from a copy, so the callback may start Final again, which replaces the field.
    if (const auto done = _onFinalDone)
        done();
}

void WithImageItemTransitionController::HideOfferPic()
{
    if (WithImageActive(_offerPicTransition))
        _offerPicTransition->Hide("off");
}

} // namespace Norvellan::Game
