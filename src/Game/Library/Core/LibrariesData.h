#pragma once

#include "CommonCore/Library/BaseLibrariesData.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "Game/Library/Catalogues/ControlLibData.h"
#include "Game/Library/Catalogues/LocaleLibData.h"
#include "Game/Library/Items/AdvTargetingLibItem.h"
#include "Game/Library/Items/AvatarsLibItem.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/BankTypeLibItem.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Library/Items/BattlePassQuestLibItem.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Library/Items/BotNamesLibItem.h"
#include "Game/Library/Items/BotsLibItem.h"
#include "Game/Library/Items/CurrencyLibItem.h"
#include "Game/Library/Items/DailyLibItem.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Items/DecorTypeLibItem.h"
#include "Game/Library/Items/DialogLibItem.h"
#include "Game/Library/Items/EventLibItem.h"
#include "Game/Library/Items/FakeMailLibItem.h"
#include "Game/Library/Items/FtueLibItem.h"
#include "Game/Library/Items/HideBoxPathLibItem.h"
#include "Game/Library/Items/LevelHardnessLibItem.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Library/Items/LocationLibItem.h"
#include "Game/Library/Items/LootboxLibItem.h"
#include "Game/Library/Items/MarketLibItem.h"
#include "Game/Library/Items/NotificationLibItem.h"
#include "Game/Library/Items/NpcLibItem.h"
#include "Game/Library/Items/NpcSkinLibItem.h"
#include "Game/Library/Items/PlatformActionLibItem.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Library/Items/RewardLibItem.h"
#include "Game/Library/Items/RoomLibItem.h"
#include "Game/Library/Items/TournamentsLibItem.h"
#include "Game/Library/Items/TrafficLibItem.h"
#include "Game/Library/Items/TutorialLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The forty sections of the configuration document, in the order they are
// written back; a library finds its own by name (FindSection).
struct LibrarySections {
    std::vector<AdvTargetingLibItem> advTargeting;
    std::vector<BankLibItem> bank;
    std::vector<BankTypeLibItem> bankType;
    std::vector<BoostLibItem> boost;
    std::vector<Core::BundleLibItem> bundle;
    ControlLibData control;
    std::vector<CurrencyLibItem> currency;
    std::vector<DailyLibItem> daily;
    std::vector<DecorLibItem> decor;
    std::vector<DecorSkinLibItem> decorSkins;
    std::vector<DecorTypeLibItem> decorType;
    std::vector<DialogLibItem> dialog;
    std::vector<EventLibItem> event;
    std::vector<LevelLibItem> eventLevel;
    std::vector<FakeMailLibItem> fakeMail;
    std::vector<FtueLibItem> ftue;
    std::vector<HideBoxPathLibItem> hideBoxPath;
    std::vector<LevelLibItem> level;
    std::vector<LevelHardnessLibItem> levelHardness;
    LocaleLibData locale;
    std::vector<LocationLibItem> location;
    std::vector<LootboxLibItem> lootBox;
    std::vector<MarketLibItem> market;
    std::vector<NotificationLibItem> notificationMobile;
    std::vector<NpcLibItem> npc;
    std::vector<NpcSkinLibItem> npcSkins;
    std::vector<PlatformActionLibItem> platformAction;
    std::vector<QuestLibItem> quest;
    std::vector<QuestChapterLibItem> questChapter;
    std::vector<RateUsWindowLibItem> rateWindow;
    std::vector<RewardLibItem> reward;
    std::vector<RoomLibItem> room;
    std::vector<TutorialLibItem> tutorial;
    std::vector<TrafficLibItem> traffic;
    std::vector<BotsLibItem> bots;
    std::vector<AvatarsLibItem> avatars;
    std::vector<BotNamesLibItem> botNames;
    std::vector<TournamentsLibItem> tournaments;
    std::vector<BattlePassLibItem> battlepass;
    std::vector<BattlePassQuestLibItem> bpQuest;
};

// The game's configuration document: the sections and the document values.
// A section absent from a text reads as an empty list or an empty record,
// and is named in absentSections; unknown members are ignored.
class LibrariesData : public Core::BaseLibrariesData, public LibrarySections {
public:
    // The A/B test and track the document belongs to: carried through, not read.
    std::int32_t abId = 0;
    // When set, names the document in place of "version".
    std::string overrideLibrary;
    std::string abTrack;

    // Working state of the bundle marking, never in the text.
    bool internalQuestChapterIsSortedById = false;
    std::map<std::int32_t, Core::BundleLibItem*> internalBundlesById;

    std::any FindSection(std::string_view name) override;

    // Holds the text to the JSON size and depth caps first; throws
    // Engine::Json::JsonException for a text that is not such a document.
    static std::shared_ptr<LibrariesData> FromJson(std::string_view text);
    // The members in declaration order.
    std::string ToJson() const;
};
QM_JSON_RECORD(LibrariesData)

} // namespace Norvellan::Game
