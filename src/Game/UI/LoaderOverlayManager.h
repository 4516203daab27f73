#pragma once

#include "CommonCore/Utils/LifeToken.h"
#include "Game/Player/Data/AdsData.h"
#include "Scene/Object.h"

#include <functional>
#include <memory>
#include <optional>

namespace Norvellan::Game {

class ArchOverlay;
class LoaderOverlayBase;

// The loader curtain over the whole screen between scenes: closing covers
// the screen (after an interstitial advert when one may show), opening
// reveals the new scene. Made on first use on the upper UI layer, in the
// style the control library's loaderOverlayFade chooses: the plain fade or
// the doors with their arch.
class LoaderOverlayManager {
public:
    using Done = std::function<void()>;
    enum class EClosePlace { Transition = 0, Start = 1, Restart = 2, Win = 3, Lose = 4 };

    // The fade style's time to cover or reveal.
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr const char* ARCH_PREFAB = "ArchOverlay";

    // Made on first use; without the game UI controller it logs the error
    // and has no curtain.
    static LoaderOverlayManager& Instance();
    static bool IsInitialized();
    // Destroys the arch and the curtain and forgets the manager.
    static void Dispose();

    // Locks the windows' dimmer, shows an interstitial first when one may
    // show, covers the screen; onDone once covered, after the dimmer is unlocked.
    void CloseLoader(EClosePlace closePlace, Done onDone);
    // Reveals the screen; onDone once revealed.
    void OpenLoader(Done onDone);
    void CloseArch();
    // Unless the curtain is opening or closing.
    void OpenArch();

    // The advert place of a close place.
    static EAdsPlace AdsPlaceOf(EClosePlace closePlace);
    // The curtain covers the screen or is on its way.
    bool LoaderCovers() const;
    std::optional<EClosePlace> LastClosePlace() const { return _closePlace; }
    EAdsPlace LastAdsPlace() const { return _lastAdsPlace; }
    LoaderOverlayBase* Loader() const { return _loader.Get(); }
    ArchOverlay* Arch() const { return _arch.Get(); }
    bool IsFade() const { return _isFade; }
    // The closes asked of this manager so far, and a watch on it: a delayed
    // open that holds both can tell a later close, or a new manager, took
    // the curtain over.
    int CloseRequests() const { return _closeRequests; }
    std::weak_ptr<const void> Watch() const { return _life.Watch(); }

private:
    LoaderOverlayManager();
    void CloseNow();

    Engine::Ref<LoaderOverlayBase> _loader;
    Engine::Ref<ArchOverlay> _arch;
    bool _isFade = false;
    EAdsPlace _lastAdsPlace = EAdsPlace::None;
    std::optional<EClosePlace> _closePlace;
    Done _onCloseDone;
    // Whether the advert of this close already closed the curtain.
    bool _closing = false;
    int _closeRequests = 0;
    // Closes and opens asked so far: an advert's end closes only for the newest.
    int _requests = 0;
    // The advert service may end a showing after the manager is gone.
    Core::LifeToken _life;
};

} // namespace Norvellan::Game
