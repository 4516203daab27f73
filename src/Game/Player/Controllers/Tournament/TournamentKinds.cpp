/*
 * Implements the bees contest and the race, builds their bots from saves or by id, and creates a
 * tournament from its kind. In both kinds TryUpdateUserPoints raises the player's score and brings
 * in the bots if there are none yet. At time over the bees contest takes the player's place from
 * the sorted leaderboard, while in the race a place is the order of reaching PointsToWin. The race
 * tracks this in TournamentFinisherList, whose plain pointers refer to contestants owned
 * elsewhere, so Init rebuilds the list and Finish empties it.
 */
#include "Game/Player/Controllers/Tournament/TournamentKinds.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/Log.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/Tournament/TournamentsSaveData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// A bot of the kind from its save record; the race keeps its finish place.
template <typename TBot>
std::unique_ptr<TournamentBotContestant> TournamentKindsRestoreBot(Tournament& owner, const BotSaveData& save,
                                                                    bool withFinishPlace)
{
    // The library item and the wait before the next shown points are not among the restored
    // fields; PostLoad has to set them.
    auto bot = std::make_unique<TBot>(owner, save.id, save.index);
    bot->NameValue = save.name;
    bot->PointsValue = save.points;
    bot->ShownPointsValue = save.shownPoints;
    bot->AvatarIdValue = save.avatarId;
    bot->AvatarTypeValue = static_cast<EAvatarType>(save.avatarType);
    bot->FrameValue = static_cast<FrameType>(save.frameType);
    bot->LastChangeStamp = save.lastChangeStamp;
    bot->LastShowStamp = save.lastShowStamp;
    if (withFinishPlace)
        bot->FinishPlaceValue = save.finishPlace;
    return bot;
}

void TournamentKindsLogPoints(TournamentKind kind, int oldScore, int delta, int newScore)
{
    // The delta is the count asked for; when the sum is held at the int limit, the new score
    // differs from the old one by less.
    Core::Debug::Log("UpdateUserBeesScore oldScore=" + std::to_string(oldScore) + " scoreDelta="
                     + std::to_string(delta) + " newScore=" + std::to_string(newScore));
    // The debug log above is written only in builds with NV_LOG_ENABLE; scripted runs read this one.
    Engine::Log::Info(std::string("the ") + (kind == TournamentKind::Hiver ? "bees" : "race") + " tournament counts "
                      + std::to_string(delta) + " points, " + std::to_string(newScore) + " in all");
}

} // namespace

const char* TournamentTypeExtension::GetTournamentTypeName(TournamentKind type)
{
    switch (type) {
    case TournamentKind::HoneyRacing:
        return RACE;
    case TournamentKind::Hiver:
        return BEES;
    case TournamentKind::Invalid:
        break;
    }
    return nullptr;
}

std::unique_ptr<Tournament> TournamentFactory::CreateTournament(TournamentKind type)
{
    switch (type) {
    case TournamentKind::HoneyRacing:
        return std::make_unique<HoneyRacingTournament>();
    case TournamentKind::Hiver:
        return std::make_unique<HiverTournament>();
    case TournamentKind::Invalid:
        break;
    }
    Core::Debug::LogError("Can't create tournament of type: " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

int HiverTournament::BeesCollected()
{
    const Player* player = Player::Instance();
    if (!player || !player->Levels)
        return 0;
    // LoggingTilesIsAllowed chooses between the lasting and the temporary counter, so the two are
    // never added together.
    const LevelController::LevelStatistics& statistics = player->Levels->Statistics;
    return static_cast<int>(player->Levels->LoggingTilesIsAllowed() ? statistics.bee_collected
                                                                     : statistics.temp_bee_collected);
}

void HiverTournament::TryUpdateUserPoints(int count)
{
    // A count of 0 causes no save, no log and no bots, so merely finishing a level without points
    // does not fill the leaderboard.
    if (count == 0 || !_localPlayerData)
        return;
    const int old = _localPlayerData->UserPoints;
    // Held to an int: a saved score at the limit must not wrap below every bot's.
    _localPlayerData->UserPoints = Helpers::NVExtension::SumToInt32(_localPlayerData->UserPoints, count);
    WriteToSave();
    TournamentKindsLogPoints(Type(), old, count, _localPlayerData->UserPoints);
    // The bots are made after the score was raised, so the data already holds the new score, and
    // the second write puts them on record.
    if (_localPlayerData->Bots.empty()) {
        GenerateBots();
        WriteToSave();
    }
}

std::shared_ptr<TournamentData> HiverTournament::GetSaveData()
{
    // The newbie run is done only once its iteration is over; its record then
    // gives way, so that the regular items run: kept, its one-off item never
    // starts again and the other kind cannot run on a record not its own.
    return RecordPastNewbie({TournamentState::WaitingForActivation, TournamentState::Active, TournamentState::TimeOver,
                             TournamentState::GivingReward});
}

std::unique_ptr<TournamentBotContestant> HiverTournament::CreateNewBot(const BotSaveData& save)
{
    // Finish places are not restored here: in this kind only the player's data gets one, and a
    // bot's stays 0.
    return TournamentKindsRestoreBot<HiverTournamentBotContestant>(*this, save, false);
}

std::unique_ptr<TournamentBotContestant> HiverTournament::CreateNewBotById(int id, int index)
{
    return std::make_unique<HiverTournamentBotContestant>(*this, id, index);
}

// The player's leaderboard position is the finish place, so the place
// awards are paid.
void HiverTournament::TournamentTimeOver(int time)
{
    // A player without points is not ranked: no place is set and the TimeOver switch below is
    // skipped.
    if (_localPlayerData->UserPoints < 1) {
        Finish();
        return;
    }
    // The order matters: the shown points are brought up to date, the bots sorted, and only then
    // is the position read. The place is set before the switch, so handlers of the state change
    // already find it.
    ForceAllShownPoints(time);
    _localPlayerData->SortBots();
    _localPlayerData->FinishPlace = _localPlayerData->UserPosition();
    SwitchToState(TournamentState::TimeOver);
}

HoneyRacingTournament::HoneyRacingTournament()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // Read once, when the object is made; without the library or its race controls the goal is 0.
    PointsToWin = client && client->honeyRacingControls ? client->honeyRacingControls->pointsToWinInHoneyRacing : 0;
}

bool HoneyRacingTournament::IsReadyToShowNoConnection() const
{
    return _localPlayerData
           && (_localPlayerData->State == TournamentState::Active || _localPlayerData->State == TournamentState::TimeOver);
}

void HoneyRacingTournament::Init()
{
    Tournament::Init();
    // Emptied before the data check, so pointers from an earlier Init do not remain even when
    // there is no data now.
    TournamentFinisherList.clear();
    if (!_localPlayerData)
        return;
    std::vector<const TournamentBotContestant*> finished;
    // A finish place of 0 means that the bot has not reached the goal.
    for (const auto& bot : _localPlayerData->Bots)
        if (bot->FinishPlace() > 0)
            finished.push_back(bot.get());
    // Highest place first, with equal places in the bots' order. AddFinisher uses the size of the
    // list and IsFinisher searches all of it, so neither depends on this order.
    std::stable_sort(finished.begin(), finished.end(),
                     [](const auto* a, const auto* b) { return a->FinishPlace() > b->FinishPlace(); });
    TournamentFinisherList.assign(finished.begin(), finished.end());
}

void HoneyRacingTournament::Update(int time)
{
    Tournament::Update(time);
    // Past this check the time is over but the race is not: the bots are still updated, so free
    // places can yet be taken.
    if (time == 0 || !IsValid() || _localPlayerData->State != TournamentState::TimeOver)
        return;
    UpdateBots(time);
    TimeUpdater();
}

void HoneyRacingTournament::Finish()
{
    // Done before the base finishes, so that the list holds no pointer to a bot the base may drop.
    TournamentFinisherList.clear();
    Tournament::Finish();
}

int HoneyRacingTournament::AddFinisher(const ITournamentContestant& contestant)
{
    // The place is the new size of the list: with two finishers present the next gets 3.
    // Duplicates are not refused here, so callers ask IsFinisher first, and the contestant must
    // live as long as it is listed.
    TournamentFinisherList.push_back(&contestant);
    return static_cast<int>(TournamentFinisherList.size());
}

bool HoneyRacingTournament::IsFinisher(const ITournamentContestant& contestant) const
{
    // Compares addresses, not ids, so a bot object built anew from its save is found only after it
    // has been listed itself.
    return std::find(TournamentFinisherList.begin(), TournamentFinisherList.end(), &contestant)
           != TournamentFinisherList.end();
}

void HoneyRacingTournament::TryUpdateUserPoints(int count)
{
    if (count == 0 || !_localPlayerData)
        return;
    const int old = _localPlayerData->UserPoints;
    _localPlayerData->UserPoints = Helpers::NVExtension::SumToInt32(_localPlayerData->UserPoints, count);
    NeedToShowAddPointsOverlay = true;
    const ITournamentContestant* player = PlayerContestant();
    // The player's place is fixed when the goal is reached and is set before the write below, so
    // score and place are saved together. Later points find the player listed and leave the place
    // as it is.
    if (_localPlayerData->UserPoints >= PointsToWin && player && !IsFinisher(*player))
        _localPlayerData->FinishPlace = AddFinisher(*player);
    WriteToSave();
    TournamentKindsLogPoints(Type(), old, count, _localPlayerData->UserPoints);
    // The "start" status is logged only when the bots first come in, "player_update" after each
    // nonzero count.
    if (_localPlayerData->Bots.empty()) {
        GenerateBots();
        LogStatus("start", 1);
        WriteToSave();
    }
    LogStatus("player_update", 2);
}

bool HoneyRacingTournament::CheckIsTournamentEnded(std::function<void()> onDone)
{
    const auto open = [](bool win, std::function<void()> done) {
        GameWindowManager* windows = GameWindowManager::Instance();
        // With no window manager there is no window to call done on closing, so it is called here.
        if (!windows) {
            done();
            return;
        }
        if (win)
            windows->OpenHoneyRacingWinWindow(true, std::move(done));
        else
            windows->OpenHoneyRacingFinishWindow(true, std::move(done));
    };
    if (!_localPlayerData) {
        onDone();
        return false;
    }
    // At the goal the reward is given before a window opens. Places 1 to 3 open the win window, 4
    // and beyond the finish window.
    if (_localPlayerData->UserPoints >= PointsToWin) {
        GiveReward();
        open(_localPlayerData->FinishPlace < 4, std::move(onDone));
        return true;
    }
    // A place is still free, so the race normally goes on. With two finishers and time over, a
    // player with 10 points races on, while one with 0 is finished here, with no window.
    if (TournamentFinisherList.size() < 3) {
        if (_localPlayerData->UserPoints > 0 || _localPlayerData->State != TournamentState::TimeOver) {
            onDone();
            return false;
        }
        Finish();
        onDone();
        return true;
    }
    // All three places are taken and the player is short of the goal; the reward step still runs,
    // and the finish window opens.
    GiveReward();
    open(false, std::move(onDone));
    return true;
}

std::shared_ptr<TournamentData> HoneyRacingTournament::GetSaveData()
{
    // A one-off race over gives way to a regular one, but not while its prize
    // is owed: dropped then, the place won was never paid.
    return RecordPastNewbie({TournamentState::GivingReward});
}

std::unique_ptr<TournamentBotContestant> HoneyRacingTournament::CreateNewBot(const BotSaveData& save)
{
    // The place must be restored, as Init lists bots by it; otherwise a finished bot would take a
    // second place at its next shown update.
    return TournamentKindsRestoreBot<HoneyRacingTournamentBotContestant>(*this, save, true);
}

std::unique_ptr<TournamentBotContestant> HoneyRacingTournament::CreateNewBotById(int id, int index)
{
    return std::make_unique<HoneyRacingTournamentBotContestant>(*this, id, index);
}

void HoneyRacingTournament::TournamentTimeOver(int time)
{
    // Recorded when the time runs out, whatever the player's score; the controller then passes
    // over one-off race items when creating tournaments.
    if (_localPlayerData->IsOneOff)
        if (Player* player = Player::Instance())
            player->AddCompletedNewbieTournament(static_cast<std::int32_t>(TournamentKind::HoneyRacing));
    // Forcing the shown points first lets bots whose real points already reach the goal take their
    // places before the state changes.
    ForceAllShownPoints(time);
    SwitchToState(TournamentState::TimeOver);
}

} // namespace Norvellan::Game
