/*
 * Turns a finished transfer into one line of text for messages.
 */
#include "Net/HttpResponse.h"

namespace Engine {

std::string HttpResponse::ErrorText() const
{
    if (isNetworkError)
        return error;
    return "HTTP " + std::to_string(status);
}

} // namespace Engine
