#include "CommonCore/GameConfiguration/ConfigurationData.h"

#include "CommonCore/Debugging/Debug.h"
#include "Json/JsonRecord.h"
#include "Storage/DataPaths.h"
#include "Storage/File.h"

#include <limits>
#include <stdexcept>

namespace Norvellan::Core {

namespace {

std::unique_ptr<ConfigurationData>& Loaded()
{
    static std::unique_ptr<ConfigurationData> loaded;
    return loaded;
}

std::string Text(const nlohmann::json& block, const char* key, const std::string& fallback = {})
{
    const auto it = block.find(key);
    return it == block.end() || it->is_null() ? fallback : it->get<std::string>();
}

float Seconds(const nlohmann::json& block, const char* key, float fallback)
{
    const auto it = block.find(key);
    if (it == block.end() || it->is_null())
        return fallback;
    const double value = it->get<double>();
    if (!(value > 0.0))
        throw Engine::Json::JsonException(std::string("GameConfiguration: ") + key + " must be above 0");
    // Past what a float holds: the longest there is, which the transfers hold to their own limit.
    constexpr double LONGEST = std::numeric_limits<float>::max();
    return value < LONGEST ? static_cast<float>(value) : std::numeric_limits<float>::max();
}

const nlohmann::json& Block(const nlohmann::json& tree, const char* key)
{
    static const nlohmann::json empty = nlohmann::json::object();
    const auto it = tree.find(key);
    return it == tree.end() ? empty : *it;
}

} // namespace

ConfigurationData& ConfigurationData::Instance()
{
    std::unique_ptr<ConfigurationData>& loaded = Loaded();
    if (!loaded) {
        try {
            loaded = FromJson(Engine::File::ReadAllText(
                Engine::DataPaths::ContentFile(std::string("config/") + FILE_NAME + ".json")));
        } catch (const std::exception& failure) {
            Debug::LogError(std::string("GameConfiguration: ") + failure.what());
            throw std::runtime_error("Can't load game configuration asset");
        }
    }
    return *loaded;
}

void ConfigurationData::ResetForTests() { Loaded().reset(); }

std::unique_ptr<ConfigurationData> ConfigurationData::FromJson(std::string_view text)
{
    auto data = std::make_unique<ConfigurationData>();
    Engine::Json::Read(text, [&data](const nlohmann::json& tree) {
        if (!tree.is_object())
            throw Engine::Json::JsonException("GameConfiguration: expected an object");
        data->_projectName = Text(tree, "projectName");
        const nlohmann::json& library = Block(tree, "library");
        data->_library = LibraryData(Text(library, "embeddedLibver"), Text(library, "mainLibver"),
                                     Text(library, "assetVariant"));
        const nlohmann::json& server = Block(tree, "server");
        data->_server = ServerData(Text(server, "currentHostUrl"), Text(server, "devHostUrl"),
                                   Text(server, "productionHostUrl"));
        RequestSettings& settings = data->_server.requestSettings;
        settings.apiDomain = Text(server, "apiDomain");
        settings.defaultStaticUrl = Text(server, "defaultStaticUrl");
        settings.PROXY = Text(server, "PROXY");
        settings.caFile = Text(server, "caFile");
        settings.requestTimeout = Seconds(server, "requestTimeout", RequestSettings::REQUEST_TIMEOUT);
        settings.connectTimeout = Seconds(server, "connectTimeout", RequestSettings::REQUEST_TIMEOUT);
        settings.watchdogTimeout = Seconds(server, "watchdogTimeout", RequestSettings::WATCHDOG_TIMEOUT);
        data->_server.serverKeyFile = Text(server, "serverKeyFile");
        data->_server.proxyHostUrl = Text(server, "proxyHostUrl");
        const nlohmann::json& support = Block(tree, "support");
        SupportSettings& help = data->_support;
        help.projectName = Text(support, "projectName", help.projectName);
        help.mailAddress = Text(support, "mailAddress", help.mailAddress);
        help.mailSubject = Text(support, "mailSubject", help.mailSubject);
        const nlohmann::json& ads = Block(tree, "ads");
        if (auto platforms = ads.find("platforms"); platforms != ads.end())
            for (const nlohmann::json& platform : *platforms)
                data->_ads.AddPlatform(Text(platform, "guid"), Text(platform, "name"),
                                       platform.value("networkFlags", 0));
    });
    return data;
}

} // namespace Norvellan::Core
