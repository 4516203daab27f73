#include "Game/UI/Overlays/ReturnRewardOverlay.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Items/RewardLibItem.h"

#include <utility>

namespace Norvellan::Game {

void ReturnRewardOverlay::Load(const RewardLibItem& reward, Done onDone)
{
    rewardId = reward.id;
    // The letter's title is in the library's language.
    DropOverlay::Load(LocaleLibrary::Or(reward.text1, TITLE), reward.GetDrops().Clone(), PLACE_TAG, LOG_TYPE, {}, -1,
                      std::move(onDone));
}

} // namespace Norvellan::Game
