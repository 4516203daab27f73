/*
 * Picks the preview picture of a price part: by currency id for money, the same one for lives
 * whatever the count.
 */
#include "Game/Library/Prices/PriceItem.h"

namespace Norvellan::Game {

std::optional<PreviewPicture> MoneyPriceItem::GetPreview() const
{
    switch (id) {
    case 1:
        return PreviewPicture{EPreviewSource::MainUi, "pic_key", {}};
    case 2:
        return PreviewPicture{EPreviewSource::MainUi, "ico_coin_cut", {}};
    case 3:
        return PreviewPicture{EPreviewSource::SeasonEventCurrency, {}, {}};
    // A currency outside 1 to 3 has no picture, so callers must handle an empty result.
    default:
        return std::nullopt;
    }
}

std::optional<PreviewPicture> LivesPriceItem::GetPreview() const
{
    return PreviewPicture{EPreviewSource::MainUi, "lives", {}};
}

} // namespace Norvellan::Game
