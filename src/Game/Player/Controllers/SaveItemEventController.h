#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <utility>

namespace Norvellan::Game {

// What a live event without a schedule of its own yet shows the location's
// window chain: its save item, whether it may be shown now, whether it has
// finished and whether its time is over. Such an event runs only when a test
// or a script's "set" line says so.
template <typename TItem, TItem PlayerData::*Member>
class SaveItemEventController : public SliceSubcontroller<TItem, Member> {
public:
    virtual bool IsReadyToShow() const { return running && this->Slice(); }
    virtual bool IsFinished() const { return finished; }
    // Time left below one second.
    bool IsTimeExpired() const { return timeExpired; }
    // None before the save is bound.
    TItem* EventSaveItem() const { return this->Slice(); }

    // The schedule's answers until the schedule exists.
    bool running = false;
    bool finished = false;
    bool timeExpired = false;

protected:
    // Whether the save item is bound and its marker is not set yet.
    bool Unmarked(bool TItem::*marker) const { return this->Slice() && !(this->Slice()->*marker); }
    // Writes a field of the save item and marks the save changed; nothing before the save is bound.
    template <typename TValue>
    void Save(TValue TItem::*field, TValue value)
    {
        if (!this->Slice())
            return;
        this->Slice()->*field = std::move(value);
        this->DispatchInternalDataChanged();
    }
};

} // namespace Norvellan::Game
