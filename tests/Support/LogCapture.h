#pragma once

#include "Core/Log.h"

#include <string>
#include <vector>

namespace TestSupport {

// Records every engine log line while it lives, with the console echo off:
// Messages holds the texts in order, entries the texts with their types.
class LogCapture {
public:
    struct Entry {
        Engine::LogType type;
        std::string message;
    };

    LogCapture()
        : _echo(Engine::Log::Echo())
    {
        Engine::Log::SetEcho(false);
        _handle = Engine::Log::MessageReceived().Add(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                Messages.push_back(message);
                entries.push_back({type, message});
            });
    }
    ~LogCapture()
    {
        Engine::Log::MessageReceived().Remove(_handle);
        Engine::Log::SetEcho(_echo);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines of the type contain the text.
    int Count(Engine::LogType type, const std::string& text) const
    {
        int n = 0;
        for (const Entry& e : entries)
            if (e.type == type && e.message.find(text) != std::string::npos)
                ++n;
        return n;
    }
    // Whether any line contains the text.
    bool Mentions(const std::string& text) const
    {
        for (const Entry& e : entries)
            if (e.message.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> Messages;
    std::vector<Entry> entries;

private:
    Engine::EventHandle _handle = 0;
    bool _echo;
};

} // namespace TestSupport
