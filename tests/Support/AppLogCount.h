#pragma once

#include "CommonCore/Debugging/Syslog.h"

#include <string>

namespace TestSupport {

// How many times the in-memory application log holds the text.
inline int AppLogCount(const std::string& text)
{
    const std::string& log = Norvellan::Core::Syslog::AppLog();
    int found = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++found;
    return found;
}

} // namespace TestSupport
