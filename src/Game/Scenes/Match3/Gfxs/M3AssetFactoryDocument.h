#pragma once

#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"

#include <nlohmann/json_fwd.hpp>

namespace Norvellan::Game {

// The colour tables of the scene's asset factory read from its data document:
// {"lollipop": {"colorizationExtraEffectColors": {COLOUR: {"minColor", "maxColor"}},
//               "blowEffectColors": {COLOUR: {"minColor", "maxColor", "addColor"}},
//               "nonColorizedBlowEffectColors": {"minColor", "maxColor", "addColor"}},
//  "envelope": {"inBoxEnvelopeTearUpFxColors": {COLOUR: {"psColor1", "psColor2", "glowColor"}}}},
// COLOUR a tile colour's name, each colour [r, g, b, a] from 0 to 1. What the
// document leaves out keeps the elements' code defaults; an entry of another
// shape is logged and keeps its default too.
struct M3AssetFactoryDocument {
    M3AssetFactoryDocument() = delete;

    static constexpr const char* DATA_ASSET = "M3AssetFactory";

    static M3AssetFactory::Assets Read(const nlohmann::json& document);
};

} // namespace Norvellan::Game
