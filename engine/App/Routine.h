#pragma once

#include "App/IRoutine.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

// Return type of a C++20 coroutine written as a routine:
//
//     Engine::Routine FadeOut(AudioSource* source)
//     {
//         for (int i = 0; i < 10; ++i) {
//             source->volume -= 0.1f;
//             co_yield Engine::Wait::Seconds(0.1f);
//         }
//         co_yield OtherRoutine();          // nested: runs to its end first
//         source->Stop();
//     }
//
//     RoutineHandle h = host.StartRoutine(FadeOut(source));
//
// The body does not run until the runner takes the first step. Parameters are
// copied into the coroutine frame, so pass by value what must outlive the call.
// Never make a capturing lambda a coroutine: its captures die with the lambda
// object, not with the frame. GCC 12 rejects a braced list inside a co_yield
// operand ("array used as initializer"): build such a routine into a local
// first and co_yield std::move(local).
// A Routine converts to RoutinePtr when moved, so it can be handed straight to
// the runner, Wait::For or co_yield.
class Routine final : public IRoutine {
public:
    struct promise_type {
        std::optional<Wait> current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait wait)
        {
            current.emplace(std::move(wait));
            return {};
        }
        std::suspend_always yield_value(RoutinePtr nested) { return yield_value(Wait::For(std::move(nested))); }
        std::suspend_always yield_value(Routine&& nested) { return yield_value(std::move(nested).Share()); }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override { Release(); }

    std::optional<Wait> MoveNext() override
    {
        if (!_handle || _handle.done())
            return std::nullopt;
        promise_type& promise = _handle.promise();
        promise.current.reset();
        _handle.resume();
        if (promise.error)
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        if (_handle.done())
            return std::nullopt;
        return std::move(promise.current);
    }

    bool Done() const { return !_handle || _handle.done(); }

    RoutinePtr Share() && { return std::make_shared<Routine>(std::move(*this)); }
    operator RoutinePtr() && { return std::move(*this).Share(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    void Release()
    {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }

    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
