/*
 * Supplies the points, names and avatars of a tournament's contestants and lets the bots' points
 * grow with time. The player's entry keeps no score of its own and reads it from the player
 * singleton at each call, while a bot keeps two: a real float score raised by CalculatePoints and
 * a shown int score copied from it by UpdateShownPoints. A bot needs PostLoad, for its library
 * item, before InitStartPoints, and nonzero stamps before CalculatePoints. The derived bots change
 * just the time factor and what follows a change of the shown points.
 */
#include "Game/Player/Controllers/Tournament/TournamentContestants.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/Random.h"
#include "Game/Library/Catalogues/BotsLibrary.h"
#include "Game/Player/Controllers/Tournament/TournamentKinds.h"
#include "Game/Player/Controllers/Tournament/TournamentsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Norvellan::Game {

int TournamentPlayerContestant::ShownPoints() const
{
    const Player* player = Player::Instance();
    const Tournament* current
        = player && player->TournamentsController ? player->TournamentsController->CurrentTournament() : nullptr;
    return current && current->Data() ? current->Data()->UserPoints : -1;
}

std::string TournamentPlayerContestant::Name() const
{
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    return data && !data->avatarData.nickname.empty() ? data->avatarData.nickname : "User";
}

int TournamentPlayerContestant::AvatarId() const
{
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    return data ? data->avatarData.avatarLibItemId : -1;
}

TournamentBotContestant::TournamentBotContestant(Tournament& tournament, int id, int index)
    : _tournament(tournament), _id(id), _index(index)
{
}

void TournamentBotContestant::PostLoad()
{
    // Without a library the item stays null; IsValid is then false and CalculatePoints adds
    // nothing.
    if (BotsLibrary* library = BotsLibrary::Instance())
        _libItem = library->GetItem(_id);
    UpdateDelta();
}

void TournamentBotContestant::UpdateDelta()
{
    _showPointsDelta = Engine::Random::Range(_tournament.BotMinUpdateDelta(), _tournament.BotMaxUpdateDelta());
}

void TournamentBotContestant::InitStartPoints(int currentTime, int playerPoints)
{
    // A coefficient of 0.5 with 80 player points starts the bot at 40; without a library item it
    // starts at 0.
    const float coef = _libItem ? Engine::Random::Range(_libItem->coefStart.min, _libItem->coefStart.max) : 0.0f;
    PointsValue = coef * static_cast<float>(playerPoints);
    ShownPointsValue = Helpers::NVExtension::TruncateToInt32(PointsValue);
    // A nonzero LastChangeStamp is also the sign for CalculatePoints that the start points were
    // set.
    LastChangeStamp = currentTime;
    LastShowStamp = currentTime;
}

void TournamentBotContestant::CalculatePoints(int serverTime)
{
    if (LastChangeStamp == 0) {
        Core::Debug::LogError("CalculatePoints for bot " + std::to_string(_id) + " is called before InitStartPoints");
        return;
    }
    const TournamentLocalPlayerData* data = _tournament.Data();
    const int interval = _tournament.BotUpdateInterval();
    // A bad interval is the library's fault, reported by the tournament; never loop on it.
    if (!_libItem || !data || interval <= 0)
        return;
    // Wide: a damaged saved stamp at the int limits must not wrap. A bot gains
    // nothing before its tournament began, so a damaged stamp before the start
    // is caught up from the start, not pass by pass from long ago.
    std::int64_t elapsed = std::int64_t{serverTime} - std::max(LastChangeStamp, data->StartStamp);
    if (elapsed < interval)
        return;
    // The player's score, the share and the time factor are read once, so a catch-up over many
    // intervals uses the same values in each pass. With 10 bots and a UserPosition of 3 the share
    // is 0.7, and its square lets 0.49 of the advance coefficient count.
    const int userPoints = data->UserPoints;
    const int bots = static_cast<int>(data->Bots.size());
    const float share = bots > 0 ? static_cast<float>(bots - data->UserPosition()) / static_cast<float>(bots) : 0.0f;
    const float factor = TimeFactor();
    while (elapsed >= interval) {
        const float base = Engine::Random::Range(_libItem->botPoints.min, _libItem->botPoints.max);
        const float lagCoef = Engine::Random::Range(_libItem->coefLag.min, _libItem->coefLag.max);
        const float advCoef = Engine::Random::Range(_libItem->coefAdvance.min, _libItem->coefAdvance.max);
        // The shown score decides whether the bot lags, the real score by how much; the max keeps
        // the lag at 0 once the real points have passed the player's. With the player at 100, real
        // points 60 and a coefficient of 0.1, the lag adds 4.
        const float lag
            = ShownPointsValue < userPoints ? lagCoef * std::max(0.0f, static_cast<float>(userPoints) - PointsValue) : 0.0f;
        PointsValue += (base + lag + advCoef * share * share) * factor;
        elapsed -= interval;
    }
    // The stamp moves to the present, not by whole intervals: at an interval of 60, 150 elapsed
    // seconds give two passes and the last 30 are not carried over.
    LastChangeStamp = serverTime;
}

bool TournamentBotContestant::ProcessUpdate(int currentTime)
{
    // Added in 64 bits, since a stamp near the int limit would otherwise wrap and look long
    // overdue.
    const bool due = currentTime >= std::int64_t{LastChangeStamp} + _tournament.BotUpdateInterval();
    if (due)
        CalculatePoints(currentTime);
    return due;
}

bool TournamentBotContestant::UpdateShownPoints(int currentTime, bool forced)
{
    if (!forced && currentTime < std::int64_t{LastShowStamp} + _showPointsDelta)
        return false;
    ShownPointsValue = Helpers::NVExtension::TruncateToInt32(PointsValue);
    // Must follow the copy above, because the race's override may lower the value just set.
    OnShownPointsUpdated();
    LastShowStamp = currentTime;
    UpdateDelta();
    return true;
}

float HiverTournamentBotContestant::TimeFactor() const
{
    // Half a day left, 43200 seconds, gives 0.5; a full day or more gives 1.
    const int timeLeft = Owner().TimeLeft();
    return timeLeft > SECONDS_IN_DAY - 1 ? 1.0f : static_cast<float>(timeLeft) / static_cast<float>(SECONDS_IN_DAY);
}

void HoneyRacingTournamentBotContestant::OnShownPointsUpdated()
{
    auto* race = dynamic_cast<HoneyRacingTournament*>(&Owner());
    if (!race || ShownPointsValue < race->PointsToWin)
        return;
    // This hook runs at each shown update, so without the check a bot past the goal would take
    // another place every time.
    if (!race->IsFinisher(*this))
        FinishPlaceValue = race->AddFinisher(*this);
    // Caps the shown score alone; PointsValue may stand above the goal.
    ShownPointsValue = race->PointsToWin;
}

} // namespace Norvellan::Game
