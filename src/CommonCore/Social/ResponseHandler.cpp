/*
 * Splits the page's raw answer into code and content.
 */
#include "CommonCore/Social/ResponseHandler.h"

namespace Norvellan::Core::Social::RestApi {

void ResponseHandler::Parse(const std::optional<std::string_view>& result)
{
    Valid = true;
    if (!result || result->empty()) {
        // Code and Content keep what an earlier parse left.
        IsEmpty = true;
        return;
    }
    const std::size_t split = result->find('#');
    Code = std::string(result->substr(0, split));
    // From "ok#a#b" this takes "a#b", later separators included.
    Content = split == std::string_view::npos ? std::string() : std::string(result->substr(split + 1));
    IsEmpty = false;
}

} // namespace Norvellan::Core::Social::RestApi
