#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "CommonCore/Utils/LifeToken.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

class TrafficLibItem;

// The promotion of another game ("trafficData" of the save): the library's
// offer with its link, a one-time gift, its content package, a daily show
// limit and a cool-down between shows. Its play action grants the gift and
// opens the link.
class TrafficController : public SliceSubcontroller<TrafficData, &PlayerData::trafficData>,
                          public Core::IUpdateHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;
    static constexpr const char* SETTINGS_BANNER = "banner_setting";

    ~TrafficController() override;

    // Starts the tick and the daily check.
    void Init() override;
    void Clear() override;
    void Dispose() override
    {
        Clear();
        SliceSubcontroller::Dispose();
    }
    // Acts on the first call, then on every 60th.
    void Update() override;

    bool ReadyToShow() const;
    bool IsShowsLimitReached() const;
    bool IsIntervalToShowPassed() const;
    bool IsGiftReceived() const { return Slice() && Slice()->isGiftReceived; }
    const Drops* DropData() const { return _dropData ? &*_dropData : nullptr; }
    // Looked up by id: a reloaded library frees its items.
    const TrafficLibItem* TrafficItem() const;
    Core::IAssetFactory* Factory() const { return _package.Factory().get(); }
    bool SettingsWindowTrafficAvailable() const { return TrafficItem() && _package.Factory(); }
    // The settings window's picture of the offer, from its package; none without one.
    std::shared_ptr<const Engine::Sprite> GetSettingsBanner() const;
    void OnTrafficWindowOpened();
    // The play action: the first time the gift bundle applied and its
    // overlay shown (onClose its callback); every time the link opened.
    void OnReceiveDrop(std::function<void()> onClose);
    void OnGiftReceived();
    // The link of the offer as it opens: "https://" + link; none when that is
    // not a plain host and path.
    static std::optional<std::string> SafeLink(const TrafficLibItem& item);

    // The tester's stand-in for an offer with its package (none: no offer).
    void DebugSetReady(std::shared_ptr<Core::IAssetFactory> factory);

private:
    void Act();
    void DailyCheck();
    void ChooseItem();

    int _skipFrameCount = 0;
    bool _registered = false;
    PromotionPackage _package;
    std::optional<Drops> _dropData;
    std::int32_t _trafficItemId = 0;
    Core::LifeToken _life;
};

} // namespace Norvellan::Game
