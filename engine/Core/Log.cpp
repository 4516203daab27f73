#include "Core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
// Serialises writing and raising: rounds on worker threads (bots, replay
// checks) log too, and neither the event nor its handlers are thread-safe.
// Recursive so a handler may log.
std::recursive_mutex& OutputMutex()
{
    static std::recursive_mutex m;
    return m;
}
std::atomic<bool>& EchoFlag()
{
    static std::atomic<bool> echo{true};
    return echo;
}
} // namespace

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived()
{
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

const char* Log::TypeName(LogType type)
{
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    case LogType::Assert: return "Assert";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace)
{
    std::lock_guard<std::recursive_mutex> lock(OutputMutex());
    if (EchoFlag().load(std::memory_order_relaxed)) {
        std::FILE* out = type == LogType::Log ? stdout : stderr;
        std::fprintf(out, "[%s] %.*s\n", TypeName(type), static_cast<int>(message.size()), message.data());
        std::fflush(out);
    }
    // The copies only for a listener: bots log on every load with none.
    if (!MessageReceived().Empty())
        MessageReceived().Raise(std::string(message), std::string(stackTrace), type);
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }

void Log::SetEcho(bool echo) { EchoFlag().store(echo, std::memory_order_relaxed); }
bool Log::Echo() { return EchoFlag().load(std::memory_order_relaxed); }

} // namespace Engine
