/*
 * Converts the blocks of a reply envelope from and to JSON. ReadEnvelope finds the blocks and
 * gives the "response" one to a callback, so it need not know the reply's type. The error and
 * system readers first require an object, then send their numbers through ReadNumber. They fill
 * the record in place, so when a field throws, the fields read before it are already changed.
 */
#include "CommonCore/Server/Response.h"

#include "Json/JsonRecord.h"

#include <cmath>
#include <limits>

namespace Norvellan::Core {

bool Response::ErrorData::IsPresent() const
{
    return code != 0 || !type.empty() || !message.empty() || !meta.empty() || !stack.empty();
}

// One field is enough, so a redirect with only a pid is present, though HandleRedirect refuses it
// for its empty host.
bool Response::RedirectData::IsPresent() const { return !project.empty() || !host.empty() || !pid.empty(); }

void Response::ReadEnvelope(const nlohmann::json& tree, ErrorData& error, RedirectData& redirect, SystemData& system,
                            const std::function<void(const nlohmann::json&)>& readResponse)
{
    if (!tree.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for the reply envelope, got ")
                                          + tree.type_name());
    if (auto it = tree.find("error"); it != tree.end() && !it->is_null())
        from_json(*it, error);
    if (auto it = tree.find("redirect"); it != tree.end() && !it->is_null())
        from_json(*it, redirect);
    if (auto it = tree.find("system"); it != tree.end() && !it->is_null())
        from_json(*it, system);
    // Read last, so if the callback throws, the other blocks are already in the caller's records.
    if (auto it = tree.find("response"); it != tree.end() && !it->is_null() && readResponse)
        readResponse(*it);
}

void to_json(nlohmann::json& json, const Response&) { json = nlohmann::json::object(); }
// Reads nothing, so a "response" block of any shape is accepted for the empty record.
void from_json(const nlohmann::json&, Response&) {}

namespace {

// Numbers of a reply are checked against the field's range: the JSON reader
// would convert an out-of-range value with undefined results.
template <typename T>
void ReadNumber(const nlohmann::json& block, const char* key, T& out)
{
    const auto it = block.find(key);
    if (it == block.end() || it->is_null())
        return;
    // Always throws, so the conversions below are reached only by values that passed their checks.
    const auto fail = [key] { throw Engine::Json::JsonException(std::string("reply field ") + key + ": not a number in range"); };
    if (!it->is_number())
        fail();
    if constexpr (std::is_floating_point_v<T>) {
        const double value = it->get<double>();
        // Compared as a double before narrowing: 1e39 is above the largest float, about 3.4e38,
        // and throws.
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
            fail();
        out = static_cast<T>(value);
    } else if (it->is_number_unsigned()) {
        // The parser stores non-negative integers as unsigned, so 3000000000 for an int field is
        // caught here against 2147483647. This test must precede is_number_integer, which is true
        // for unsigned values too.
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            fail();
        out = static_cast<T>(value);
    } else if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        // For an unsigned field the minimum is 0, so -1 throws. The test for value > 0 keeps
        // negative values from wrapping to huge ones in the unsigned comparison.
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())
            || (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            fail();
        out = static_cast<T>(value);
    } else {
        // Whole numbers in floating form are accepted: 1e3 gives 1000, while 5.5 throws. For an
        // int, digits is 31, so the excluded upper bound is 2147483648.
        const double value = it->get<double>();
        // One past the largest value, 2^digits, is exact in a double where a 64-bit largest value is not.
        if (!std::isfinite(value) || value != std::floor(value)
            || value < static_cast<double>(std::numeric_limits<T>::min())
            || value >= std::ldexp(1.0, std::numeric_limits<T>::digits))
            fail();
        out = static_cast<T>(value);
    }
}

void RequireObject(const nlohmann::json& block, const char* what)
{
    if (!block.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for the reply's ") + what + " block, got "
                                          + block.type_name());
}

} // namespace

void to_json(nlohmann::json& json, const Response::ErrorData& record)
{
    json = {{"code", record.code}, {"type", record.type}, {"message", record.message}, {"meta", record.meta},
            {"stack", record.stack}};
}

void from_json(const nlohmann::json& json, Response::ErrorData& record)
{
    RequireObject(json, "error");
    ReadNumber(json, "code", record.code);
    // The current value is the fallback, so a missing key changes nothing. A null throws here,
    // whereas ReadNumber skips it.
    record.type = json.value("type", record.type);
    record.message = json.value("message", record.message);
    record.meta = json.value("meta", record.meta);
    record.stack = json.value("stack", record.stack);
}

void to_json(nlohmann::json& json, const Response::SystemData& record)
{
    json = {{"host", record.host}, {"pid", record.pid}, {"time", record.time}, {"generation", record.generation},
            {"origin", record.origin}};
}

void from_json(const nlohmann::json& json, Response::SystemData& record)
{
    RequireObject(json, "system");
    record.host = json.value("host", record.host);
    ReadNumber(json, "pid", record.pid);
    ReadNumber(json, "time", record.time);
    ReadNumber(json, "generation", record.generation);
    record.origin = json.value("origin", record.origin);
}

QM_JSON_RECORD_FIELDS(Response::RedirectData, project, host, pid)

} // namespace Norvellan::Core
