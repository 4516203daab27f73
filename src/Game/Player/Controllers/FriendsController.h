#pragma once

#include "Core/Event.h"
#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/Controllers/User.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The player's friends on a social network, split into those who play and
// those who do not; nothing of it is stored.
class FriendsController : public BasicSubcontroller {
public:
    static constexpr std::size_t RANDOM_FRIENDS_COUNT = 5;
    static constexpr unsigned RANDOM_SEED = 1337;

    int FriendsCount() const { return static_cast<int>(m_friends.size()); }
    int FriendsInGameCount() const { return static_cast<int>(m_friendsInGame.size()); }
    int FriendsNotInGameCount() const { return static_cast<int>(m_friendsNotInGame.size()); }
    bool Initialized() const { return _initialized; }

    // A missing uid is the caller's fault and throws.
    const User& GetFriend(const std::string& uid) const;
    bool IsExists(const std::string& uid) const;
    const User& GetFriendInGame(int index) const { return *m_friendsInGame.at(static_cast<std::size_t>(index)); }
    const User& GetFriendNotInGame(int index) const { return *m_friendsNotInGame.at(static_cast<std::size_t>(index)); }

    // At most RANDOM_FRIENDS_COUNT friends, the same ones for the same list
    // on every call; onlineOnly keeps those whose online text is empty.
    std::vector<const User*> GetRandomFriendsInGame(const std::vector<std::string>& exceptUids, bool onlineOnly) const;
    std::vector<const User*> GetRandomFriendsNotInGame(const std::vector<std::string>& exceptUids,
                                                       bool onlineOnly) const;
    // Over the whole table, in table order.
    std::vector<const User*> GetRandomFriends(const std::vector<std::string>& exceptUids, bool onlineOnly) const;

    // Where the social network hands a friend over: a uid already in the
    // table is replaced. The lists follow at the next ParseFriends.
    void AddFriend(User user);
    // Rebuilds both lists from the table; players sorted by last visit.
    void ParseFriends();

    void ReloadData(PlayerData*) override {}
    void Init() override;
    void Clear() override;
    void Dispose() override;

    Engine::Event<> OnUpdated;
    Engine::Event<> OnInitialized;

private:
    static std::vector<const User*> PickRandom(const std::vector<const User*>& friends,
                                               const std::vector<std::string>& exceptUids, bool onlineOnly);
    void Empty();

    // In the order friends were added.
    std::vector<std::unique_ptr<User>> m_friends;
    std::vector<const User*> m_friendsInGame;
    std::vector<const User*> m_friendsNotInGame;
    bool _initialized = false;
};

} // namespace Norvellan::Game
