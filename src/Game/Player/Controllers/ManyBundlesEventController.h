#pragma once

#include "Game/Library/BundleData.h"
#include "Game/Player/Controllers/BaseEventController.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Norvellan::Game {

// An event that needs several content packages at once, one per bundle name:
// it loads them side by side, reports once that all are ready, and lets the
// user interface wait for one of them. Subclasses fill the map in Init
// (MakeBundleMap) and drop it in Clear (ClearBundleMap).
class ManyBundlesEventController : public BaseEventController {
public:
    // One package of this event; its map is apart from the base's.
    class BundleData : public Game::BundleData {
    public:
        using Game::BundleData::BundleData;
    };
    using ManyBundleMap = std::map<EBundleName, std::unique_ptr<BundleData>>;

    explicit ManyBundlesEventController(EventType eventType)
        : BaseEventController(eventType)
    {
    }

    std::shared_ptr<Core::IAssetFactory> GetBundleFactory(EBundleName name) const override;
    // Null without an entry.
    const Core::BundleLibItem* GetBundleItem(EBundleName name) const;
    // Nothing without an entry; at once when the entry is ready; else once
    // when it becomes ready, however often the same owner asks before.
    void HandleOnBundlePreloaded(EBundleName name, const void* owner, std::function<void()> callback);
    void RemoveListenerOnBundlePreloaded(EBundleName name, const void* owner);
    // A pass over every entry while none loads and not all are ready; onDone
    // once the last entry became ready. Entries without a library package
    // have nothing to load and are not waited for.
    void LoadBundles(std::function<void()> onDone) override;
    void Clear() override;

    bool IsAllBundlesReady() const { return _isAllBundlesReady; }
    const ManyBundleMap& BundleMap() const { return _bundles; }

protected:
    void MakeBundleMap();
    void ClearBundleMap();

private:
    bool AllReady() const;

    bool _isAllBundlesReady = false;
    ManyBundleMap _bundles;
    std::map<std::pair<EBundleName, const void*>, Engine::EventHandle> _listeners;
};

} // namespace Norvellan::Game
