#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// A slice with a displayed copy: the HUD counts the copy while drops and
// payments fly, and SyncDatas makes it equal the save again.
template <typename TSlice, TSlice PlayerData::*Member>
class DisplayedSliceSubcontroller : public SliceSubcontroller<TSlice, Member> {
public:
    void ReloadData(PlayerData* newData) override
    {
        SliceSubcontroller<TSlice, Member>::ReloadData(newData);
        SyncDatas();
    }

    void SyncDatas()
    {
        if (this->Slice())
            _fakeData.CopyFrom(*this->Slice());
    }
    const TSlice& FakeData() const { return _fakeData; }

protected:
    TSlice& MutableFakeData() { return _fakeData; }

private:
    TSlice _fakeData;
};

} // namespace Norvellan::Game
