#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace Norvellan::Match3Core {

// The input mech's record in a round snapshot.
class BaseInputMechState : public BaseMechState {
public:
    std::vector<BaseInputActionLogItem> actionLogItems;
};

// The base of the game's input mech. There is no queue of input: an action
// runs inside the call that triggers it, stamped with the round time. The log
// holds exactly the accepted actions in triggering order; with the level's
// seed it is the round's replay.
template <class TApi>
class BaseInputMech : public BaseApiMech<TApi>, public IBaseInputMech {
public:
    // Logs (round time, action), executes it, and keeps the entry only when
    // the action was accepted. A fault during execution leaves the entry.
    virtual bool TryTriggerAction(std::shared_ptr<BaseInputAction> action) override
    {
        const std::size_t index = _actionLogItems.size();
        _actionLogItems.push_back(BaseInputActionLogItem{this->api->LevelRoundPassedTime(), action});
        const bool ok = TryPerformExecuteAction(*action);
        if (ok) {
            OnActionExecuted(*action);
        } else {
            // Our own entry: an action triggered from inside the execution
            // may have been logged behind it.
            _actionLogItems.erase(_actionLogItems.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return ok;
    }

    virtual std::vector<BaseInputActionLogItem>& GetActionLogItems() override { return _actionLogItems; }

    // Takes over the log's buffer from the round's last load.
    void Init(const BaseMechDescriptor& descriptor, BaseMechApi* mechApi) override
    {
        BaseApiMech<TApi>::Init(descriptor, mechApi);
        KeptLog::Take(this->api, _actionLogItems);
    }

    // Empties the log; its buffer stays with the round for its next load.
    void Dispose() override
    {
        KeptLog::Give(this->api, _actionLogItems);
    }

    std::unique_ptr<BaseMechState> CreateState() override { return std::make_unique<BaseInputMechState>(); }

    void SaveState(BaseMechState& state) override
    {
        Match3Core::TypedState<BaseInputMechState>(*this, state).actionLogItems = _actionLogItems;
    }

    void LoadState(const BaseMechState& state) override
    {
        _actionLogItems = Match3Core::TypedState<BaseInputMechState>(*this, state).actionLogItems;
    }

protected:
    // Called after each accepted action; the action already ends the log.
    virtual void OnActionExecuted(BaseInputAction& /*action*/) {}
    // Executes the action; false when it is refused.
    virtual bool TryPerformExecuteAction(BaseInputAction& action) = 0;

private:
    using KeptLog = RoundKeptBuffers<BaseInputMech, std::vector<BaseInputActionLogItem>>;

    std::vector<BaseInputActionLogItem> _actionLogItems;
};

} // namespace Norvellan::Match3Core
