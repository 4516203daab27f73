#pragma once

#include "Game/Server/Responses/ResponseTargeting.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvellan::Game {

class Player;

// Whether the player is in the audience of a rule list: the checks, their
// order and the caches that keep them cheap between two save writes. Owned by
// the player; reads the save, the settings, the library and the device.
class PlayerTargeting {
public:
    // What the device tells; read from the platform unless a test sets them.
    struct DeviceFacts {
        std::int32_t systemMemoryMb = 0;
        std::int32_t sdkVersion = 0;
        // The language's English name ("English"); empty when unknown.
        std::string systemLanguageName;
    };
    // The regular battle pass as check 33 sees it; none when there is none.
    struct BattlePassFacts {
        std::int32_t id = 0;
        bool isReadyToShow = false;
        double leftTimeSec = 0.0;
    };
    explicit PlayerTargeting(const Player& player);

    bool CheckTargeting(const std::vector<Server::ResponseTargeting>& targeting);
    bool CheckSkinsTargeting(const std::vector<Server::ResponseTargeting>& targeting) const;
    // A save write happened: every list is evaluated again on its next ask.
    void OnSaveWritten();

    void SetDeviceFacts(DeviceFacts facts) { _device = std::move(facts); }
    const DeviceFacts& Device() const { return _device; }
    void SetBattlePassSource(std::function<std::optional<BattlePassFacts>()> source) { _battlePass = std::move(source); }
    // Tests: the game version the app-version bounds are compared with.
    void SetGameVersion(std::string version) { _gameVersion = std::move(version); }

    // Dotted decimal integers ("2.10.0"); none for any other text.
    static std::optional<std::vector<std::int64_t>> ParseVersion(const std::string& text);
    // version within [min, max] component by component; empty bounds are open.
    // False when a text is not a dotted version.
    static bool VersionInBounds(const std::string& version, const std::string& min, const std::string& max);
    // Seconds since the epoch of a UTC date or date-time text ("2026-12-27",
    // "2026-12-27 10:00:00", "2026-12-27T10:00:00Z"); none when it does not parse.
    static std::optional<std::int64_t> ParseDateSeconds(const std::string& text);

private:
    bool Evaluate(const std::vector<Server::ResponseTargeting>& targeting);
    bool CheckRecord(const Server::ResponseTargetingData& data);
    bool CheckAppVersion(const Server::ResponseTargetingData::TargetingAppVersion& bounds);
    bool CheckQuestWindow(const Server::ResponseTargetingData::TargetingQuest& quest) const;
    bool CheckSkins(const Server::ResponseTargetingData& data) const;
    bool DecorSkinOwned(std::int32_t skinId) const;
    std::int64_t GameTimeSec() const;

    const Player& _player;
    DeviceFacts _device;
    std::function<std::optional<BattlePassFacts>()> _battlePass;
    std::optional<std::string> _gameVersion;
    // By identity of the list: two equal lists are two entries. The rules are
    // kept with the answer: a list read for one ask dies, and another may be
    // born at its address before the next save write.
    struct CachedAnswer {
        std::vector<Server::ResponseTargeting> rules;
        bool result = true;
    };
    std::unordered_map<const void*, CachedAnswer> _lastTargetingResult;
    bool _canCheckTargeting = true;
    // Per pair of bounds: the game version does not change during a run.
    std::map<std::pair<std::string, std::string>, bool> _appVersionTargetingResult;
    std::int32_t _countOfPaymentsTargetingResult = -1;
    double _lastTimePaymentTargetingResult = -1;
};

} // namespace Norvellan::Game
