#pragma once

#include "Game/Player/Data/IEventItem.h"
#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

class EventItem;

// A tournament's event state behind the common event interface; its saves
// name the begin dates after the tournament and leave out the time its window
// was last shown (kept in memory only).
class TournamentItem : public EventItemFields {
public:
    // The active flag, the two begin dates, the state end and the bank id.
    void CopyFrom(const EventItem& source);
};
QM_ORDERED_RECORD(TournamentItem)

} // namespace Norvellan::Game
