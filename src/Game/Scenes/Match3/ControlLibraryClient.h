#pragma once

#include "Json/Json.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Norvellan::Game {

// What each booster costs in turns, or pays in coins, during magic time:
// bomb, jet ("bee"), line ("rocket"), colour bomb ("spinner"). Not nested in
// ControlLibraryClient: clang cannot default-construct, inside an optional
// member, a class nested in one still being defined.
struct ControlLibraryMagicTimeBoostCost {
    int bomb = 0;
    int bee = 0;
    int rocket = 0;
    int spinner = 0;
};

// The control values of the configuration library that the match-3 scene
// reads ("client" block). A key absent from the text keeps the default
// below: 0 for the engine tuning means the engine's built-in value.
struct ControlLibraryClient {
    struct BoostsMinLevelForTutorial {
        int hammer = 0;
        int maul = 0;
        int glove = 0;
    };
    // The levels that introduce the in-level boosts.
    struct BoostsMinLevel {
        int hammer = 0;
        int maul = 0;
        int glove = 0;
    };
    using MagicTimeBoostCost = ControlLibraryMagicTimeBoostCost;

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
    // The board's skin, 1-based; the views clamp it to the skins there are.
    int m3BoardVariation = 1;
    bool m3BoardShakingEnabled = true;
    // The big faces of the plain tiles.
    bool m3EnlargedTilesEnabled = false;
    int failsForHint = 0;
    int levelsCountForUpdate = 0;
    BoostsMinLevelForTutorial boostsMinLevelForTutorial;
    BoostsMinLevel boostsMinLevel;
    // The level order from which magic time offers a tap to skip.
    int magicTimeSkipLevel = 0;
    // None: the round's own prices.
    std::optional<MagicTimeBoostCost> magicTimeBoostCostTurns;
    std::optional<MagicTimeBoostCost> magicTimeBoostCostCoins;

    // From the text of the library's "control" section, {"client": {...}}; a
    // text that is not such a record throws Engine::Json::JsonException.
    static ControlLibraryClient FromLibraryJson(std::string_view text);
    // The "control" section of the library shipped with the build, in its
    // default language. Throws Engine::Json::JsonException for a library
    // that does not read and Engine::Crypto::CryptoException for a file that
    // is not gzip.
    static ControlLibraryClient LoadShipped();
    // The shipped values with the board fitted to the screen and the
    // engine's own timings (swap, gravity, jet flights) and magic-time turn
    // prices, so a round recorded in the game plays back the same in the
    // round host; the coins it pays are the library's.
    static ControlLibraryClient LoadShippedWithEngineTuning();
    // The content folder's "library/Library_<code>.bin" of the default language.
    static std::filesystem::path ShippedFile();
};

QM_JSON_RECORD(ControlLibraryClient::BoostsMinLevelForTutorial)
QM_JSON_RECORD(ControlLibraryClient::BoostsMinLevel)
QM_JSON_RECORD(ControlLibraryClient::MagicTimeBoostCost)
QM_JSON_RECORD(ControlLibraryClient)

} // namespace Norvellan::Game
