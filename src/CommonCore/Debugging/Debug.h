#pragma once

#include "Core/CompositeFormat.h"
#include "Core/Log.h"

#include <exception>
#include <string>
#include <string_view>

namespace Norvellan::Core {

// The game's logging facade over the engine's console log. Every message it
// passes on is prefixed with the real time since start-up, "[12.34s] message".
// Information and warning lines (Log, LogFormat, LogWarning, LogWarningFormat,
// LogGlt) are written only in builds that define NV_LOG_ENABLE (build-wide,
// e.g. -DNV_LOG_ENABLE); elsewhere they compile to nothing. Errors and
// exceptions always pass.
class Debug {
public:
    static constexpr const char* LOG_SYMBOL = "NV_LOG_ENABLE";
#ifdef NV_LOG_ENABLE
    static constexpr bool LOG_ENABLED = true;
#else
    static constexpr bool LOG_ENABLED = false;
#endif

    // The development-build flag: builds without NDEBUG.
    static bool isDebugBuild();

    // Pausing play is an editor feature; the desktop build has none.
    static void Break() {}

    static void Log(std::string_view message)
    {
        if constexpr (LOG_ENABLED)
            Write(Engine::LogType::Log, message);
    }
    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args)
    {
        if constexpr (LOG_ENABLED)
            WriteFormat(Engine::LogType::Log, format, {Engine::FormatArg(args)...});
    }
    static void LogWarning(std::string_view message)
    {
        if constexpr (LOG_ENABLED)
            Write(Engine::LogType::Warning, message);
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args)
    {
        if constexpr (LOG_ENABLED)
            WriteFormat(Engine::LogType::Warning, format, {Engine::FormatArg(args)...});
    }

    static void LogError(std::string_view message) { Write(Engine::LogType::Error, message); }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        WriteFormat(Engine::LogType::Error, format, {Engine::FormatArg(args)...});
    }

    // The exception as it is, without the time prefix.
    static void LogException(const std::exception& exception);

    // A highlighted rich-text line at information level, without the time prefix.
    static void LogGlt(std::string_view message, std::string_view textColorCode = "#006666", bool bold = true,
                       std::string_view extraText = {})
    {
        if constexpr (LOG_ENABLED)
            Engine::Log::Write(Engine::LogType::Log, GltText(message, textColorCode, bold, extraText));
    }
    // The line LogGlt writes: "{4}{2}{0}{1}{3}{5}{6}" of "#GLT > ", the message,
    // bold tags, colour tags and the framed extra text.
    static std::string GltText(std::string_view message, std::string_view textColorCode = "#006666", bool bold = true,
                               std::string_view extraText = {});

    // "[{0:0.00}s] {1}" with the real time since start-up.
    static std::string Prefix(std::string_view message);

private:
    static void Write(Engine::LogType type, std::string_view message);
    static void WriteFormat(Engine::LogType type, std::string_view format,
                            std::initializer_list<Engine::FormatArg> args);
};

} // namespace Norvellan::Core
