/*
 * Chooses the picture that shows a reward. Most kinds name a fixed sprite, while currencies and
 * boosts derive theirs from the id. NPC skins have no picture until SetSprite has found the skin's
 * record and package, after which the inherited getter returns it.
 */
#include "Game/Library/Drops/DropItems.h"

#include "CommonCore/Library/BundleLibItem.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Items/BoostLibItem.h"

#include <string>

namespace Norvellan::Game {

namespace {

PreviewPicture MainUi(std::string name)
{
    return {EPreviewSource::MainUi, std::move(name), {}};
}

} // namespace

std::optional<PreviewPicture> MoneyDropItem::GetPreview() const
{
    switch (id) {
    case 1:
        return MainUi("ico_key_big");
    case 2:
        return MainUi("ico_01_01");
    case 3:
        // No sprite name is given for the event currencies: the source alone tells what to show.
        return PreviewPicture{EPreviewSource::SeasonEventCurrency, {}, {}};
    case 4:
        return PreviewPicture{EPreviewSource::ShowroomEventCurrency, {}, {}};
    case 5:
        return MainUi("ico_medal");
    default:
        return std::nullopt;
    }
}

PreviewPicture MoneyDropItem::GetPreviewForDailyBonus()
{
    return MainUi("ico_big_coin");
}

std::optional<PreviewPicture> BoostDropItem::GetPreview() const
{
    // Unlimited boosts inherit this, so both forms of a boost ask for the sprite of the same id.
    return MainUi(BoostLibItem::SpriteName(id));
}

std::optional<PreviewPicture> LivesDropItem::GetPreview() const
{
    return MainUi("ico_heart_1");
}

std::optional<PreviewPicture> InfiniteLivesDropItem::GetPreview() const
{
    return MainUi("ico_unlimited_heart");
}

std::optional<PreviewPicture> AutoEventLivesDropItem::GetPreview() const
{
    return PreviewPicture{EPreviewSource::ShowroomUi, "ico_credit_card", {}};
}

std::optional<PreviewPicture> BPTicketsDropItem::GetPreview() const
{
    return PreviewPicture{EPreviewSource::ShowroomUi, "ico_ticket", {}};
}

void NpcSkinDropItem::SetSprite(const std::function<void()>& onDone)
{
    // A missing library, record or package leaves the preview as it was. onDone still runs in
    // those cases, and before this function returns.
    NpcSkinLibrary* skins = NpcSkinLibrary::Instance();
    if (const NpcSkinLibItem* record = skins ? skins->GetItem(skin) : nullptr)
        if (const Core::BundleLibItem* package = record->AssetBundle())
            KeepPreview(PreviewPicture{EPreviewSource::Package, "preview_small_" + record->systemId, package->title});
    if (onDone)
        onDone();
}

} // namespace Norvellan::Game
