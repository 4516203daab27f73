/*
 * Finds the first tournament of a kind, given as text or as an enum value. The public lookups
 * share one scan and differ only in the one-off flag and the match test they hand to it.
 */
#include "Game/Library/Catalogues/TournamentsLibrary.h"

namespace Norvellan::Game {

namespace {

// The flag has to be equal, not merely set: passing false rejects a one-off item even when its
// kind matches.
template <typename TLibrary, typename TMatch>
TournamentsLibItem* FirstTournament(const TLibrary& library, bool oneOff, TMatch matches)
{
    for (TournamentsLibItem* item : library.EnumerateItems())
        if (item->oneOff == oneOff && matches(*item))
            return item;
    return nullptr;
}

} // namespace

TournamentsLibItem* TournamentsLibrary::GetItemByType(const std::string& typeName) const
{
    return FirstTournament(*this, false,
                           [&typeName](const TournamentsLibItem& item) { return item.typeCompetition.type == typeName; });
}

TournamentsLibItem* TournamentsLibrary::GetItemByType(TournamentKind kind) const
{
    return FirstTournament(*this, false, [kind](const TournamentsLibItem& item) {
        return item.typeCompetition.tournamentType() == kind;
    });
}

TournamentsLibItem* TournamentsLibrary::GetItemByTypeOneOff(TournamentKind kind) const
{
    return FirstTournament(*this, true, [kind](const TournamentsLibItem& item) {
        return item.typeCompetition.tournamentType() == kind;
    });
}

} // namespace Norvellan::Game
