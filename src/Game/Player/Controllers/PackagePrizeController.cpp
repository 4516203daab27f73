/*
 * Runs a timed gift: the first show stamps a server time in the save, a throttled tick publishes
 * the seconds left, and the pick-up grants the reward and records it as taken. The gift, its timer
 * and its audience come from the control library, while the panel's look comes from a loaded
 * package. SetTimerPanel starts the tick and TimerDone or Clear stops it. The automatic first
 * window needs the package ready, the parcel on the scene and the first-show flag, which has to be
 * raised before the stamp is set. Window and overlay callbacks hold a life token because they can
 * outlast the controller.
 */
#include "Game/Player/Controllers/PackagePrizeController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/PromotionMetaData.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/Location/LocationSceneStateMachine.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/PingController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/ImmobilePackagePrizePanel.h"
#include "Game/UI/ImmobileUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// Points into the client's own record rather than copying it; null when the library, the client or
// its package section is absent.
const ControlRecords::Package* PackagePrizeControls()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->packagePrize ? &*client->packagePrize : nullptr;
}

// The gift as the control library gives it; none when it does not read.
Drops PackagePrizeDrops()
{
    const ControlRecords::Package* controls = PackagePrizeControls();
    std::vector<DropData> records;
    // An absent, empty or literal "null" gift is a normal case and gives no drops without logging
    // an error.
    if (!controls || controls->drop.Empty() || controls->drop.text == "null")
        return Drops();
    try {
        Engine::Json::Read(controls->drop.text, [&records](const nlohmann::json& tree) { tree.get_to(records); });
        return Drops(records);
    } catch (const std::exception& error) {
        // A malformed gift is logged and becomes an empty one, so the exception does not reach the
        // pick-up.
        Core::Debug::LogError(std::string("PackagePrizeController: the gift does not read: ") + error.what());
    }
    return Drops();
}

// The saved stamp is a server time in seconds, so it fits an int; a damaged
// one at the 64-bit limits is held there so the countdown cannot overflow.
std::int64_t SavedShowStamp(const PackagePrizeData* data)
{
    // Without a bound save this reads 0, the same value as a countdown that has not started.
    return data ? Helpers::NVExtension::ClampToInt32(data->firstShowStamp) : 0;
}

bool PackagePrizeTargetingPasses()
{
    const ControlRecords::Package* controls = PackagePrizeControls();
    // Without package controls nobody is in the audience, so the gift is neither available nor
    // stamped.
    return controls && GameAdsController::PlayerMatches(controls->targeting);
}

} // namespace

// The juggler holds a pointer to this object, so it has to be unregistered before the object goes
// away.
PackagePrizeController::~PackagePrizeController() { Register(false); }

std::int32_t PackagePrizeController::Now() { return Server::PingController::Instance().ApproximateServerTimeSec(); }

void PackagePrizeController::Register(bool on)
{
    // Repeated calls with the same state do nothing, which keeps each add paired with one remove.
    if (on == _registered)
        return;
    _registered = on;
    if (on)
        Core::Juggler::AddUpdateHandler(this);
    else
        Core::Juggler::RemoveUpdateHandler(this);
}

void PackagePrizeController::Clear()
{
    // The tick stops first, so no update runs against state that is being reset. The pending
    // window callback is dropped without being called.
    Register(false);
    _package.Reset();
    _onCloseWindow = nullptr;
    _isFirstShowWindow = false;
    _isLoadSceneDecor = false;
    SliceSubcontroller::Clear();
}

void PackagePrizeController::Dispose()
{
    Clear();
    RemovePanel();
    SliceSubcontroller::Dispose();
}

void PackagePrizeController::RemovePanel()
{
    if (ImmobileUIController* immobile = ImmobileUIController::Instance())
        immobile->TryDestroyPanel(DECOR_NAME);
}

bool PackagePrizeController::IsAvailable() const
{
    const auto* location = dynamic_cast<const LocationScene*>(SceneController::CurrentScene());
    // A missing scene, or one that is not a location, makes the cast null and the answer false.
    return PackagePrizeTargetingPasses() && location && location->LocationId() == SceneController::QUILLMERE_LOCATION_ID
           && Slice() && !Slice()->takenPrize;
}

void PackagePrizeController::LoadBundle(std::function<void(bool)> onDone)
{
    if (!_package.Find(PACKAGE_PRIZE_BUNDLE_ID)) {
        Core::Debug::LogWarning("Cant find bundle for PackagePrize with bundleId: "
                                + std::to_string(PACKAGE_PRIZE_BUNDLE_ID));
        return;
    }
    PreloadFactory(std::move(onDone));
}

void PackagePrizeController::PreloadFactory(std::function<void(bool)> onDone)
{
    _package.Load(std::move(onDone));
}

void PackagePrizeController::TrySetShowTime()
{
    // A show before any server time is known sets no stamp: one of 0 would
    // make the prize due at once. The tick tries again.
    if (!Slice() || Slice()->firstShowStamp != 0 || Now() == 0 || !PackagePrizeTargetingPasses())
        return;
    // The stamp is written once, as the check above refuses a nonzero one; the start event is
    // therefore logged once per save.
    Slice()->firstShowStamp = Now();
    LogPackagePrizeStatus(LogStatus::Start);
    DispatchInternalDataChanged();
}

void PackagePrizeController::IsFirstOpenPackagePrizeWindow()
{
    // A zero stamp is the only sign of a first show, so this must be called before TrySetShowTime
    // writes one. Later calls never lower the flag.
    if (Slice() && Slice()->firstShowStamp == 0)
        _isFirstShowWindow = true;
}

std::int32_t PackagePrizeController::GetTimeToPickUpPrize() const
{
    // With a timer of 3600, a stamp of 1000 and a time of 1600, 3000 seconds are left; at time
    // 4601 the result is -1. The sum is done in 64 bits and then clamped to the return type.
    const ControlRecords::Package* controls = PackagePrizeControls();
    const std::int32_t timer = controls ? controls->timer : 0;
    const std::int64_t stamp = SavedShowStamp(Slice());
    const std::int64_t now = Now();
    // Not counting down before the first show has its stamp, nor before a
    // server time is known: a saved stamp against a time of 0 reads as decades.
    return stamp == 0 || now == 0 ? timer : Helpers::NVExtension::ClampToInt32(timer + stamp - now);
}

bool PackagePrizeController::IsCooldownDone() const
{
    const ControlRecords::Package* controls = PackagePrizeControls();
    const std::int64_t stamp = SavedShowStamp(Slice());
    // The comparison is strict: at exactly timer seconds after the stamp, zero seconds are left
    // and the prize is not yet due. An unknown server time of 0 gives a negative difference, hence
    // false.
    return stamp != 0 && Now() - stamp > (controls ? controls->timer : 0);
}

void PackagePrizeController::SetTimerPanel(SceneDecor& decor)
{
    // The flag and the tick are set before the panel checks, so the countdown is stamped and
    // published even when no panel can be added.
    _isLoadSceneDecor = true;
    Register(true);
    ImmobileUIController* immobile = ImmobileUIController::Instance();
    if (!immobile || !_package.Factory() || !immobile->CanAddPanel(DECOR_NAME))
        return;
    Engine::GameObject* object = _package.Factory()->InstantiateObject("ImmobilePackagePrizePanel", nullptr, true);
    if (!object)
        return;
    // The package's template is the panel's look; the panel's code is ours.
    auto* panel = object->GetComponentInChildren<ImmobilePackagePrizePanel>(true);
    // A template that already carries the component keeps it; otherwise one is added to the root
    // object.
    if (!panel)
        panel = object->AddComponent<ImmobilePackagePrizePanel>();
    immobile->AddImmobilePackagePrizePanel(decor, DECOR_NAME, panel);
}

void PackagePrizeController::TimerDone()
{
    Core::Debug::LogWarning(std::string(IsLogged() ? "True" : "False") + " End logged");
    Register(false);
    // The saved flag limits the end event to one log, even if the timer runs out again after a
    // reload.
    if (!Slice() || Slice()->eventEndLogged)
        return;
    LogPackagePrizeStatus(LogStatus::Complete);
    Slice()->eventEndLogged = true;
    Core::Debug::LogWarning(std::string(IsLogged() ? "True" : "False") + " End logged");
}

void PackagePrizeController::Update()
{
    // The counter starts at 0, so the first call passes and sets it to 59; the next 59 calls count
    // it down to 0 and return.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    // Stamping comes before the event, so listeners get a time that already counts from a stamp
    // set in this tick.
    TrySetShowTime();
    _onUpdate.Raise(GetTimeToPickUpPrize());
}

void PackagePrizeController::OnPackageClick(std::function<void(bool)> onDone, LogStatus logStatus)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    const LocationSceneStateMachine* machine = LocationSceneStateMachine::Instance();
    // A refused tap is answered with false at once and is not logged.
    if (!windows || windows->HasOpenedWindows() || !machine || !machine->IsIdle()) {
        if (onDone)
            onDone(false);
        return;
    }
    LogPackagePrizeStatus(logStatus);
    windows->OpenPackagePrizeWindow(true, std::move(onDone));
}

void PackagePrizeController::TakeDrop(std::function<void(bool)> onDone)
{
    // The panel goes even when the prize turns out to be taken already.
    RemovePanel();
    PackagePrizeData* data = Slice();
    if (!data || data->takenPrize)
        return;
    const Drops drops = PackagePrizeDrops();
    if (onDone)
        onDone(true);
    RestorePurchaseParams prms;
    prms.drops = drops;
    // Runs after the reward is handed over, possibly from the overlay much later, so the token is
    // checked before any member is touched.
    auto finish = [this, alive = _life.Watch()] {
        if (alive.expired())
            return;
        _dropTaken.Raise();
        DispatchInternalDataChanged();
    };
    GameUIController* ui = GameUIController::Instance();
    Player* player = Player::Instance();
    // The reward is the player's from here on: a kill during the overlay must
    // not offer it again.
    if (ui && ui->HasOverlayManager())
        ui->OverlayManager().ShowRestorePurchaseOverlay(prms, finish);
    else if (player && player->Drop)
        player->Drop->ApplyInstantDrop(drops);
    // Set before the forced save, so that the written save already holds the flag. The check at
    // the top then turns away a second pick-up.
    data->takenPrize = true;
    if (player)
        player->ForcedSave();
    // Only the path without an overlay finishes here; otherwise the overlay was given the
    // callback, and calling it here too would raise the event twice.
    if (!ui || !ui->HasOverlayManager())
        finish();
}

void PackagePrizeController::TryMoveAndShowWindow()
{
    GameWindowManager* windows = GameWindowManager::Instance();
    GameUIController* ui = GameUIController::Instance();
    // The flag is only read here; MoveAndShowWindow lowers it when the window really opens.
    if (!_isFirstShowWindow || !windows || windows->HasOpenedWindows() || !ui)
        return;
    // The package may finish loading during a level or while the location is
    // being left: its UI and chain would come up over the board. The parcel
    // waits for the chain of the location's next idle show.
    const LocationScene* location = SceneController::CurrentLocation();
    if (!location || location->GetCurrentState() != LocationScene::IDLE_STATE)
        return;
    ui->ShowQuillmereUI(false);
}

void PackagePrizeController::MoveAndShowWindow(std::function<void()> onDone)
{
    // The chain waits on this callback, so a step with nothing to show reports done straight away.
    if (!IsReadyToShow() || !_isLoadSceneDecor || !_isFirstShowWindow) {
        if (onDone)
            onDone();
        return;
    }
    if (!SceneController::CurrentLocation())
        return;
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!windows) {
        if (onDone)
            onDone();
        return;
    }
    // Kept in a member so that Clear can drop it while the window is still open.
    _onCloseWindow = std::move(onDone);
    // Lowered before opening, so a repeated chain step passes straight through instead of opening
    // a second window.
    _isFirstShowWindow = false;
    if (GameUIController* ui = GameUIController::Instance())
        ui->ShowedSomeWindowInQuillmereScene = true;
    windows->OpenPackagePrizeWindow(true, [this, alive = _life.Watch()](bool) {
        if (alive.expired())
            return;
        // The member is emptied before the call, so the callback runs once and may itself start
        // another show. The window's bool is ignored: either answer lets the chain go on.
        if (std::function<void()> done = std::exchange(_onCloseWindow, nullptr))
            done();
    });
}

const char* PackagePrizeController::LogStatusText(LogStatus status)
{
    switch (status) {
    case LogStatus::Start:
        return "start";
    case LogStatus::Complete:
        return "complete";
    case LogStatus::TapIcon:
        return "tap_icon";
    case LogStatus::TapLocation:
        return "tap_location";
    }
    return "";
}

void PackagePrizeController::LogPackagePrizeStatus(LogStatus status)
{
    PackagePrizeMetaData data(LogStatusText(status));
    GameAnalyticsController::LogEvent(data);
}

void PackagePrizeController::DebugSetReady(std::shared_ptr<Core::IAssetFactory> factory)
{
    // Read before the move, which leaves the pointer null.
    const bool ready = factory != nullptr;
    _package.SetReady(std::move(factory));
    _isLoadSceneDecor = ready;
    _isFirstShowWindow = ready;
}

} // namespace Norvellan::Game
