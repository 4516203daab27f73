#pragma once

#include "Core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class PlayerData;

// The base of every player sub-controller: it edits its slice of the save in
// place and reports each change through OnInternalDataChanged, which is how a
// change reaches the local save and the cloud sync.
class PlayerSubcontroller {
public:
    using Handler = std::function<void()>;

    PlayerSubcontroller() = default;
    virtual ~PlayerSubcontroller() = default;
    PlayerSubcontroller(const PlayerSubcontroller&) = delete;
    PlayerSubcontroller& operator=(const PlayerSubcontroller&) = delete;

    // Binds the controller to its slice of the record (kept by reference).
    virtual void ReloadData(PlayerData* newData) = 0;
    // Drops state and subscriptions so ReloadData and Init can run again.
    virtual void Clear() = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    // method names the handler in the log when it fails.
    Engine::EventHandle AddOnInternalDataChanged(Handler handler, std::string method = "anonymous");
    void RemoveOnInternalDataChanged(Engine::EventHandle handle);
    std::size_t InternalDataChangedHandlerCount() const;

    // Runs the handlers in order; one that throws is logged and ends this
    // dispatch. The settings are marked dirty in every case once the player
    // and its settings exist.
    void DispatchInternalDataChanged();

private:
    struct Entry {
        Engine::EventHandle handle;
        std::string method;
        Handler handler;
    };

    std::vector<Entry> _handlers;
    Engine::EventHandle _lastHandle = 0;
};

} // namespace Norvellan::Game
