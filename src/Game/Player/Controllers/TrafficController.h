#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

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

    bool ready = false;
};

} // namespace Norvellan::Game
