#pragma once

#include "CommonCore/Processes/Process.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Processes/ProcessItem.h"
#include "CommonCore/Utils/PerfDebugUtil.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// What the serial, parallel and conditional processes share: the item list,
// abort of every item in list order, the weighted progress ratio, the debug
// lines of running items and the performance stamps.
//
// The list is dropped at completion and at abort: adding to it then throws
// std::logic_error and it reads as empty. The item objects themselves (and so
// the processes handed to AddItem) live until the composite is destroyed, so
// handles and process references stay valid for whoever kept them.
class CompositeProcessBase : public Process {
public:
    bool IsEmpty() const { return ItemCount() == 0; }
    int ItemCount() const { return static_cast<int>(ListedItemCount()); }

protected:
    CompositeProcessBase(bool perfDebugEnabled, std::string debugTag, std::string_view perfPrefix, std::string_view perfColor);
    ~CompositeProcessBase() override;

    ProcessItemBase& AppendItem(std::unique_ptr<ProcessItemBase> item);
    std::size_t ListedItemCount() const { return _itemsDropped ? 0 : _items.size(); }
    ProcessItemBase& ItemBaseAt(std::size_t index) const { return *_items[index]; }
    // Takes an item out of the list; it lives on until this process is destroyed.
    void RemoveItem(const ProcessItemBase& item);

    // Sets the item's skip flag and executes it with a done callback that
    // reports to OnItemCompleted.
    void ExecuteItem(ProcessItemBase& item);
    // A done callback of an item that completed after its Execute returned;
    // runs inside the item's SetComplete, before the item's own cleanup.
    virtual void OnItemCompleted(ProcessItemBase& item) = 0;

    void PerformCleanup() override;
    void PerformProgressionAbort() override;
    float PerformGetInProgressRatio() override;
    // The full debug lines of the running items, in list order: of the first
    // only, or of all.
    std::vector<std::string> RunningItemsDebugLines(bool firstOnly) const;

    // Performance stamps: nothing unless enabled at construction.
    void LogStart();
    void LogComplete();
    void LogItemStart(ProcessItemBase& item);
    void LogItemComplete(ProcessItemBase& item, bool completedInsideExecute);

private:
    PerfStamp LogStamp(std::string_view message, const PerfStamp* sinceStamp) const;

    std::vector<std::unique_ptr<ProcessItemBase>> _items;
    std::vector<std::unique_ptr<ProcessItemBase>> _removedItems;
    std::optional<float> _totalWeight;
    bool _perfDebugEnabled;
    std::string _debugTag;
    PerfStamp _startStamp;
    std::string_view _perfPrefix;
    std::string_view _perfColor;
    bool _itemsDropped = false;
};

// The Add operations, returning the composite's own item handle.
template <typename TItem>
class CompositeProcess : public CompositeProcessBase {
public:
    using Item = TItem;
    using IItem = typename TItem::Handle;

    // Synchronous actions hardly move a progress bar.
    static constexpr float SYNC_ACTION_WEIGHT = 0.01f;

    IItem& AddItem(std::unique_ptr<Core::Process> process) { return Append(std::move(process), 1.0f); }

    IItem& AddSyncAction(std::function<void()> action)
    {
        return Append(ProcessFactory::FromSyncAction(std::move(action)), SYNC_ACTION_WEIGHT);
    }
    template <typename T>
    IItem& AddSyncAction(std::type_identity_t<std::function<void(T)>> action, T actionArg)
    {
        return Append(ProcessFactory::FromSyncAction<T>(std::move(action), std::move(actionArg)), SYNC_ACTION_WEIGHT);
    }
    template <typename T1, typename T2>
    IItem& AddSyncAction(std::type_identity_t<std::function<void(T1, T2)>> action, T1 actionArg1, T2 actionArg2)
    {
        return Append(ProcessFactory::FromSyncAction<T1, T2>(std::move(action), std::move(actionArg1), std::move(actionArg2)),
            SYNC_ACTION_WEIGHT);
    }

    IItem& AddAsyncAction(std::function<void(DoneCallback)> asyncAction)
    {
        return Append(ProcessFactory::FromAsyncAction(std::move(asyncAction)), 1.0f);
    }
    template <typename T>
    IItem& AddAsyncAction(std::type_identity_t<std::function<void(T, DoneCallback)>> asyncAction, T asyncActionArg)
    {
        return Append(ProcessFactory::FromAsyncAction<T>(std::move(asyncAction), std::move(asyncActionArg)), 1.0f);
    }
    template <typename T1, typename T2>
    IItem& AddAsyncAction(std::type_identity_t<std::function<void(T1, T2, DoneCallback)>> asyncAction, T1 asyncActionArg1,
        T2 asyncActionArg2)
    {
        return Append(ProcessFactory::FromAsyncAction<T1, T2>(
                          std::move(asyncAction), std::move(asyncActionArg1), std::move(asyncActionArg2)),
            1.0f);
    }

    IItem& AddLazyItem(LazyProcess::CreationMethod processCreationMethod)
    {
        return Append(ProcessFactory::CreateLazy(std::move(processCreationMethod)), 1.0f);
    }
    IItem& AddCoroutine(CoroutineProcess::CoroutineMethod coroutineMethod)
    {
        return Append(ProcessFactory::FromCoroutine(std::move(coroutineMethod)), 1.0f);
    }
    IItem& AddAsyncOperation(AsyncOperationProcess::CreationMethod asyncOperationCreationMethod)
    {
        return Append(ProcessFactory::FromAsyncOperation(std::move(asyncOperationCreationMethod)), 1.0f);
    }
    IItem& AddSequence(Engine::SequencePtr sequence)
    {
        return Append(ProcessFactory::FromSequence(std::move(sequence)), 1.0f);
    }

protected:
    using CompositeProcessBase::CompositeProcessBase;

    TItem& ItemAt(std::size_t index) const { return static_cast<TItem&>(ItemBaseAt(index)); }

private:
    IItem& Append(std::unique_ptr<Core::Process> process, float weight)
    {
        auto item = std::make_unique<TItem>(std::move(process), weight);
        TItem& added = *item;
        AppendItem(std::move(item));
        return added;
    }
};

} // namespace Norvellan::Core
