/*
 * Plays a boot script in the running game by feeding made-up pointer and key events and by
 * checking what the game shows. OnUpdate drives it: it begins a headless input frame, looks for a
 * new level scene, tests for faults and frame limits, then hands the front step to PlayStep. A
 * step stays in front, and is played again next frame, until Next takes it off and clears the wait
 * time and phase that the steps share. Fail and End each set a flag before they quit the app, and
 * once either is set no further step is played.
 */
#include "BootScriptRunner.h"

#include "Game/Ads/TestAdNetwork.h"
#include "Game/Assets/GameAssetsController.h"
#include "ScriptBot.h"

#include "App/App.h"
#include "CommonCore/Purchasing/ScriptedPurchaseStore.h"
#include "CommonCore/Utils/TextCase.h"
#include "Core/Log.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Game/App.h"
#include "Game/Debugging/StateSetters.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Camera/CameraController.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Server/GameRequestController.h"
#include "Game/States/AppStateMachine.h"
#include "Game/States/BaseAppState.h"
#include "Game/States/StartingAppState.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Input/Input.h"
#include "Physics/BoxCollider2D.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Ui/EventSystem.h"
#include "Ui/Graphic.h"
#include "Ui/PhysicsRaycaster2D.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

namespace Norvellan::Quillmere {

namespace {

using Kind = GameWindow::ScriptStep::EKind;

// A boot without a script shows this many frames headless.
constexpr int BOOT_DEFAULT_HEADLESS_FRAMES = 60;
// The start-up against a server may take a while; a boot that has not come
// through its script after this many frames (ten minutes at 60 a second) is a fault.
constexpr int BOOT_MAX_FRAMES = 60 * 60 * 10;
constexpr std::chrono::microseconds BOOT_FRAME_PERIOD{16667};

// Every word but the three tested here counts as a cancelled purchase.
Core::ScriptedPurchaseStore::Outcome BootStoreOutcome(const std::string& word)
{
    using Outcome = Core::ScriptedPurchaseStore::Outcome;
    return word == "ok"        ? Outcome::Success
           : word == "pending" ? Outcome::Pending
           : word == "error"   ? Outcome::Error
                               : Outcome::Cancel;
}

// What the start-up's server client came to.
std::string BootServerSession()
{
    const Game::Server::GameRequestController* requests = Game::Server::GameRequestController::Instance();
    if (!requests)
        return "no server client";
    return std::string("initV3 ") + (requests->IsInitRequestDone() ? "done" : "not done") + ", "
           + (requests->IsAuthorized() ? "authorized" : "not authorized") + ", "
           + (requests->IsNewUser() ? "new player" : "known player");
}

// A drag or a pinch on the location plays over this many frames.
constexpr int BOOT_GESTURE_FRAMES = 10;
// A pinch's fingers start this far left and right of the screen's centre.
constexpr float BOOT_PINCH_HALF_SPREAD = 100.0f;

// The location camera while it takes fingers; none otherwise.
Game::CameraController* BootLocationCamera()
{
    // A camera returned from here has a main camera, which BootDecorPoint dereferences without a
    // test of its own.
    Game::CameraController* camera = Game::CameraController::Instance();
    return camera && camera->IsActive() && camera->MainCamera() ? camera : nullptr;
}

// The screen point where the decor at the scene path takes a press through
// the main camera's raycaster; why says what is missing when there is none.
std::optional<Engine::Vector2> BootDecorPoint(const std::string& path, std::string& why)
{
    Game::SceneDecorController* decors = Game::SceneDecorController::Instance();
    Game::SceneDecor* decor = decors ? decors->FindDecor(path) : nullptr;
    if (!decor) {
        why = "no decor at that scene path on the current location";
        return std::nullopt;
    }
    Game::CameraController* camera = BootLocationCamera();
    if (!camera) {
        why = "the location does not take presses (its camera is inactive)";
        return std::nullopt;
    }
    Engine::GameObject& object = decor->GetGameObject();
    const auto* collider = object.GetComponentInChildren<Engine::BoxCollider2D>();
    if (!collider) {
        why = "the decor shows nothing that takes a press";
        return std::nullopt;
    }
    const Engine::Vector2 centre = collider->Bounds().Center();
    const Engine::Vector2 point
        = camera->MainCamera()->WorldToScreenPoint({centre.x, centre.y, 0.0f}, camera->ScreenSize());
    // The collider may sit on a child, so each hit is followed up through its parents until the
    // decor itself is met. The hits behind the foremost count too, so a decor that lies behind
    // another one still gets its press point.
    for (Engine::GameObject* hit : Engine::PhysicsRaycaster2D::RaycastAll(point))
        for (Engine::GameObject* at = hit; at; at = at->Parent())
            if (at == &object)
                return point;
    why = "the press at its centre does not reach it";
    return std::nullopt;
}

// The topmost active object of that name that takes a click: the event
// system's hit at its centre is the object or one of its children.
std::optional<Engine::Vector2> BootClickPoint(const std::string& name)
{
    auto* events = Engine::SceneManager::FindObjectOfType<Engine::EventSystem>();
    if (!events)
        return std::nullopt;
    const float height = Engine::Screen::Size().y;
    std::optional<Engine::Vector2> point;
    // The search goes over graphics, as the event system's hits are graphics. The named object may
    // have none itself, so it is found by climbing the parents from a graphic among its children.
    for (Engine::Graphic* graphic : Engine::SceneManager::FindObjectsOfType<Engine::Graphic>()) {
        Engine::GameObject* object = &graphic->GetGameObject();
        while (object && object->Name() != name)
            object = object->Parent();
        if (!object || !object->ActiveInHierarchy())
            continue;
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object->GetTransform());
        if (!rect)
            continue;
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre. The corners have y
        // growing upward and the pointer downward, hence the flip: with a height of 1080 and
        // corners at y 100 and 200 the point is at 1080 - 150 = 930.
        const Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f,
                                     height - (corners[0].y + corners[2].y) * 0.5f};
        // Something in front of the object, such as a window, makes this hit a stranger, and the
        // search goes on. When no graphic qualifies, the click step asks again on the next frame.
        Engine::Graphic* top = events->RaycastTop(centre);
        for (Engine::GameObject* hit = top ? &top->GetGameObject() : nullptr; hit; hit = hit->Parent())
            if (hit == object)
                return centre;
    }
    return point;
}

// The screen point of a board cell's centre.
Engine::Vector2 BootCellPoint(const Engine::SceneCamera& camera, Match3Core::GridCell cell)
{
    return camera.WorldToScreenPoint(Game::BoardView::GetWorldPosition(cell, 0.5f, 0.5f), Engine::Screen::Size());
}

} // namespace

BootScriptRunner::BootScriptRunner(Engine::App& app, Engine::Input& input, Engine::Input* ownInput,
                                   const GameBoot::Options& options, std::function<bool(const std::string&)> shot,
                                   std::string earlierSave)
    : _app(app), _input(input), _ownInput(ownInput), _options(options),
      _script(options.script.begin(), options.script.end()), _shot(std::move(shot)),
      _earlierSave(std::move(earlierSave))
{
}

BootScriptRunner::~BootScriptRunner() = default;

// "none" stands for an app that does not exist yet as well as for one without a state, so a step
// that expects a state can wait through the first frames.
std::string BootScriptRunner::StateType()
{
    Game::App* app = Game::App::Instance();
    if (!app || !app->HasStateMachine() || !app->StateMachine().CurrentState())
        return "none";
    return app->StateMachine().CurrentState()->Type;
}

// Returns a reference to one pointer shared by the whole program, so the store is set by assigning
// to the call's result. It starts null and owns nothing: whoever sets it must reset it when the
// store goes, since the Store step reads it.
Core::ScriptedPurchaseStore*& BootScriptRunner::TestStore()
{
    static Core::ScriptedPurchaseStore* store = nullptr;
    return store;
}

void BootScriptRunner::OnUpdate()
{
    // Headless frames against a server keep to real time: the server's
    // answers take real time, and waits count game time.
    if (_ownInput && !_options.host.empty()) {
        // Sleeps out the rest of the period: 5 ms after the last frame that is about 11.7 ms more.
        // The stamp is taken after the sleep, so a slow frame is not made up for by quick ones.
        // The first frame has no stamp and does not wait.
        const auto now = std::chrono::steady_clock::now();
        if (_lastFrame && now < *_lastFrame + BOOT_FRAME_PERIOD)
            std::this_thread::sleep_until(*_lastFrame + BOOT_FRAME_PERIOD);
        _lastFrame = std::chrono::steady_clock::now();
    }
    // Comes before a step is played, so the events it feeds belong to the frame just begun.
    if (_ownInput)
        _ownInput->BeginFrame();
    ++_frames;
    WatchRounds();
    if (_failed || _ended)
        return;
    // Damaged content stops the start for good: what waits for it would
    // never show.
    if (const Game::GameAssetsController* assets = Game::GameAssetsController::Instance();
        assets && !assets->StartupError().empty()) {
        // Reported without Fail, so the hint about an earlier save is not printed for content that
        // is damaged.
        _startupError = assets->StartupError();
        std::cerr << "quillmere: engine fault: the game cannot start: " << _startupError << '\n';
        _failed = true;
        _app.Quit();
        return;
    }
    if (_frames > BOOT_MAX_FRAMES) {
        Fail("the game did not come through its script in " + std::to_string(BOOT_MAX_FRAMES) + " frames");
        return;
    }
    // Reaching the frame limit ends the run normally even with script lines left; _ended keeps
    // OnApplicationQuit from reporting them.
    if (_options.frames > 0 && _frames >= _options.frames) {
        End();
        return;
    }
    if (_script.empty()) {
        // With no step left, a scripted run ends, and a headless boot with neither script nor
        // frame limit ends on frame 60. A boot on a window without a script simply goes on.
        if (_options.scripted || (_options.headless && _options.frames == 0 && _frames >= BOOT_DEFAULT_HEADLESS_FRAMES))
            End();
        return;
    }
    // A line whose input or action throws would throw again on every frame.
    const int line = _script.front().line;
    try {
        // The step is passed as a reference into the queue, and Next destroys it. Nothing may read
        // it after Next, which is also why the line number is copied beforehand.
        PlayStep(_script.front());
    } catch (const std::exception& error) {
        Fail("script line " + std::to_string(line) + ": " + error.what());
    }
}

void BootScriptRunner::OnApplicationQuit()
{
    // The flags are set before Quit is called, so a quit that comes from Fail or End is not
    // reported a second time. A quit after the last step leaves nothing to report either.
    if (_failed || _ended || _script.empty())
        return;
    Fail("the game quit before script line " + std::to_string(_script.front().line) + " was played");
}

void BootScriptRunner::WatchRounds()
{
    Game::Match3Scene* scene = Game::Match3Scene::Instance();
    if (!scene || scene == _watchedScene.Get())
        return;
    _watchedScene = scene;
    // The scene is looked up again through _watchedScene when it is left, instead of being
    // captured as a raw pointer. Without a level item there is no round to print. std::endl
    // flushes, so a reader on a pipe has the line at once.
    _roundLeft = scene->OnDeactivate.Subscribe([this] {
        if (Game::Match3Scene* left = _watchedScene.Get(); left && left->TargetLevelLibItem())
            std::cout << Match3::M3HostKit::Dump(Match3::M3HostKit::RoundJson(left->LevelRound())) << std::endl;
    });
}

void BootScriptRunner::Next()
{
    // References to the front step end here. Time and phase start afresh, which gives the next
    // step its full WAIT_LIMIT.
    _script.pop_front();
    _waited = 0.0f;
    _phase = 0;
}

void BootScriptRunner::Fail(const std::string& message)
{
    std::cerr << "quillmere: " << message << '\n';
    // The usual cause of a shipped script failing on a folder used before.
    if (!_earlierSave.empty())
        std::cerr << "quillmere: the run started on a save already in " << _earlierSave
                  << ": what a new player's first start shows, the privacy window first, may not show; a script"
                     " that plays a first start wants an empty QM_DATA_DIR\n";
    _failed = true;
    _app.Quit();
}

void BootScriptRunner::End()
{
    _ended = true;
    if (!_options.host.empty())
        std::cerr << "quillmere: server session: " << BootServerSession() << '\n';
    _app.SetPaused(true);
    _app.Quit();
}

// Called once a frame with the front step. A case calls Next when the step is done, Fail when it
// cannot be, or returns with the step still in front. _waited sums game time, and _phase tells how
// far a step spread over several frames has come.
void BootScriptRunner::PlayStep(const Step& step)
{
    const float delta = _app.DeltaTime();
    switch (step.kind) {
    case Kind::Wait:
        _waited += delta;
        // The small margin absorbs rounding in the sum: a wait of 1 s that has added up to
        // 0.9999999 ends now and not one frame later.
        if (_waited + 1e-6f >= step.time)
            Next();
        return;
    case Kind::Click: {
        // The release comes one frame after the press and at the pressed point, even if the object
        // has moved or closed since.
        if (_phase == 1) {
            _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerUp, _clickAt));
            Next();
            return;
        }
        if (const auto point = BootClickPoint(step.text)) {
            _clickAt = *point;
            _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, _clickAt));
            _phase = 1;
            return;
        }
        _waited += delta;
        if (_waited > GameBoot::WAIT_LIMIT)
            Fail("click " + step.text + ": no active UI object of that name to click within "
                 + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
        return;
    }
    case Kind::Key:
        // pointerType carries the type of the key event here. One step feeds one event, so a press
        // and its release take two steps.
        _input.Feed(Engine::InputEvent::Key(step.pointerType, step.key));
        Next();
        return;
    case Kind::Reload:
        if (Game::App* app = Game::App::Instance()) {
            // A refused reload is caught here so that the message can name the state; other
            // exceptions go on to OnUpdate. The return keeps Next from running after Fail.
            try {
                app->TryReloadGame(false, true);
            } catch (const std::logic_error& refused) {
                Fail(std::string("reload: ") + refused.what() + " (state " + StateType() + ")");
                return;
            }
        }
        Next();
        return;
    case Kind::Shot:
        if (!_shot(step.text)) {
            _failed = true;
            _app.Quit();
            return;
        }
        Next();
        return;
    case Kind::ExpectState: {
        if (StateType() == step.text) {
            Next();
            return;
        }
        _waited += delta;
        if (_waited <= GameBoot::WAIT_LIMIT)
            return;
        std::string message = "expect state " + step.text + ": the state is " + StateType();
        // The downcast rests on the TYPE comparison in this condition. StateType gives "none"
        // without a state machine or a current state, so neither can be absent once the comparison
        // holds.
        if (const auto* app = Game::App::Instance(); app && StateType() == Game::StartingAppState::TYPE) {
            auto& starting
                = static_cast<Game::StartingAppState&>(*const_cast<Game::App*>(app)->StateMachine().CurrentState());
            std::string items;
            for (const std::string& tag : starting.IncompleteInitItems())
                items += (items.empty() ? "" : ", ") + tag;
            message += items.empty() ? "; the start-up graph has completed" : "; start-up items not complete: " + items;
        }
        Fail(message);
        return;
    }
    case Kind::Store: {
        Core::ScriptedPurchaseStore* store = TestStore();
        if (!store) {
            Fail("store " + step.text + ": the game runs without --test-store");
            return;
        }
        if (store->open) {
            // Written before Answer, because it reads the open purchase, which need not outlast
            // the answer.
            std::cerr << "quillmere: the test store answers " << step.text << " to " << store->open->StoreId << '\n';
            store->Answer(BootStoreOutcome(step.text));
            Next();
            return;
        }
        _waited += delta;
        if (_waited > GameBoot::WAIT_LIMIT)
            Fail("store " + step.text + ": no purchase open within "
                 + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
        return;
    }
    case Kind::Set: {
        // The player's controllers exist once the start-up has finalised the player.
        Game::Player* player = Game::Player::Instance();
        if (!player || !Game::Player::IsInitialized()) {
            _waited += delta;
            if (_waited > GameBoot::WAIT_LIMIT)
                Fail("set " + step.text + ": no player within " + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT))
                     + " s of game time");
            return;
        }
        // Set returns an error text, empty on success. A refused value fails at once and is not
        // tried again.
        if (const std::string error = Game::StateSetters::Set(*player, step.text, step.value); !error.empty()) {
            Fail("set " + step.text + ": " + error);
            return;
        }
        Next();
        return;
    }
    case Kind::Ad: {
        // The advert shows once the game has asked for one.
        Game::TestAdNetwork* network = Game::TestAdNetwork::Current();
        if (network && network->Showing()) {
            // A word that is neither "watched" nor "skipped" ends the advert as Failed.
            const Game::EAdStatus status = step.value == "watched"   ? Game::EAdStatus::Watched
                                           : step.value == "skipped" ? Game::EAdStatus::Skipped
                                                                     : Game::EAdStatus::Failed;
            Engine::Log::Info("the advert " + *network->Showing() + " ends " + step.value);
            network->Finish(status);
            Next();
            return;
        }
        _waited += delta;
        if (_waited > GameBoot::WAIT_LIMIT)
            Fail("ad " + step.value + ": no advert on screen within "
                 + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
        return;
    }
    case Kind::Drag:
    case Kind::Pinch: {
        Game::CameraController* camera = BootLocationCamera();
        // The camera is required in phase 0 alone. Once a finger is down the gesture plays out
        // even if the camera turns inactive, so the release is still fed.
        if (_phase == 0 && !camera) {
            _waited += delta;
            if (_waited > GameBoot::WAIT_LIMIT)
                Fail(std::string(step.kind == Kind::Drag ? "drag" : "pinch")
                     + ": the location camera takes no fingers within "
                     + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
            return;
        }
        // Kept for the whole gesture, since a later frame may have no camera to ask.
        if (_phase == 0)
            _gestureCentre = camera->ScreenSize() * 0.5f;
        // Phase 0 presses at share 0, phases 1 to 10 move from 0.1 to 1, and phase 11 releases
        // with std::min holding the share at 1: 12 frames in all. A drag by 200 pixels has gone
        // 100 in phase 5.
        const float share = static_cast<float>(std::min(_phase, BOOT_GESTURE_FRAMES)) / BOOT_GESTURE_FRAMES;
        const Engine::EInputEventType type = _phase == 0                     ? Engine::EInputEventType::PointerDown
                                             : _phase <= BOOT_GESTURE_FRAMES ? Engine::EInputEventType::PointerMove
                                                                             : Engine::EInputEventType::PointerUp;
        if (step.kind == Kind::Drag) {
            _input.Feed(Engine::InputEvent::Pointer(type, _gestureCentre + step.position * share));
        } else {
            // With a ratio of 2 each finger goes from 100 to 200 pixels off the centre, passing
            // 150 in phase 5; a ratio of 0.5 brings it in to 50. Pointer ids 0 and 1 keep the
            // fingers apart.
            const float half = BOOT_PINCH_HALF_SPREAD * (1.0f + (step.ratio - 1.0f) * share);
            _input.Feed(Engine::InputEvent::Pointer(type, _gestureCentre - Engine::Vector2{half, 0.0f}, 0));
            _input.Feed(Engine::InputEvent::Pointer(type, _gestureCentre + Engine::Vector2{half, 0.0f}, 1));
        }
        if (_phase++ > BOOT_GESTURE_FRAMES)
            Next();
        return;
    }
    case Kind::Touch:
    case Kind::Press: {
        if (_phase == 0) {
            std::string why;
            const auto point = BootDecorPoint(step.text, why);
            if (!point) {
                _waited += delta;
                if (_waited > GameBoot::WAIT_LIMIT)
                    Fail(std::string(step.kind == Kind::Touch ? "touch " : "press ") + step.text + ": " + why
                         + " within " + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
                return;
            }
            _clickAt = *point;
            _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, _clickAt));
            _phase = 1;
            // Restarted, so that the hold is counted from the press and not from the search for
            // the decor.
            _waited = 0.0f;
            return;
        }
        _waited += delta;
        // A touch skips this and is released on the frame after its press. A press of 0.5 s at 0.1
        // s a frame is released on the fifth frame after it went down.
        if (step.kind == Kind::Press && _waited + 1e-6f < step.time)
            return;
        _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerUp, _clickAt));
        Next();
        return;
    }
    case Kind::ExpectDecor: {
        Game::SceneDecorController* decors = Game::SceneDecorController::Instance();
        const Game::SceneDecor* decor = decors ? decors->FindDecor(step.text) : nullptr;
        // Upper and lower case count as equal. A decor that is not there and one with another
        // variant both wait, as either may still change before the limit.
        if (decor && Core::EqualsIgnoringCase(decor->CurrentVariantName(), step.value)) {
            Next();
            return;
        }
        _waited += delta;
        if (_waited <= GameBoot::WAIT_LIMIT)
            return;
        Fail("expect decor " + step.text + " " + step.value + ": "
             + (!decor ? std::string("no decor at that scene path on the current location")
                : decor->CurrentVariantName().empty() ? std::string("the decor shows no variant")
                                                      : "the decor shows " + decor->CurrentVariantName()));
        return;
    }
    case Kind::Pointer: {
        // Straight to the input, whatever covers the board: a window
        // over it takes or drops the event as a player's would be.
        Game::Match3Scene* scene = Game::Match3Scene::Instance();
        const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
        if (!scene || !scene->IsActive() || !camera) {
            _waited += delta;
            if (_waited > GameBoot::WAIT_LIMIT)
                Fail("script line " + std::to_string(step.line) + ": no level is played within "
                     + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
            return;
        }
        // Feeds a single event without asking whether the player may act, unlike a swap or a tap.
        _input.Feed(Engine::InputEvent::Pointer(step.pointerType, BootCellPoint(*camera, step.from)));
        Next();
        return;
    }
    case Kind::Swap:
    case Kind::Tap: {
        // As in a level played on its own: a press on the cell, a drag
        // three quarters into the neighbour's (none for a tap), the
        // release, once the board rests and the player may act.
        Game::Match3Scene* scene = Game::Match3Scene::Instance();
        const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
        // A boost armed on the level's boost panel holds the board's input
        // for its own tap: the tap is the player's act then.
        const Game::GameUIController* ui = Game::GameUIController::Instance();
        const bool boostArmed = scene && ui && ui->HasPanelManager() && ui->PanelManager().levelBoosts
                                && ui->PanelManager().levelBoosts->HiderShown()
                                && scene->LevelRound().AreAllMechIsStable();
        // The player's turn is asked for in phase 0 alone: the press itself may end it, and the
        // move and release have to follow all the same. Without an active scene or a camera the
        // step waits in whatever phase it is.
        if (!scene || !scene->IsActive() || !camera
            || (_phase == 0 && !boostArmed && !ScriptBot::PlayerMayAct(*scene))) {
            _waited += delta;
            if (_waited > GameBoot::WAIT_LIMIT)
                Fail("script line " + std::to_string(step.line) + ": the board did not take a move within "
                     + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT)) + " s of game time");
            return;
        }
        const Engine::Vector2 from = BootCellPoint(*camera, step.from);
        // Three quarters of the way lies past the border between the cells, which is at half: with
        // centres at x 200 and 300 the drag ends at 275. The points are worked out anew each
        // frame, so they follow a camera that moves.
        const Engine::Vector2 to
            = step.kind == Kind::Swap ? from + (BootCellPoint(*camera, step.to) - from) * 0.75f : from;
        // Press, move and release fall on three separate frames. The switch sees the phase before
        // it is raised, and Next sets it back to 0 after the release. A tap gets its move too, to
        // the same point.
        switch (_phase++) {
        case 0:
            _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerDown, from));
            break;
        case 1:
            _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerMove, to));
            break;
        default:
            _input.Feed(Engine::InputEvent::Pointer(Engine::EInputEventType::PointerUp, to));
            Next();
            break;
        }
        return;
    }
    case Kind::Bot: {
        // The level being played, to its end, with the round's own seed
        // as "m3 bot --seed" picks its moves; it waits for the level.
        Game::Match3Scene* scene = Game::Match3Scene::Instance();
        if (!scene || !scene->IsActive() || !scene->TargetLevelLibItem()) {
            // The bot was built on a scene that is no longer played, so it is dropped; the next
            // level gets a new one with that round's seed.
            _bot.reset();
            _waited += delta;
            if (_waited > GameBoot::WAIT_LIMIT)
                Fail("bot: no level is played within " + std::to_string(static_cast<int>(GameBoot::WAIT_LIMIT))
                     + " s of game time");
            return;
        }
        // Made once and kept, because a new bot each frame would begin again from the seed.
        if (!_bot)
            _bot = std::make_unique<ScriptBot>(*scene, scene->CurrentRandomSeed());
        // No wait time is counted while the bot plays, so a long level is bounded by the frame
        // limits in OnUpdate and not by WAIT_LIMIT.
        if (_bot->Update()) {
            _bot.reset();
            Next();
        }
        return;
    }
    // A kind of step without a case above fails at once, since waiting would not make it playable
    // here.
    default:
        Fail("script line " + std::to_string(step.line) + " does not play in the game from its start");
        return;
    }
}

} // namespace Norvellan::Quillmere
