/*
 * Keeps one saved record per character, with its owned skins, current skin and library path, and
 * derives from it who is on show and who has news. Init must run first, since it aligns the
 * records with the library that the lookups rely on. The overloads taking an id or path find the
 * record through GetNpc and then act on it. When a quest completes, SetupFactChangedNpcs walks the
 * active characters and fills two in-memory collections, the reminder list and the set of ids.
 */
#include "Game/Player/Controllers/NpcController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/TextCase.h"
#include "Game/Library/Catalogues/NpcLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

std::vector<NpcSkinLibItem*> NpcControllerDefaultSkins(std::int32_t npcId)
{
    NpcSkinLibrary* skins = NpcSkinLibrary::Instance();
    return skins ? skins->EnumerateDefaultItemsForNpc(npcId) : std::vector<NpcSkinLibItem*>{};
}

// Stands in when no save is bound, so GetNpcs can return a reference and the lookups simply find
// nothing. It is shared by every controller, so nothing may be added to it.
std::vector<NpcData::NpcStateItem> NpcControllerNoNpcs;

} // namespace

void NpcController::Init()
{
    SliceSubcontroller::Init();
    NpcLibrary* library = NpcLibrary::Instance();
    if (!Slice() || !library)
        return;
    for (const NpcLibItem* item : library->EnumerateItems()) {
        const std::vector<NpcSkinLibItem*> defaults = NpcControllerDefaultSkins(item->id);
        // The path is the key here, not the id, so a saved record with another letter case is
        // found and then respelled.
        if (NpcStateItem* record = GetNpc(item->scenePath)) {
            record->npcPath = item->scenePath;
            // An id of 0 counts as unset; any other saved id is kept even if the library's
            // differs.
            if (record->id == 0)
                record->id = item->id;
            // With defaults 7 and 9 and no current skin, 7 becomes current and both become owned;
            // a skin already chosen stays.
            for (const NpcSkinLibItem* skin : defaults) {
                if (record->currentSkin == 0)
                    record->currentSkin = skin->id;
                AddSkin(*record, skin->id);
            }
            continue;
        }
        NpcStateItem added(item->id, item->scenePath, defaults.empty() ? 0 : defaults.front()->id);
        for (const NpcSkinLibItem* skin : defaults)
            AddSkin(added, skin->id);
        // Growing the vector can move the records, so pointers from GetNpc must not be held across
        // this.
        Slice()->npcs.push_back(std::move(added));
    }
    DispatchInternalDataChanged();
}

void NpcController::Dispose()
{
    Clear();
    SliceSubcontroller::Dispose();
}

std::vector<NpcData::NpcStateItem>& NpcController::GetNpcs()
{
    return Slice() ? Slice()->npcs : NpcControllerNoNpcs;
}

std::vector<NpcData::NpcStateItem*> NpcController::GetActiveNpcs()
{
    std::vector<NpcStateItem*> active;
    const Player* player = Player::Instance();
    const QuestController* quests = player ? player->Quests.get() : nullptr;
    NpcLibrary* library = NpcLibrary::Instance();
    if (!quests || !Slice())
        return active;
    // The result points into the saved vector and goes stale once records are added or removed.
    for (NpcStateItem& npc : Slice()->npcs) {
        if (!npc.enabled)
            continue;
        // A character the library lacks has no leaving quest to test, so it stays active.
        const NpcLibItem* item = library ? library->GetItem(npc.id) : nullptr;
        if (!item || !quests->IsQuestComplete(item->questDelete))
            active.push_back(&npc);
    }
    return active;
}

NpcData::NpcStateItem* NpcController::GetNpc(std::string_view path)
{
    for (NpcStateItem& npc : GetNpcs())
        if (Core::EqualsIgnoringCase(npc.npcPath, path))
            return &npc;
    return nullptr;
}

NpcData::NpcStateItem* NpcController::GetNpc(std::int32_t id)
{
    // If two records share an id, the first one wins.
    for (NpcStateItem& npc : GetNpcs())
        if (npc.id == id)
            return &npc;
    return nullptr;
}

void NpcController::AddSkin(NpcStateItem& npc, std::int32_t skinId)
{
    // Keeps the owned list free of duplicates, which lets Init run again on the same save.
    if (!HasSkin(npc, skinId))
        npc.skins.push_back(skinId);
}

void NpcController::AddSkin(std::int32_t npcId, std::int32_t skinId)
{
    if (NpcStateItem* npc = GetNpc(npcId))
        AddSkin(*npc, skinId);
}

void NpcController::RemoveSkin(NpcStateItem& npc, std::int32_t skinId)
{
    // Drops every copy of the id. The current skin is left as it is, even when it is the one
    // removed.
    npc.skins.erase(std::remove(npc.skins.begin(), npc.skins.end(), skinId), npc.skins.end());
}

void NpcController::RemoveSkin(std::int32_t npcId, std::int32_t skinId)
{
    if (NpcStateItem* npc = GetNpc(npcId))
        RemoveSkin(*npc, skinId);
}

// Ownership is not checked and the skin is not added to the owned list.
void NpcController::SetSkin(NpcStateItem& npc, std::int32_t skinId) { npc.currentSkin = skinId; }

void NpcController::SetSkin(std::int32_t npcId, std::int32_t skinId)
{
    if (NpcStateItem* npc = GetNpc(npcId)) {
        SetSkin(*npc, skinId);
        DispatchInternalDataChanged();
    }
}

bool NpcController::HasSkin(const NpcStateItem& npc, std::int32_t skinId)
{
    return std::find(npc.skins.begin(), npc.skins.end(), skinId) != npc.skins.end();
}

bool NpcController::HasSkin(std::string_view npcPath, std::int32_t skinId)
{
    const NpcStateItem* npc = GetNpc(npcPath);
    return npc && HasSkin(*npc, skinId);
}

bool NpcController::HasSkin(std::int32_t npcId, std::int32_t skinId)
{
    const NpcStateItem* npc = GetNpc(npcId);
    return npc && HasSkin(*npc, skinId);
}

std::vector<std::int32_t> NpcController::GetNotDefaultSkins(std::int32_t npcId)
{
    std::vector<std::int32_t> result;
    const NpcStateItem* npc = GetNpc(npcId);
    if (!npc)
        return result;
    NpcSkinLibrary* library = NpcSkinLibrary::Instance();
    for (std::int32_t skinId : npc->skins) {
        const NpcSkinLibItem* skin = library ? library->GetItem(skinId) : nullptr;
        // Without a library every owned skin takes this branch, so each is logged and the result
        // is empty.
        if (!skin) {
            Core::Debug::LogErrorFormat("Npc skin id={0} not found in the library, but the user has it in the save",
                                        skinId);
            continue;
        }
        if (!skin->defaultSkin)
            result.push_back(skinId);
    }
    return result;
}

void NpcController::UpdateNpcs() { DispatchInternalDataChanged(); }

void NpcController::SetupFactChangedNpcs(const QuestLibItem& completedQuest, std::int32_t /*nextQuestId*/)
{
    // The reminder list covers only the latest completed quest, while the id set keeps growing
    // until RemoveNewFactNpc takes an id out.
    _newFactsForReminder.clear();
    NpcLibrary* library = NpcLibrary::Instance();
    const Player* player = Player::Instance();
    const QuestController* quests = player ? player->Quests.get() : nullptr;
    if (!library)
        return;
    for (const NpcStateItem* npc : GetActiveNpcs()) {
        const NpcLibItem* item = library->GetItemByPath(npc->npcPath);
        if (!item)
            continue;
        for (const FactData& fact : item->facts) {
            if (fact.quest != completedQuest.id || !item->wardrobe)
                continue;
            // A fact counts only if the player owns a skin beyond the defaults or has completed
            // the character's own quest.
            const bool revealed = !GetNotDefaultSkins(npc->id).empty() || (quests && quests->IsQuestComplete(item->quest));
            if (!revealed)
                continue;
            // Two facts tied to the same quest give two reminder entries but a single id in the
            // set.
            _newFactsForReminder.push_back({npc->id, fact.showWindow, false});
            _newFactsNpcs.insert(npc->id);
        }
    }
}

void NpcController::SetNewFactShowed(std::int32_t npcId)
{
    // Marks all entries of the character; its id stays in the set, so HasNewFact does not change.
    for (NpcNewFact& fact : _newFactsForReminder)
        if (fact.npcId == npcId)
            fact.isShowed = true;
}

} // namespace Norvellan::Game
