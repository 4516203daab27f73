/*
 * Creates the library objects and hands them to the list that owns the program's single set. The
 * first call of Instance runs the constructor, which builds the whole set through CreateLibraries
 * and passes it to Fill. Later calls return the same object. To add a library, include its header
 * and add a line to CreateLibraries, as make_unique needs the complete class.
 */
#include "Game/Library/LibraryList.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/AdvTargetingLibrary.h"
#include "Game/Library/AvatarsLibrary.h"
#include "Game/Library/BankLibrary.h"
#include "Game/Library/BankTypeLibrary.h"
#include "Game/Library/BattlePassLibrary.h"
#include "Game/Library/BattlePassQuestLibrary.h"
#include "Game/Library/BoostLibrary.h"
#include "Game/Library/BotNamesLibrary.h"
#include "Game/Library/BotsLibrary.h"
#include "Game/Library/ControlLibrary.h"
#include "Game/Library/CurrencyLibrary.h"
#include "Game/Library/DailyLibrary.h"
#include "Game/Library/DecorLibrary.h"
#include "Game/Library/DecorSkinLibrary.h"
#include "Game/Library/DecorTypeLibrary.h"
#include "Game/Library/DialogLibrary.h"
#include "Game/Library/EventLevelLibrary.h"
#include "Game/Library/EventLibrary.h"
#include "Game/Library/FakeMailLibrary.h"
#include "Game/Library/FtueLibrary.h"
#include "Game/Library/HideBoxPathLibrary.h"
#include "Game/Library/LevelHardnessLibrary.h"
#include "Game/Library/LevelLibrary.h"
#include "Game/Library/LocaleLibrary.h"
#include "Game/Library/LocationLibrary.h"
#include "Game/Library/LootboxLibrary.h"
#include "Game/Library/MarketLibrary.h"
#include "Game/Library/NotificationLibrary.h"
#include "Game/Library/NpcLibrary.h"
#include "Game/Library/NpcSkinLibrary.h"
#include "Game/Library/PlatformActionLibrary.h"
#include "Game/Library/QuestChapterLibrary.h"
#include "Game/Library/QuestLibrary.h"
#include "Game/Library/RateUsWindowLibrary.h"
#include "Game/Library/RewardLibrary.h"
#include "Game/Library/RoomLibrary.h"
#include "Game/Library/TournamentsLibrary.h"
#include "Game/Library/TrafficLibrary.h"
#include "Game/Library/TutorialLibrary.h"

namespace Norvellan::Game {

LibraryList& LibraryList::Instance()
{
    // Built on the first call and, by the language rules, only once even when several threads
    // arrive together. If the constructor throws, the next call tries again.
    static LibraryList list;
    return list;
}

// Runs inside the first Instance() call. A library constructor must therefore not call Instance()
// itself: entering the initialisation of a static again from the same thread is undefined.
LibraryList::LibraryList() { Fill(CreateLibraries()); }

// Each object is created as its own class and stored as a pointer to the common base, so the list
// can treat them alike. The vector owns them, and if a constructor throws half-way, those already
// stored are destroyed with it.
std::vector<std::unique_ptr<Core::BaseLibrary>> LibraryList::CreateLibraries()
{
    // Growth of the vector moves only the owning pointers; the libraries stay where they are, so a
    // plain pointer to one stays good.
    std::vector<std::unique_ptr<Core::BaseLibrary>> libraries;
    // The vector keeps the order of these calls, from this library at index 0 to FtueLibrary at
    // index 39.
    libraries.push_back(std::make_unique<AdvTargetingLibrary>());
    libraries.push_back(std::make_unique<BankLibrary>());
    libraries.push_back(std::make_unique<BankTypeLibrary>());
    libraries.push_back(std::make_unique<BoostLibrary>());
    // Comes from the Core namespace, unlike its neighbours; rooms and tournaments name it when
    // they look up their bundles.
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
    // Moved out to the caller, as a vector of unique_ptr cannot be copied.
    return libraries;
}

} // namespace Norvellan::Game
