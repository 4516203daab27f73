/*
 * Covers the screen with a curtain and an arch while scenes change and uncovers it afterwards.
 * CloseLoader locks the windows' dim and may show an advert first; then CloseNow draws the
 * curtain, frees the dim and calls the caller's done. OpenLoader breaks off a close under way and
 * opens the curtain if it is up. Each close or open takes a new number from _requests, by which a
 * late advert callback can tell that its close is no longer the current one.
 */
#include "Game/UI/LoaderOverlayManager.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Overlays/ArchOverlay.h"
#include "Game/UI/Overlays/LoaderOverlay.h"
#include "Game/UI/Overlays/LoaderOverlayFade.h"
#include "Game/UI/UIElementAnimations/AnimationEventController.h"
#include "Game/Windows/WindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

namespace {

// Holds the one instance and starts empty. Through it IsInitialized and Dispose can look without
// making a manager, as Instance() would.
std::unique_ptr<LoaderOverlayManager>& LoaderOverlayManagerInstance()
{
    static std::unique_ptr<LoaderOverlayManager> instance;
    return instance;
}

WindowsHider* LoaderOverlayManagerHider()
{
    WindowManager* windows = WindowManager::Instance();
    return windows ? windows->Hider() : nullptr;
}

const ControlClient* LoaderOverlayManagerClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

// The prefab made under the layer, stretched over it.
Engine::GameObject* LoaderOverlayManagerMake(Core::IAssetFactory& ui, const char* name, Engine::Transform& layer)
{
    Engine::GameObject* made = ui.InstantiateObject(name, &layer, true);
    if (made)
        if (auto* rect = made->GetComponent<Engine::RectTransform>()) {
            // With the anchors in opposite corners the size delta is the difference from the
            // parent's size, so zero means as large as the layer, also after the layer is resized.
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    return made;
}

LoaderOverlayAnimatorController* LoaderOverlayManagerArchHalf(Engine::GameObject& arch, const char* path)
{
    // A half that the prefab lacks gives null, which is handed on to Setup as it is.
    Engine::Transform* half = arch.GetTransform().Find(path);
    if (!half)
        return nullptr;
    Engine::GameObject& object = half->GetGameObject();
    // Added only where the prefab does not bring one, and before the animator controller is put on
    // the same object.
    if (!object.GetComponent<AnimationEventController>())
        object.AddComponent<AnimationEventController>();
    return object.AddComponent<LoaderOverlayAnimatorController>();
}

} // namespace

LoaderOverlayManager::LoaderOverlayManager()
{
    GameUIController* ui = GameUIController::Instance();
    // The manager then has no overlays, and Instance() keeps it that way until Dispose. Closing
    // and opening still call their done, only without a curtain.
    if (!ui) {
        Core::Debug::LogError("LoaderOverlayManager, GameUIController.Instance is null");
        return;
    }
    const ControlClient* client = LoaderOverlayManagerClient();
    // Read once here, so a client that changes later does not change the kind of curtain. Without
    // a client it is false.
    _isFade = client && client->loaderOverlayFade;
    Core::IAssetFactory* mainUi = ui->UiPackage();
    // The assets' main UI serves only when the UI controller has no package of its own.
    if (const GameAssetsController* assets = GameAssetsController::Instance(); !mainUi && assets)
        mainUi = assets->MainUi().get();
    Engine::Transform* layer = ui->uiUpperLayer();
    if (!layer)
        return;
    // The arch is made before the curtain because the curtain is given it below. It may be
    // missing, and then SetArch gets null.
    if (Engine::GameObject* arch = mainUi ? LoaderOverlayManagerMake(*mainUi, ARCH_PREFAB, *layer) : nullptr) {
        auto* component = arch->AddComponent<ArchOverlay>();
        // A screen of 1920 by 1080 gives about 1.78. A height of zero would divide by zero, so
        // 16:9 is taken instead.
        const float aspect = Engine::Screen::Height() > 0
                                 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height())
                                 : 16.0f / 9.0f;
        component->Setup(LoaderOverlayManagerArchHalf(*arch, "leftArch"), LoaderOverlayManagerArchHalf(*arch, "rightArch"),
                         aspect);
        _arch = Engine::Ref<ArchOverlay>(component);
    }
    // The prefab's name and the class attached below are chosen by the same flag and have to stay
    // a pair.
    const char* curtainName = _isFade ? LoaderOverlayFade::PREFAB : LoaderOverlay::PREFAB;
    LoaderOverlayBase* loader = nullptr;
    if (Engine::GameObject* curtain = mainUi ? LoaderOverlayManagerMake(*mainUi, curtainName, *layer) : nullptr)
        loader = _isFade ? static_cast<LoaderOverlayBase*>(LoaderOverlayFade::Attach(*curtain))
                         : static_cast<LoaderOverlayBase*>(LoaderOverlay::Attach(*curtain));
    else
        // Without the templates the screen is still covered, by a plain fade.
        loader = LoaderOverlayFade::CreatePlain(*layer);
    loader->SetArch(_arch.Get());
    _loader = Engine::Ref<LoaderOverlayBase>(loader);
}

LoaderOverlayManager& LoaderOverlayManager::Instance()
{
    auto& instance = LoaderOverlayManagerInstance();
    if (!instance)
        instance.reset(new LoaderOverlayManager());
    return *instance;
}

bool LoaderOverlayManager::IsInitialized() { return LoaderOverlayManagerInstance() != nullptr; }

void LoaderOverlayManager::Dispose()
{
    auto& instance = LoaderOverlayManagerInstance();
    if (!instance)
        return;
    // The overlays hang under the UI's layer and would outlive the manager, so they are destroyed
    // by hand. Either may be gone already.
    if (ArchOverlay* arch = instance->_arch.Get())
        Engine::Object::Destroy(&arch->GetGameObject());
    if (LoaderOverlayBase* loader = instance->_loader.Get())
        Engine::Object::Destroy(&loader->GetGameObject());
    // _life goes with the instance, so an advert callback that comes later finds it expired and
    // does nothing.
    instance.reset();
}

bool LoaderOverlayManager::LoaderCovers() const
{
    const LoaderOverlayBase* loader = _loader.Get();
    // _closing counts as covered because during an advert the close is under way while the curtain
    // is not yet active.
    return _closing || (loader && loader->GetGameObject().ActiveSelf());
}

EAdsPlace LoaderOverlayManager::AdsPlaceOf(EClosePlace closePlace)
{
    switch (closePlace) {
    case EClosePlace::Start:
        return EAdsPlace::Curtains_interstitial_start;
    case EClosePlace::Restart:
        return EAdsPlace::Curtains_interstitial_restart;
    case EClosePlace::Win: {
        // The alternative place needs both a client and a player who matches its targeting;
        // otherwise the usual win place is used.
        const ControlClient* client = LoaderOverlayManagerClient();
        return client && GameAdsController::PlayerMatches(client->interstitialWinAltTargeting)
                   ? EAdsPlace::Curtains_interstitial_win_alt
                   : EAdsPlace::Curtains_interstitial_win;
    }
    case EClosePlace::Lose:
        return EAdsPlace::Curtains_interstitial_lose;
    case EClosePlace::Transition:
        break;
    }
    return EAdsPlace::Curtains_interstitial;
}

void LoaderOverlayManager::CloseLoader(EClosePlace closePlace, Done onDone)
{
    // Locked before the advert, so the dim is held through the whole close and not just while the
    // curtain moves.
    if (WindowsHider* hider = LoaderOverlayManagerHider())
        hider->LockState();
    _closePlace = closePlace;
    _onCloseDone = std::move(onDone);
    _closing = true;
    ++_closeRequests;
    // If this close is number 5 and an open then makes it 6, the advert's callback still holds 5,
    // sees the difference and leaves the curtain alone.
    const int request = ++_requests;
    _lastAdsPlace = AdsPlaceOf(closePlace);
    Player* player = Player::Instance();
    GameAdsController* ads = player ? player->Ads.get() : nullptr;
    const AdCheckResult check = ads ? ads->CanShowAds(_lastAdsPlace, true) : AdCheckResult{};
    if (ads && Core::InternetChecker::IsConnectionAvailable() && check.IsAvailable()) {
        // The curtain closes once: at the advert's end, or when it is hidden
        // without one; not when a later close or an open has taken it over.
        auto closeOnce = std::make_shared<bool>(false);
        // Copied into both callbacks, hence the shared flag. The life is tested before _requests,
        // because reading that member needs a manager that still exists.
        auto close = [this, closeOnce, request, life = _life.Watch()] {
            if (*closeOnce || life.expired() || request != _requests)
                return;
            *closeOnce = true;
            CloseNow();
        };
        // The advert's result closes the curtain only for the three statuses listed; other
        // statuses leave it waiting.
        const bool started = ads->ShowAd(
            _lastAdsPlace, check.AdType, nullptr,
            [close](const ShowAdResult& result) {
                if (result.Status == EAdStatus::Failed || result.Status == EAdStatus::Skipped
                    || result.Status == EAdStatus::Watched)
                    close();
            },
            close);
        // The callbacks now carry the close on. If no advert started, the curtain closes straight
        // away below.
        if (started)
            return;
    }
    CloseNow();
}

void LoaderOverlayManager::CloseNow()
{
    // Taken out of the member first, so a close requested from within done can store its own
    // without losing it.
    Done onDone = std::exchange(_onCloseDone, nullptr);
    // May run twice in one close, as it is passed to CloseAll and also called when the close is
    // done, so it checks for the lock each time.
    auto unlock = [] {
        if (WindowsHider* hider = LoaderOverlayManagerHider(); hider && hider->IsLocked())
            hider->UnlockState();
    };
    LoaderOverlayBase* loader = _loader.Get();
    if (!loader) {
        // No curtain to draw: the scene change goes on at once.
        unlock();
        _closing = false;
        if (onDone)
            onDone();
        return;
    }
    // The dim is free again before the scene change runs: a window that
    // change opens at once must be able to show it.
    loader->CloseAll(
        [this, unlock, onDone = std::move(onDone)] {
            // The dim and _closing are settled before done runs, since done may start a new close
            // whose flag would be wiped if this came after.
            unlock();
            _closing = false;
            if (onDone)
                onDone();
        },
        unlock);
}

void LoaderOverlayManager::OpenLoader(Done onDone)
{
    // An open ends a close still under way: its done is not called.
    ++_requests;
    _closing = false;
    _onCloseDone = nullptr;
    if (WindowsHider* hider = LoaderOverlayManagerHider(); hider && hider->IsLocked())
        hider->UnlockState();
    LoaderOverlayBase* loader = _loader.Get();
    // The curtain is not up, for instance while an advert still runs before it, so there is
    // nothing to open and done runs at once.
    if (!loader || !loader->GetGameObject().ActiveSelf()) {
        if (onDone)
            onDone();
        return;
    }
    loader->OpenAll(std::move(onDone));
}

void LoaderOverlayManager::CloseArch()
{
    if (ArchOverlay* arch = _arch.Get())
        arch->CloseArch(nullptr, false);
}

void LoaderOverlayManager::OpenArch()
{
    // The arch is told the curtain's current state, or None when there is no curtain.
    ArchOverlay* arch = _arch.Get();
    const LoaderOverlayBase* loader = _loader.Get();
    if (arch)
        arch->OpenOnlyArch(loader ? loader->CurrentState() : ArchOverlay::State::None);
}

} // namespace Norvellan::Game
