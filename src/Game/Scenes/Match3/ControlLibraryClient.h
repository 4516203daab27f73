#pragma once

#include "Json/Json.h"

#include <filesystem>
#include <string_view>

namespace Norvellan::Game {

// The control values of the configuration library that the match-3 scene
// reads ("client" block). A key absent from the text keeps the default
// below: 0 for the engine tuning means the engine's built-in value.
struct ControlLibraryClient {
    struct BoostsMinLevelForTutorial {
        int hammer = 0;
    };

    int m3SwapDuration = 0;
    float m3GravityMaxVel = 0.0f;
    float m3GravityAcc = 0.0f;
    int m3JetFlightDurCoef1 = 0;
    int m3JetFlightDurCoef2 = 0;
    int m3JetFlightMaxTotalDur1 = 0;
    int m3JetFlightMaxTotalDur2 = 0;
    // In cells.
    float m3JetFlightMinRadius = 0.0f;
    float m3JetFlightMaxRadius = 0.0f;
    float timeScaleM3 = 1.0f;
    int retryLevelImporterLimit = 4;
    int seedVariations = 0;
    bool recommendedSeedsEnabled = false;
    bool m3BoardAutoScaleEnabled = false;
    int failsForHint = 0;
    int levelsCountForUpdate = 0;
    BoostsMinLevelForTutorial boostsMinLevelForTutorial;

    // From a library text {"client": {...}}; a text that is not such a record
    // throws Engine::Json::JsonException.
    static ControlLibraryClient FromLibraryJson(std::string_view text);
    // The library shipped with the build: the content folder's "library/control.json".
    static ControlLibraryClient LoadShipped();
    static std::filesystem::path ShippedFile();
};

QM_JSON_RECORD(ControlLibraryClient::BoostsMinLevelForTutorial)
QM_JSON_RECORD(ControlLibraryClient)

} // namespace Norvellan::Game
