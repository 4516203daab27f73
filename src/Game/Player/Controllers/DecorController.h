#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The room decor: "decorData" of the save. Per decor scene path the state the
// location shows and the skins owned, the adverts watched towards skins sold
// for adverts, and the decor rewards still to announce. Paths match ignoring
// case, except in GetDecorsByRoom.
class DecorController : public SliceSubcontroller<DecorData, &PlayerData::decorData> {
public:
    // The live lists; none before the save is bound.
    std::vector<DecorData::PendingItem>* PendingDecors() const;
    std::vector<DecorData::AdvProgress>* AdsProgress() const;

    // The state of the path's record; none without one.
    const std::string* GetState(const std::string& decorPath) const;
    // The records whose path contains roomPath, letter case counting.
    std::vector<DecorData::DecorItem> GetDecorsByRoom(const std::string& roomPath) const;
    // Makes the record when there is none; marks the save.
    void SetState(const std::string& decorPath, const std::string& state);
    // A skin not owned in any letter case is appended; a new path gets a
    // record with no state. The save is not marked: callers change more in
    // the same step and mark it then.
    void AddSkin(const std::string& decorPath, const std::string& skin);
    // The live list of the path's record; none without one.
    std::vector<std::string>* GetSkins(const std::string& decorPath) const;
    // The path's record owns the skin, letter case counting.
    bool IsSkinExist(const std::string& decorPath, const std::string& skin) const;
    // Whether the save lists the variant among the owned skins of the decor
    // at that scene path (both ignoring case).
    static bool ListsSkin(const DecorData& data, const std::string& scenePath, const std::string& variant);
    // Removes the first pending entry of the id, then every later entry of a
    // decor that an earlier one already has; marks the save.
    void RemovePendingDecor(std::int32_t pendingDecorItemId);
    // The entry at index becomes announced, in its place.
    void SetPendingItemShowed(std::size_t index);
    // One more advert watched towards the skin, up to its price count.
    void OnShowAds(std::int32_t decorSkinId);
    // Adverts already watched towards the skin; 0 when none.
    std::int32_t GetAdsShowCounter(std::int32_t decorSkinId) const;
    // True for a skin the library lacks or without a record too.
    bool IsAdsShowMaxReached(std::int32_t decorSkinId) const;
    // The path's state names no variant ("Var_" or "var_"); true without a record.
    bool IsLocked(const std::string& decorPath) const;
    // Removes the path's record when its state is that skin; marks the save.
    void RemoveDecorFromItems(const std::string& decorPath, const std::string& skin);

private:
    DecorData::DecorItem* Find(const std::string& decorPath) const;
    DecorData::AdvProgress* FindProgress(std::int32_t decorSkinId) const;
};

} // namespace Norvellan::Game
