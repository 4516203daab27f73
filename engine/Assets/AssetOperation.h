#pragma once

#include "App/App.h"
#include "App/AsyncOperation.h"
#include "Core/Event.h"

#include <memory>
#include <utility>

namespace Engine {

// The result of an asynchronous asset or package load. With a running App it
// turns done at the start of the next frame (Completed raised once then);
// without one it is done before the call that made it returns, so callers
// check IsDone before subscribing.
template <typename T>
class AssetOperation : public std::enable_shared_from_this<AssetOperation<T>> {
public:
    static std::shared_ptr<AssetOperation> Deliver(T result)
    {
        auto operation = std::shared_ptr<AssetOperation>(new AssetOperation(std::move(result)));
        if (!App::Instance()) {
            operation->_isDone = true;
            return operation;
        }
        auto frame = AsyncOperation::Create();
        frame->Completed().Add([operation](AsyncOperation&) {
            operation->_isDone = true;
            operation->_completed.Raise(*operation);
        });
        frame->Finish();
        return operation;
    }

    bool IsDone() const { return _isDone; }
    const T& Result() const { return _result; }
    Event<AssetOperation&>& Completed() { return _completed; }

private:
    explicit AssetOperation(T result) : _result(std::move(result)) {}

    T _result;
    bool _isDone = false;
    Event<AssetOperation&> _completed;
};

} // namespace Engine
