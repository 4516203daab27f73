/*
 * Runs a panel through one cycle, from Hided to Showing, Shown, Hiding and back, with the animator
 * deciding when each move ends. Show and Hide set the state, call the before hooks and start the
 * animation, whose done callback enters OnShowAnimationDone or OnHideAnimationDone to settle the
 * state and run the queued callbacks. The interaction lock follows the cycle: Awake takes it, the
 * end of a show gives it back and Hide takes it again. Awake must come before Show, and Dispose
 * before the object is destroyed.
 */
#include "Game/UI/Panels/BasePanel.h"

#include "App/App.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Core/CompositeFormat.h"
#include "Scene/GameObject.h"
#include "Ui/CanvasGroup.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

const char* StateName(PanelState state)
{
    switch (state) {
    case PanelState::Showing:
        return "Showing";
    case PanelState::Shown:
        return "Shown";
    case PanelState::Hiding:
        return "Hiding";
    case PanelState::Hided:
        return "Hided";
    }
    return "?";
}

} // namespace

// Only the alpha is set, as this animator does not fade: hiding rests on the object being made
// inactive.
void BasePanel::DefaultAnimator::InitAndSetHidedState(BasePanel* ownerPanel, Engine::CanvasGroup* canvasGroup)
{
    _panel = ownerPanel;
    if (canvasGroup)
        canvasGroup->SetAlpha(1.0f);
}

BasePanel::BasePanel(std::unique_ptr<IPanelAnimator> animator)
    : _animator(animator ? std::move(animator) : std::make_unique<DefaultAnimator>())
{
}

BasePanel::~BasePanel() = default;

void BasePanel::Fail(const std::string& message) const
{
    throw std::logic_error("Panel [" + Name() + "] error: " + message + " (" + GetTypeName() + ")");
}

void BasePanel::CheckState(PanelState expected) const
{
    if (_state != expected)
        Fail(Engine::CompositeFormat("unexpected state; current state: {0}; expected state: {1}",
                                     {StateName(_state), StateName(expected)}));
}

void BasePanel::Awake()
{
    if (_isInitialized || _isDisposed)
        Fail("something wrong");
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = GetGameObject().AddComponent<Engine::CanvasGroup>();
    _state = PanelState::Hided;
    // The count goes from 0 to 1, so the canvas group found above must be set by now for input to
    // go off; the end of the first show brings it back to 0.
    AddInteractionLock("BasePanel::Awake");
    PerformInit();
    _animator->InitAndSetHidedState(this, _canvasGroup);
    GetGameObject().SetActive(false);
    _isInitialized = true;
}

void BasePanel::OnDestroy()
{
    const Engine::App* app = Engine::App::Instance();
    if (!_isDisposed && !(app && app->IsQuitting()))
        Fail("dispose method must be called before destroy, but it wasn't");
}

void BasePanel::Record(const char* format, const std::string& targetMethod)
{
    // With 11 records held the oldest goes first, so the history stays at 11.
    if (_interactionLockHistory.size() >= LOCK_HISTORY_LIMIT)
        _interactionLockHistory.pop_front();
    const std::int32_t now = Core::TimeUtil::GetTimestamp(Core::TimeUtil::UtcNow());
    _interactionLockHistory.push_back(
        Engine::CompositeFormat(format, {targetMethod, Name(), now, StateName(_state)}));
}

void BasePanel::AddInteractionLock(const std::string& targetMethod)
{
    if (_isDisposed)
        return;
    Record("[AddInteractionLock] {0} called by: {1} at {2}, panel state: {3}", targetMethod);
    // Only the step from 0 to 1 touches the canvas group; a second lock just raises the count to
    // 2.
    if (++_interactionLockCount == 1 && _canvasGroup) {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }
}

void BasePanel::RemoveInteractionLock(const std::string& targetMethod)
{
    if (_isDisposed)
        return;
    Record("[RemoveInteractionLock] {0} called by: {1} at {2}, panel state: {3}", targetMethod);
    // With two locks held, the first remove leaves 1 and input stays off; the second reaches 0 and
    // turns it on.
    if (--_interactionLockCount > 0)
        return;
    // An unbalanced remove is forgiven; the panel's log (off) would show the history.
    if (_interactionLockCount < 0)
        _interactionLockCount = 0;
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
    }
}

void BasePanel::Show(Done onDone)
{
    if (!_isInitialized)
        Fail("not initialized yet");
    if (_isDisposed)
        Fail("can't show destroyed panel");
    if (_state == PanelState::Showing) {
        if (onDone)
            _onShowDone.push_back(std::move(onDone));
        return;
    }
    if (_state == PanelState::Shown) {
        if (onDone)
            onDone();
        return;
    }
    // Forcing the hide to its end runs OnHideAnimationDone before this returns, so the state is
    // Hided and the hide's callbacks have run.
    if (_state == PanelState::Hiding)
        _animator->ForceCurrentAnimationComplete();
    if (onDone)
        _onShowDone.push_back(std::move(onDone));
    // One of those callbacks may itself have called Show; the callback queued above then runs at
    // the end of that show.
    if (_state == PanelState::Showing)
        return;
    CheckState(PanelState::Hided);
    _state = PanelState::Showing;
    GetGameObject().SetActive(true);
    PerformBeforeShow();
    OnBeforeShowEvent.Raise(this);
    CheckState(PanelState::Showing);
    _animator->AnimateShow([this] { OnShowAnimationDone(); });
}

void BasePanel::Hide(Done onDone)
{
    // Before Awake or after Dispose the request is dropped and onDone is not run, whereas Show
    // throws.
    if (!_isInitialized || _isDisposed)
        return;
    if (_state == PanelState::Hiding) {
        if (onDone)
            _onHideDone.push_back(std::move(onDone));
        return;
    }
    if (_state == PanelState::Hided) {
        if (onDone)
            onDone();
        return;
    }
    if (_state == PanelState::Showing)
        _animator->ForceCurrentAnimationComplete();
    if (onDone)
        _onHideDone.push_back(std::move(onDone));
    if (_state == PanelState::Hiding)
        return;
    CheckState(PanelState::Shown);
    AddInteractionLock("BasePanel::Hide");
    _state = PanelState::Hiding;
    PerformBeforeHide();
    OnBeforeHideEvent.Raise(this);
    CheckState(PanelState::Hiding);
    _animator->AnimateHide([this] { OnHideAnimationDone(); });
}

void BasePanel::OnShowAnimationDone()
{
    // Emptied before any callback runs, so a callback that calls Show or Hide queues into a fresh
    // list, not the one being walked.
    std::vector<Done> callbacks = std::exchange(_onShowDone, {});
    _state = PanelState::Shown;
    RemoveInteractionLock("BasePanel::OnShowAnimationDone");
    PerformAfterShow();
    for (const Done& callback : callbacks)
        callback();
    OnAfterShowEvent.Raise(this);
}

void BasePanel::OnHideAnimationDone()
{
    std::vector<Done> callbacks = std::exchange(_onHideDone, {});
    _state = PanelState::Hided;
    GetGameObject().SetActive(false);
    PerformAfterHide();
    for (const Done& callback : callbacks)
        callback();
    OnAfterHideEvent.Raise(this);
}

void BasePanel::Dispose()
{
    if (!_isInitialized || _isDisposed)
        Fail("something wrong");
    // Set first, so from here Hide and the lock calls return early, Show throws before it reaches
    // the released animator, and OnDestroy accepts the destroy. Callbacks still queued are dropped
    // without running.
    _isDisposed = true;
    _animator->Dispose();
    _animator.reset();
    PerformDispose();
    _onShowDone.clear();
    _onHideDone.clear();
    GetGameObject().SetActive(false);
    Engine::Object::Destroy(&GetGameObject());
}

} // namespace Norvellan::Game
