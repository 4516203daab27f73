#pragma once

#include "Game/Ads/AdsController.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Game {

// A tester's advert network: initialised at once, every advert loaded, and a
// showing that lasts until the tester ends it (Finish) with its outcome or
// another advert takes the screen (the first ends as failed).
class TestAdNetwork final : public IAdNetwork {
public:
    TestAdNetwork();
    ~TestAdNetwork() override;
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;

    // The advert factory makes this network while it is enabled.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // The latest network made; null when none lives.
    static TestAdNetwork* Current();

    void Initialize(const std::string& sdkKey, const std::string& userId, IAdNetworkListener& listener) override;
    bool IsInitialized() const override { return _listener != nullptr; }
    bool IsAdLoaded(EAdType) const override { return _loaded; }
    void Show(const std::string& key, EAdType adType) override;
    void HideBanner(const std::string&) override {}

    // Whether the network has adverts ready (it has, unless told otherwise).
    void SetLoaded(bool loaded) { _loaded = loaded; }
    // The key of the advert on screen, if any.
    const std::optional<std::string>& Showing() const { return _showing; }
    // Ends the advert on screen with status (Watched, Skipped or Failed):
    // the result, then the advert hidden. False when none is on screen.
    bool Finish(EAdStatus status);

private:
    IAdNetworkListener* _listener = nullptr;
    std::optional<std::string> _showing;
    EAdType _showingType = EAdType::None;
    bool _loaded = true;
    // A listener may drop the network from within a result (the advert
    // service disposed by a callback): the network then touches itself no more.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
