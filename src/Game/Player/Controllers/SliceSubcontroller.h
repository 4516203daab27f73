#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/Data/PlayerData.h"

namespace Norvellan::Game {

// A sub-controller that owns one member of the save and edits it in place.
template <typename TSlice, TSlice PlayerData::*Member>
class SliceSubcontroller : public BasicSubcontroller {
public:
    void ReloadData(PlayerData* newData) override
    {
        BasicSubcontroller::ReloadData(newData);
        _slice = newData ? &(newData->*Member) : nullptr;
    }
    void Clear() override
    {
        BasicSubcontroller::Clear();
        _slice = nullptr;
    }

    // None until ReloadData.
    TSlice* Slice() const { return _slice; }

private:
    TSlice* _slice = nullptr;
};

} // namespace Norvellan::Game
