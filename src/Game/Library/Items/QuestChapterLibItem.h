#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Game/Library/Items/QuestChainData.h"
#include "Json/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

class LocationLibItem;

// A chapter of the meta-game: its quest chains, reward, package and location.
class QuestChapterLibItem : public Core::BaseLibItem {
public:
    std::string description;
    std::vector<DropData> drop;
    std::vector<QuestChainData> quests;
    std::vector<std::int32_t> accentQuests;
    std::int32_t bundle = 0;
    std::int32_t location = 0;

    // Numbers the chains by their position, whatever the document says.
    void PostLoad() override;

    const Drops& GetDrops() const { return _drops.Get(drop); }
    Core::BundleLibItem* AssetBundle() const;
    LocationLibItem* LocationLib() const;

    // The first chain holding the quest, or null; position -1 when none.
    const QuestChainData* GetChainByQuestId(std::int32_t questId) const;
    const QuestChainData* GetChainByQuestId(std::int32_t questId, int& position) const;

private:
    LazyDrops _drops;
    mutable std::optional<Core::BundleLibItem*> _bundle;
    mutable std::optional<LocationLibItem*> _location;
};
QM_JSON_RECORD(QuestChapterLibItem)

} // namespace Norvellan::Game
