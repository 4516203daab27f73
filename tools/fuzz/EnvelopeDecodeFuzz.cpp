// A server reply from outside: the envelope decodes into its blocks or fails
// with the JSON error, and what the request log would show of it stays within
// its cut.

#include "CommonCore/Json/JsonUtility.h"
#include "CommonCore/Server/AuthData.h"
#include "CommonCore/Server/RequestLogRedaction.h"
#include "CommonCore/Server/RequestSettings.h"
#include "CommonCore/Server/Response.h"
#include "Core/Log.h"
#include "Json/JsonRecord.h"

#include <cstdio>
#include <cstdlib>

namespace FuzzEnvelope {

// Texts and a double only: the general record mapper converts integers
// unchecked, which the reply's own blocks do not rely on.
struct Payload {
    std::string name;
    double amount = 0.0;
    std::vector<std::string> tags;
};
QM_JSON_RECORD(Payload)
QM_JSON_RECORD_FIELDS(Payload, name, amount, tags)

} // namespace FuzzEnvelope

using namespace Norvellan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto envelope = Core::JsonUtility::FromJson<Core::Response::ResponseData<FuzzEnvelope::Payload>>(text);
        if (envelope.redirect.IsPresent())
            (void)(Core::AuthData::IsPlainHost(envelope.redirect.host) && Core::AuthData::IsPlainToken(envelope.redirect.pid));
    } catch (const Engine::Json::JsonException&) {
    }
    const std::string cut = Core::RequestLogRedaction::Body(text, Core::RequestSettings::LOGGED_BODY_LIMIT);
    if (cut.size() > Core::RequestSettings::LOGGED_BODY_LIMIT + 64) {
        std::fputs("fuzz fault: the log cut is too long\n", stderr);
        std::abort();
    }
    (void)Core::RequestLogRedaction::Url(text);
    return 0;
}
