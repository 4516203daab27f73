/*
 * Returns the live wobble settings while an instance exists, otherwise one shared set of defaults.
 */
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"

namespace Norvellan::Game {

const PulsatorTuning& PulsatorSettings::Current()
{
    static const PulsatorTuning defaults;
    const PulsatorSettings* live = Instance();
    return live ? static_cast<const PulsatorTuning&>(*live) : defaults;
}

} // namespace Norvellan::Game
