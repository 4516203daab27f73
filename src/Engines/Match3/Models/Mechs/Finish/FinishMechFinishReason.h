/*
 * Models the outcome of a round as shared constants told apart by two flags, from which Name
 * derives the text. Victory is tested first, so {false, true} gives "quit" and {false, false}
 * gives "lost".
 */
#pragma once

#include <string_view>

namespace Norvellan::Match3 {

// How a round ended; the three shared instances are the only ones.
class FinishMechFinishReason {
public:
    static const FinishMechFinishReason PlayerWonRound;
    static const FinishMechFinishReason PlayerLostRound;
    static const FinishMechFinishReason PlayerQuitRound;

    // Without copies, the address of an instance identifies the outcome and can be kept as a
    // pointer.
    FinishMechFinishReason(const FinishMechFinishReason&) = delete;
    FinishMechFinishReason& operator=(const FinishMechFinishReason&) = delete;

    bool IsVictory() const { return _isVictory; }
    bool IsManual() const { return _isManual; }
    // "won", "lost" or "quit".
    std::string_view Name() const { return _isVictory ? "won" : (_isManual ? "quit" : "lost"); }

private:
    constexpr FinishMechFinishReason(bool isVictory, bool isManual) : _isVictory(isVictory), _isManual(isManual) {}

    bool _isVictory;
    bool _isManual;
};

// Defined after the class, because the type is still incomplete inside its own body; inline allows
// the header in several translation units.
inline const FinishMechFinishReason FinishMechFinishReason::PlayerWonRound{true, false};
inline const FinishMechFinishReason FinishMechFinishReason::PlayerLostRound{false, false};
inline const FinishMechFinishReason FinishMechFinishReason::PlayerQuitRound{false, true};

} // namespace Norvellan::Match3
