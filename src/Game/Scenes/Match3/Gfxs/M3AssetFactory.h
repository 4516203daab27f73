/*
 * Groups the colours of two elements, lollipop and envelope, into one Assets value held by a scene
 * component. Most tables have an entry per tile colour through M3ColorItemSet. The component does
 * no loading, so whoever sets its public field must do so before the blocks copy from it; a later
 * change does not reach their copies.
 */
#pragma once

#include "Core/Color.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Scene/Component.h"

namespace Norvellan::Game {

struct ColorizationExtraEffectColors {
    Engine::Color minColor;
    Engine::Color maxColor;
};

struct BlowEffectColors {
    Engine::Color minColor;
    Engine::Color maxColor;
    Engine::Color addColor;
};

struct InBoxEnvelopeTearUpFxColors {
    Engine::Color psColor1;
    Engine::Color psColor2;
    Engine::Color glowColor;
};

using M3ColorColorizationExtraEffectColors = M3ColorItemSet<ColorizationExtraEffectColors>;
using M3ColorBlowEffectColors = M3ColorItemSet<BlowEffectColors>;
using M3ColorInBoxEnvelopeTearUpFxColors = M3ColorItemSet<InBoxEnvelopeTearUpFxColors>;

struct LollipopMechAssets {
    M3ColorColorizationExtraEffectColors colorizationExtraEffectColors;
    M3ColorBlowEffectColors blowEffectColors;
    // The one entry tied to no colour id, so it is read directly and not through the per-colour
    // loop.
    BlowEffectColors nonColorizedBlowEffectColors;
};

struct EnvelopeMechAssets {
    M3ColorInBoxEnvelopeTearUpFxColors inBoxEnvelopeTearUpFxColors;
};

// The colour tables the match-3 scene sets on its objects, which element
// blocks copy when they load.
class M3AssetFactory final : public Engine::Component, public LiveInstance<M3AssetFactory> {
public:
    struct MechsAssets {
        LollipopMechAssets lollipop;
        EnvelopeMechAssets envelope;
    };
    struct Assets {
        MechsAssets mechs;
    };

    Assets assets;

    std::string GetTypeName() const override { return "M3AssetFactory"; }
};

} // namespace Norvellan::Game
