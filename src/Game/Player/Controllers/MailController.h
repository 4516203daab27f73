#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/Controllers/Letter.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class FriendsController;
struct FakeMailData;

// The mail: letters from friends made of the "fakeMail" templates, a new set
// at most once a day of the device's calendar (on server time), kept in
// "fakeMail" of the save so that the same day's letters come back after a
// restart.
class MailController : public BasicSubcontroller {
public:
    using TargetingCheck = std::function<bool(const std::vector<Server::ResponseTargeting>&)>;

    // The friends come from friends; checkTargeting is the player's test of
    // an action's audience.
    MailController(const FriendsController& friends, TargetingCheck checkTargeting);

    bool AutomaticMailWindowShowed = false;

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    // Builds the letters: the saved ones on the day of the last generation,
    // else a new generation.
    void Init() override;
    void Dispose() override {}

    int LettersCount() const { return static_cast<int>(_letters.size()); }
    const Letter& GetLetter(int index) const { return _letters.at(static_cast<std::size_t>(index)); }
    // Removes the first letter from the same friend and saves the rest.
    void RemoveLetter(const Letter& letter);

    bool CanShowAutomaticMailWindow() const;
    void OnAutomaticWindowShowed();
    void ResetQuillmereWindowsFlags() { AutomaticMailWindowShowed = false; }

    // "invite" or "request" in any letter case.
    static std::optional<Letter::EPlatformActionType> ParseActionType(const std::string& type);

private:
    struct TemplatePair {
        LetterInfo info;
        int uses = 0;
    };

    std::vector<TemplatePair> PairTemplates() const;
    void RestoreLetters(const std::vector<TemplatePair>& pairs);
    void GenerateLetters(std::vector<TemplatePair>& pairs);
    void SaveLetters();

    const FriendsController& _friends;
    TargetingCheck _checkTargeting;
    std::vector<Letter> _letters;
    FakeMailData* _fakeMailData = nullptr;
    std::uint64_t _serverTime = 0;
    int _automaticMailWindowCounter = 0;
};

} // namespace Norvellan::Game
