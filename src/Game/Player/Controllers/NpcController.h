#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Data/NpcData.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace Norvellan::Game {

class QuestLibItem;

// The characters and their skins ("npcData" of the save), and in memory the
// characters with something new to show after a completed quest.
class NpcController : public SliceSubcontroller<NpcData, &PlayerData::npcData> {
public:
    using NpcStateItem = NpcData::NpcStateItem;
    struct NpcNewFact {
        std::int32_t npcId = 0;
        bool showWindow = false;
        bool isShowed = false;
    };

    // Reconciles the save with the character library: paths take the
    // library's spelling, default skins are owned, new characters get a record.
    void Init() override;
    void Dispose() override;

    std::vector<NpcStateItem>& GetNpcs();
    // Shown characters whose leaving quest is not complete; none without a quest controller.
    std::vector<NpcStateItem*> GetActiveNpcs();
    // The first record whose path matches ignoring letter case, or null.
    NpcStateItem* GetNpc(std::string_view path);
    NpcStateItem* GetNpc(std::int32_t id);

    // Skin edits leave the save unmarked; the caller saves.
    void AddSkin(NpcStateItem& npc, std::int32_t skinId);
    void AddSkin(std::int32_t npcId, std::int32_t skinId);
    void RemoveSkin(NpcStateItem& npc, std::int32_t skinId);
    void RemoveSkin(std::int32_t npcId, std::int32_t skinId);
    void SetSkin(NpcStateItem& npc, std::int32_t skinId);
    // Marks the save changed.
    void SetSkin(std::int32_t npcId, std::int32_t skinId);
    static bool HasSkin(const NpcStateItem& npc, std::int32_t skinId);
    // False without a record (or before the save is bound).
    bool HasSkin(std::string_view npcPath, std::int32_t skinId);
    bool HasSkin(std::int32_t npcId, std::int32_t skinId);
    // Owned skins that are not default skins; ids the library lacks are logged and left out.
    std::vector<std::int32_t> GetNotDefaultSkins(std::int32_t npcId);
    // Marks the save changed after the character manager wrote it.
    void UpdateNpcs();

    // Handler of the quest controller's OnQuestComplete.
    void SetupFactChangedNpcs(const QuestLibItem& completedQuest, std::int32_t nextQuestId);
    int NewFactsNpcsCount() const { return static_cast<int>(_newFactsNpcs.size()); }
    std::vector<std::int32_t> NewFactsNpcs() const { return {_newFactsNpcs.begin(), _newFactsNpcs.end()}; }
    std::vector<NpcNewFact>& NewFactsForReminder() { return _newFactsForReminder; }
    bool HasNewFact(std::int32_t npcId) const { return _newFactsNpcs.count(npcId) != 0; }
    void RemoveNewFactNpc(std::int32_t npcId) { _newFactsNpcs.erase(npcId); }
    void SetNewFactShowed(std::int32_t npcId);

private:
    // Kept across Clear: the flags last as long as the controller.
    std::set<std::int32_t> _newFactsNpcs;
    std::vector<NpcNewFact> _newFactsForReminder;
};

} // namespace Norvellan::Game
