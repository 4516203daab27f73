/*
 * Composes the fault's what() text once, at construction, and keeps the sender title, message,
 * details and code apart for handlers.
 */
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

// GetFullMessage is static, so it can run for the base class before the members exist.
M3Exception::M3Exception(const M3SenderTitle& sender, std::string_view message, std::string_view details, int code)
    : std::runtime_error(GetFullMessage(sender, message))
    , _code(code)
    , _senderTitle(sender.Text())
    , _message(message)
    , _details(details)
{
}

std::string M3Exception::GetFullMessage(const M3SenderTitle& sender, std::string_view message)
{
    std::string result = "M3 Error! [";
    result += sender.Text();
    result += "] ";
    result += message;
    return result;
}

} // namespace Norvellan::Match3Core
