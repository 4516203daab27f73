#pragma once

#include "Game/Player/Data/IEventItem.h"
#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

class EventItem;

// A tournament's event state behind the common event interface; the time its
// window was last shown is kept in memory only.
class TournamentItem : public IEventItem {
public:
    bool isActiveState = false;
    std::int32_t beginTournamentDate = 0;
    std::int32_t beginTournamentDateLastIteration = 0;
    std::int32_t stateEndServerTime = 0;
    std::int32_t bankId = 0;
    bool isOneOffEvent = false;

    bool IsActiveState() const override { return isActiveState; }
    void SetIsActiveState(bool value) override { isActiveState = value; }
    std::int32_t LastWindowShowTime() const override { return _lastWindowShowTime; }
    void SetLastWindowShowTime(std::int32_t value) override { _lastWindowShowTime = value; }
    std::int32_t BeginEventDate() const override { return beginTournamentDate; }
    void SetBeginEventDate(std::int32_t value) override { beginTournamentDate = value; }
    std::int32_t BeginEventDateLastIteration() const override { return beginTournamentDateLastIteration; }
    void SetBeginEventDateLastIteration(std::int32_t value) override { beginTournamentDateLastIteration = value; }
    std::int32_t StateEndServerTime() const override { return stateEndServerTime; }
    void SetStateEndServerTime(std::int32_t value) override { stateEndServerTime = value; }
    std::int32_t BankId() const override { return bankId; }
    void SetBankId(std::int32_t value) override { bankId = value; }
    bool IsOneOffEvent() const override { return isOneOffEvent; }
    void SetIsOneOffEvent(bool value) override { isOneOffEvent = value; }

    // The active flag, the two begin dates, the state end and the bank id.
    void CopyFrom(const EventItem& source);

private:
    std::int32_t _lastWindowShowTime = 0;
};
QM_ORDERED_RECORD(TournamentItem)

} // namespace Norvellan::Game
