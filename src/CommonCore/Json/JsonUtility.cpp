#include "CommonCore/Json/JsonUtility.h"

#include "Core/CompositeFormat.h"
#include "Core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Norvellan::Core {

namespace {

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string JsonUtility::ShortTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop every "qualifier::" so that template arguments lose theirs too.
    std::string out;
    out.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            while (!out.empty() && IsNameChar(out.back()))
                out.pop_back();
            ++i;
            continue;
        }
        out.push_back(full[i]);
    }
    return out;
}

void JsonUtility::Read(std::string_view jsonString, const std::type_info& type,
                       const std::function<void(const nlohmann::json&)>& map)
{
    try {
        Engine::Json::Read(jsonString, map);
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::CompositeFormat("Error parsing JSON: type:[{0}] error:[{1}] source JSON length:[{2}]",
                                                   {ShortTypeName(type), error.what(), jsonString.size()}));
        throw;
    }
}

} // namespace Norvellan::Core
