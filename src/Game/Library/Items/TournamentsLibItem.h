/*
 * Describes a tournament record: when it runs, whom it targets, its awards, its bots and the
 * points of its competition. TournamentsLibItem holds the schedule and the competition as nested
 * values, so copying an item copies them too. The competition kind is stored as text and turned
 * into TournamentKind on demand, and the bundles are stored as ids and resolved by the item's
 * methods.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Core {
// A declaration is enough, since the class is used here only through pointers.
class BundleLibItem;
}

namespace Norvellan::Game {

// Invalid is 0, so a value-initialised kind counts as unknown and not as a real competition.
enum class TournamentKind { Invalid = 0, Hiver = 1, HoneyRacing = 2 };

// "bees" is Hiver, "race" HoneyRacing, anything else Invalid.
TournamentKind GetTournamentType(const std::string& name);

struct TournamentLibData {
    struct AwardsForPlaces {
        std::vector<DropData> firstPlace;
        std::vector<DropData> secondPlace;
        std::vector<DropData> thirdPlace;
        std::vector<DropData> fourthTenthPlace;
    };
    struct Bots {
        std::int32_t numberTop = 0;
        std::int32_t numberMid = 0;
        std::int32_t numberBot = 0;
    };
    struct BotUpdateDelta {
        std::int32_t min = 0;
        std::int32_t max = 0;
    };

    // Needs 64 bits: a signed 32-bit count of milliseconds runs out after about 24.8 days
    // (2,147,483,647 / 86,400,000).
    std::uint64_t beginDate = 0; // milliseconds of the server clock
    std::int32_t duration = 0;
    std::int32_t iteration = 0;
    AwardsForPlaces awardsForPlaces;
    Bots bots;
    std::int32_t botsUpdateInterval = 0;
    BotUpdateDelta botUpdateDelta;
};

// The kind of competition and its points.
struct TournamentType {
    std::string type;
    std::int32_t firstAttempt = 0;
    std::int32_t secondAttempt = 0;
    std::int32_t thirdAttempt = 0;
    std::int32_t fourthAttemptOrMore = 0;
    std::int32_t cumulativeBoostPoints = 0;
    std::int32_t beeActivationPoints = 0;
    std::int32_t bombActivationPoints = 0;
    std::int32_t whaleActivationPoints = 0;
    std::int32_t spinnerActivationPoints = 0;

    // Derived from the text on each call, so it follows a change of type at once.
    TournamentKind tournamentType() const { return GetTournamentType(type); }
};

class TournamentsLibItem : public Core::BaseLibItem {
public:
    std::string name;
    std::string startDescription;
    // Already typed records, unlike the raw targeting of RewardLibItem and TrafficLibItem, so no
    // lazy helper is needed.
    std::vector<Server::ResponseTargeting> targeting;
    std::int32_t notification = 0;
    TournamentLibData tournamentData;
    TournamentType typeCompetition;
    std::int32_t uiBundle = 0;
    std::int32_t artBundle = 0;
    bool oneOff = false;

    // Looked up in the current "bundle" section on each read; none when absent.
    Core::BundleLibItem* UIBundleLibItem() const;
    Core::BundleLibItem* ArtBundleLibItem() const;
};
QM_JSON_RECORD(TournamentLibData::AwardsForPlaces)
QM_JSON_RECORD(TournamentLibData::Bots)
QM_JSON_RECORD(TournamentLibData::BotUpdateDelta)
QM_JSON_RECORD(TournamentLibData)
QM_JSON_RECORD(TournamentType)
QM_JSON_RECORD(TournamentsLibItem)

} // namespace Norvellan::Game
