/*
 * Pairs mail templates with platform actions and turns the pairs into letters from friends. Init
 * drives it: it takes the time, pairs the templates, then either rebuilds the saved letters or
 * makes a new set, depending on the calendar day of the last one. The list in memory holds full
 * letters while the save keeps three ids for each, so generation and removal both end in
 * SaveLetters. ReloadData has to bind the save before Init, which otherwise leaves the list empty.
 */
#include "Game/Player/Controllers/MailController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/FakeMailLibrary.h"
#include "Game/Library/Catalogues/PlatformActionLibrary.h"
#include "Game/Player/Controllers/FriendsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/PingController.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Norvellan::Game {

namespace {

constexpr std::int64_t MAIL_DAY_MS = 86'400'000;
// A quarter of the range leaves room for adding the offset and, for negative values, for the
// rounding term of the division.
constexpr std::int64_t MAIL_STAMP_LIMIT_MS = std::numeric_limits<std::int64_t>::max() / 4;

// The device's calendar day of a UTC stamp: a new day starts at local midnight.
std::int64_t MailDayOf(std::int64_t utcMilliseconds)
{
    // A saved stamp may be anything: held far from the ends, the offset cannot overflow it.
    const std::int64_t utc = std::clamp(utcMilliseconds, -MAIL_STAMP_LIMIT_MS, MAIL_STAMP_LIMIT_MS);
    // With an offset of 7200 seconds, a stamp of 82'800'000 (23:00 UTC on day 0) becomes
    // 90'000'000, which is already day 1.
    const std::int64_t milliseconds = utc + std::int64_t{Core::TimeUtil::TimeSource().UtcOffsetSeconds(utc)} * 1000;
    // Floor, so a stamp before 1970 falls on an earlier day.
    return milliseconds >= 0 ? milliseconds / MAIL_DAY_MS : -((-milliseconds + MAIL_DAY_MS - 1) / MAIL_DAY_MS);
}

// Null when the library, its client part or the postbox block is absent; the callers then take the
// limit as 0. The pointer leads into the client record, not to a copy.
const ControlRecords::PostboxControls* MailPostbox()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->postbox ? &*client->postbox : nullptr;
}

bool ActionTypeIs(const std::string& a, const char* b)
{
    const std::string other(b);
    // The sizes are compared first because this form of std::equal reads as many characters of the
    // second string as the first one has. The casts matter too: tolower is undefined for a
    // negative char.
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// The friends are held by reference, so they must outlive this controller. An empty checkTargeting
// lets every action through.
MailController::MailController(const FriendsController& friends, TargetingCheck checkTargeting)
    : _friends(friends)
    , _checkTargeting(std::move(checkTargeting))
{
}

void MailController::ReloadData(PlayerData* newData)
{
    BasicSubcontroller::ReloadData(newData);
    // This points into the player's record, so it must be bound again whenever that record is
    // replaced.
    _fakeMailData = newData ? &newData->fakeMail : nullptr;
}

void MailController::Clear()
{
    BasicSubcontroller::Clear();
    _fakeMailData = nullptr;
}

std::optional<Letter::EPlatformActionType> MailController::ParseActionType(const std::string& type)
{
    if (ActionTypeIs(type, "invite"))
        return Letter::EPlatformActionType::invite;
    if (ActionTypeIs(type, "request"))
        return Letter::EPlatformActionType::request;
    return std::nullopt;
}

// Pairs follow the order of the templates, and the first template to name an action keeps it.
// Every call returns use counters at 0.
std::vector<MailController::TemplatePair> MailController::PairTemplates() const
{
    std::vector<TemplatePair> pairs;
    FakeMailLibrary* templates = FakeMailLibrary::Instance();
    PlatformActionLibrary* actions = PlatformActionLibrary::Instance();
    if (!templates || !actions)
        return pairs;
    for (const FakeMailLibItem* item : templates->EnumerateItems()) {
        const PlatformActionLibItem* action = actions->GetFirstItemById(item->platformAction);
        if (!action) {
            Core::Debug::LogWarning("MailController: no platform action " + std::to_string(item->platformAction)
                                    + " for fake mail " + std::to_string(item->id));
            continue;
        }
        // One template to an action: the action's use counter is the
        // template's.
        const bool shared = std::any_of(pairs.begin(), pairs.end(),
                                        [action](const TemplatePair& pair) { return pair.info.PlatformLibItem == action; });
        if (shared) {
            Core::Debug::LogError("MailController: platform action " + std::to_string(action->id)
                                  + " is used by more than one fake mail; fake mail " + std::to_string(item->id)
                                  + " is left out");
            continue;
        }
        pairs.push_back({LetterInfo{item, action}, 0});
    }
    return pairs;
}

void MailController::Init()
{
    BasicSubcontroller::Init();
    _letters.clear();
    // One reading serves both the day comparison and the stamp that GenerateLetters saves, so a
    // midnight passing in between cannot put them on different days.
    _serverTime = Server::PingController::LastRequestStamp();
    if (!_fakeMailData)
        return;
    std::vector<TemplatePair> pairs = PairTemplates();
    // Leaving here keeps the saved letters and their stamp untouched.
    if (pairs.empty())
        return;
    // Calendar days count, not elapsed hours: a set made at 23:50 local time is replaced at 00:10.
    // A negative gap, from a clock that went back, restores the saved set.
    const std::int64_t dayGap = MailDayOf(static_cast<std::int64_t>(_serverTime)) - MailDayOf(_fakeMailData->lastGenerateTime);
    if (dayGap < 1)
        RestoreLetters(pairs);
    else
        GenerateLetters(pairs);
}

// A saved entry whose template pair, friend or action type no longer resolves is passed over. The
// save is not rewritten here, so such an entry stays in it until the next SaveLetters.
void MailController::RestoreLetters(const std::vector<TemplatePair>& pairs)
{
    for (const FakeMailData::FakeMailInfo& saved : _fakeMailData->fakeMailInfo) {
        const auto pair = std::find_if(pairs.begin(), pairs.end(), [&saved](const TemplatePair& p) {
            return p.info.FakeMailLib->id == saved.fakeMailLibItemId && p.info.PlatformLibItem->id == saved.platformLibItemId;
        });
        if (pair == pairs.end() || !_friends.IsExists(saved.userId))
            continue;
        const auto type = ParseActionType(pair->info.PlatformLibItem->action.type);
        if (!type)
            continue;
        _letters.push_back(Letter{_friends.GetFriend(saved.userId), pair->info, *type});
    }
}

// Each pass offers every pair one friend. With three pairs and a limit of 4, pass 1 can give three
// letters, and pass 2 still starts at 3 and can end at six. The bound on the pass number ends the
// loop even when no pass adds a letter.
void MailController::GenerateLetters(std::vector<TemplatePair>& pairs)
{
    const ControlRecords::PostboxControls* postbox = MailPostbox();
    const int limit = postbox ? postbox->postboxLimit : 0;
    // All pairs share these two cursors, so a position in either friend list is used once. With
    // two request pairs and three friends in game, pass 1 takes friends 0 and 1, and pass 2 gives
    // friend 2 to the first pair and nobody to the second.
    std::size_t nextInGame = 0;
    std::size_t nextNotInGame = 0;
    const std::size_t inGame = static_cast<std::size_t>(_friends.FriendsInGameCount());
    const std::size_t notInGame = static_cast<std::size_t>(_friends.FriendsNotInGameCount());
    // The limit is looked at before each pass only, so the last pass may
    // overshoot it.
    for (int pass = 0; pass < limit && LettersCount() < _friends.FriendsCount() && LettersCount() < limit; ++pass) {
        for (TemplatePair& pair : pairs) {
            // Counted before the checks, so it equals the pass number from 1 on, even if the pair
            // gave no letter in earlier passes.
            const int uses = ++pair.uses;
            const PlatformActionLibItem& action = *pair.info.PlatformLibItem;
            if (action.action.param.empty())
                continue;
            const PlatformActionLibItem::Param& param = action.action.param.front();
            if (_checkTargeting && !_checkTargeting(param.Targeting()))
                continue;
            // A drop limit of 2 admits the pair in passes 1 and 2 and stops it from pass 3 on.
            if (param.dropList.empty() || param.dropList.front().drop.empty() || param.dropList.front().limit < uses)
                continue;
            const auto type = ParseActionType(action.action.type);
            if (!type) {
                Core::Debug::LogError("Undefined platform action type");
                continue;
            }
            const User* user = nullptr;
            // Requests go to friends who are in the game, invitations to those who are not.
            if (*type == Letter::EPlatformActionType::request) {
                if (nextInGame < inGame && inGame >= static_cast<std::size_t>(uses))
                    user = &_friends.GetFriendInGame(static_cast<int>(nextInGame++));
            } else if (nextNotInGame < notInGame && notInGame >= static_cast<std::size_t>(uses)) {
                user = &_friends.GetFriendNotInGame(static_cast<int>(nextNotInGame++));
            }
            if (user)
                _letters.push_back(Letter{*user, pair.info, *type});
        }
    }
    // Reached even when no letter was made, so an empty set also counts as this day's generation.
    _fakeMailData->lastGenerateTime = static_cast<std::int64_t>(_serverTime);
    SaveLetters();
}

// Rewrites the saved list whole from the letters in memory. The save must be bound; both callers
// check that first.
void MailController::SaveLetters()
{
    _fakeMailData->fakeMailInfo.clear();
    for (const Letter& letter : _letters)
        _fakeMailData->fakeMailInfo.push_back(
            {letter.Info.FakeMailLib->id, letter.Info.PlatformLibItem->id, letter.User.Uid});
    DispatchInternalDataChanged();
}

void MailController::RemoveLetter(const Letter& letter)
{
    const auto found = std::find_if(_letters.begin(), _letters.end(),
                                    [&letter](const Letter& l) { return l.User.Uid == letter.User.Uid; });
    if (found == _letters.end() || !_fakeMailData)
        return;
    // The argument may refer to an element of this very list, as GetLetter returns one, so it must
    // not be read after the erase.
    _letters.erase(found);
    SaveLetters();
}

bool MailController::CanShowAutomaticMailWindow() const
{
    const ControlRecords::PostboxControls* postbox = MailPostbox();
    return !AutomaticMailWindowShowed && _automaticMailWindowCounter < (postbox ? postbox->showCountInSession : 0);
}

void MailController::OnAutomaticWindowShowed()
{
    AutomaticMailWindowShowed = true;
    const ControlRecords::PostboxControls* postbox = MailPostbox();
    // The count stops at the limit and nothing in the class lowers it; ResetQuillmereWindowsFlags
    // clears only the flag. With a limit of 2, the window may open twice, with a reset in between.
    if (_automaticMailWindowCounter < (postbox ? postbox->showCountInSession : 0))
        ++_automaticMailWindowCounter;
}

} // namespace Norvellan::Game
