#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"
#include "Game/Player/Controllers/IEvent.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BundleData;
class EventLibItem;
class EventsController;
class IEventItem;

enum class EBundleName : std::int32_t { UI = 0, Art = 1 };

// The base of every live event: which library item it runs (one-off newbie
// items once), the bank id pinning that item, when it switches on and off on
// the events clock (fixed windows, repeating runs on a time grid, one-off
// runs), which record of the save is its own, its content packages by name
// and the ticks the user interface follows. The events registry drives it:
// TryOff, TryOn, OnUpdateCall and LoadBundles on every events tick.
class BaseEventController : public BasicSubcontroller, public IEvent {
public:
    using EventType = GameEventsManager::EventType;
    using BundleMap = std::map<EBundleName, std::unique_ptr<BundleData>>;

    explicit BaseEventController(EventType eventType);
    ~BaseEventController() override;

    // The registry whose clock and save the event uses; without one the
    // device clock and the event's own data-changed event serve.
    void SetRegistry(EventsController* registry) { _registry = registry; }

    // Points the save record at the kind's slot; NoneEvent keeps what it had.
    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;

    Engine::EventHandle AddOnTick(std::function<void()> handler) override { return OnTick.Add(std::move(handler)); }
    void RemoveOnTick(Engine::EventHandle handle) override { OnTick.Remove(handle); }
    EventType GetEventType() const override { return _eventType; }

    virtual std::int32_t Duration() const;
    virtual std::int32_t Cooldown() const;
    virtual bool IsFinished() const { return false; }
    virtual bool IsFinishedCompletely() const { return false; }
    // An item and a bank id, the network, the record switched on and time left.
    bool IsActive() const override;
    virtual bool IsActiveNoCheckConnection() const;
    virtual bool IsReadyToShow() const { return IsActive(); }
    virtual bool IsReadyToShowNoConnection() const { return IsActiveNoCheckConnection(); }
    // Seconds to the end of the run, never below 0.
    virtual std::int32_t GetLeftTime() const;
    virtual std::string UpdateTimer(std::int32_t seconds) const;
    virtual bool TurnOnEvent();
    virtual void TurnOffEvent();
    // Each answers whether the event changed state; time -1 is unknown.
    virtual bool TryOn(std::int32_t time);
    virtual bool TryOff(std::int32_t time);
    // onDone once every package it waits for is ready.
    virtual void LoadBundles(std::function<void()> onDone) = 0;
    virtual void ResetSaveData();
    // Null without an entry for the name.
    virtual std::shared_ptr<Core::IAssetFactory> GetBundleFactory(EBundleName name) const;
    // The library's package of the running item for the name; null (logged) without one.
    virtual Core::BundleLibItem* GetBundleLibItem(EBundleName name) const;
    // After the bank id changed: the dates of the new item.
    virtual void Reinit();
    // OnTick, then OnUpdate with the seconds left.
    virtual void OnUpdateCall();
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void DebugResetEvent() { ResetSaveData(); }

    bool HasIteration() const;
    bool HasBankId() const;
    bool IsTimeExpired() const { return GetLeftTime() < 1; }
    void SaveOpenedWindowTime();
    bool CanChangeState() const;
    // Ends the running run now (the pause before the next counts from now) and switches it off.
    void ForceDeactivation();
    // Chooses the bank id of the running item; whether the event may run.
    bool SetCurrentBankId();

    // A target's method subscribes once however often it is added.
    template <typename T>
    void AddOnUpdate(T* target, void (T::*method)(int))
    {
        AddOnUpdateHandler(target, MethodKey(method), [target, method](int left) { (target->*method)(left); });
    }
    template <typename T>
    void RemoveOnUpdate(T* target, void (T::*method)(int))
    {
        RemoveOnUpdateHandler(target, MethodKey(method));
    }

    // Null after Clear and for NoneEvent before a record was bound.
    IEventItem* EventSaveItem() const { return _eventSaveItem; }
    // Null when no item fits.
    EventLibItem* LibItem() const { return _libItem; }
    const std::vector<EventLibItem*>& AllLibItems() const { return _allLibItems; }
    const BundleMap& Bundles() const { return _bundles; }
    bool IsEventDisposed() const { return _isEventDisposed; }
    // The library changed since Init: the items taken then are gone.
    bool IsLibraryStale() const;

    Engine::Event<> OnTick;

protected:
    // The events clock.
    std::int32_t Now() const;
    // Marks the save dirty through the registry.
    void Save();
    bool IsNewbieCompleted() const;
    // The content package service's factory for the item; null when it refuses.
    virtual std::shared_ptr<Core::IAssetFactory> RequestFactory(const Core::BundleLibItem* item);
    BundleMap& MutableBundles() { return _bundles; }
    enum class LoadStart { Started, NoFactory, Disposed };
    // Asks for the entry's factory and preloads all its assets; the entry
    // becomes ready, then onReady. current finds the entry again when the
    // package answers (null once it went with a Clear). Without a factory the
    // entry stops loading; a package error stops it too, so a later pass retries.
    LoadStart StartBundleLoad(BundleData& entry, std::function<BundleData*()> current, std::function<void()> onReady);
    // One entry per bundle name, in order, from GetBundleLibItem.
    void FillBundles();
    void ClearBundles();
    template <typename TEntry, typename TMap>
    void FillBundleEntries(TMap& map) const
    {
        ClearBundleEntries(map);
        for (const EBundleName name : {EBundleName::UI, EBundleName::Art})
            map.emplace(name, std::make_unique<TEntry>(GetBundleLibItem(name)));
    }
    // Each entry drops its handlers and stops loading, then the map empties.
    template <typename TMap>
    static void ClearBundleEntries(TMap& map)
    {
        for (auto& entry : map)
            entry.second->Clear();
        map.clear();
    }

private:
    struct UpdateHandler {
        const void* target;
        std::string method;
        std::function<void(int)> handler;
    };
    template <typename M>
    static std::string MethodKey(M method)
    {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    void AddOnUpdateHandler(const void* target, std::string method, std::function<void(int)> handler);
    void RemoveOnUpdateHandler(const void* target, const std::string& method);

    EventLibItem* FindSuitableLibItem();
    // Steps of Init shared with Reinit: the item's dates, and the record's reset when the item is new to it.
    void PrepareDates(bool resetWhenNew);
    void FinishDates();
    void TryBeginNewIteration(std::int32_t time);
    bool SwitchOff();
    // The record's switch, whatever the clock and the network say.
    bool IsSwitchedOn() const;
    std::int64_t LevelOrder() const;
    void RemoveFirstOneOffItem();
    void CompleteNewbie();
    const char* KindName() const;

    EventType _eventType;
    EventsController* _registry = nullptr;
    IEventItem* _eventSaveItem = nullptr;
    EventLibItem* _libItem = nullptr;
    std::vector<EventLibItem*> _allLibItems;
    std::int32_t _beginServerDate = 0;
    std::int32_t _endServerDate = 0;
    bool _isEventDisposed = false;
    std::uint64_t _libraryGeneration = 0;
    BundleMap _bundles;
    // Package answers that come after the controller went find this expired.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    std::shared_ptr<std::vector<UpdateHandler>> _onUpdate = std::make_shared<std::vector<UpdateHandler>>();
};

} // namespace Norvellan::Game
