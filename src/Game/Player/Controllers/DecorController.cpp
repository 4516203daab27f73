/*
 * Works on the lists inside the bound DecorData: item records, pending rewards and advert counts.
 * Lookups by path go through Find and lookups of advert progress through FindProgress; both scan
 * from the front and return pointers into those vectors, so a pointer holds only until its vector
 * grows or loses an element. Methods that change the save do nothing when Slice() is null. AddSkin
 * leaves the dispatch to its caller. Prices and the decor behind a skin come from
 * DecorSkinLibrary, whose answer can be null and is tested before use.
 */
#include "Game/Player/Controllers/DecorController.h"

#include "CommonCore/Utils/TextCase.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace Norvellan::Game {

namespace {

// One null covers both a library that is not up and an id it has no item for, so callers need a
// single test.
DecorSkinLibItem* DecorControllerSkin(std::int32_t decorSkinId)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    return skins ? skins->GetItem(decorSkinId) : nullptr;
}

} // namespace

std::vector<DecorData::PendingItem>* DecorController::PendingDecors() const
{
    return Slice() ? &Slice()->pendingDecors : nullptr;
}

std::vector<DecorData::AdvProgress>* DecorController::AdsProgress() const
{
    return Slice() ? &Slice()->adsProgress : nullptr;
}

DecorData::DecorItem* DecorController::Find(const std::string& decorPath) const
{
    DecorData* data = Slice();
    if (!data)
        return nullptr;
    // The first match in list order wins. Were two records to differ only in letter case, the
    // earlier one would be both read and changed.
    auto found = std::ranges::find_if(data->decorItems, [&decorPath](const DecorData::DecorItem& item) {
        return Core::EqualsIgnoringCase(item.decorPath, decorPath);
    });
    // This is the address of the stored element, not a copy: writing through it changes the save.
    return found == data->decorItems.end() ? nullptr : &*found;
}

const std::string* DecorController::GetState(const std::string& decorPath) const
{
    const DecorData::DecorItem* item = Find(decorPath);
    return item ? &item->state : nullptr;
}

std::vector<DecorData::DecorItem> DecorController::GetDecorsByRoom(const std::string& roomPath) const
{
    std::vector<DecorData::DecorItem> found;
    // A plain substring search: "Room1" also matches a path holding "Room10". The records returned
    // are copies, so editing them does not reach the save.
    if (const DecorData* data = Slice())
        for (const DecorData::DecorItem& item : data->decorItems)
            if (item.decorPath.find(roomPath) != std::string::npos)
                found.push_back(item);
    return found;
}

void DecorController::SetState(const std::string& decorPath, const std::string& state)
{
    DecorData* data = Slice();
    if (!data)
        return;
    // An existing record keeps its skins and the spelling of its path; just the state is replaced.
    if (DecorData::DecorItem* item = Find(decorPath))
        item->state = state;
    else
        data->decorItems.emplace_back(decorPath, state);
    DispatchInternalDataChanged();
}

void DecorController::AddSkin(const std::string& decorPath, const std::string& skin)
{
    DecorData* data = Slice();
    if (!data)
        return;
    DecorData::DecorItem* item = Find(decorPath);
    if (!item) {
        // A skin can be granted before the decor has a state, so a record is made to hold it. The
        // new element is reached through the reference emplace_back returns.
        DecorData::DecorItem& added = data->decorItems.emplace_back(decorPath, std::string());
        added.skins.push_back(skin);
        return;
    }
    // Granting the same skin again must leave the list unchanged, because DropController can add
    // one skin twice: in the real half and again when its icon lands.
    const bool owned = std::ranges::any_of(item->skins,
                                           [&skin](const std::string& s) { return Core::EqualsIgnoringCase(s, skin); });
    if (!owned)
        item->skins.push_back(skin);
}

std::vector<std::string>* DecorController::GetSkins(const std::string& decorPath) const
{
    DecorData::DecorItem* item = Find(decorPath);
    return item ? &item->skins : nullptr;
}

bool DecorController::IsSkinExist(const std::string& decorPath, const std::string& skin) const
{
    const DecorData::DecorItem* item = Find(decorPath);
    return item && std::ranges::find(item->skins, skin) != item->skins.end();
}

// Reads the data handed in rather than Slice(), so a save that is not bound to a controller can be
// asked too.
bool DecorController::ListsSkin(const DecorData& data, const std::string& scenePath, const std::string& variant)
{
    // The first entry of the decor decides.
    for (const DecorData::DecorItem& entry : data.decorItems) {
        if (!Core::EqualsIgnoringCase(entry.decorPath, scenePath))
            continue;
        for (const std::string& owned : entry.skins)
            if (Core::EqualsIgnoringCase(owned, variant))
                return true;
        return false;
    }
    return false;
}

void DecorController::RemovePendingDecor(std::int32_t pendingDecorItemId)
{
    DecorData* data = Slice();
    if (!data)
        return;
    std::vector<DecorData::PendingItem>& pending = data->pendingDecors;
    // An id that is not pending skips the erase, but the sweep below and the dispatch still run.
    auto first = std::ranges::find_if(pending, [pendingDecorItemId](const auto& p) { return p.id == pendingDecorItemId; });
    if (first != pending.end())
        pending.erase(first);
    // At most one pending skin per decor stays, the earliest. A skin the
    // library lacks has no decor and is always kept.
    std::set<std::int32_t> seenDecors;
    // insert().second is false for a decor already seen. With pending skins 11, 12 and 20, where
    // 11 and 12 belong to decor 5 and 20 to decor 6, 11 stays, 12 goes and 20 stays. The set is
    // captured by reference because the algorithm may copy the predicate, and the copies must
    // share one set.
    std::erase_if(pending, [&seenDecors](const DecorData::PendingItem& p) {
        const DecorSkinLibItem* skin = DecorControllerSkin(p.id);
        return skin && !seenDecors.insert(skin->decorId).second;
    });
    DispatchInternalDataChanged();
}

void DecorController::SetPendingItemShowed(std::size_t index)
{
    DecorData* data = Slice();
    if (!data || index >= data->pendingDecors.size())
        return;
    DecorData::PendingItem& item = data->pendingDecors[index];
    // The entry is rebuilt under its own id and in its own slot, so other indices held by the
    // caller stay right.
    item = DecorData::PendingItem(item.id, true, false);
    DispatchInternalDataChanged();
}

DecorData::AdvProgress* DecorController::FindProgress(std::int32_t decorSkinId) const
{
    DecorData* data = Slice();
    if (!data)
        return nullptr;
    auto found = std::ranges::find_if(data->adsProgress, [decorSkinId](const auto& p) { return p.skinId == decorSkinId; });
    return found == data->adsProgress.end() ? nullptr : &*found;
}

void DecorController::OnShowAds(std::int32_t decorSkinId)
{
    DecorData* data = Slice();
    if (!data)
        return;
    DecorData::AdvProgress* progress = FindProgress(decorSkinId);
    // The first advert makes a record at 0, which the addition below turns into 1.
    if (!progress)
        progress = &data->adsProgress.emplace_back(DecorData::AdvProgress{decorSkinId, 0});
    // A saved count at the limit stays there instead of wrapping below 0.
    progress->adCounter = Helpers::NVExtension::SumToInt32(progress->adCounter, 1);
    const DecorSkinLibItem* skin = DecorControllerSkin(decorSkinId);
    if (!skin)
        return;
    // With a price count of 3 the counter runs 1, 2, 3 and then stays at 3. A saved count above
    // the present price is lowered to it here.
    progress->adCounter = std::min(progress->adCounter, skin->PriceCount());
    DispatchInternalDataChanged();
}

std::int32_t DecorController::GetAdsShowCounter(std::int32_t decorSkinId) const
{
    const DecorData::AdvProgress* progress = FindProgress(decorSkinId);
    return progress ? progress->adCounter : 0;
}

bool DecorController::IsAdsShowMaxReached(std::int32_t decorSkinId) const
{
    const DecorSkinLibItem* skin = DecorControllerSkin(decorSkinId);
    const DecorData::AdvProgress* progress = FindProgress(decorSkinId);
    return !skin || !progress || progress->adCounter >= skin->PriceCount();
}

bool DecorController::IsLocked(const std::string& decorPath) const
{
    const std::string* state = GetState(decorPath);
    // The marker may stand anywhere in the state, and just these two spellings count: "Var_2"
    // unlocks the decor, "VAR_2" does not.
    return !state || (state->find("Var_") == std::string::npos && state->find("var_") == std::string::npos);
}

void DecorController::RemoveDecorFromItems(const std::string& decorPath, const std::string& skin)
{
    DecorData* data = Slice();
    if (!data)
        return;
    // The path is matched ignoring case, the state exactly. Subtracting data() from the item
    // pointer gives its index, 2 for the third record, which makes the iterator erase needs. The
    // whole record goes, its list of skins included.
    if (DecorData::DecorItem* item = Find(decorPath); item && item->state == skin)
        data->decorItems.erase(data->decorItems.begin() + (item - data->decorItems.data()));
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
