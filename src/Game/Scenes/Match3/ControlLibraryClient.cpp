/*
 * Reads the client control settings from the gzip-packed library shipped with the content.
 * LoadShipped goes from ShippedFile, which takes the default language from the library list,
 * through decompression to the "control" section, and FromLibraryJson fills the settings from its
 * "client" block. LoadShippedWithEngineTuning then puts the class's own defaults over part of the
 * result. A library without a "control" section throws, while a missing "client" block or default
 * language falls back to built-in values.
 */
#include "Game/Scenes/Match3/ControlLibraryClient.h"

#include "CommonCore/Storage/UniversalFile.h"
#include "Crypto/Gzip.h"
#include "Json/JsonRecord.h"
#include "Storage/DataPaths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(ControlLibraryClient::BoostsMinLevelForTutorial, hammer, maul, glove)
QM_JSON_RECORD_FIELDS(ControlLibraryClient::BoostsMinLevel, hammer, maul, glove)
QM_JSON_RECORD_FIELDS(ControlLibraryClient::MagicTimeBoostCost, bomb, bee, rocket, spinner)
QM_JSON_RECORD_FIELDS(ControlLibraryClient, m3SwapDuration, m3GravityMaxVel, m3GravityAcc, m3JetFlightDurCoef1,
                      m3JetFlightDurCoef2, m3JetFlightMaxTotalDur1, m3JetFlightMaxTotalDur2, m3JetFlightMinRadius,
                      m3JetFlightMaxRadius, timeScaleM3, retryLevelImporterLimit, seedVariations,
                      recommendedSeedsEnabled, m3BoardAutoScaleEnabled, m3BoardVariation, m3BoardShakingEnabled,
                      m3EnlargedTilesEnabled, failsForHint, levelsCountForUpdate, boostsMinLevelForTutorial,
                      boostsMinLevel, magicTimeSkipLevel, magicTimeBoostCostTurns, magicTimeBoostCostCoins)

ControlLibraryClient ControlLibraryClient::FromLibraryJson(std::string_view text)
{
    // The members start at their class defaults, so a tree without a "client" block yields those;
    // a root that is not an object throws instead.
    ControlLibraryClient client;
    Engine::Json::Read(text, [&client](const nlohmann::json& tree) {
        if (!tree.is_object())
            throw Engine::Json::JsonException("expected a library object, got " + std::string(tree.type_name()));
        if (const auto block = tree.find("client"); block != tree.end())
            from_json(*block, client);
    });
    return client;
}

ControlLibraryClient ControlLibraryClient::LoadShipped()
{
    const std::vector<std::uint8_t> packed = Core::UniversalFile::LoadBytes(ShippedFile());
    const Engine::Crypto::Bytes library = Engine::Gzip::Decompress(packed);
    std::string control;
    // The view borrows the bytes of library, which must stay alive and unchanged during this call.
    Engine::Json::Read(std::string_view(reinterpret_cast<const char*>(library.data()), library.size()),
                       [&control](const nlohmann::json& document) {
                           const auto section = document.is_object() ? document.find("control") : document.end();
                           if (!document.is_object() || section == document.end())
                               throw Engine::Json::JsonException("the library has no \"control\" section");
                           // Dumped back to text because the parsed document belongs to the
                           // callback, while FromLibraryJson parses text of its own.
                           control = section->dump();
                       });
    return FromLibraryJson(control);
}

ControlLibraryClient ControlLibraryClient::LoadShippedWithEngineTuning()
{
    ControlLibraryClient control = LoadShipped();
    // Forced on whatever the library says.
    control.m3BoardAutoScaleEnabled = true;
    // A default-built object supplies the tuning: the seven swap, gravity and jet values and the
    // turn costs replace the shipped ones, while the coin costs, level limits and other settings
    // stay as they are.
    const ControlLibraryClient engineTuning;
    control.m3SwapDuration = engineTuning.m3SwapDuration;
    control.m3GravityMaxVel = engineTuning.m3GravityMaxVel;
    control.m3GravityAcc = engineTuning.m3GravityAcc;
    control.m3JetFlightDurCoef1 = engineTuning.m3JetFlightDurCoef1;
    control.m3JetFlightDurCoef2 = engineTuning.m3JetFlightDurCoef2;
    control.m3JetFlightMaxTotalDur1 = engineTuning.m3JetFlightMaxTotalDur1;
    control.m3JetFlightMaxTotalDur2 = engineTuning.m3JetFlightMaxTotalDur2;
    // The turns a booster costs decide which boosters the bonus spawns.
    control.magicTimeBoostCostTurns = engineTuning.magicTimeBoostCostTurns;
    return control;
}

std::filesystem::path ControlLibraryClient::ShippedFile()
{
    // The list names the language the build falls back to.
    std::string code = "en";
    Engine::Json::Read(Core::UniversalFile::LoadText(Engine::DataPaths::ContentFile("library/LibraryList.txt")),
                       [&code](const nlohmann::json& list) {
                           // Each level is checked before it is read, so a list without a string
                           // localeDefault keeps "en" and does not throw.
                           const nlohmann::json* response = list.is_object() && list.contains("response")
                                                                ? &list.at("response")
                                                                : nullptr;
                           if (response && response->is_object() && response->contains("localeDefault")
                               && response->at("localeDefault").is_string())
                               code = response->at("localeDefault").get<std::string>();
                       });
    // A language code names a file of the folder, nothing beyond it.
    const bool plain = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!plain)
        throw Engine::Json::JsonException("the library list's default language \"" + code + "\" is not a language code");
    return Engine::DataPaths::ContentFile("library/Library_" + code + ".bin");
}

} // namespace Norvellan::Game
