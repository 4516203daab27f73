/*
 * Offers one entry point for turning callbacks, routines, operations and sequences into processes
 * that can be put into a composite. The overloads that bind one or two arguments are templates and
 * so are defined here, while the rest are defined in the source file. Callers get a base class
 * pointer and own the result.
 */
#pragma once

#include "CommonCore/Processes/ArgActionProcess.h"
#include "CommonCore/Processes/ArgAsyncActionProcess.h"
#include "CommonCore/Processes/AsyncOperationProcess.h"
#include "CommonCore/Processes/CoroutineProcess.h"
#include "CommonCore/Processes/LazyProcess.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {
// A declaration is enough to name and pass a shared pointer, so including this header does not
// pull in the full type.
class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;
} // namespace Engine

namespace Norvellan::Core {

// Makes leaf processes from callbacks. Each returns a new process in Standby
// and checks nothing. Argument types are taken from the arguments, so a lambda
// can be passed as it is: FromSyncAction([](int level) { ... }, 3).
class ProcessFactory {
public:
    // There are only static members, so an object would have no use.
    ProcessFactory() = delete;

    static std::unique_ptr<Process> CreateEmpty();
    static std::unique_ptr<Process> CreateLazy(LazyProcess::CreationMethod innerProcessCreationMethod);

    static std::unique_ptr<Process> FromSyncAction(std::function<void()> action);
    // type_identity_t keeps the callback out of type deduction, so T comes from actionArg alone:
    // the argument 3 makes T int, and the lambda then converts to a function taking int. Without
    // it the call would not compile, because a lambda is not itself a std::function.
    template <typename T>
    static std::unique_ptr<Process> FromSyncAction(std::type_identity_t<std::function<void(T)>> action, T actionArg)
    {
        return std::make_unique<ArgActionProcess<T>>(std::move(action), std::move(actionArg));
    }
    // Both types are deduced from parameters taken by value, so a variable is copied at the call.
    // A string literal is deduced as const char*, not as std::string.
    template <typename T1, typename T2>
    static std::unique_ptr<Process> FromSyncAction(std::type_identity_t<std::function<void(T1, T2)>> action,
        T1 actionArg1, T2 actionArg2)
    {
        return std::make_unique<ArgActionProcess<T1, T2>>(std::move(action), std::move(actionArg1), std::move(actionArg2));
    }

    static std::unique_ptr<Process> FromAsyncAction(std::function<void(Process::DoneCallback)> asyncAction);
    // The done callback comes after the bound argument, so an int argument needs a callable taking
    // (int, DoneCallback).
    template <typename T>
    static std::unique_ptr<Process> FromAsyncAction(
        std::type_identity_t<std::function<void(T, Process::DoneCallback)>> asyncAction, T asyncActionArg)
    {
        return std::make_unique<ArgAsyncActionProcess<T>>(std::move(asyncAction), std::move(asyncActionArg));
    }
    // T1 and T2 are deduced separately, so 5 and 2.5f give int and float.
    template <typename T1, typename T2>
    static std::unique_ptr<Process> FromAsyncAction(
        std::type_identity_t<std::function<void(T1, T2, Process::DoneCallback)>> asyncAction, T1 asyncActionArg1,
        T2 asyncActionArg2)
    {
        return std::make_unique<ArgAsyncActionProcess<T1, T2>>(
            std::move(asyncAction), std::move(asyncActionArg1), std::move(asyncActionArg2));
    }

    static std::unique_ptr<Process> FromCoroutine(CoroutineProcess::CoroutineMethod coroutineMethod);
    static std::unique_ptr<Process> FromAsyncOperation(AsyncOperationProcess::CreationMethod asyncOperationCreationMethod);
    static std::unique_ptr<Process> FromSequence(Engine::SequencePtr sequence);
};

} // namespace Norvellan::Core
