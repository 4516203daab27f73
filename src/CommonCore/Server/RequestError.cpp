/*
 * Builds the failure record from its parts and renders it as labelled text, which RequestLogger
 * writes to the error log.
 */
#include "CommonCore/Server/RequestError.h"

#include "Core/CompositeFormat.h"

namespace Norvellan::Core {

RequestError RequestError::FromData(bool isInternal, std::string code, std::string type, std::string title,
                                    std::string message, std::string stack, std::string context)
{
    return {isInternal, std::move(code), std::move(type), std::move(title), std::move(message), std::move(stack),
            std::move(context)};
}

std::string RequestError::ToString() const
{
    // The stack is joined on after formatting, so its text never passes through the formatter; it
    // ends the text without a newline.
    return Engine::CompositeFormat("RequestError:\nIsInternal={0}\nCode={1}\nType={2}\nTitle={3}\nMessage={4}\nContext={5}\n",
                                   {IsInternal, Code, Type, Title, Message, Context})
           + "Stack: " + Stack;
}

} // namespace Norvellan::Core
