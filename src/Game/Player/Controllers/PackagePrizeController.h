#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "CommonCore/Utils/LifeToken.h"
#include "Core/Event.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Norvellan::Game {

class SceneDecor;

// The package prize ("packagePrizeData" of the save): a parcel on the
// facade of location 1 with a countdown from its first show (server
// seconds); once it has run out the player takes the reward from its window.
// Ticks while its countdown panel is on the scene.
class PackagePrizeController : public SliceSubcontroller<PackagePrizeData, &PlayerData::packagePrizeData>,
                               public Core::IUpdateHandler {
public:
    static constexpr const char* DECOR_FULL_NAME = "Rooms/Fasad/Decor/Decor_10";
    static constexpr const char* DECOR_NAME = "Decor_10";
    static constexpr const char* DECOR_STATE = "State_2";
    static constexpr std::int32_t PACKAGE_PRIZE_BUNDLE_ID = 6396;
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    enum class LogStatus { Start = 0, Complete = 1, TapIcon = 2, TapLocation = 3 };

    ~PackagePrizeController() override;

    void Clear() override;
    void Dispose() override;
    // Raises OnUpdate with the seconds left on the first call, then every 60th.
    void Update() override;

    // In the gift's audience, on location 1, not taken yet.
    bool IsAvailable() const;
    bool IsReadyToShow() const { return _package.Factory() && _package.Ready(); }
    void LoadBundle(std::function<void(bool)> onDone);
    void PreloadFactory(std::function<void(bool)> onDone);
    // The first show that passes the audience stamps the countdown's start.
    void TrySetShowTime();
    void IsFirstOpenPackagePrizeWindow();
    // Negative once due.
    std::int32_t GetTimeToPickUpPrize() const;
    bool IsCooldownDone() const;
    // The parcel is on the scene with its countdown panel; the tick starts.
    void SetTimerPanel(SceneDecor& decor);
    // The countdown ran out: the tick stops; its end is logged once.
    void TimerDone();
    bool IsLogged() const { return Slice() && Slice()->eventEndLogged; }
    // A tap on the parcel or its icon: the window opens when none is and the
    // location is idle; onDone(true) once the reward was taken, else false.
    void OnPackageClick(std::function<void(bool)> onDone, LogStatus logStatus);
    // The window's pick-up: onDone(true) and the reward granted once.
    void TakeDrop(std::function<void(bool)> onDone);
    // The parcel's first show: the location's UI and chain, whose step opens
    // the window; only on the idle location with no window open.
    void TryMoveAndShowWindow();
    // The window chain's step: the first show of the parcel opens the window
    // by itself; onDone once it has answered, else at once. With no current
    // location it returns without calling back.
    void MoveAndShowWindow(std::function<void()> onDone);
    static void LogPackagePrizeStatus(LogStatus status);
    static const char* LogStatusText(LogStatus status);

    // Server seconds; 0 while no server time is known.
    static std::int32_t Now();

    Core::IAssetFactory* UiBundleFactory() const { return _package.Factory().get(); }
    bool BundlesReady() const { return _package.Ready(); }
    bool IsFirstShowWindow() const { return _isFirstShowWindow; }
    bool IsLoadSceneDecor() const { return _isLoadSceneDecor; }
    bool IsTicking() const { return _registered; }
    Engine::Event<std::int32_t>& OnUpdate() { return _onUpdate; }
    Engine::Event<>& DropTaken() { return _dropTaken; }
    // The tester's stand-in for a loaded package and a parcel on the scene
    // shown for the first time (none: nothing loaded).
    void DebugSetReady(std::shared_ptr<Core::IAssetFactory> factory);

private:
    void Register(bool on);
    void RemovePanel();

    PromotionPackage _package;
    bool _isFirstShowWindow = false;
    bool _isLoadSceneDecor = false;
    bool _registered = false;
    int _skipFrameCount = 0;
    std::function<void()> _onCloseWindow;
    Engine::Event<std::int32_t> _onUpdate;
    Engine::Event<> _dropTaken;
    Core::LifeToken _life;
};

} // namespace Norvellan::Game
