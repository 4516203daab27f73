/*
 * Keeps at most one open turn record in file-wide state and sends it when the turn ends. A spent
 * turn or a combo opens a record, a match of the success colour raises its status, and stability,
 * magic time, a fail prolong or quitting sends it. Opening a record first sends one that is still
 * open.
 */
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"

#include "Game/Scenes/Match3/ITurnLogSink.h"

namespace Norvellan::Game {

namespace {
bool g_isEnabled = false;
bool g_turnStarted = false;
std::string g_turnStatus;
bool g_needSkipOneTurnSpend = false;
// Successful turns since the last SetEnabled; a sent record's count includes its own turn.
int g_succeedMatchCount = 0;
} // namespace

void TurnLevelLogHelper::SetEnabled(bool enabled)
{
    g_isEnabled = enabled;
    CloseRecord();
    g_succeedMatchCount = 0;
}

bool TurnLevelLogHelper::IsEnabled()
{
    return g_isEnabled;
}

void TurnLevelLogHelper::OnTurnSpendDetected(bool isBoostType)
{
    if (!g_isEnabled)
        return;
    // A combo opened this turn's record already.
    if (g_needSkipOneTurnSpend) {
        g_needSkipOneTurnSpend = false;
        return;
    }
    OnTurnStartDetected(isBoostType ? TURN_BOOST : TURN_FAILED);
}

void TurnLevelLogHelper::OnNonAutoMatchDetected(int matchColorId)
{
    // Success replaces the boost status as well as the failed one; a match with no record open is
    // ignored.
    if (g_isEnabled && g_turnStarted && matchColorId == SUCCESS_COLOR_ID)
        g_turnStatus = TURN_SUCCESS;
}

void TurnLevelLogHelper::OnComboDetected()
{
    if (!g_isEnabled)
        return;
    OnTurnStartDetected(TURN_BOOST);
    // Must follow OnTurnStartDetected: sending the previous record there ends in CloseRecord,
    // which would clear the flag.
    g_needSkipOneTurnSpend = true;
}

void TurnLevelLogHelper::OnStabilityDetected()
{
    if (g_isEnabled)
        TrySendTurnLog();
}

void TurnLevelLogHelper::OnMagicTimeDetected()
{
    if (g_isEnabled)
        TrySendTurnLog();
}

void TurnLevelLogHelper::OnFailProlongDetected()
{
    if (g_isEnabled)
        TrySendTurnLog();
}

void TurnLevelLogHelper::OnQuitDetected()
{
    if (g_isEnabled)
        TrySendTurnLog();
}

void TurnLevelLogHelper::OnTurnStartDetected(const std::string& initialStatus)
{
    TrySendTurnLog();
    g_turnStatus = initialStatus;
    g_turnStarted = true;
}

void TurnLevelLogHelper::TrySendTurnLog()
{
    // A second closing notice for the same turn finds no open record and sends nothing.
    if (!g_turnStarted)
        return;
    if (g_turnStatus == TURN_SUCCESS)
        ++g_succeedMatchCount;
    if (ITurnLogSink* sink = ITurnLogSink::Instance())
        sink->LogTurnLevel(g_turnStatus, g_succeedMatchCount);
    // Runs without a sink too, and drops a skip the combo left unused, so the next spend opens its
    // own record.
    CloseRecord();
}

void TurnLevelLogHelper::CloseRecord()
{
    g_turnStarted = false;
    g_turnStatus.clear();
    g_needSkipOneTurnSpend = false;
}

} // namespace Norvellan::Game
