#pragma once

#include "Core/Event.h"
#include "Scene/Component.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Norvellan::Game {

enum class PanelState { Showing = 0, Shown = 1, Hiding = 2, Hided = 3 };

// The base of the game's heads-up panels: one strict show/hide life cycle
// through a pluggable animator, hooks and events round each show and hide,
// and a counted interaction lock with the last records of who took and gave
// it back. Created hidden and inactive; disposed before it is destroyed.
// Every failure throws std::logic_error naming the panel and its class.
class BasePanel : public Engine::Component {
public:
    using Done = std::function<void()>;
    using Handler = std::function<void(BasePanel*)>;

    static constexpr bool LOG_ENABLED = false;
    static constexpr std::size_t LOCK_HISTORY_LIMIT = 11;

    class IPanelAnimator {
    public:
        virtual ~IPanelAnimator() = default;
        virtual void InitAndSetHidedState(BasePanel* ownerPanel, Engine::CanvasGroup* canvasGroup) = 0;
        virtual void AnimateShow(Done onDone) = 0;
        virtual void AnimateHide(Done onDone) = 0;
        // Must finish the running animation before it returns.
        virtual void ForceCurrentAnimationComplete() = 0;
        virtual void Dispose() = 0;
    };

    class DefaultAnimator final : public IPanelAnimator {
    public:
        void InitAndSetHidedState(BasePanel* ownerPanel, Engine::CanvasGroup* canvasGroup) override;
        void AnimateShow(Done onDone) override { onDone(); }
        void AnimateHide(Done onDone) override { onDone(); }
        void ForceCurrentAnimationComplete() override {}
        void Dispose() override { _panel = nullptr; }

    private:
        BasePanel* _panel = nullptr;
    };

    ~BasePanel() override;

    void Show(Done onDone);
    void Hide(Done onDone);
    void AddInteractionLock(const std::string& targetMethod);
    void RemoveInteractionLock(const std::string& targetMethod);
    void Dispose();

    PanelState State() const { return _state; }
    int InteractionLockCount() const { return _interactionLockCount; }
    const std::deque<std::string>& InteractionLockHistory() const { return _interactionLockHistory; }
    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup; }

    Engine::Event<BasePanel*> OnBeforeShowEvent;
    Engine::Event<BasePanel*> OnAfterShowEvent;
    Engine::Event<BasePanel*> OnBeforeHideEvent;
    Engine::Event<BasePanel*> OnAfterHideEvent;

protected:
    // A null animator means the default one, which finishes at once.
    explicit BasePanel(std::unique_ptr<IPanelAnimator> animator = nullptr);

    virtual void PerformInit() {}
    virtual void PerformBeforeShow() {}
    virtual void PerformAfterShow() {}
    virtual void PerformBeforeHide() {}
    virtual void PerformAfterHide() {}
    virtual void PerformDispose() {}

    void Awake() override;
    void OnDestroy() override;

private:
    [[noreturn]] void Fail(const std::string& message) const;
    void CheckState(PanelState expected) const;
    void Record(const char* format, const std::string& targetMethod);
    void OnShowAnimationDone();
    void OnHideAnimationDone();

    PanelState _state = PanelState::Hided;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    int _interactionLockCount = 0;
    std::deque<std::string> _interactionLockHistory;
    std::unique_ptr<IPanelAnimator> _animator;
    bool _isInitialized = false;
    bool _isDisposed = false;
    std::vector<Done> _onShowDone;
    std::vector<Done> _onHideDone;
};

} // namespace Norvellan::Game
