/*
 * Keeps a table that owns the friends and two lists of plain pointers into it, split by isAppUser,
 * and answers lookups and fixed-seed picks from them. AddFriend changes the table alone, so
 * ParseFriends has to run before the lists and their counts show a new friend. Pointers and
 * references handed out lead into the table and hold until Empty frees the users, which Init,
 * Clear and Dispose all do.
 */
#include "Game/Player/Controllers/FriendsController.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

bool IsLeftOut(const User& user, const std::vector<std::string>& exceptUids)
{
    // A user without a uid cannot be named as an exception, so an empty string in exceptUids
    // leaves nobody out.
    if (user.Uid.empty())
        return false;
    return std::find(exceptUids.begin(), exceptUids.end(), user.Uid) != exceptUids.end();
}

} // namespace

const User& FriendsController::GetFriend(const std::string& uid) const
{
    for (const auto& user : m_friends)
        if (user->Uid == uid)
            return *user;
    throw std::out_of_range("FriendsController -> GetFriend: no friend with uid '" + uid + "'");
}

bool FriendsController::IsExists(const std::string& uid) const
{
    return std::any_of(m_friends.begin(), m_friends.end(), [&uid](const auto& user) { return user->Uid == uid; });
}

std::vector<const User*> FriendsController::GetRandomFriendsInGame(const std::vector<std::string>& exceptUids,
                                                                   bool onlineOnly) const
{
    return PickRandom(m_friendsInGame, exceptUids, onlineOnly);
}

std::vector<const User*> FriendsController::GetRandomFriendsNotInGame(const std::vector<std::string>& exceptUids,
                                                                      bool onlineOnly) const
{
    return PickRandom(m_friendsNotInGame, exceptUids, onlineOnly);
}

std::vector<const User*> FriendsController::GetRandomFriends(const std::vector<std::string>& exceptUids,
                                                             bool onlineOnly) const
{
    std::vector<const User*> all;
    all.reserve(m_friends.size());
    for (const auto& user : m_friends)
        all.push_back(user.get());
    return PickRandom(all, exceptUids, onlineOnly);
}

std::vector<const User*> FriendsController::PickRandom(const std::vector<const User*>& friends,
                                                       const std::vector<std::string>& exceptUids, bool onlineOnly)
{
    std::vector<const User*> picked;
    // A list of five or fewer is taken whole, less the exceptions. A longer one gets exactly five
    // draws, so the result can fall short: draws of 2, 4, 2, 0 and 5 would give four picks.
    if (friends.size() > RANDOM_FRIENDS_COUNT) {
        // Seeded on every call so one list always gives the same picks; a
        // skipped or repeated draw uses its attempt up.
        std::mt19937 random(RANDOM_SEED);
        for (std::size_t attempt = 0; attempt < RANDOM_FRIENDS_COUNT; ++attempt) {
            const User* user = friends[random() % friends.size()];
            if (IsLeftOut(*user, exceptUids) || std::find(picked.begin(), picked.end(), user) != picked.end())
                continue;
            picked.push_back(user);
        }
    } else {
        for (const User* user : friends)
            if (!IsLeftOut(*user, exceptUids))
                picked.push_back(user);
    }
    // Filters what was already picked and draws no replacements: if two of five picks go, three
    // come back, even when unpicked friends would have qualified.
    if (onlineOnly)
        std::erase_if(picked, [](const User* user) { return !user->Online.empty(); });
    return picked;
}

void FriendsController::AddFriend(User user)
{
    // Assigning into the existing User keeps its address, so list pointers to it stay good; its
    // place in the lists is still the old one until the next ParseFriends.
    for (auto& existing : m_friends)
        if (existing->Uid == user.Uid) {
            *existing = std::move(user);
            return;
        }
    m_friends.push_back(std::make_unique<User>(std::move(user)));
}

void FriendsController::ParseFriends()
{
    m_friendsInGame.clear();
    m_friendsNotInGame.clear();
    for (const auto& user : m_friends)
        (user->isAppUser ? m_friendsInGame : m_friendsNotInGame).push_back(user.get());
    // Ascending, so the smallest LastOnline comes first; the stable sort leaves equal values in
    // the order they were added. The other list stays in table order.
    std::stable_sort(m_friendsInGame.begin(), m_friendsInGame.end(),
                     [](const User* a, const User* b) { return a->LastOnline < b->LastOnline; });
}

void FriendsController::Empty()
{
    // The lists own nothing, so they must be emptied along with the table or they would keep
    // pointers to freed users.
    m_friendsInGame.clear();
    m_friendsNotInGame.clear();
    m_friends.clear();
}

void FriendsController::Init()
{
    BasicSubcontroller::Init();
    Empty();
    _initialized = false;
}

void FriendsController::Clear()
{
    BasicSubcontroller::Clear();
    Empty();
}

void FriendsController::Dispose()
{
    Empty();
    BasicSubcontroller::Dispose();
}

} // namespace Norvellan::Game
