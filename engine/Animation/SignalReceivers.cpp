/*
 * Keeps one program-wide table of named callbacks that code fills by registering. Sending a signal
 * looks the name up and runs its callback on the bound object, reporting whether one was found.
 */
#include "Animation/SignalReceivers.h"

#include "Core/Log.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, SignalReceivers::Receiver, std::less<>>& Table()
{
    // Built on first use, so registering from another file's static initialiser works in whatever
    // order those run.
    static std::map<std::string, SignalReceivers::Receiver, std::less<>> table;
    return table;
}

} // namespace

void SignalReceivers::Register(std::string name, Receiver receiver)
{
    // A name already in the table gets the new receiver in place of the old.
    Table()[std::move(name)] = std::move(receiver);
}

void SignalReceivers::Unregister(std::string_view name)
{
    if (const auto it = Table().find(name); it != Table().end())
        Table().erase(it);
}

bool SignalReceivers::IsRegistered(std::string_view name)
{
    return Table().find(name) != Table().end();
}

bool SignalReceivers::Send(std::string_view name, GameObject& bound)
{
    const auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Warning("signal receiver '" + std::string(name) + "' is not registered; the signal is ignored");
        return false;
    }
    // A copy, so a receiver that unregisters itself does not pull the rug.
    const Receiver receiver = it->second;
    receiver(bound);
    return true;
}

} // namespace Engine
