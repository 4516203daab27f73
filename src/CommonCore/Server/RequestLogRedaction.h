#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// What the request log and error texts may show of a request: the session
// secrets (signature, authorisation variables, player id, device hash) and the
// bulky or private form fields (the save, error reports) become
// "<redacted N bytes>"; reply bodies lose the values of members with those
// names, then are cut.
class RequestLogRedaction {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static std::string Redacted(std::size_t bytes);
    // The URL with the values of the secret query parts replaced.
    static std::string Url(std::string_view url);
    static Fields FormFields(const Fields& fields);
    // A JSON text (or the start of one) with the values of the secret members
    // replaced by a quoted "<redacted N bytes>".
    static std::string JsonMembers(std::string_view body);
    // At most limit bytes of the redacted body, with the number of bytes cut off.
    static std::string Body(std::string_view body, std::size_t limit);
    // Whether a query key or form field name is never shown.
    static bool IsSecret(std::string_view name);
};

} // namespace Norvellan::Core
