/*
 * Decides whether the player matches a list of targeting records. CheckTargeting answers from a
 * cache when it can; otherwise Evaluate walks the records and CheckRecord tests the rules of each
 * against the save, the settings and the device, stopping at the first that fails. Optional rules
 * that are absent are skipped. OnSaveWritten must be called after the save changes, since it is
 * what empties the cache. A rule that names an unknown skin throws, and the exception reaches the
 * caller.
 */
#include "Game/Player/PlayerTargeting.h"

#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Debugging/DebugTools.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"
#include "Game/Settings/SettingsController.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace Norvellan::Game {

namespace {

using Data = Server::ResponseTargetingData;

bool Unset(double bound) { return bound == Server::ResponseTargeting::DEFAULT_MINMAX_VALUE; }

// A range is checked only when both bounds are set.
template <typename Range, typename Value>
bool InRange(const Range& range, Value value)
{
    // With min 5 and max unset, 3 passes; with 5 to 10 both ends count as inside.
    if (Unset(range.min) || Unset(range.max))
        return true;
    return static_cast<double>(value) >= range.min && static_cast<double>(value) <= range.max;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Fills the first {0} in the pattern, which must be there: otherwise find gives npos and replace
// throws out_of_range instead of the intended message being built.
std::string Format(const char* pattern, std::int32_t id)
{
    std::string text(pattern);
    text.replace(text.find("{0}"), 3, std::to_string(id));
    return text;
}

// Rounds down to a whole day also for times before 1970, where % gives a negative rest. With
// 86,400 seconds a day, 1,000,000 becomes 950,400 and -1 becomes -86,400.
std::int64_t TodayUtcMidnightSec()
{
    const std::int64_t now = Core::TimeUtil::GetTimestampInMilliseconds() / 1000;
    return now - ((now % Core::TimeUtil::SECONDS_PER_DAY) + Core::TimeUtil::SECONDS_PER_DAY) %
                     Core::TimeUtil::SECONDS_PER_DAY;
}

// Days from 1970-01-01 for a Gregorian date, negative before it. The year is taken to start in
// March, so the leap day falls at its end and needs no special case. For 1970-01-01: y becomes
// 1969, era 4, yoe 369, doy 306, doe 135,080, and 584,388 + 135,080 - 719,468 = 0. The month must
// be 1 to 12, which ParseDateSeconds checks first.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

PlayerTargeting::PlayerTargeting(const Player& player)
    : _player(player)
{
    _device.systemMemoryMb = OperatingSystem::SystemMemorySize();
    _device.sdkVersion = OperatingSystem::SdkVersion();
    _device.systemLanguageName = OperatingSystem::SystemLanguageName();
}

// Answers depend on the save, so a write makes the cached ones stale. The app version results
// stay, as they do not depend on it.
void PlayerTargeting::OnSaveWritten()
{
    _lastTargetingResult.clear();
    _canCheckTargeting = true;
}

// An empty list sets no condition and passes. For a cached answer three things must hold: the
// list's address is known, no save was written since the last evaluation, and the stored rules
// equal the list. The last one guards against another list that now sits at the same address.
bool PlayerTargeting::CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting)
{
    if (targeting.empty())
        return true;
    const void* key = &targeting;
    const auto cached = _lastTargetingResult.find(key);
    if (cached != _lastTargetingResult.end() && !_canCheckTargeting && cached->second.rules == targeting)
        return cached->second.result;
    _canCheckTargeting = false;
    // Stored as passing before the check starts, so a nested call for the same list during
    // Evaluate would get true and not recurse.
    _lastTargetingResult[key] = {targeting, true};
    try {
        const bool result = Evaluate(targeting);
        _lastTargetingResult[key].result = result;
        return result;
    } catch (...) {
        // A list whose check raised has no answer to reuse.
        _lastTargetingResult.erase(key);
        throw;
    }
}

// Records are joined by and, but a record marked all ends the walk with true. So a failing record
// before it gives false, while one after it is not looked at: order matters.
bool PlayerTargeting::Evaluate(const std::vector<Server::ResponseTargeting>& targeting)
{
    for (const Server::ResponseTargeting& record : targeting) {
        if (record.data.all)
            return true;
        if (!CheckRecord(record.data))
            return false;
    }
    return true;
}

// Goes through the rules in turn and returns false at the first that fails. Without a save it is
// false, and CheckQuestWindow relies on that, since it uses the save without a test of its own.
bool PlayerTargeting::CheckRecord(const Data& data)
{
    const PlayerData* save = _player.GetData();
    if (!save)
        return false;
    const SettingsController* settings = _player.Settings();
    const std::int32_t chapterOrder = save->quests.currentChapterOrder;
    const std::int64_t levelOrder = save->levels.currentLevelOrder;

    // 1
    if (data.appVersion && (!data.appVersion->min.empty() || !data.appVersion->max.empty()) &&
        !CheckAppVersion(*data.appVersion))
        return false;
    // 2
    if (data.date && !data.date->start.empty() && !data.date->end.empty()) {
        const auto start = ParseDateSeconds(data.date->start);
        const auto end = ParseDateSeconds(data.date->end);
        // Today is taken as its midnight, so an end date without a time still includes its whole
        // day: at 18:00 on the 10th, an end of the 10th passes. A bound that does not parse fails
        // the record instead of being ignored.
        const std::int64_t today = TodayUtcMidnightSec();
        if (!start || !end || today < *start || today > *end)
            return false;
    }
    // 3
    if (data.registerDateInterval && !data.registerDateInterval->min.empty() &&
        !data.registerDateInterval->max.empty() && settings && settings->RegisterStamp != 0) {
        const auto min = ParseDateSeconds(data.registerDateInterval->min);
        const auto max = ParseDateSeconds(data.registerDateInterval->max);
        // The stamp is in milliseconds and the parsed bounds in seconds, hence the factor 1000.
        // Without settings or with a stamp of 0 the rule is skipped, not failed.
        const std::int64_t stamp = settings->RegisterStamp;
        if (!min || !max || stamp < *min * 1000 || stamp > *max * 1000)
            return false;
    }
    // 4, 5, 6
    if (!InRange(data.level, levelOrder))
        return false;
    if (chapterOrder < data.chapter)
        return false;
    if (!InRange(data.countPaid, save->billing.items.size()))
        return false;
    // 7
    if (data.quest.startQuest != 0 && !CheckQuestWindow(data.quest))
        return false;
    // 8, 9, 10
    if (!CheckSkins(data))
        return false;
    // 11
    if (!InRange(data.paidMax, save->billing.maxV2) || !InRange(data.paidTotal, save->billing.paidV2))
        return false;
    // 12
    if (data.timeSinceLastPayment != Server::ResponseTargeting::DEFAULT_INT_VALUE && !save->billing.items.empty()) {
        const auto& items = save->billing.items;
        // The newest stamp is sought again only when the number of billing items has changed.
        if (static_cast<std::int32_t>(items.size()) != _countOfPaymentsTargetingResult) {
            _countOfPaymentsTargetingResult = static_cast<std::int32_t>(items.size());
            for (const BillingData::BillingItem& item : items)
                _lastTimePaymentTargetingResult =
                    std::max(_lastTimePaymentTargetingResult, static_cast<double>(item.timestamp));
        }
        const double nowMs = static_cast<double>(Server::PingController::Instance().ApproximateServerTimeMs());
        // Whole hours, rounded toward zero: 5 hours 59 minutes count as 5, so a rule of 6 still
        // fails. A player without billing items skips this rule.
        const auto hours = static_cast<std::int64_t>((nowMs - _lastTimePaymentTargetingResult) / 3'600'000.0);
        if (hours < data.timeSinceLastPayment)
            return false;
    }
    // 13: the hard currency by its id, wherever the list holds it.
    std::int32_t hard = 0;
    for (const MoneyData::CurrencyCounts& counts : save->moneyData.currencyCounts)
        if (counts.currencyId == 2) {
            hard = counts.count;
            break;
        }
    if (!InRange(data.balance, hard))
        return false;
    // 14
    std::int64_t boosts = 0;
    for (const BoostData::BoostItem& boost : save->boostData.boosts)
        boosts += boost.count;
    if (!InRange(data.totalBoostsCount, boosts))
        return false;
    // 15, 16, 17
    if (!InRange(data.daysGone, save->daysGone)
        || !InRange(data.daysInARow, std::int64_t{save->dailyBonus.currentDayIndex} + 1)
        || !InRange(data.levelsFailedInARow, save->levels.failStreak))
        return false;
    // 18
    if (data.localeList && !data.localeList->empty()) {
        const std::string locale = settings ? settings->Locale() : std::string();
        if (std::none_of(data.localeList->begin(), data.localeList->end(),
                         [&](const Data::TargetingLocaleList& entry) { return entry.locale == locale; }))
            return false;
    }
    // 19
    if (data.lastChapter.min != 0 && chapterOrder < data.lastChapter.min)
        return false;
    // 20
    if (data.platform && !data.platform->empty()) {
        const std::string platform = OperatingSystem::ExternalPlatformName();
        if (std::none_of(data.platform->begin(), data.platform->end(),
                         [&](const Data::TargetingPlatform& entry) { return entry.platform == platform; }))
            return false;
    }
    // 21
    if (data.systemLanguage && !data.systemLanguage->empty() &&
        std::none_of(data.systemLanguage->begin(), data.systemLanguage->end(),
                     [&](const Data::TargetingSystemLanguage& entry) {
                         return EqualsIgnoreCase(entry.systemLanguage, _device.systemLanguageName);
                     }))
        return false;
    // 22
    if (data.country && !data.country->empty()) {
        const std::string country = settings ? settings->Country : std::string();
        if (std::none_of(data.country->begin(), data.country->end(),
                         [&](const Data::TargetingCountry& entry) { return EqualsIgnoreCase(entry.country, country); }))
            return false;
    }
    // 23
    if (data.previousRating != Server::ResponseTargeting::DEFAULT_INT_VALUE &&
        data.previousRating != save->rateUsData.rating)
        return false;
    // 24
    if (data.registerMask && !data.registerMask->empty()) {
        const std::string stamp = std::to_string(save->registerStamp);
        if (std::none_of(data.registerMask->begin(), data.registerMask->end(),
                         [&](const Data::TargetingRegisterMask& entry) {
                             // A mask matches the last digits of the registration stamp:
                             // 1700000012345 passes a mask of 345 but not 346. The length test
                             // comes first, since a mask longer than the stamp would make the
                             // offset wrap below zero.
                             const std::string mask = std::to_string(entry.registerMask);
                             return stamp.size() >= mask.size() &&
                                    stamp.compare(stamp.size() - mask.size(), mask.size(), mask) == 0;
                         }))
            return false;
    }
    // 25
    if (data.accessibleLevels != 0) {
        const ControlLibrary* control = ControlLibrary::Instance();
        // Counts the levels left above the player's order: with lastLevel 100 and order 95 there
        // are 5, so a rule of 5 passes and one of 6 fails. Without the control data lastLevel is
        // 0.
        const std::int64_t lastLevel = control && control->Client() ? control->Client()->lastLevel : 0;
        if (lastLevel - levelOrder < data.accessibleLevels)
            return false;
    }
    // 26, 27
    const std::int64_t gameTime = GameTimeSec();
    if (!InRange(data.adsDaysGone, (gameTime - save->adsData.showAdLastTimeStamp) / Core::TimeUtil::SECONDS_PER_DAY))
        return false;
    if (!InRange(data.daysFromRegistration,
                 (gameTime - save->registerStamp / 1000) / Core::TimeUtil::SECONDS_PER_DAY))
        return false;
    // 28
    if (!InRange(data.deviceRam, _device.systemMemoryMb))
        return false;
    // 29
    if (data.afAttribution && !data.afAttribution->empty()) {
        if (*data.afAttribution != _player.AfAttribution())
            return false;
        const std::string campaign = Lower(_player.AfCampaign());
        if (data.afCampaign && !data.afCampaign->empty() && !campaign.empty()) {
            bool any = false;
            std::string_view parts = *data.afCampaign;
            while (!any) {
                const std::size_t comma = parts.find(',');
                // Each comma-separated piece is looked for anywhere in the campaign, ignoring
                // case: "winter,us_" matches "Summer_US_2" by its second piece. Spaces around a
                // comma are part of the piece.
                any = campaign.find(Lower(std::string(parts.substr(0, comma)))) != std::string::npos;
                if (comma == std::string_view::npos)
                    break;
                parts.remove_prefix(comma + 1);
            }
            if (!any)
                return false;
        }
    }
    // 30, 31, 32
    if (_device.sdkVersion < data.androidSdkVersion)
        return false;
    if (data.excludeAndroidSdkVersions &&
        std::any_of(data.excludeAndroidSdkVersions->begin(), data.excludeAndroidSdkVersions->end(),
                    [&](const Data::TargetingExcludeAndroidSdkVersion& entry) {
                        return entry.version == _device.sdkVersion;
                    }))
        return false;
    if (_device.systemMemoryMb < data.systemMemorySize)
        return false;
    // 33
    if (data.activeBattlePass.battlePassId != 0) {
        // _battlePass is an optional callback; without it, or when it gives no pass, the rule
        // fails. timeToEnd is the most time that may be left: with 3600, a pass with 4000 seconds
        // to go fails and one with 3600 passes.
        const std::optional<BattlePassFacts> pass = _battlePass ? _battlePass() : std::nullopt;
        if (!pass || pass->id != data.activeBattlePass.battlePassId || !pass->isReadyToShow ||
            data.activeBattlePass.timeToEnd < pass->leftTimeSec)
            return false;
    }
    return true;
}

bool PlayerTargeting::CheckAppVersion(const Data::TargetingAppVersion& bounds)
{
    const auto key = std::make_pair(bounds.min, bounds.max);
    const auto known = _appVersionTargetingResult.find(key);
    if (known != _appVersionTargetingResult.end())
        return known->second;
    const bool result = VersionInBounds(_gameVersion.value_or(OperatingSystem::GameVersion()), bounds.min, bounds.max);
    _appVersionTargetingResult.emplace(key, result);
    return result;
}

// Compares part by part as numbers, so 3.10 is above 3.9. Parts beyond the shorter side are not
// compared: 3.9.4 lies within a max of 3.9. An empty bound becomes the lowest or highest 32-bit
// int, and text that does not parse fails the check.
bool PlayerTargeting::VersionInBounds(const std::string& version, const std::string& min, const std::string& max)
{
    const auto current = ParseVersion(version);
    const auto lower = ParseVersion(min.empty() ? std::to_string(std::numeric_limits<std::int32_t>::min()) : min);
    const auto upper = ParseVersion(max.empty() ? std::to_string(std::numeric_limits<std::int32_t>::max()) : max);
    if (!current || !lower || !upper)
        return false;
    const auto compare = [&](const std::vector<std::int64_t>& bound, bool isLower) {
        const std::size_t n = std::min(current->size(), bound.size());
        for (std::size_t i = 0; i < n; ++i) {
            if ((*current)[i] == bound[i])
                continue;
            return isLower ? (*current)[i] > bound[i] : (*current)[i] < bound[i];
        }
        return true;
    };
    return compare(*lower, true) && compare(*upper, false);
}

std::optional<std::vector<std::int64_t>> PlayerTargeting::ParseVersion(const std::string& text)
{
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // A leading minus is allowed because VersionInBounds passes the lowest int as text for an
        // empty min.
        const std::size_t digits = !part.empty() && part[0] == '-' ? 1 : 0;
        // At most 18 digits, so that stoll cannot overflow 64 bits and throw. Empty parts fail
        // too: "1..2" and "1." give nullopt.
        if (part.size() <= digits || part.size() - digits > 18 ||
            !std::all_of(part.begin() + static_cast<std::ptrdiff_t>(digits), part.end(),
                         [](unsigned char c) { return std::isdigit(c) != 0; }))
            return std::nullopt;
        parts.push_back(std::stoll(part));
        if (dot == std::string::npos)
            return parts;
        start = dot + 1;
    }
}

// Reads a date with an optional time and gives UTC seconds: "1970-01-02 01:00:00" is 86,400 +
// 3,600 = 90,000. A fraction of a second is dropped.
std::optional<std::int64_t> PlayerTargeting::ParseDateSeconds(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) != 3)
        return std::nullopt;
    std::string_view rest = std::string_view(text).substr(static_cast<std::size_t>(consumed));
    if (!rest.empty()) {
        if (rest[0] != ' ' && rest[0] != 'T')
            return std::nullopt;
        const std::string time(rest.substr(1));
        int timeConsumed = 0;
        if (std::sscanf(time.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &timeConsumed) != 3)
            return std::nullopt;
        std::string_view zone = std::string_view(time).substr(static_cast<std::size_t>(timeConsumed));
        if (!zone.empty() && zone[0] == '.') {
            zone.remove_prefix(1);
            while (!zone.empty() && std::isdigit(static_cast<unsigned char>(zone[0])))
                zone.remove_prefix(1);
        }
        // Only UTC is understood; an offset such as +03:00 is refused, because nothing here would
        // apply it.
        if (!zone.empty() && zone != "Z")
            return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

// Opens when startQuest is completed and closes after about duration further quests, counted along
// the chains and chapters of the library. It first finds the chain where the window ends, then
// compares the player's place to that chain, so the end is exact to a chain and not to a quest.
bool PlayerTargeting::CheckQuestWindow(const Data::TargetingQuest& quest) const
{
    const PlayerData& save = *_player.GetData();
    const auto& completed = save.quests.completedQuests;
    if (std::none_of(completed.begin(), completed.end(),
                     [&](const QuestData::QuestItem& item) { return item.id == quest.startQuest; }))
        return false;
    if (quest.duration == 0)
        return true;
    const QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    if (!chapters)
        return true;
    QuestChapterLibItem* chapter = nullptr;
    for (QuestChapterLibItem* item : chapters->EnumerateItems())
        if (item->GetChainByQuestId(quest.startQuest)) {
            chapter = item;
            break;
        }
    if (!chapter)
        return true;
    int chapterOrder = chapters->GetItemOrder(chapter);
    int chainIndex = -1;
    const QuestChainData* chain = chapter->GetChainByQuestId(quest.startQuest, chainIndex);
    int position = chain->GetQuestOrder(quest.startQuest);
    std::int64_t remaining = quest.duration;
    // Uses up remaining chain by chain. From position 3 in a chain of 5 with duration 4, 2 are
    // used there, remaining becomes 2, and a next chain of 5 quests holds the end.
    while (true) {
        const int count = chapter->quests[static_cast<std::size_t>(chainIndex)].TotalQuestCount();
        if (position + remaining < count)
            break;
        remaining -= count - position;
        position = 0;
        if (chainIndex + 1 < static_cast<int>(chapter->quests.size())) {
            ++chainIndex;
        } else {
            chapter = chapters->GetByOrder(static_cast<std::size_t>(chapterOrder + 1));
            // The window reaches past the last chapter found, so it counts as still open.
            if (!chapter || chapter->quests.empty())
                return true;
            ++chapterOrder;
            chainIndex = 0;
        }
        if (remaining == 0)
            break;
    }
    const int current = save.quests.currentChapterOrder;
    if (current != chapterOrder)
        return current < chapterOrder;
    // Within the end chapter only the chain of the latest completed quest counts.
    const std::int32_t latest = completed.back().id;
    for (std::size_t i = 0; i < chapter->quests.size(); ++i)
        if (chapter->quests[i].CheckContainsQuest(latest))
            return static_cast<int>(i) <= chainIndex;
    return true;
}

// Checks the skin rules alone over the whole list: no cache, and a record marked all gives no
// shortcut. An empty list passes.
bool PlayerTargeting::CheckSkinsTargeting(const std::vector<Server::ResponseTargeting>& targeting) const
{
    return std::all_of(targeting.begin(), targeting.end(),
                       [this](const Server::ResponseTargeting& record) { return CheckSkins(record.data); });
}

// The skin rules look for players who lack the skin: owning any one named fails. An id unknown to
// the library throws, and CheckTargeting then drops the list's cached entry.
bool PlayerTargeting::CheckSkins(const Data& data) const
{
    if (data.decorSkin != 0 && DecorSkinOwned(data.decorSkin))
        return false;
    if (data.decorSkins)
        for (const Data::TargetingDecorSkin& entry : *data.decorSkins)
            if (DecorSkinOwned(entry.decorSkin))
                return false;
    if (data.npcSkinUnavailable != 0) {
        NpcSkinLibrary* skins = NpcSkinLibrary::Instance();
        const NpcSkinLibItem* skin = skins ? skins->GetItem(data.npcSkinUnavailable) : nullptr;
        if (!skin)
            throw std::runtime_error(Format("В админке нет npc-скина id {0}", data.npcSkinUnavailable));
        const PlayerData* save = _player.GetData();
        if (save)
            for (const NpcData::NpcStateItem& npc : save->npcData.npcs)
                if (std::find(npc.skins.begin(), npc.skins.end(), skin->id) != npc.skins.end())
                    return false;
    }
    return true;
}

// Goes from the skin to its decor, then to the save record with the decor's scenePath. The first
// record with that path decides, and its skins are compared by systemId, ignoring case.
bool PlayerTargeting::DecorSkinOwned(std::int32_t skinId) const
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* skin = skins ? skins->GetItem(skinId) : nullptr;
    if (!skin)
        throw std::runtime_error(Format("В админке нет декор-скина id {0}", skinId));
    const DecorLibItem* decor = skin->Decor();
    if (!decor)
        throw std::runtime_error(Format("В админке нет декора для скина id {0}", skinId));
    const PlayerData* save = _player.GetData();
    if (!save)
        return false;
    for (const DecorData::DecorItem& record : save->decorData.decorItems)
        if (record.decorPath == decor->scenePath)
            return std::any_of(record.skins.begin(), record.skins.end(),
                               [&](const std::string& owned) { return EqualsIgnoreCase(owned, skin->systemId); });
    return false;
}

// The clock with the debug shift added, for the day counts. The date window uses
// TodayUtcMidnightSec, which adds no shift.
std::int64_t PlayerTargeting::GameTimeSec() const
{
    const PlayerData* save = _player.GetData();
    return Core::TimeUtil::GetTimestampInMilliseconds() / 1000 + DebugTools::TimeHack(save);
}

} // namespace Norvellan::Game
