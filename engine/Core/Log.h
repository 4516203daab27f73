#pragma once

#include "Core/Event.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

// The engine's console log. Game code that writes "to the engine's log
// directly" uses these; the game's in-memory log subscribes to MessageReceived.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& error);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Raised on the thread that logged, after the line was written, under the
    // log's lock (so handlers never run concurrently).
    // Handlers are registered on the main thread.
    static Event<const std::string& /*message*/, const std::string& /*stackTrace*/, LogType>& MessageReceived();

    // Whether lines are echoed to stderr (tests and bots may turn it off).
    static void SetEcho(bool echo);
    static bool Echo();

    static const char* TypeName(LogType type);

    // The message without its rich-text tags (<color=...>, </color>, <b>,
    // <i>, <size=...> and their ends), as a terminal shows it.
    static std::string PlainText(std::string_view message);
    // "Warning: text" as a person reads it on a terminal: plain text, the
    // type coloured with ANSI escapes when ansi (a warning yellow, a fault red).
    static std::string TerminalLine(LogType type, std::string_view message, bool ansi);
    // Whether the stream the lines go to is a terminal, where ANSI colour shows.
    static bool IsTerminal(std::FILE* stream);
};

} // namespace Engine
