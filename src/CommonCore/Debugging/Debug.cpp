/*
 * Composes the log lines and hands them to the engine's log.
 */
#include "CommonCore/Debugging/Debug.h"

#include "App/Time.h"

namespace Norvellan::Core {

// Depends on NDEBUG alone, not on NV_LOG_ENABLE, so the two can be combined freely.
bool Debug::isDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Debug::Prefix(std::string_view message)
{
    return Engine::CompositeFormat("[{0:0.00}s] {1}",
                                   {static_cast<float>(Engine::Time::RealtimeSinceStartup()), message});
}

void Debug::Write(Engine::LogType type, std::string_view message) { Engine::Log::Write(type, Prefix(message)); }

void Debug::WriteFormat(Engine::LogType type, std::string_view format, std::initializer_list<Engine::FormatArg> args)
{
    // The prefix goes on before the arguments are filled in. It adds no placeholders, so the
    // numbering holds: at 12.34 s "{0} left" becomes "[12.34s] {0} left", and with 3 "[12.34s] 3
    // left".
    Engine::Log::Write(type, Engine::CompositeFormat(Prefix(format), args));
}

void Debug::LogException(const std::exception& exception) { Engine::Log::Exception(exception); }

std::string Debug::GltText(std::string_view message, std::string_view textColorCode, bool bold,
                           std::string_view extraText)
{
    const bool colored = !textColorCode.empty();
    const std::string colorOpen = colored ? "<color=" + std::string(textColorCode) + ">" : "";
    const std::string colorClose = colored ? "</color>" : "";
    std::string extra;
    // The extra text follows the closing tags of the main line, so it needs its own colour pair
    // and is never bold.
    if (!extraText.empty())
        extra = Engine::CompositeFormat("\n{0}{1}\n{2}\n{1}{3}", {colorOpen, "- - - - - - - - - -", extraText, colorClose});
    // With the defaults, "hi" gives "<color=#006666><b>#GLT > hi</b></color>".
    return Engine::CompositeFormat("{4}{2}{0}{1}{3}{5}{6}", {"#GLT > ", message, bold ? "<b>" : "",
                                                             bold ? "</b>" : "", colorOpen, colorClose, extra});
}

} // namespace Norvellan::Core
