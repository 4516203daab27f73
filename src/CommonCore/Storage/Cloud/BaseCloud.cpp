/*
 * Keeps one pending callback per key between the start of a load and its answer. NotifySuccess and
 * NotifyFail both take the callback out through TakeHandler and then call it, so a stored handler
 * gets at most one answer.
 */
#include "CommonCore/Storage/Cloud/BaseCloud.h"

#include "Core/Log.h"

namespace Norvellan::Core {

void BaseCloud::AddHandler(const std::string& key, ReadCallback handler)
{
    if (!handler)
        return;
    if (_handlers.contains(key)) {
        handler(ReadResult::Fail("BaseCloud -> AddHandler: key " + key + " already exists!"));
        return;
    }
    _handlers.emplace(key, std::move(handler));
}

void BaseCloud::RemoveHandler(const std::string& key) { _handlers.erase(key); }

BaseCloud::ReadCallback BaseCloud::TakeHandler(const std::string& key, const char* operation)
{
    auto it = _handlers.find(key);
    // Also reached by a second answer for the same key, or by one that follows RemoveHandler; no
    // callback runs then.
    if (it == _handlers.end()) {
        Engine::Log::Error(std::string("BaseCloud -> ") + operation + ": handler not found for key: " + key);
        return nullptr;
    }
    ReadCallback handler = std::move(it->second);
    _handlers.erase(it);
    return handler;
}

void BaseCloud::NotifySuccess(const std::string& key, std::string value)
{
    if (ReadCallback handler = TakeHandler(key, "NotifySuccess"))
        handler(ReadResult::Success(std::move(value)));
}

void BaseCloud::NotifyFail(const std::string& key, std::string error)
{
    if (ReadCallback handler = TakeHandler(key, "NotifyFail"))
        handler(ReadResult::Fail(std::move(error)));
}

} // namespace Norvellan::Core
