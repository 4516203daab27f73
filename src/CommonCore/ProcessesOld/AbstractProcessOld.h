#pragma once

#include "CommonCore/ProcessesOld/IProcessOld.h"
#include "CommonCore/Utils/LifeToken.h"

#include <memory>
#include <string>

namespace Norvellan::Core {

// The base of the old processes. Processes are shared between whoever starts
// them and whoever waits on them: own them through std::shared_ptr, which also
// keeps a process alive while it calls its handlers.
class AbstractProcessOld : public IProcessOld, public std::enable_shared_from_this<AbstractProcessOld> {
public:
    static constexpr const char* TYPE = "AbstractProcess";

    ~AbstractProcessOld() override;
    AbstractProcessOld(const AbstractProcessOld&) = delete;
    AbstractProcessOld& operator=(const AbstractProcessOld&) = delete;

    Engine::EventHandle AddProgressHandler(std::function<void(float)> handler) override;
    void RemoveProgressHandler(Engine::EventHandle handle) override;
    int Id() const override { return _id; }
    float Progress() const override { return _progress; }
    bool IsDone() const override { return _isDone; }
    bool IsInProgress() const override { return _isInProgress; }
    bool IsDestroyed() const { return _isDestroyed; }
    const std::string& Type() const { return _type; }
    // "Process id=... type=... isInProgress=... isDone=... isDestroyed=..." and
    // " name=..." when there is a debug name; GetInfo may be overridden.
    std::string Info() const override { return GetInfo(); }
    const std::string& DebugName() const override { return _debugName; }
    void SetDebugName(std::string debugName) override { _debugName = std::move(debugName); }

    // Only a greater value is stored, and then reported to the progress handlers.
    void SetProgress(float newProgress);

    // Nothing once in progress or done; after an abort throws std::logic_error
    // "<Type> -> Execute: Process has been destroyed!".
    void Execute() override;
    // Nothing once destroyed. Otherwise PerformAbort, then every handler and the
    // call target are released; done handlers are not called.
    void Abort() override;
    // Drops the progress handlers, then PerformClear.
    void Clear();
    virtual std::string GetInfo() const;

protected:
    AbstractProcessOld();

    void SetType(std::string type) { _type = std::move(type); }
    void MarkDone();
    std::weak_ptr<const void> WatchLife() const { return _life.Watch(); }

    virtual void PerformExecute() = 0;
    virtual void PerformAbort() = 0;
    virtual void PerformClear() = 0;

private:
    Engine::Event<float> _onProgress;
    std::string _debugName;
    int _id;
    bool _isInProgress = false;
    bool _isDone = false;
    bool _isDestroyed = false;
    std::string _type = TYPE;
    float _progress = 0.0f;
    LifeToken _life;
};

} // namespace Norvellan::Core
