#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// A slice with a displayed copy: the HUD counts the copy while drops and
// payments fly, and SyncDatas makes it equal the save again.
template <typename TSlice, TSlice PlayerData::*Member>
class DisplayedSliceSubcontroller : public SliceSubcontroller<TSlice, Member> {
public:
    // Every load starts the displayed copy afresh from the save: a change
    // still in flight is dropped.
    void ReloadData(PlayerData* newData) override
    {
        SliceSubcontroller<TSlice, Member>::ReloadData(newData);
        CopyFakeFromSlice();
    }

    // The displayed copy back in line with the save; a controller may keep
    // parts of the copy that the save does not have.
    virtual void SyncDatas() { CopyFakeFromSlice(); }
    const TSlice& FakeData() const { return _fakeData; }

protected:
    TSlice& MutableFakeData() { return _fakeData; }
    void CopyFakeFromSlice()
    {
        if (this->Slice())
            _fakeData.CopyFrom(*this->Slice());
    }

private:
    TSlice _fakeData;
};

} // namespace Norvellan::Game
