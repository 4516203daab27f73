#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// The season event as the shell and the UI meet it: whether it may be shown,
// its UI content package and the callbacks waiting for that package. Its
// own rules (save, decors, cutscenes, currency) come with the live events;
// until then it is never ready to show unless a subclass says so.
class SeasonEventController {
public:
    // The name under which the event knows its UI package.
    static constexpr const char* UI_BUNDLE = "ui";

    SeasonEventController();
    virtual ~SeasonEventController();
    SeasonEventController(const SeasonEventController&) = delete;
    SeasonEventController& operator=(const SeasonEventController&) = delete;

    virtual bool IsReadyToShow() const { return running; }

    // What the location's window chain asks; the event's own record and
    // decors come with the live events, so these are stand-ins until then.
    bool IsTimeExpired() const { return timeExpired; }
    bool IsNotFirstLaunch() const { return _notFirstLaunch; }
    bool IsShownCompleteCutscenes() const { return _shownCompleteCutscenes; }
    bool IsAllDecorsBought() const { return allDecorsBought; }
    bool CanShowOnStartWindow() const { return canShowOnStartWindow && !OnStartWindowShowed; }
    bool OnStartWindowShowed = false;
    void SetFirstLaunchIsTrue() { _notFirstLaunch = true; }
    void SetShownCompleteCutsceneIsTrue() { _shownCompleteCutscenes = true; }
    // The event's cutscenes of that kind, then onDone; it has none yet, so
    // each only records that it was asked.
    void TryShowBeforeCutscenes(std::function<void()> onDone) { PlayCutscenes("before", std::move(onDone)); }
    void TryShowCompleteCutscenes(std::function<void()> onDone) { PlayCutscenes("complete", std::move(onDone)); }
    void TryShowEndCutscenes(std::function<void()> onDone) { PlayCutscenes("end", std::move(onDone)); }
    // The kinds asked for, in order.
    const std::vector<std::string>& PlayedCutscenes() const { return _playedCutscenes; }

    // The schedule's and the shop's answers until they exist.
    bool running = false;
    bool timeExpired = false;
    bool allDecorsBought = false;
    bool canShowOnStartWindow = false;

    // Null while the event has no UI package.
    const std::shared_ptr<Core::IAssetFactory>& UiBundleFactory() const { return _uiBundleFactory; }
    void SetUiBundleFactory(std::shared_ptr<Core::IAssetFactory> factory);

    // onDone at once when the named package is preloaded (ready, with its
    // assets loaded); else once, when it is, while the returned subscription
    // is held (dropping it removes the callback). Nothing for a package the
    // event lacks.
    [[nodiscard]] Engine::EventSubscription HandleOnBundlePreloaded(const std::string& bundleName,
                                                                    std::function<void()> onDone);

private:
    void OnUiBundlePreloaded();
    void PlayCutscenes(const char* kind, std::function<void()> onDone);

    bool _notFirstLaunch = false;
    bool _shownCompleteCutscenes = false;
    std::vector<std::string> _playedCutscenes;

    std::shared_ptr<Core::IAssetFactory> _uiBundleFactory;
    Engine::Event<> _uiBundlePreloadedEvent;
    bool _waitingForUiBundle = false;
    bool _uiBundlePreloaded = false;
    // Package callbacks that outlive the controller find this expired.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
