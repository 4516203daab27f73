#include "Game/Windows/BaseWindow.h"

#include "App/App.h"
#include "App/Routine.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/Process.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Windows/WindowManager.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/CanvasGroup.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

bool Gone(const std::weak_ptr<const Engine::ObjectLife>& life)
{
    const auto alive = life.lock();
    return !alive || alive->destroyed;
}

// The show waits for the end of the frame in which it was asked for.
Engine::Routine ShowRoutine(std::weak_ptr<const Engine::ObjectLife> life, std::function<void()> secondStep)
{
    co_yield Engine::Wait::EndOfFrame();
    if (Gone(life))
        co_return;
    secondStep();
}

bool AppQuitting()
{
    const Engine::App* app = Engine::App::Instance();
    return app && app->IsQuitting();
}

} // namespace

BaseWindow::~BaseWindow() = default;

void BaseWindow::Awake()
{
    _endPosition = GetTransform().LocalPosition();
    if (!_canvasGroup)
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup)
        Core::Debug::LogError("BaseWindow on '" + Name() + "': the required CanvasGroup component was not found");
}

void BaseWindow::Prepare()
{
    if (!IsPrepared) {
        LockInteraction();
        PrepareContent();
    } else {
        ReloadContent();
    }
}

void BaseWindow::PrepareContent()
{
    IsPrepared = true;
    OnLoaded.Raise(this);
}

void BaseWindow::ReloadContent()
{
    OnLoaded.Raise(this);
}

void BaseWindow::Show()
{
    PrepareForAnimation();
    if (!IsClosingOrClosed())
        return;
    _state = WindowState::Opening;
    _showRoutine = Core::Juggler::StartCoroutine(ShowRoutine(LifeToken(), [this] { BeginShowStep(); }));
}

void BaseWindow::BeginShowStep()
{
    _showRoutine = {};
    if (_isDisposed)
        return;
    BeginShow();
    RunStep([this](Done done) { AnimateShow(std::move(done)); }, [this] { OnShowDone(); });
}

void BaseWindow::OnShowDone()
{
    _state = WindowState::Open;
    AllowInteraction();
    const auto handlers = _onOpened;
    for (const auto& [key, handler] : handlers)
        if (handler)
            handler(this);
}

void BaseWindow::Hide()
{
    if (IsClosingOrClosed())
        return;
    _state = WindowState::Closing;
    OnClosing.Raise(this);
    // Its show waits for the end of its frame: nothing is on screen to
    // animate out, and that show would bring the closed window back.
    if (_showRoutine) {
        Core::Juggler::StopCoroutine(_showRoutine);
        _showRoutine = {};
        OnHideDone();
        return;
    }
    LockInteraction();
    RunStep([this](Done done) { AnimateHide(std::move(done)); }, [this] { OnHideDone(); });
}

void BaseWindow::OnHideDone()
{
    _state = WindowState::Closed;
    PerformClosed();
    OnClosed.Raise(this);
}

void BaseWindow::RunStep(std::function<void(Done)> step, std::function<void()> onDone)
{
    _steps.push_back(Core::ProcessFactory::FromAsyncAction(std::move(step)));
    Core::Process* process = _steps.back().get();
    _currentProcess = process;
    process->Execute([this, process, onDone = std::move(onDone)] {
        ForgetStep(process);
        onDone();
    });
}

void BaseWindow::ForgetStep(Core::Process* step)
{
    if (_currentProcess == step)
        _currentProcess = nullptr;
    // Called from the step's own done callback, which a process allows.
    std::erase_if(_steps, [step](const auto& p) { return p.get() == step; });
}

void BaseWindow::Close()
{
    if (WindowManager* manager = WindowManager::Instance())
        manager->Close(this);
}

void BaseWindow::OnCloseTriggered()
{
    if (_closedByTriggered)
        Close();
}

void BaseWindow::LockInteraction(bool needLockHider)
{
    if (needLockHider)
        LockHiderClick();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    }
}

void BaseWindow::AllowInteraction()
{
    AllowHiderClick();
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
    }
}

void BaseWindow::LockHiderClick()
{
    // The hider flag is saved on every lock, the triggered flag only by the
    // first lock since the last allow.
    _tempCloseByHiderClick = _closedByHiderClick;
    _closedByHiderClick = false;
    if (!_triggeredIsLocked) {
        _tempCloseByTriggered = _closedByTriggered;
        _closedByTriggered = false;
        _triggeredIsLocked = true;
    }
}

void BaseWindow::AllowHiderClick()
{
    _closedByHiderClick = _tempCloseByHiderClick;
    _closedByTriggered = _tempCloseByTriggered;
    _triggeredIsLocked = false;
}

void BaseWindow::AddOnOpened(const void* key, Handler handler)
{
    for (const auto& entry : _onOpened)
        if (entry.first == key)
            return;
    _onOpened.emplace_back(key, std::move(handler));
}

void BaseWindow::RemoveOnOpened(const void* key)
{
    std::erase_if(_onOpened, [key](const auto& entry) { return entry.first == key; });
}

void BaseWindow::Dispose(bool destroyObj)
{
    if (_isDisposed)
        return;
    ClearOnDestroy(destroyObj);
    GetGameObject().SetActive(false);
    if (destroyObj) {
        _isDisposed = true;
        Engine::Object::Destroy(&GetGameObject());
    }
}

void BaseWindow::ClearOnDestroy(bool)
{
    // A window parked while opening or open would keep that state, where a
    // later Show does nothing: it goes back to Closed so the cache can reopen it.
    if (_showRoutine) {
        Core::Juggler::StopCoroutine(_showRoutine);
        _showRoutine = {};
    }
    const bool shown = _state == WindowState::Opening || _state == WindowState::Open;
    std::vector<std::unique_ptr<Core::Process>> steps = std::move(_steps);
    _steps.clear();
    _currentProcess = nullptr;
    for (const auto& step : steps)
        step->KillIfIncomplete();
    if (shown)
        _state = WindowState::Closed;
}

void BaseWindow::OnDestroy()
{
    if (!_isDisposed && !AppQuitting())
        throw std::logic_error("Window error: dispose method must be called before destroy, but it wasn't ("
                               + GetTypeName() + ")");
}

} // namespace Norvellan::Game
