#pragma once

#include "Game/Player/Data/AdsData.h"
#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// No advert to show at the asking place: the locale's noAds texts; "okBtn"
// closes it, onClose once it has closed. Each opening logs the advert fact
// "not_ads" of its place.
class NoAdsWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "NoAdsWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* NOT_ADS_STATUS = "not_ads";

    NoAdsWindow() : NoticeWindow(OK_BUTTON) {}

    void Load(std::function<void()> onClose, EAdsPlace adsPlace);
};

} // namespace Norvellan::Game
