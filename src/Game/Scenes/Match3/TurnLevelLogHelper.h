#pragma once

#include <string>

namespace Norvellan::Game {

// Turns the views' notices into one analytics record per player turn; the
// scene enables it on the first level only, outside debug mode.
class TurnLevelLogHelper {
public:
    static constexpr const char* TURN_SUCCESS = "turn_success";
    static constexpr const char* TURN_FAILED = "turn_failed";
    static constexpr const char* TURN_BOOST = "turn_boost";
    // The red tile colour: a player's match of it makes the turn a success.
    static constexpr int SUCCESS_COLOR_ID = 1;

    TurnLevelLogHelper() = delete;

    // Closes any open record unsent and restarts the success count.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void OnTurnSpendDetected(bool isBoostType);
    static void OnNonAutoMatchDetected(int matchColorId);
    static void OnComboDetected();
    static void OnStabilityDetected();
    static void OnMagicTimeDetected();
    static void OnFailProlongDetected();
    static void OnQuitDetected();

private:
    static void OnTurnStartDetected(const std::string& initialStatus);
    static void TrySendTurnLog();
    static void CloseRecord();
};

} // namespace Norvellan::Game
