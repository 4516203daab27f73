#pragma once

#include <string>

namespace Norvellan::Core {

// The one failure record of a server call.
struct RequestError {
    bool IsInternal = false;
    std::string Code;
    std::string Type;
    std::string Title;
    std::string Message;
    std::string Stack;
    // Always empty here; kept for the text form.
    std::string Context;

    static RequestError FromData(bool isInternal, std::string code, std::string type, std::string title,
                                 std::string message, std::string stack, std::string context = {});

    // "RequestError:\nIsInternal=...\nCode=...\n...Context=...\nStack: ...".
    std::string ToString() const;
};

} // namespace Norvellan::Core
