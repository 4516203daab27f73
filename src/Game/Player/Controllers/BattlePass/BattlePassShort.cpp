/*
 * Runs the passes that start by calendar: it tests yearly windows against the server's date, lets
 * the lowest order win among those open, and cleans up when a pass ends. The candidates and the
 * finished ids live in statics shared with derived classes, and InitializePriorities must fill
 * them before the first start test. The date helpers are static because the regular pass uses them
 * for its own calendar test.
 */
#include "Game/Player/Controllers/BattlePass/BattlePassShort.h"

#include "Game/Analytics/BattlePassMetaData.h"
#include "Game/Library/Catalogues/LocaleWindowRecords.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/BattlePass/BattlePassHooks.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Norvellan::Game {

namespace {

// Holds plain pointers without owning them: a pass destroyed while listed would leave
// CheckCanActivate reading freed memory, so call InitializePriorities again whenever the passes
// are rebuilt.
std::vector<BattlePassShort*>& BattlePassShortAll()
{
    static std::vector<BattlePassShort*> passes;
    return passes;
}

// Returns a reference to the pointer itself, so that InitializePriorities can aim it at another
// list.
const std::vector<std::int32_t>*& BattlePassShortFinished()
{
    static const std::vector<std::int32_t>* finished = nullptr;
    return finished;
}

} // namespace

void BattlePassShort::InitializePriorities(const std::vector<BattlePass*>& battlePasses,
                                           const std::vector<std::int32_t>& finishedShortBattlePassesReference)
{
    std::vector<BattlePassShort*>& all = BattlePassShortAll();
    all.clear();
    // The cast also accepts classes derived from BattlePassShort, which is how quest passes get
    // into the same table.
    for (BattlePass* pass : battlePasses)
        if (auto* shortPass = dynamic_cast<BattlePassShort*>(pass))
            all.push_back(shortPass);
    BattlePassShortFinished() = &finishedShortBattlePassesReference;
}

int BattlePassShort::CompareDates(const BattlePassTimeData::Date& left, const BattlePassTimeData::Date& right)
{
    if (left.month != right.month)
        return left.month < right.month ? -1 : 1;
    if (left.day != right.day)
        return left.day < right.day ? -1 : 1;
    return 0;
}

bool BattlePassShort::WindowContains(const BattlePassTimeData& window, int month, int day)
{
    BattlePassTimeData::Date date{day, month};
    BattlePassTimeData::Date end = window.end;
    // Months past 12 unroll a window that crosses the new year. For 20 December to 10 January the
    // end becomes month 13; 5 January becomes month 13 too and is inside, 25 December stays in
    // month 12 and is inside, while 1 March stays in month 3, before the begin, and is outside.
    if (CompareDates(window.begin, end) > 0) {
        if (CompareDates(date, end) <= 0)
            date.month += 12;
        end.month += 12;
    }
    return CompareDates(window.begin, date) <= 0 && CompareDates(date, end) <= 0;
}

BattlePassTimeData::Date BattlePassShort::DateOf(int serverTime)
{
    using namespace std::chrono;
    // Flooring to whole days drops the time of day: 86399 is still 1 January 1970 and 86400 is
    // already 2 January.
    const year_month_day date{floor<days>(sys_seconds{seconds{serverTime}})};
    return {static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
            static_cast<std::int32_t>(static_cast<unsigned>(date.month()))};
}

bool BattlePassShort::CanBeActivated(int month, int day) const
{
    return LibItem() && WindowContains(LibItem()->battlepassData, month, day);
}

int BattlePassShort::Priority() const
{
    return LibItem() ? LibItem()->battlepassData.order : 0;
}

bool BattlePassShort::IsFinishedShort(std::int32_t id) const
{
    const std::vector<std::int32_t>* finished = BattlePassShortFinished();
    return finished && std::find(finished->begin(), finished->end(), id) != finished->end();
}

bool BattlePassShort::CheckCanActivate(int serverTime, int& endTime)
{
    endTime = EndTimeFrom(serverTime);
    if (IsFinishedShort(LibId()))
        return false;
    const BattlePassTimeData::Date today = DateOf(serverTime);
    if (!CanBeActivated(today.month, today.day))
        return false;
    int lowest = std::numeric_limits<int>::max();
    // Only unfinished passes whose window is open today compete. With orders 2 and 4 both open,
    // the pass of order 4 has to wait until 2 is finished or its window closes. Equal orders do
    // not exclude each other here. With an empty table lowest stays at the int maximum.
    for (const BattlePassShort* pass : BattlePassShortAll())
        if (!IsFinishedShort(pass->LibId()) && pass->CanBeActivated(today.month, today.day))
            lowest = std::min(lowest, pass->Priority());
    return lowest == Priority();
}

void BattlePassShort::Finish(bool isDebugReset)
{
    Player* player = Player::Instance();
    // A debug finish leaves the flag as it was; DebugReset is the one that clears it.
    if (!isDebugReset && player)
        player->SetHadShortBattlePassEvent(true);
    // A bought regular pass running beside keeps its extra lives.
    const BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
    const BattlePass* regular = passes ? passes->RegularBattlePass() : nullptr;
    // The effects stay only if all four conditions hold. A missing player, controller or regular
    // pass therefore leads to switching them off.
    if (!(passes && passes->HasActiveBattlePass(this) && regular && regular->IsPurchased))
        DisablePurchasedEffects();
    BattlePass::Finish(isDebugReset);
}

void BattlePassShort::DebugReset()
{
    if (Player* player = Player::Instance())
        player->SetHadShortBattlePassEvent(false);
    BattlePass::DebugReset();
}

BattlePassSaveData::BattlePassData* BattlePassShort::GetSaveData()
{
    // The slot is chosen by member pointer, so a derived class can keep its record apart by
    // overriding this with another member.
    return SlotRecord(&BattlePassSaveData::shortBattlePass);
}

std::string BattlePassShort::ItemTakeButtonLocale() const
{
    const Locale::WindowsLocale* windows = BattlePassHooks::Windows();
    return windows ? windows->battlepassShort.itemTakeButton : std::string();
}

std::shared_ptr<const Engine::Sprite> BattlePassShort::GetIcon() const
{
    return SpriteOf(ArtBundleFactory(), "icon_01_short_battlePass", true);
}

std::shared_ptr<const Engine::Sprite> BattlePassShort::GetIconTickets() const
{
    return SpriteOf(ArtBundleFactory(), "ico_flower_01", true);
}

std::shared_ptr<const Engine::Sprite> BattlePassShort::LoadEdgingImage() const
{
    return SpriteOf(ArtBundleFactory(), "EdgingImg", true);
}

std::string BattlePassShort::GetTicketTransitionName(const std::string&) const
{
    return BattlePassHooks::TicketTransitionName(*this, "ShortBattlePass");
}

void BattlePassShort::OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                     std::function<void()> onClose, const std::string& openedFromTag)
{
    // The callback runs exactly one way: handed to the window, or called here when there is no
    // manager to open one.
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenBattlePassShortGoldTicketWindow(useQueue, fromObject, std::move(onClose), openedFromTag);
    else if (onClose)
        onClose();
}

void BattlePassShort::LogTaps(const std::string& place, const std::string& logStatus, int stepNumber, const Drops& drop)
{
    BattlePassHooks::LogTaps(place, logStatus, stepNumber, drop, BattlePassTapMetaData::SHORT_EVENT_NAME);
}

void BattlePassShort::LogTakeDrop(BattlePassDrop itemDrop, const std::string& status, int stepNumber)
{
    BattlePassHooks::LogTakeDrop(*this, itemDrop, status, stepNumber, BattlePassBoughtItemMetaData::SHORT_EVENT_NAME);
}

void BattlePassShort::LogGiveBigPrize(const Drops& drop)
{
    BattlePassHooks::LogGiveBigPrize(drop, BattlePassGrandPrizeMetaData::SHORT_EVENT_NAME);
}

} // namespace Norvellan::Game
