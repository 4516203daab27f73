#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// Traffic offers: "trafficData" of the save. The item, its interval and its
// content come with the traffic offers; until then "ready" answers for them,
// and the show limit is one.
class TrafficController : public SliceSubcontroller<TrafficData, &PlayerData::trafficData> {
public:
    bool ReadyToShow() const { return ready && Slice() && Slice()->countShow < 1; }
    bool IsGiftReceived() const { return Slice() && Slice()->isGiftReceived; }
    // The window opened: one show more, now.
    void OnShown(std::int32_t timestamp)
    {
        if (!Slice())
            return;
        ++Slice()->countShow;
        Slice()->lastShowStamp = timestamp;
        DispatchInternalDataChanged();
    }

    // The settings window shows the offer: an item and its package exist
    // ("ready" answers for the item until the offers come).
    bool SettingsWindowTrafficAvailable() const { return ready && factory; }

    bool ready = false;
    // The offer's content package; none until the offers bring one.
    Core::IAssetFactory* factory = nullptr;
};

} // namespace Norvellan::Game
