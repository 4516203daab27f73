#include "Game/Scenes/Match3/ControlLibraryClient.h"

#include "CommonCore/Storage/UniversalFile.h"
#include "Json/JsonRecord.h"
#include "Storage/DataPaths.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(ControlLibraryClient::BoostsMinLevelForTutorial, hammer)
QM_JSON_RECORD_FIELDS(ControlLibraryClient, m3SwapDuration, m3GravityMaxVel, m3GravityAcc, m3JetFlightDurCoef1,
                      m3JetFlightDurCoef2, m3JetFlightMaxTotalDur1, m3JetFlightMaxTotalDur2, m3JetFlightMinRadius,
                      m3JetFlightMaxRadius, timeScaleM3, retryLevelImporterLimit, seedVariations,
                      recommendedSeedsEnabled, m3BoardAutoScaleEnabled, failsForHint, levelsCountForUpdate,
                      boostsMinLevelForTutorial)

ControlLibraryClient ControlLibraryClient::FromLibraryJson(std::string_view text)
{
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
    return FromLibraryJson(Core::UniversalFile::LoadText(ShippedFile()));
}

std::filesystem::path ControlLibraryClient::ShippedFile()
{
    return Engine::DataPaths::ContentFile("library/control.json");
}

} // namespace Norvellan::Game
