#pragma once

#include <memory>
#include <string>

namespace Norvellan::Match3Core {

class BaseReplayDataReader;
class BaseReplayDataWriter;

// One command of the player with its parameters. The id names the kind in
// the replay text and in the input action factory; an action kind is
// replayable when its id is unique and its two parameter operations mirror
// each other exactly.
class BaseInputAction {
public:
    explicit BaseInputAction(int id) : id(id) {}
    BaseInputAction(const BaseInputAction&) = delete;
    BaseInputAction& operator=(const BaseInputAction&) = delete;
    virtual ~BaseInputAction() = default;

    // The action's text for logs and the replay's debug text.
    std::string ToString() const { return PerformToString(); }

    virtual std::string PerformToString() const = 0;
    virtual void WriteParamsWithWriter(BaseReplayDataWriter& writer) const = 0;
    virtual void ReadParamsWithReader(BaseReplayDataReader& reader) = 0;

    const int id;
};

// A logged action: the round time in ms when it was triggered, and the
// action, shared (not copied) by the log, replays and snapshot records.
struct BaseInputActionLogItem {
    int time = 0;
    std::shared_ptr<BaseInputAction> action;
};

// Makes a new action of a kind with default parameters; null for an id it
// does not know. The replay decoder reads actions through it.
class IInputActionFactory {
public:
    virtual ~IInputActionFactory() = default;
    virtual std::unique_ptr<BaseInputAction> CreateInputAction(int inputActionId) const = 0;
};

} // namespace Norvellan::Match3Core
