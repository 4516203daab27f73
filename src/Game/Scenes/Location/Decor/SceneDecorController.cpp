/*
 * Gathers the decors of a location's rooms, restores their saved looks and turns presses on them
 * into events. CreateInitProcess must run first for a location: it collects the decors, repairs
 * the save and queues the restore, and ChangeCurrentLocationScene later switches back to that
 * collected list. Activate subscribes to the decors and the camera. A press then sets the shared
 * _pendingDecor and starts AdvanceTime, which sorts it into a hold, a drag or a camera gesture,
 * while a release with the decor still pending raises OnDecorInteraction. A separate random timer
 * raises OnDecorAutoInteraction for decors that have phrases.
 */
#include "Game/Scenes/Location/Decor/SceneDecorController.h"

#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/TextCase.h"
#include "Core/Random.h"
#include "Game/App.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Catalogues/RoomLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Presenters/DecorSelectorPresenter.h"
#include "Game/UI/UiMessageController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/WindowManager.h"
#include "Input/GestureInput.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <charconv>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// The one live controller. The constructor sets it, and Dispose or the destructor clears it if it
// still points to the object being closed.
SceneDecorController* g_sceneDecorController = nullptr;

// A control value's number, whatever the machine's locale.
float SceneDecorControllerParse(const std::string& text)
{
    float value = 0.0f;
    const char* begin = text.data();
    // from_chars does not skip leading blanks itself, so " 2.5" would otherwise fail and give 0.
    while (begin != text.data() + text.size() && *begin == ' ')
        ++begin;
    // On failure value keeps its 0, and text after the number is ignored: "2.5 s" gives 2.5.
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// Walks depth first from the object itself, so a parent's decors come before those of its
// children. The order decides how RestoreDecorProcess groups them.
void SceneDecorControllerCollect(Engine::GameObject& object, std::vector<Engine::Ref<SceneDecor>>& out)
{
    for (SceneDecor* decor : object.GetComponents<SceneDecor>())
        out.emplace_back(decor);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        SceneDecorControllerCollect(*object.GetChildAt(i), out);
}

// Without a window manager the answer is false, so presses work as if no window were open.
bool SceneDecorControllerWindowOpen()
{
    const WindowManager* windows = WindowManager::Instance();
    return windows && windows->HasOpenedWindows();
}

// One repair of the decor save: which saved states (lower case) it mends.
enum class ESaveCondition { OneOf, NotEmptyAndNot, EmptyOrNot };

// The states are compared with a lowered save value, so they must be written in lower case;
// newState is stored as spelled.
struct SaveRepair {
    const char* path;
    int quest; // 0: always
    ESaveCondition condition;
    std::vector<std::string> states; // "" stands for no state
    const char* newState;
};

// OneOf looks through the whole list, while the other two conditions read just the first state, so
// their list must not be empty. With "state_1", NotEmptyAndNot mends "var_3" but leaves an empty
// save alone; EmptyOrNot with "state_2" mends both.
bool SaveRepairApplies(const SaveRepair& repair, const std::string& lower)
{
    switch (repair.condition) {
    case ESaveCondition::OneOf:
        return std::find(repair.states.begin(), repair.states.end(), lower) != repair.states.end();
    case ESaveCondition::NotEmptyAndNot:
        return !lower.empty() && lower != repair.states.front();
    case ESaveCondition::EmptyOrNot:
        return lower.empty() || lower != repair.states.front();
    }
    return false;
}

} // namespace

SceneDecorController::SceneDecorController(CameraController* cameraController) : _cameraController(cameraController)
{
    // Checked before the instance is set, so a failed second construction leaves the first
    // controller registered.
    if (g_sceneDecorController)
        throw std::logic_error("SceneDecorController already exists");
    g_sceneDecorController = this;
    if (const ControlLibrary* control = ControlLibrary::Instance(); control && control->Client()) {
        const ControlClient& client = *control->Client();
        _beginMovementThreshold = client.beginCameraMovementThreshold;
        _decorDetectTime = client.decorDetectTime;
        _decorActivationTime = client.decorActivationTime;
        // AdvanceTime compares this with a squared distance, which spares a square root: a setting
        // of 0.4 becomes 400, that is, 20 units of screen movement.
        _decorMoveThreshold = client.decorMoveThreshold * 1000.0f;
        // With fewer than two entries both limits keep their initial values; a range is not built
        // from half a pair.
        if (client.charAutoInteractionRange.size() >= 2) {
            _autoInteractionMin = SceneDecorControllerParse(client.charAutoInteractionRange[0]);
            _autoInteractionMax = SceneDecorControllerParse(client.charAutoInteractionRange[1]);
        }
    }
    // While this is set, TryShowDecorSelector returns before it touches the timer or the selector,
    // so a hold is timed from the press itself.
    _isSelectorBlocked = true;
    if (App* app = App::Instance())
        _languageSubscription = app->OnLanguageChangedAfterRestart().Subscribe([this] { OnLanguageChangedAfterRestart(); });
}

SceneDecorController::~SceneDecorController()
{
    // The juggler and the delayed call both hold this object, so they must let go before it is
    // destroyed.
    SetAnimating(false);
    if (_delayedAutoInteraction)
        _delayedAutoInteraction->Kill();
    // After Dispose another controller may already be registered, and it must not be cleared from
    // here.
    if (g_sceneDecorController == this)
        g_sceneDecorController = nullptr;
}

SceneDecorController* SceneDecorController::Instance() { return g_sceneDecorController; }

void SceneDecorController::SetRoomsRoot(Engine::GameObject* roomsRoot)
{
    if (!roomsRoot)
        throw std::runtime_error("rooms gameobject not found!");
    _roomsRoot = roomsRoot;
    // Keeps the outgoing list for FindDecor, so callers must run this before they replace
    // _sceneDecors.
    _lastSceneDecors = _sceneDecors;
}

// The pointer leads into _initLocationScenes, so use it at once and do not keep it while locations
// are being added.
SceneDecorController::InitLocationScene* SceneDecorController::FindInitLocation(int locationId)
{
    for (InitLocationScene& scene : _initLocationScenes)
        if (scene.LocationId == locationId)
            return &scene;
    return nullptr;
}

// A location seen before reuses its collected list and gets an empty process, so its decors are
// restored once here. A new one is searched from roomsRoot, remembered under its id and given a
// restore step followed by the error check.
std::unique_ptr<Core::Process> SceneDecorController::CreateInitProcess(Engine::GameObject* roomsRoot, int locationId)
{
    SetRoomsRoot(roomsRoot);
    auto process = std::make_unique<Core::SerialProcess>(false, "SceneDecorController.CreateInitProcess");
    bool isNew = false;
    if (InitLocationScene* known = FindInitLocation(locationId)) {
        _sceneDecors = known->SceneDecors;
    } else {
        InitLocationScene scene;
        scene.LocationId = locationId;
        SceneDecorControllerCollect(*roomsRoot, scene.SceneDecors);
        _sceneDecors = scene.SceneDecors;
        _initLocationScenes.push_back(std::move(scene));
        isNew = true;
    }
    // Comes after _sceneDecors is filled, because FixUserSave walks that list, and before the
    // returned process runs, so the restore meets repaired states. Without a player the flag stays
    // false and the next call tries again; after a success the repairs are skipped until Dispose
    // resets it.
    if (!_playerDecorControllerSet) {
        Player* player = Player::Instance();
        if (player && player->Decor) {
            _playerDecorControllerSet = true;
            FixUserSave();
        }
    }
    if (isNew) {
        process->AddLazyItem([this] { return RestoreDecorProcess(); });
        // Must follow the restore, since it acts on HasErrorOnRestoreDecor, the outcome of that
        // pass.
        process->AddAsyncAction([this](std::function<void()> done) { CheckBundlesError(std::move(done)); });
    }
    return process;
}

// Requires an earlier CreateInitProcess for the same id and throws otherwise. The switch happens
// during the call itself; the process handed back has no steps.
std::unique_ptr<Core::Process> SceneDecorController::ChangeCurrentLocationScene(Engine::GameObject* roomsRoot,
                                                                                int locationId)
{
    SetRoomsRoot(roomsRoot);
    InitLocationScene* known = FindInitLocation(locationId);
    if (!known)
        throw std::runtime_error("CreateInitProcess was not started!");
    _sceneDecors = known->SceneDecors;
    return std::make_unique<Core::SerialProcess>(false, "SceneDecorController.ChangeCurrentLocationScene");
}

// Loads decors in groups: those of one group run in parallel, and the groups follow one another,
// which limits how many load together. With 10 decors and a chunk size of 4 the groups are 0-3,
// 4-7 and 8-9. The chunk size must be above zero, or the loop would not advance.
std::unique_ptr<Core::Process> SceneDecorController::RestoreDecorProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(true, "SceneDecorController.RestoreDecorProcess");
    // A copy, so that switching the location while the process runs does not change which decors
    // it restores.
    const std::vector<Engine::Ref<SceneDecor>> decors = _sceneDecors;
    for (std::size_t start = 0; start < decors.size(); start += _sceneDecorChunkSize) {
        auto chunk = std::make_unique<Core::ParallelProcess>(false, "");
        const std::size_t end = std::min(decors.size(), start + _sceneDecorChunkSize);
        for (std::size_t i = start; i < end; ++i)
            chunk
                ->AddAsyncAction([decor = decors[i]](std::function<void()> done) {
                    // The decor may have been destroyed by the time its turn comes. done must
                    // still be called then, or the group would wait for it forever.
                    if (SceneDecor* alive = decor.Get())
                        alive->RestoreDecor(std::move(done));
                    else
                        done();
                })
                .SetDebugTag("PreloadDecorBundle");
        process->AddItem(std::move(chunk));
    }
    return process;
}

// Repeats restore and check through the retry window until a pass leaves no error, and calls
// onDone after that pass. If the controller is gone when a callback arrives, onDone is dropped.
void SceneDecorController::CheckBundlesError(std::function<void()> onDone)
{
    if (!HasErrorOnRestoreDecor) {
        if (onDone)
            onDone();
        return;
    }
    // Cleared before the retry so that the flag reflects the next pass and not this one.
    HasErrorOnRestoreDecor = false;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows) {
        // Nobody to ask: retrying at once would spin while the host is down.
        Core::Debug::LogError("SceneDecorController: a decor package failed and no window can offer a retry");
        if (onDone)
            onDone();
        return;
    }
    // The window and the process can outlast this controller. Both callbacks test this token
    // before they touch this.
    std::weak_ptr<const void> alive = _life.Watch();
    windows->OpenInternetAlertWindow(
        [this, alive, onDone = std::move(onDone)]() mutable {
            if (alive.expired())
                return;
            std::shared_ptr<Core::Process> again = RestoreDecorProcess();
            // The process is captured in its own completion callback, which keeps it alive after
            // the window's lambda returns.
            again->Execute([this, alive, again, onDone = std::move(onDone)]() mutable {
                if (!alive.expired())
                    CheckBundlesError(std::move(onDone));
            });
        },
        true);
}

// Brings saved states in line with finished quests and the states the decors offer. The blocks run
// in order and read the save afresh, so a later repair sees what an earlier one wrote.
void SceneDecorController::FixUserSave()
{
    Player* player = Player::Instance();
    if (!player || !player->Decor)
        return;
    DecorController& decor = *player->Decor;
    const QuestController* quests = player->Quests.get();
    // A missing state and an empty one both come back as "", which is what the "" entries in the
    // tables match.
    auto lowerState = [&decor](const std::string& path) {
        const std::string* state = decor.GetState(path);
        return state ? Core::ToLowerInvariant(*state) : std::string();
    };
    // Quest 0 passes even without a quest controller; other quests then count as unfinished.
    auto questDone = [quests](int quest) { return quest == 0 || (quests && quests->IsQuestComplete(quest)); };
    using C = ESaveCondition;
    auto run = [&](const std::vector<SaveRepair>& repairs) {
        for (const SaveRepair& repair : repairs)
            if (questDone(repair.quest) && SaveRepairApplies(repair, lowerState(repair.path)))
                decor.SetState(repair.path, repair.newState);
    };

    run({{"Rooms/Lobby/Decor/Decor_1", 0, C::OneOf, {"var_1"}, "State_2"},
         {"Rooms/Lobby/Decor/Decor_49", 0, C::OneOf, {"var_1"}, "State_2"},
         {"Rooms/Restaurant/Decor/Decor_8", 365, C::OneOf, {"", "state_1", "state_2"}, "State_3"}});
    // Decor_9 takes over the look of Decor_1, and this must precede the next table, which rewrites
    // Decor_1. If Decor_1 holds "Var_1" and Decor_9 is empty, Decor_9 receives "Var_1" and Decor_1
    // then becomes "State_2".
    if (questDone(120)) {
        const std::string target = "Rooms/Room_1/Decor/Decor_9";
        const std::string lower = lowerState(target);
        if (lower.empty() || lower == "state_1") {
            const std::string* source = decor.GetState("Rooms/Room_1/Decor/Decor_1");
            decor.SetState(target, source ? *source : std::string());
        }
    }
    run({{"Rooms/Room_1/Decor/Decor_1", 0, C::NotEmptyAndNot, {"state_1"}, "State_2"},
         {"Rooms/Room_1/Decor/Decor_7", 0, C::OneOf, {"var_1"}, "State_2"},
         {"Rooms/Room_1/Decor/Decor_18", 295, C::OneOf, {"", "state_1", "state_2"}, "Var_1"}});
    // These rooms are checked against the decors' own lists instead of a fixed table, so this
    // reaches just the decors in _sceneDecors, those of the location being initialised.
    for (const char* room : {"Rooms/Fasad", "Rooms/Garden_1", "Rooms/Garden_2", "Rooms/Garden_3"})
        for (const auto& ref : _sceneDecors) {
            SceneDecor* scene = ref.Get();
            if (!scene || scene->ScenePath.find(room) == std::string::npos)
                continue;
            const std::string lower = lowerState(scene->ScenePath);
            bool listed = false;
            bool hasDefault = false;
            for (const std::string& state : scene->AllDecorStates) {
                listed = listed || (!lower.empty() && Core::ToLowerInvariant(state) == lower);
                hasDefault = hasDefault || Core::EqualsIgnoringCase(state, DEFAULT_STATE);
            }
            // A saved "Var_9" that the decor does not list falls back to DEFAULT_STATE if that is
            // listed, and to DEFAULT_VAR_STATE otherwise. A listed state is kept whatever its
            // letter case.
            if (lower.empty() || !listed)
                decor.SetState(scene->ScenePath, hasDefault ? DEFAULT_STATE : DEFAULT_VAR_STATE);
        }
    // EmptyOrNot rows force the new state once the quest is done, even over a chosen design. OneOf
    // rows spare designs: in Cinema Decor_1 a saved "Var_2" stays, while "" or "State_1" becomes
    // "State_2".
    run({{"Rooms/Library/Decor/Decor_3", 168, C::EmptyOrNot, {"state_2"}, "State_2"},
         {"Rooms/Library/Decor/Decor_4", 169, C::EmptyOrNot, {"state_2"}, "State_2"},
         {"Rooms/Garden_5/Decor/Decor_16", 287, C::EmptyOrNot, {"state_2"}, "State_2"},
         {"Rooms/Garden_5/Decor/Decor_44", 300, C::EmptyOrNot, {"state_2"}, "State_2"},
         {"Rooms/Cinema/Decor/Decor_1", 414, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Kitchen/Decor/Decor_14", 503, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Greenhouse/Decor/Decor_15", 729, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Corridor_2/Decor/Decor_1", 561, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Corridor_2/Decor/Decor_2", 562, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Restaurant/Decor/Decor_10", 584, C::OneOf, {"", "state_2"}, "State_1"},
         {"Rooms/Workshop/Decor/Decor_19", 584, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Hollin_room/Decor/Decor_14", 651, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Hollin_room/Decor/Decor_15", 651, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Beauty_saloon/Decor/Decor_6", 1195, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Beauty_saloon/Decor/Decor_8", 1199, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Spa/Decor/Decor_8", 1547, C::OneOf, {"", "state_1"}, "State_2"},
         {"Rooms/Spa/Decor/Decor_12", 1553, C::OneOf, {"", "state_1"}, "State_2"}});
    const std::string car = "Rooms/Garden_1/Decor/Decor_3";
    // The test ignores case, but the removal passes the state as it was saved.
    if (const std::string* state = decor.GetState(car); state && Core::ToLowerInvariant(*state) == "state_2")
        decor.RemoveDecorFromItems(car, *state);
}

// Searches the current location first and then the one before it, so a decor can still be found
// during a switch. Destroyed decors are skipped, and paths match regardless of case.
SceneDecor* SceneDecorController::FindDecor(const DecorLibItem* decorLibItem) const
{
    if (!decorLibItem) {
        Core::Debug::LogError("DecorLibItem is null!");
        return nullptr;
    }
    for (const auto* list : {&_sceneDecors, &_lastSceneDecors})
        for (const auto& ref : *list)
            if (SceneDecor* decor = ref.Get(); decor && Core::EqualsIgnoringCase(decor->ScenePath, decorLibItem->scenePath))
                return decor;
    return nullptr;
}

// Unlike the overload above, this looks in the current location alone.
SceneDecor* SceneDecorController::FindDecor(const std::string& scenePath) const
{
    for (const auto& ref : _sceneDecors)
        if (SceneDecor* decor = ref.Get(); decor && Core::EqualsIgnoringCase(decor->ScenePath, scenePath))
            return decor;
    return nullptr;
}

// Drops decors that were destroyed since they were collected. The raw pointers do not keep their
// decors alive, so use the result at once.
std::vector<SceneDecor*> SceneDecorController::SceneDecors() const
{
    std::vector<SceneDecor*> decors;
    for (const auto& ref : _sceneDecors)
        if (SceneDecor* decor = ref.Get())
            decors.push_back(decor);
    return decors;
}

void SceneDecorController::Activate()
{
    _isActive = true;
    // Dropping the old subscriptions first keeps a repeated Activate from handling one press
    // twice.
    _decorSubscriptions.clear();
    _availableDecors.clear();
    for (SceneDecor* decor : SceneDecors()) {
        decor->Activate();
        _decorSubscriptions.push_back(decor->OnPointerDownEvent.Subscribe(
            [this](SceneDecor* pressed, Engine::PointerEventData& data) { HandleDecorPointerDown(pressed, data); }));
        _decorSubscriptions.push_back(decor->OnPointerUpEvent.Subscribe(
            [this](SceneDecor* released, Engine::PointerEventData& data) { HandleDecorPointerUp(released, data); }));
    }
    // GetAction yields nothing for a decor without phrases, so this selects the candidates for the
    // automatic remarks. It is asked in a second pass, once the decors are active.
    for (SceneDecor* decor : SceneDecors())
        if (decor->GetAction())
            _availableDecors.emplace_back(decor);
    _cameraSubscriptions.clear();
    if (_cameraController) {
        _cameraSubscriptions.push_back(
            _cameraController->OnCameraMoveBegin.Subscribe([this](float remaining) { OnCameraMoveBegin(remaining); }));
        _cameraSubscriptions.push_back(_cameraController->OnCameraMoveEnd.Subscribe([this] { OnCameraMoveEnd(); }));
        _cameraSubscriptions.push_back(_cameraController->OnCameraZoomBegin.Subscribe([this] { OnCameraZoomBegin(); }));
        _cameraSubscriptions.push_back(_cameraController->OnCameraZoomEnd.Subscribe([this] { OnCameraZoomEnd(); }));
    }
}

void SceneDecorController::Deactivate()
{
    _isActive = false;
    for (SceneDecor* decor : SceneDecors())
        decor->Deactivate();
    _decorSubscriptions.clear();
    _cameraSubscriptions.clear();
    // Forced, so the selector closes even when no decor is pending, and AdvanceTime stops being
    // called.
    ClearPendingDecor(true);
}

// Lets go of the scene, the camera and the subscriptions while the object itself may live on.
// Clearing the instance allows a new controller to be built before this one is destroyed.
void SceneDecorController::Dispose()
{
    Core::Debug::LogWarning("ALERT! SceneDecorController::Dispose");
    SetCameraInAction(false);
    StopDelayAutoInteraction();
    ClearPendingDecor(true);
    _decorSubscriptions.clear();
    _cameraSubscriptions.clear();
    _cameraController = nullptr;
    _roomsRoot = nullptr;
    _playerDecorControllerSet = false;
    _sceneDecors.clear();
    _initLocationScenes.clear();
    _languageSubscription = {};
    _remindersShown = false;
    if (g_sceneDecorController == this)
        g_sceneDecorController = nullptr;
}

// Starts the restores together without groups, and nobody is told when they finish.
void SceneDecorController::RestoreDecors()
{
    for (SceneDecor* decor : SceneDecors())
        decor->RestoreDecor(nullptr);
}

void SceneDecorController::UpdateDecorStates()
{
    for (SceneDecor* decor : SceneDecors())
        decor->UpdateCurrentVariant();
}

// The answer to a press that cannot change the decor. Nothing is shown if the message object or
// the locale is absent.
void SceneDecorController::TryShowMessage()
{
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library ? library->Locale() : nullptr;
    if (auto* message = Engine::SceneManager::FindObjectOfType<UiMessageController>(); message && locale)
        message->ShowMessage(locale->overlays.message.description);
}

void SceneDecorController::StartDelayAutoInteraction()
{
    // Ends a timer still running, so repeated starts leave a single one.
    StopDelayAutoInteraction();
    // No decor has a remark: no timer, and no draw from the shared generator.
    if (_availableDecors.empty())
        return;
    _randomActionTimer = Engine::Random::Range(_autoInteractionMin, _autoInteractionMax);
    _delayedAutoInteraction = Core::DOVirtualDbg::DelayedCall(
        "SceneDecorController::StartDelayAutoInteraction", _randomActionTimer, [this] { TryShowAutoDecorInteraction(); },
        true);
}

void SceneDecorController::StopDelayAutoInteraction()
{
    if (_delayedAutoInteraction) {
        auto call = std::move(_delayedAutoInteraction);
        call->Kill();
    }
}

// Raises one remark for a random decor and sets the next timer, which makes the remarks go on
// until StopDelayAutoInteraction.
void SceneDecorController::TryShowAutoDecorInteraction()
{
    // This call has just fired; forgetting it keeps StartDelayAutoInteraction below from killing
    // it.
    _delayedAutoInteraction = nullptr;
    _pendingDecor = nullptr;
    if (!_availableDecors.empty())
        _pendingDecor = _availableDecors[Engine::Random::Range(0, static_cast<int>(_availableDecors.size()))];
    // A chosen decor that has since been destroyed raises nothing, but the timer is still renewed.
    if (SceneDecor* decor = _pendingDecor.Get())
        OnDecorAutoInteraction.Raise(decor);
    ClearPendingDecor(false);
    StartDelayAutoInteraction();
}

// Starts the timing of a press. The position is kept because the selector opens later, from
// AdvanceTime, where no pointer data is at hand.
void SceneDecorController::HandleDecorPointerDown(SceneDecor* decor, Engine::PointerEventData& data)
{
    _pendingDecor = decor;
    _decorPointerHandleTime = 0.0f;
    _lastPressPos = data.position;
    SetAnimating(true);
}

void SceneDecorController::HandleDecorPointerUp(SceneDecor*, Engine::PointerEventData& data)
{
    // A drag, a camera gesture or a completed hold has already emptied _pendingDecor, so such a
    // release does not count as a tap. The event names the pressed decor, not the one released on.
    if (SceneDecor* pending = _pendingDecor.Get())
        OnDecorInteraction.Raise(pending, data);
    ClearPendingDecor(true);
}

// Runs per frame while a press is followed. Up to _decorDetectTime it just waits; after that a
// nearly still finger goes to TryChangeDecor, and a moved one becomes a camera drag.
void SceneDecorController::AdvanceTime(float dt)
{
    _decorPointerHandleTime += dt;
    const Engine::GestureInput* gestures = _cameraController ? _cameraController->Gestures() : nullptr;
    const std::vector<const Engine::GestureFinger*> fingers
        = gestures ? gestures->GetFingers(false, 0) : std::vector<const Engine::GestureFinger*>{};
    // Two fingers or a moving camera mean the player is handling the view, so the press is given
    // up.
    if (CameraInAction() || fingers.size() >= 2) {
        ClearPendingDecor(true);
        return;
    }
    if (fingers.empty() || _decorPointerHandleTime <= _decorDetectTime)
        return;
    const Engine::Vector2 moved = fingers.front()->screenPosition - fingers.front()->startScreenPosition;
    // Squared distance against the scaled threshold. At 400, a move of (10, 10) gives 200 and is a
    // hold, while (12, 16) gives exactly 400 and is a drag. An open window also ends the hold
    // here.
    if (moved.x * moved.x + moved.y * moved.y < _decorMoveThreshold && !SceneDecorControllerWindowOpen()) {
        TryChangeDecor();
        return;
    }
    // Must come before _pendingDecor is emptied, because HideDecorSelector does nothing without a
    // pending decor.
    HideDecorSelector();
    _pendingDecor = nullptr;
    _cameraInMovement = true;
    _decorPointerHandleTime = 0.0f;
}

// Called again on later frames while the hold lasts: an early call opens the selector, and a later
// one raises the switch.
void SceneDecorController::TryChangeDecor()
{
    SceneDecor* decor = _pendingDecor.Get();
    if (!decor)
        return;
    const std::string& name = decor->HasGameObject() ? decor->GetGameObject().Name() : decor->Name();
    if (name == IGNORED_DECOR || (name == "Decor_3" && decor->BundlePathPrefix == "Rooms/Garden_1_"))
        return;
    if (decor->IsLocked()) {
        TryShowMessage();
        return;
    }
    // Relies on the scene layout of room, group and decor: for "Rooms/Lobby/Decor/Decor_1" the
    // grandparent is Lobby. A room without a library item skips the quest test.
    const Engine::GameObject* parent = decor->GetGameObject().Parent();
    const Engine::GameObject* room = parent ? parent->Parent() : nullptr;
    RoomLibrary* rooms = RoomLibrary::Instance();
    if (RoomLibItem* roomItem = room && rooms ? rooms->GetItemByName(room->Name()) : nullptr) {
        Player* player = Player::Instance();
        if (!(player && player->Quests && player->Quests->IsQuestComplete(roomItem->quest))) {
            TryShowMessage();
            return;
        }
    }
    if (decor->GetDecorVariants().size() > 1) {
        // Opening the selector resets the timer, so the activation time counts from then. With a
        // detect time of 0.2 s and an activation time of 0.5 s, the selector opens just after 0.2
        // s and the switch comes at about 0.7 s. If the selector is blocked, the switch comes at
        // 0.5 s.
        TryShowDecorSelector(decor, _lastPressPos);
        if (_decorPointerHandleTime >= _decorActivationTime && !SceneDecorControllerWindowOpen()) {
            // Done before the event so the coming release finds nothing pending and raises no
            // OnDecorInteraction. The local pointer still names the decor.
            ClearPendingDecor(true);
            OnDecorSwitch.Raise(decor);
        }
        return;
    }
    TryShowMessage();
}

void SceneDecorController::TryShowDecorSelector(SceneDecor* decor, Engine::Vector2 pressPos)
{
    if (_isSelectorBlocked || _isSelectorExists || decor->IsLocked())
        return;
    // _isSelectorExists makes later calls in the same hold return above, so this reset happens
    // once per opening.
    _decorPointerHandleTime = 0.0f;
    _isSelectorExists = true;
    if (GameUIController* ui = GameUIController::Instance())
        ui->DecorSelectorPresenter().Show(pressPos);
}

// Acts for a pending, unlocked decor; ForceHideDecorSelector has no such condition.
void SceneDecorController::HideDecorSelector()
{
    SceneDecor* decor = _pendingDecor.Get();
    if (decor && !decor->IsLocked() && _isSelectorExists)
        ForceHideDecorSelector();
}

void SceneDecorController::ForceHideDecorSelector()
{
    // Read before the flag is cleared, so the presenter's Hide runs just for a selector that was
    // shown.
    const bool wasShown = _isSelectorExists;
    _isSelectorExists = false;
    if (GameUIController* ui = GameUIController::Instance(); ui && wasShown)
        ui->DecorSelectorPresenter().Hide();
}

// Hides first, since the unforced path still needs _pendingDecor, then stops the frame calls and
// forgets the decor.
void SceneDecorController::ClearPendingDecor(bool force)
{
    if (force)
        ForceHideDecorSelector();
    else
        HideDecorSelector();
    _decorPointerHandleTime = 0.0f;
    SetAnimating(false);
    _pendingDecor = nullptr;
}

void SceneDecorController::SetAnimating(bool animating)
{
    // Keeps this object from being added to the juggler twice or removed when it is not there.
    if (animating == _animating)
        return;
    _animating = animating;
    if (animating)
        Core::Juggler::AddAnimateHandler(this);
    else
        Core::Juggler::RemoveAnimateHandler(this);
}

void SceneDecorController::OnCameraMoveBegin(float remainingMoveDMagnitude)
{
    // A camera that has little way left, up to and including the threshold, does not cancel the
    // press.
    if (remainingMoveDMagnitude <= _beginMovementThreshold)
        return;
    HideDecorSelector();
    _pendingDecor = nullptr;
    _cameraInMovement = true;
}

// Also ends the movement that AdvanceTime marks when a press turns into a drag.
void SceneDecorController::OnCameraMoveEnd() { _cameraInMovement = false; }

void SceneDecorController::OnCameraZoomBegin() { _cameraInZoom = true; }

void SceneDecorController::OnCameraZoomEnd() { _cameraInZoom = false; }

void SceneDecorController::OnLanguageChangedAfterRestart()
{
    for (SceneDecor* decor : SceneDecors())
        decor->Reload();
    // The pending decor may no longer belong to the current list, so it is reloaded separately.
    if (SceneDecor* pending = _pendingDecor.Get())
        pending->Reload();
}

} // namespace Norvellan::Game
