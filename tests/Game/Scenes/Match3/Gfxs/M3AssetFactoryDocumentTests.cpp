/*
 * Checks how a JSON document is laid over the built-in effect colours of the lollipop and envelope
 * blocks. Each colour starts from its block's default, a well-formed entry replaces it, and an
 * entry of the wrong shape is logged by its path and changes nothing. The tests read a document,
 * then compare single colours with the document's numbers or with the defaults.
 */
#include "Game/Scenes/Match3/Gfxs/M3AssetFactoryDocument.h"

#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace M3AssetFactoryDocumentTests {

namespace {

using namespace Norvellan;

// Compares channel by channel with a tolerance, because the numbers come from JSON text and are
// kept as floats.
void ExpectSameColor(const Engine::Color& actual, const Engine::Color& expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(M3AssetFactoryDocumentTest, WhatTheDocumentGivesReplacesTheDefaultsAndTheRestStays)
{
    // Leaves things out at different depths: a colour within an entry (green has no minColor), a
    // whole set (colorizationExtraEffectColors) and a whole entry (purple). Each must fall back to
    // its own default without disturbing its neighbours.
    const auto document = nlohmann::json::parse(R"({
        "lollipop": {"blowEffectColors": {"green": {"addColor": [0.1, 0.2, 0.3, 1]}},
                     "nonColorizedBlowEffectColors": {"minColor": [0.5, 0.5, 0.5, 0.5]}},
        "envelope": {"inBoxEnvelopeTearUpFxColors": {"red": {"psColor1": [0.4, 0.5, 0.6, 1],
                                                             "glowColor": [1, 1, 1, 0.25]}}}})");
    TestSupport::LogCapture log;
    const Game::M3AssetFactory::Assets assets = Game::M3AssetFactoryDocument::Read(document);
    // The message after << is only evaluated when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
    // The expected defaults are asked from the blocks themselves, so changing a default does not
    // break this test.
    const Game::LollipopMechAssets lollipopDefaults = Game::LollipopMechGfx::DefaultAssets();
    const Game::EnvelopeMechAssets envelopeDefaults = Game::EnvelopeMechGfx::DefaultAssets();
    ExpectSameColor(assets.mechs.lollipop.blowEffectColors.green.addColor, {0.1f, 0.2f, 0.3f, 1.0f});
    ExpectSameColor(assets.mechs.lollipop.blowEffectColors.green.minColor,
                    lollipopDefaults.blowEffectColors.green.minColor);
    ExpectSameColor(assets.mechs.lollipop.nonColorizedBlowEffectColors.minColor, {0.5f, 0.5f, 0.5f, 0.5f});
    ExpectSameColor(assets.mechs.lollipop.colorizationExtraEffectColors.blue.maxColor,
                    lollipopDefaults.colorizationExtraEffectColors.blue.maxColor);
    ExpectSameColor(assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.red.psColor1, {0.4f, 0.5f, 0.6f, 1.0f});
    ExpectSameColor(assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.red.glowColor, {1.0f, 1.0f, 1.0f, 0.25f});
    ExpectSameColor(assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.red.psColor2,
                    envelopeDefaults.inBoxEnvelopeTearUpFxColors.red.psColor2);
    ExpectSameColor(assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.purple.glowColor,
                    envelopeDefaults.inBoxEnvelopeTearUpFxColors.purple.glowColor);
}

TEST(M3AssetFactoryDocumentTest, EntriesOfAnotherShapeAreLoggedAndKeepTheirDefaults)
{
    const Game::EnvelopeMechAssets defaults = Game::EnvelopeMechGfx::DefaultAssets();
    // Runs from the innermost mistake outwards: a colour with three numbers, a colour with a
    // string in it, a list where an entry's object belongs, a number for a whole set, a list for a
    // whole block. The logged path ends where the shape first goes wrong.
    const struct {
        const char* document;
        const char* logged;
    } cases[] = {
        {R"({"envelope": {"inBoxEnvelopeTearUpFxColors": {"red": {"psColor1": [0.4, 0.5, 0.6]}}}})",
         "envelope.inBoxEnvelopeTearUpFxColors.red.psColor1"},
        {R"({"envelope": {"inBoxEnvelopeTearUpFxColors": {"red": {"psColor1": [0.4, "x", 0.6, 1]}}}})",
         "envelope.inBoxEnvelopeTearUpFxColors.red.psColor1"},
        {R"({"envelope": {"inBoxEnvelopeTearUpFxColors": {"red": [1, 0, 0, 1]}}})",
         "envelope.inBoxEnvelopeTearUpFxColors.red"},
        {R"({"envelope": {"inBoxEnvelopeTearUpFxColors": 3}})", "envelope.inBoxEnvelopeTearUpFxColors"},
        {R"({"envelope": []})", "envelope"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the single message counted below belongs to this
        // document.
        TestSupport::LogCapture log;
        const Game::M3AssetFactory::Assets assets = Game::M3AssetFactoryDocument::Read(nlohmann::json::parse(c.document));
        // Has to stop the test on failure, as the next line reads the first message.
        ASSERT_EQ(log.Messages.size(), 1u) << c.document;
        EXPECT_NE(log.Messages.front().find(c.logged), std::string::npos) << log.Messages.front();
        // In the first two cases some of the numbers are valid, for instance the 0.4 in front. A
        // colour is taken whole or not at all, so even that channel keeps its default.
        ExpectSameColor(assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.red.psColor1,
                        defaults.inBoxEnvelopeTearUpFxColors.red.psColor1);
    }
    // Not even an object: every default.
    TestSupport::LogCapture log;
    // A list at the top has no named blocks to look into. Reading it must still give a full set of
    // colours.
    const Game::M3AssetFactory::Assets assets = Game::M3AssetFactoryDocument::Read(nlohmann::json::array());
    ExpectSameColor(assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.blue.glowColor,
                    defaults.inBoxEnvelopeTearUpFxColors.blue.glowColor);
}

} // namespace

} // namespace M3AssetFactoryDocumentTests
