#pragma once

#include "Game/Player/PlayerSubcontroller.h"

namespace Norvellan::Game {

// The life cycle every sub-controller shares: bound to a record by
// ReloadData, started by Init, reset by Clear, stopped for good by Dispose.
// Controllers that give the player data its behaviour extend the hooks.
class BasicSubcontroller : public PlayerSubcontroller {
public:
    void ReloadData(PlayerData* newData) override { _record = newData; }
    void Clear() override
    {
        _record = nullptr;
        _isInitialized = false;
    }
    void Init() override { _isInitialized = true; }
    void Dispose() override
    {
        _isInitialized = false;
        _isDisposed = true;
    }

    PlayerData* Record() const { return _record; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsDisposed() const { return _isDisposed; }

private:
    PlayerData* _record = nullptr;
    bool _isInitialized = false;
    bool _isDisposed = false;
};

} // namespace Norvellan::Game
