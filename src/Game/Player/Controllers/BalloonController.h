#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class BalloonItem;

// The balloon: "ballData" of the save.
class BalloonController : public SliceSubcontroller<BalloonData, &PlayerData::ballData> {
public:
    // Set by the balloon presenter while the location HUD shows.
    bool canShowItem = false;
    // The balloon the presenter made; none before.
    BalloonItem* balloonItem = nullptr;
    // The balloon's content package; none on this build.
    Core::IAssetFactory* UiBundleFactory = nullptr;
};

} // namespace Norvellan::Game
