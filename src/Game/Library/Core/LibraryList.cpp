#include "Game/Library/Core/LibraryList.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Catalogues/AvatarsLibrary.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/BankTypeLibrary.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Catalogues/BattlePassQuestLibrary.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/BotNamesLibrary.h"
#include "Game/Library/Catalogues/BotsLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DailyLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/DecorTypeLibrary.h"
#include "Game/Library/Catalogues/DialogLibrary.h"
#include "Game/Library/Catalogues/EventLevelLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Catalogues/FakeMailLibrary.h"
#include "Game/Library/Catalogues/FtueLibrary.h"
#include "Game/Library/Catalogues/HideBoxPathLibrary.h"
#include "Game/Library/Catalogues/LevelHardnessLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Library/Catalogues/LootboxLibrary.h"
#include "Game/Library/Catalogues/MarketLibrary.h"
#include "Game/Library/Catalogues/NotificationLibrary.h"
#include "Game/Library/Catalogues/NpcLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Catalogues/PlatformActionLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Catalogues/RateUsWindowLibrary.h"
#include "Game/Library/Catalogues/RewardLibrary.h"
#include "Game/Library/Catalogues/RoomLibrary.h"
#include "Game/Library/Catalogues/TournamentsLibrary.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Catalogues/TutorialLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/LocationLibItem.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Norvellan::Game {

LibraryList& LibraryList::Instance()
{
    static LibraryList list;
    return list;
}

LibraryList::LibraryList() { Fill(CreateLibraries()); }

namespace {

// The section's records by id, or none when two share an id: the first
// lookup by id in such a section fails, on every start that reads it.
template <typename TItem>
std::optional<std::unordered_map<std::int32_t, const TItem*>> ById(const std::vector<TItem>& section,
                                                                   const std::string& name)
{
    std::unordered_map<std::int32_t, const TItem*> byId;
    byId.reserve(section.size());
    for (const TItem& item : section)
        if (!byId.emplace(item.id, &item).second) {
            Core::Debug::LogError("the library's section '" + name + "' has two records of id "
                                  + std::to_string(item.id));
            return std::nullopt;
        }
    return byId;
}

// Whether a win can build the reward of that drop; what cannot be built is
// logged as its owner's. Most levels add nothing: nothing to build then.
bool Payable(const std::vector<DropData>& drop, const char* owner, std::int32_t id)
{
    if (drop.empty())
        return true;
    try {
        [[maybe_unused]] const Drops paid(drop);
        return true;
    } catch (const std::invalid_argument& error) {
        Core::Debug::LogError(std::string("the library's ") + owner + " " + std::to_string(id)
                              + " has a drop that cannot be paid: " + error.what());
        return false;
    }
}

// Sections every start looks up by id (the packages' are checked with their
// files): locations, bank types and decor, the offers' bank items, the saved
// event and tournament, the current quests on entering the location.
bool LookupsFindOne(const LibrariesData& game)
{
    return ById(game.location, "location") && ById(game.bankType, "bankType") && ById(game.decor, "decor")
           && ById(game.bank, "bank") && ById(game.event, "event") && ById(game.tournaments, "tournaments")
           && ById(game.quest, "quest");
}

// Package ids are each once, and a package the start loads needs its record,
// and a file in it to load.
bool PackagesLoad(const LibrariesData& game)
{
    const auto bundles = ById(game.bundle, "bundle");
    if (!bundles)
        return false;
    const auto fileless = [](const Core::BundleLibItem& bundle, const std::string& role) {
        if (!bundle.file.binary.empty())
            return false;
        Core::Debug::LogError("the library's record of the package " + std::to_string(bundle.id) + role
                              + " has no file");
        return true;
    };
    const auto loadable = [&bundles, &fileless](std::int32_t id, const std::string& role) {
        const auto found = bundles->find(id);
        if (found == bundles->end()) {
            Core::Debug::LogError("the library has no record of the package " + std::to_string(id) + role);
            return false;
        }
        return !fileless(*found->second, role);
    };
    for (const std::int32_t id : GameAssetsController::START_BUNDLE_IDS)
        if (!loadable(id, " that the start loads"))
            return false;
    // The start enters a location, whose scene is in its package.
    if (game.location.empty()) {
        Core::Debug::LogError("the library has no location");
        return false;
    }
    for (const LocationLibItem& location : game.location)
        if (!loadable(location.bundle, " of location " + std::to_string(location.id)))
            return false;
    // A location's decor shows its skins from their packages: one without a
    // file never loads, and the location waits on it for ever behind the
    // connection alert (a skin whose package has no record is left unshown).
    for (const DecorSkinLibItem& skin : game.decorSkins)
        if (const auto found = bundles->find(skin.bundleId);
            found != bundles->end() && fileless(*found->second, " of decor skin " + std::to_string(skin.id)))
            return false;
    return true;
}

// The main line's levels are listed by order at the start, and a level's win
// pays its hardness's reward and its own: without that record, or with a
// drop in either that cannot be paid, the win could not be shown and the
// round would stand still once won.
bool LevelsListAndPay(const LibrariesData& game)
{
    for (const LevelLibItem& level : game.level)
        if (!level.HasValidOrder()) {
            Core::Debug::LogError("the library's level " + std::to_string(level.id) + " has the invalid order "
                                  + std::to_string(level.order));
            return false;
        }
    const auto hardnesses = ById(game.levelHardness, "levelHardness");
    if (!hardnesses)
        return false;
    for (const LevelHardnessLibItem& item : game.levelHardness)
        if (!Payable(item.drop, "levelHardness record", item.id))
            return false;
    const auto rewarded = [&hardnesses](const std::vector<LevelLibItem>& levels, const char* section) {
        for (const LevelLibItem& level : levels) {
            if (!hardnesses->contains(level.hardness)) {
                Core::Debug::LogError("the library has no levelHardness record for hardness "
                                      + std::to_string(level.hardness) + " of level " + std::to_string(level.id));
                return false;
            }
            if (!Payable(level.drop, section, level.id))
                return false;
        }
        return true;
    };
    return rewarded(game.level, "level") && rewarded(game.eventLevel, "eventLevel");
}

// The start makes a pass of every battlepass record.
bool BattlePassesKnown(const LibrariesData& game)
{
    for (const BattlePassLibItem& pass : game.battlepass)
        if (!pass.battlepassData.HasKnownType()) {
            Core::Debug::LogError("the library's battlepass " + std::to_string(pass.id) + " has the unknown type '"
                                  + pass.battlepassData.type + "'");
            return false;
        }
    return true;
}

} // namespace

bool LibraryList::TestDocument(Core::BaseLibrariesData& document)
{
    const auto* game = dynamic_cast<const LibrariesData*>(&document);
    return !game
           || (PackagesLoad(*game) && LookupsFindOne(*game) && BattlePassesKnown(*game) && LevelsListAndPay(*game));
}

std::vector<std::unique_ptr<Core::BaseLibrary>> LibraryList::CreateLibraries()
{
    std::vector<std::unique_ptr<Core::BaseLibrary>> libraries;
    libraries.push_back(std::make_unique<AdvTargetingLibrary>());
    libraries.push_back(std::make_unique<BankLibrary>());
    libraries.push_back(std::make_unique<BankTypeLibrary>());
    libraries.push_back(std::make_unique<BoostLibrary>());
    libraries.push_back(std::make_unique<Core::BundleLibrary>());
    libraries.push_back(std::make_unique<ControlLibrary>());
    libraries.push_back(std::make_unique<CurrencyLibrary>());
    libraries.push_back(std::make_unique<DailyLibrary>());
    libraries.push_back(std::make_unique<DecorLibrary>());
    libraries.push_back(std::make_unique<DecorSkinLibrary>());
    libraries.push_back(std::make_unique<DecorTypeLibrary>());
    libraries.push_back(std::make_unique<DialogLibrary>());
    libraries.push_back(std::make_unique<EventLevelLibrary>());
    libraries.push_back(std::make_unique<EventLibrary>());
    libraries.push_back(std::make_unique<FakeMailLibrary>());
    libraries.push_back(std::make_unique<HideBoxPathLibrary>());
    libraries.push_back(std::make_unique<LevelHardnessLibrary>());
    libraries.push_back(std::make_unique<LevelLibrary>());
    libraries.push_back(std::make_unique<LocaleLibrary>());
    libraries.push_back(std::make_unique<LocationLibrary>());
    libraries.push_back(std::make_unique<LootboxLibrary>());
    libraries.push_back(std::make_unique<MarketLibrary>());
    libraries.push_back(std::make_unique<NotificationLibrary>());
    libraries.push_back(std::make_unique<NpcLibrary>());
    libraries.push_back(std::make_unique<NpcSkinLibrary>());
    libraries.push_back(std::make_unique<PlatformActionLibrary>());
    libraries.push_back(std::make_unique<QuestChapterLibrary>());
    libraries.push_back(std::make_unique<QuestLibrary>());
    libraries.push_back(std::make_unique<RateUsWindowLibrary>());
    libraries.push_back(std::make_unique<RewardLibrary>());
    libraries.push_back(std::make_unique<RoomLibrary>());
    libraries.push_back(std::make_unique<TutorialLibrary>());
    libraries.push_back(std::make_unique<BotsLibrary>());
    libraries.push_back(std::make_unique<AvatarsLibrary>());
    libraries.push_back(std::make_unique<BotNamesLibrary>());
    libraries.push_back(std::make_unique<TournamentsLibrary>());
    libraries.push_back(std::make_unique<BattlePassLibrary>());
    libraries.push_back(std::make_unique<BattlePassQuestLibrary>());
    libraries.push_back(std::make_unique<TrafficLibrary>());
    libraries.push_back(std::make_unique<FtueLibrary>());
    return libraries;
}

} // namespace Norvellan::Game
