#pragma once

namespace Norvellan::Game {

// The static Instance of a service interface: the newest live
// implementation, cleared when that one goes. Derive as
// class IService : public LiveInstance<IService>.
template <typename T>
class LiveInstance {
public:
    LiveInstance(const LiveInstance&) = delete;
    LiveInstance& operator=(const LiveInstance&) = delete;

    static T* Instance() { return static_cast<T*>(_instance); }

protected:
    LiveInstance() { _instance = this; }
    ~LiveInstance()
    {
        if (_instance == this)
            _instance = nullptr;
    }
    // For a Dispose that ends the service before its owner destroys it.
    void ClearInstance()
    {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline LiveInstance* _instance = nullptr;
};

} // namespace Norvellan::Game
