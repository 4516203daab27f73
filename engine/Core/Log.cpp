#include "Core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

#include <unistd.h>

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
// The rich-text tags the game's log lines carry; "<color=" and "<size="
// take a value up to the '>'.
constexpr std::array<std::string_view, 10> RICH_TEXT_TAGS = {
    "<color=", "</color>", "<b>", "</b>", "<i>", "</i>", "<size=", "</size>", "<u>", "</u>",
};

std::size_t RichTextTagLength(std::string_view text)
{
    for (std::string_view tag : RICH_TEXT_TAGS) {
        if (!text.starts_with(tag))
            continue;
        if (tag.back() == '>')
            return tag.size();
        const std::size_t end = text.find('>', tag.size());
        return end == std::string_view::npos ? 0 : end + 1;
    }
    return 0;
}
} // namespace

std::string Log::PlainText(std::string_view message)
{
    std::string text;
    text.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        const std::size_t tag = message[i] == '<' ? RichTextTagLength(message.substr(i)) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            text += message[i];
            ++i;
        }
    }
    return text;
}

std::string Log::TerminalLine(LogType type, std::string_view message, bool ansi)
{
    const char* colour = nullptr;
    if (ansi && type == LogType::Warning)
        colour = "\x1b[33m";
    else if (ansi && type != LogType::Log)
        colour = "\x1b[31m";
    std::string line = colour ? colour : "";
    line += TypeName(type);
    line += colour ? ":\x1b[0m " : ": ";
    line += PlainText(message);
    return line;
}

bool Log::IsTerminal(std::FILE* stream)
{
    return stream && ::isatty(::fileno(stream)) == 1;
}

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
        // Standard error for every line: a tool's standard output is its result
        // (a JSON object, a file's text), which an information line would spoil.
        const std::string line = TerminalLine(type, message, IsTerminal(stderr));
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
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
