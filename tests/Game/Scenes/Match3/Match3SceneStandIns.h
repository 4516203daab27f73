/*
 * Keeps the state of the match-3 scene's collaborators in plain public members, so a test can set
 * what the scene will read and later inspect what it wrote. The request controller answers from a
 * table of files, immediately or when flushed, and the level library builds its own numbered
 * items. The player hands out its level controller and whatever event and boost objects the test
 * points it to. Those pointers are not owned, so their targets must outlive their use.
 */
#pragma once

#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "SceneLevels.h"
#include "Game/Scenes/Match3/ILevelLibrary.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/IRequestController.h"
#include "Game/Server/Responses/ResponseTargeting.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TestSupport {

// In-memory stand-ins for the collaborators the match-3 scene reaches
// through interfaces: the network check, the server client, the level
// library and the player with its level controller.

class FakeOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

// Answers GETs from a table (a missing URL fails with "404"), at once or,
// with deferred set, only when Flush is called.
class FakeRequestController final : public Norvellan::Game::IRequestController {
public:
    std::string GetFullStaticUrl(const std::string& partialUrl) const override
    {
        return "https://static.test/" + partialUrl;
    }
    void Get(const std::string& url, GetDone onDone) override
    {
        // Recorded before it is answered, so the list also holds failed and still waiting requests
        // in the order they were made.
        requests.push_back(url);
        if (deferred)
            _waiting.push_back({url, std::move(onDone)});
        else
            Answer(url, onDone);
    }
    void Flush()
    {
        while (!_waiting.empty()) {
            // The entry leaves the queue before its callback runs, so a callback may call Get
            // again; a request deferred that way joins the end and is answered in this same flush.
            auto next = std::move(_waiting.front());
            _waiting.pop_front();
            Answer(next.first, next.second);
        }
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> requests;
    bool deferred = false;

private:
    void Answer(const std::string& url, const GetDone& onDone)
    {
        const auto file = files.find(url);
        if (file == files.end())
            onDone(false, "", "404");
        else
            onDone(true, file->second, "");
    }
    std::deque<std::pair<std::string, GetDone>> _waiting;
};

class FakeLevelLibrary final : public Norvellan::Game::ILevelLibrary {
public:
    // Levels at orders 1 to count, files "level/<order>/level_<order>.json".
    void FillOrders(int count)
    {
        // One slot more than count, so an order is its own index; slot 0 stays null, and readers
        // of the list must expect that.
        byOrder.assign(static_cast<std::size_t>(count) + 1, nullptr);
        for (int order = 1; order <= count; ++order) {
            auto item = std::make_unique<Norvellan::Game::LevelLibItem>();
            // Order 3, for example, gets id 1003 and the file "level/3/level_3.json".
            item->id = 1000 + order;
            item->order = order;
            item->file = "level/" + std::to_string(order) + "/level_" + std::to_string(order) + ".json";
            byOrder[static_cast<std::size_t>(order)] = item.get();
            owned.push_back(std::move(item));
        }
    }
    const std::vector<Norvellan::Game::LevelLibItem*>& LevelsByOrder() const override { return byOrder; }
    std::vector<Norvellan::Game::LevelLibItem*> EnumerateEventLevels() const override { return eventLevels; }

    // Holds the items that byOrder points to. A second FillOrders replaces byOrder but only adds
    // here, so pointers from the first call stay valid.
    std::vector<std::unique_ptr<Norvellan::Game::LevelLibItem>> owned;
    std::vector<Norvellan::Game::LevelLibItem*> byOrder;
    std::vector<Norvellan::Game::LevelLibItem*> eventLevels;
};

class FakeLevelController final : public Norvellan::Game::ILevelController {
public:
    int CurrentLevelOrder() const override { return currentLevelOrder; }
    unsigned UsualFailStreak() const override { return usualFailStreak; }
    // Looks the seed up in the list that AddPlayedRecommendedSeed appends to; a test can also fill
    // or clear that list directly.
    bool TestRecommendedSeedWasPlayed(int seed) const override
    {
        return std::find(playedRecommendedSeeds.begin(), playedRecommendedSeeds.end(), seed)
               != playedRecommendedSeeds.end();
    }
    void AddPlayedRecommendedSeed(int seed) override { playedRecommendedSeeds.push_back(seed); }
    void SetPlayedLevelSeed(int seed) override { lastPlayedSeed = seed; }
    void SetLastUsualEaseName(const std::string& name) override { lastUsualEaseName = name; }
    Norvellan::Game::LevelStatistics& Statistics() override { return statistics; }
    Norvellan::Game::LevelStatistics statistics;

    int currentLevelOrder = 1;
    unsigned usualFailStreak = 0;
    std::vector<int> playedRecommendedSeeds;
    int lastPlayedSeed = 0;
    // Starts as a word the scene would not write by itself, so a test can tell an untouched name
    // from one that was set to nothing.
    std::string lastUsualEaseName = "unset";
};

class FakePlayer final : public Norvellan::Game::IPlayer {
public:
    // Null when hasLevels is off, which plays a player without a level controller.
    Norvellan::Game::ILevelController* Levels() override { return hasLevels ? &levels : nullptr; }
    const Norvellan::Game::IBoostStock* Boosts() const override { return boosts; }
    // Matches when every rule is one the player has (by its "afCampaign").
    bool CheckTargeting(const std::vector<Norvellan::Game::Server::ResponseTargeting>& targeting) const override
    {
        // An empty list matches everybody, since all_of is true for no elements. A rule without an
        // afCampaign matches nobody.
        return std::all_of(targeting.begin(), targeting.end(), [this](const auto& rule) {
            return rule.data.afCampaign && matchedRules.contains(*rule.data.afCampaign);
        });
    }

    Norvellan::Game::IPaintsEvent* PaintsEvent() override { return paints; }
    Norvellan::Game::IWinstreakGardenEvent* WinstreakGardenEvent() override { return garden; }
    Norvellan::Game::ISeasonEvent* SeasonEvent() override { return season; }

    FakeLevelController levels;
    bool hasLevels = true;
    // This and the event pointers are null until a test sets them, so by default the player has no
    // boosts or events.
    const Norvellan::Game::IBoostStock* boosts = nullptr;
    Norvellan::Game::IPaintsEvent* paints = nullptr;
    Norvellan::Game::IWinstreakGardenEvent* garden = nullptr;
    Norvellan::Game::ISeasonEvent* season = nullptr;
    std::set<std::string> matchedRules;
};

} // namespace TestSupport
