/*
 * Lists the JSON fields of a tournament and its nested records, maps the competition name to its
 * kind, and finds the two bundles by id. Nothing is cached here: the kind and the bundles are
 * worked out anew on each call.
 */
#include "Game/Library/Items/TournamentsLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(TournamentLibData::AwardsForPlaces, firstPlace, secondPlace, thirdPlace, fourthTenthPlace)
QM_JSON_RECORD_FIELDS(TournamentLibData::Bots, numberTop, numberMid, numberBot)
QM_JSON_RECORD_FIELDS(TournamentLibData::BotUpdateDelta, min, max)
QM_JSON_RECORD_FIELDS(TournamentLibData, beginDate, duration, iteration, awardsForPlaces, bots, botsUpdateInterval,
                      botUpdateDelta)
QM_JSON_RECORD_FIELDS(TournamentType, type, firstAttempt, secondAttempt, thirdAttempt, fourthAttemptOrMore,
                      cumulativeBoostPoints, beeActivationPoints, bombActivationPoints, whaleActivationPoints,
                      spinnerActivationPoints)
QM_JSON_RECORD_FIELDS(TournamentsLibItem, id, title, name, startDescription, targeting, notification, tournamentData,
                      typeCompetition, uiBundle, artBundle, oneOff)

TournamentKind GetTournamentType(const std::string& name)
{
    // The comparison is exact and minds the case: "bees" gives Hiver, but "Bees" or an empty text
    // falls through to Invalid.
    if (name == "bees")
        return TournamentKind::Hiver;
    if (name == "race")
        return TournamentKind::HoneyRacing;
    return TournamentKind::Invalid;
}

// Goes through the id each time, so a caller should test the result for null before using it.
Core::BundleLibItem* TournamentsLibItem::UIBundleLibItem() const { return LookUpNow<Core::BundleLibrary>(uiBundle); }

Core::BundleLibItem* TournamentsLibItem::ArtBundleLibItem() const { return LookUpNow<Core::BundleLibrary>(artBundle); }

} // namespace Norvellan::Game
