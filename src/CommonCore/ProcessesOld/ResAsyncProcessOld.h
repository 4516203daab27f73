#pragma once

#include "CommonCore/ProcessesOld/SimpleAsyncProcessOld.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// An old process that completes with a result of type TCallResultType (which
// must be default-constructible). On completion the typed done handlers run
// with the result, in the order subscribed, then the untyped ones; the result
// is kept afterwards.
template <typename TCallResultType>
class ResAsyncProcessOld : public SimpleAsyncProcessOld {
public:
    static constexpr const char* TYPE = "ResAsyncProcess<TCallResultType>";

    using TypedCompletion = std::function<void(TCallResultType)>;
    using TypedCallTarget = std::function<void(TypedCompletion)>;

    explicit ResAsyncProcessOld(TypedCallTarget callTarget) : _callTarget(std::move(callTarget)) { SetType(TYPE); }

    virtual const TCallResultType& Result() const { return _result; }

    using SimpleAsyncProcessOld::Handle;
    // Done: called at once with the kept result. Otherwise kept until completion.
    virtual void Handle(std::function<void(TCallResultType)> onDone)
    {
        if (IsDone()) {
            if (onDone)
                onDone(_result);
            return;
        }
        _onDone.push_back(std::move(onDone));
    }

protected:
    ResAsyncProcessOld() = default;

    void PerformExecute() override
    {
        if (!_callTarget)
            throw std::logic_error(Type() + " -> PerformExecute: Call target must be not null!");
        TypedCallTarget callTarget = std::exchange(_callTarget, nullptr);
        callTarget([this, alive = WatchLife()](TCallResultType callResult) {
            if (!alive.expired())
                OnExecuteDone(std::move(callResult));
        });
    }

    void PerformClear() override
    {
        SimpleAsyncProcessOld::PerformClear();
        _callTarget = nullptr;
        _onDone.clear();
    }

    void NotifyCompleteHandlers() override
    {
        std::vector<std::function<void(TCallResultType)>> typed = std::exchange(_onDone, {});
        std::vector<std::function<void()>> untyped = TakeDoneHandlers();
        std::exception_ptr failure;
        CallEach(typed, [this](std::function<void(TCallResultType)>& handler) {
            if (handler)
                handler(_result);
        }, failure);
        CallDoneHandlers(untyped, failure);
        if (failure)
            std::rethrow_exception(failure);
    }

    void OnExecuteDone(TCallResultType callResult)
    {
        // The kept result is the one the done handlers were given.
        if (!AwaitsCompletion())
            return;
        _result = std::move(callResult);
        CompleteExecution();
    }

private:
    TypedCallTarget _callTarget;
    std::vector<std::function<void(TCallResultType)>> _onDone;
    TCallResultType _result{};
};

} // namespace Norvellan::Core
