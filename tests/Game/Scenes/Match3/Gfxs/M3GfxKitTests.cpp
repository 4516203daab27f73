/*
 * Checks the graphics kit of the match-3 board against the real art packages and shipped levels.
 * Building the kit registers a block for each kind of element without loading art; TryInitBlocks
 * then loads the blocks that a round needs, and Populate fills their pools. That order matters,
 * and most tests follow it: load a round, init, populate, ask for pictures or pool counts, clear
 * the round. Blocks stay loaded from one round to the next, while all tests share a static scene
 * that the fixture resets on both sides.
 */
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"

#include "Assets/Assets.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechGfx.h"
#include "Engines/Match3/Models/MechId.h"
#include "Render/SpriteRenderer.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <stdexcept>
#include <string>

namespace M3GfxKitTests {

namespace {

using namespace Norvellan;

class M3GfxKitTest : public ::testing::Test {
protected:
    // The kit is built only after the art is mounted. If mounting fails, the assertion leaves
    // SetUp and the test body is skipped, but TearDown still runs and must cope with a null kit.
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        ASSERT_TRUE(assets.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
        gfx = std::make_unique<Game::M3Gfx>(assets);
    }
    // Goes from the users to what they use: first the pooled instances, then the blocks that show
    // them, and last the scene their objects live in.
    void TearDown() override
    {
        pools.DisposeAllInstancesOfAllPools();
        gfx.reset();
        Engine::SceneManager::Reset();
    }

    // A round of a shipped level, loaded.
    std::unique_ptr<Game::QuillmereLevelRound> LoadRound(const std::string& levelFile)
    {
        const std::string file = std::string(QM_SOURCE_DIR) + "/content/levels/" + levelFile;
        // The fixture keeps the level so that it outlives the round loaded from it. Held by
        // pointer, a level stays at its address when a later one makes the vector grow.
        levels.push_back(Match3::M3HostKit::ImportLevel(Match3::M3HostKit::ReadLevelFile(file), file));
        // The fixed seed makes the same board every time, which the exact pool counts rely on.
        // Seed and replay are set up before the round is loaded from the level.
        levels.back()->LoadRandomSeed(3);
        levels.back()->Replay().LoadForRecord();
        auto round = std::make_unique<Game::QuillmereLevelRound>(engine.CreateMechApi());
        Match3::M3HostKit::LoadRound(*round, *levels.back());
        return round;
    }

    Match3::M3 engine;
    std::vector<std::unique_ptr<Match3::Level>> levels;
    Game::M3PoolContext pools;
    Engine::Assets assets;
    std::unique_ptr<Game::M3Gfx> gfx;
};

TEST_F(M3GfxKitTest, BlocksRegisterInFieldOrderThenHintSharedAndRecommendBoost)
{
    const auto& blocks = gfx->AllBlocks();
    // 69 blocks of the mechs at 0 to 68, then the three others. A new mech block moves the indices
    // after it and raises this count.
    ASSERT_EQ(blocks.size(), 72u);
    EXPECT_EQ(blocks[0], gfx->mechs().aquarium.get());
    EXPECT_EQ(blocks[1], gfx->mechs().blanket.get());
    EXPECT_EQ(blocks[2], gfx->mechs().board.get());
    EXPECT_EQ(blocks[67], gfx->mechs().wallpaper.get());
    EXPECT_EQ(blocks[68], gfx->mechs().water.get());
    EXPECT_EQ(blocks[69], static_cast<Game::M3GfxBlock*>(&gfx->hint()));
    // The cast turns both sides into pointers to the common base, so that the addresses can be
    // compared.
    EXPECT_EQ(blocks[70], static_cast<Game::M3GfxBlock*>(&gfx->shared()));
    EXPECT_EQ(blocks[71], static_cast<Game::M3GfxBlock*>(&gfx->recommendBoost()));
    for (const auto* block : blocks)
        EXPECT_FALSE(block->IsInitialized()) << "no art loads before a round needs it";
}

TEST_F(M3GfxKitTest, OnlyTheBlocksARoundNeedsLoadAndEachLoadsOnce)
{
    // This level has bubbles and no towels or aquarium, so it shows a loaded block beside ones
    // that must stay unloaded.
    const auto first = LoadRound("bubbles-8x8.json");
    gfx->TryInitBlocks(*first);
    gfx->Populate(*first);
    EXPECT_FALSE(gfx->mechs().towel->IsInitialized());
    EXPECT_TRUE(gfx->mechs().board->IsInitialized());
    ASSERT_TRUE(gfx->mechs().bubble->IsInitialized());
    EXPECT_NE(gfx->mechs().bubble->BubbleSprite(), nullptr);
    // Kept to compare with the second round: the same address means that the pool was not built
    // again.
    const auto* elements = &gfx->mechs().bubble->ElementPool();
    // Eight bubbled start tiles and five more.
    EXPECT_EQ(elements->PooledInstanceCount(), 13);
    // The first round is cleared before the second one uses the same pools.
    first->Clear();

    const auto second = LoadRound("bubbles-8x8.json");
    gfx->TryInitBlocks(*second);
    gfx->Populate(*second);
    // Loaded once: the same pools, topped up to the same count.
    EXPECT_EQ(&gfx->mechs().bubble->ElementPool(), elements);
    // A second filling that added instead of topping up would give 26.
    EXPECT_EQ(elements->PooledInstanceCount(), 13);
    EXPECT_FALSE(gfx->mechs().aquarium->IsInitialized());
    second->Clear();
}

TEST_F(M3GfxKitTest, SharedArtGivesEffectColoursAndPooledExplosions)
{
    const auto round = LoadRound("small-7x7.json");
    gfx->TryInitBlocks(*round);
    gfx->Populate(*round);
    // Colour ids run from 1 to 6, and 1 is red. Id 7 below is just past the end.
    const Engine::Color red = gfx->shared().GetFxColor(1);
    EXPECT_FLOAT_EQ(red.r, 0.871f);
    EXPECT_FLOAT_EQ(red.g, 0.2f);
    EXPECT_FLOAT_EQ(red.b, 0.255f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    // Caught by hand because the text of the exception is checked too, which EXPECT_THROW does not
    // do.
    try {
        gfx->shared().GetFxColor(7);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "unknown colorId: 7");
    }
    // 10 rockets and 10 of each colour rest in the pools after populating,
    // with the hint frame, the recommended-boost marker, the board's cells
    // (half the 49 each kind) and 20 white cell frames, 16 plain tiles of
    // each colour, the input's selection marker, three swap flashes, five
    // match sparks and 25 goal copies with their 25 shadows; of the
    // boosters 16 spare tile pictures of each kind (8 colour bombs), 8 rocket
    // blasts and 12 rockets each way, 16 bomb blasts, 5 bee launch blasts,
    // the colour bomb's 3 spinning blasts, 3 effects, 20 projectiles and
    // 20 charged looks each side, the combos' 28 blasts, the 3 sparkles
    // of placed start boosts, one of each in-level boost's animations with
    // the glove's 4 markers, and magic time's 5 trails, 10 coins and 5
    // coin arrivals.
    EXPECT_EQ(pools.InstanceCount(), 70u + 1u + 1u + (24u + 24u + 20u) + 6u * 16u + 1u + 3u + 5u + 25u + 25u
                                         + (16u + 8u + 12u + 12u) + (16u + 16u) + (16u + 5u)
                                         + (8u + 3u + 3u + 20u + 20u + 20u) + 28u + 3u + (4u + 4u)
                                         + (5u + 10u + 5u));
    auto* board = Engine::GameObject::Create("board");
    // Colour 5 is blue, and the name of the object shows that the right pool was used. Id 0 is
    // just below the range and throws like 7 does.
    Game::M3GfxAnimation* blue = gfx->shared().GetColoredExplosion(5, &board->GetTransform());
    EXPECT_EQ(blue->Display()->GetGameObject().Name(), "Shared_ColoredExplosion-blue");
    EXPECT_THROW(gfx->shared().GetColoredExplosion(0, &board->GetTransform()), std::out_of_range);
    EXPECT_EQ(gfx->hint().GetFrame(&board->GetTransform())->Display()->GetGameObject().Name(), "Hint_Frame");
    round->Clear();
}

// A block of a test's own, to reach the kit's art look-ups.
class ProbeGfx final : public Game::M3GfxBlock {
public:
    // Building a block is enough to register it with the kit, at the end of the list. The test
    // checks this first.
    explicit ProbeGfx(Game::M3Gfx& gfx) : M3GfxBlock(gfx) {}
    using M3GfxBlock::GetColorSprites;
    using M3GfxBlock::GetSprites;
    using M3GfxBlock::GetMultiSprites;
    using M3GfxBlock::GetTexture2D;

protected:
    // A probe has no art of its own. The tests only use the look-ups it inherits.
    void PerformInit() override {}
    void Populate(const Game::QuillmereLevelRound&) override {}
};

TEST_F(M3GfxKitTest, ArtLookUpsByNameSuffixAndColour)
{
    ProbeGfx probe(*gfx);
    EXPECT_EQ(gfx->AllBlocks().back(), &probe);
    // First and last index are both included, so a range from 2 to 1 is empty and gives no
    // sprites. It does not throw, although gaps are not allowed here.
    EXPECT_TRUE(probe.GetSprites("board-skin1-", 2, 1, false).empty());
    // A skin has frames 0 to 6: no "board-skin1-7".
    const auto withGaps = probe.GetSprites("board-skin1-", 6, 7, true);
    // With gaps allowed, a missing frame leaves a null in its place, so positions still match
    // frame numbers. Without that flag the same missing frame throws.
    EXPECT_EQ(withGaps, (std::vector<std::shared_ptr<const Engine::Sprite>>{assets.GetSprite("board-skin1-6"), nullptr}));
    EXPECT_THROW(probe.GetSprites("board-skin1-", 7, 7, false), std::exception);
    // A sheet's sprites are its frames in order, as many as it has.
    const auto sheet = probe.GetMultiSprites("simpleTile-ps-blue");
    ASSERT_EQ(sheet.size(), 5u);
    // Frames count from 0, so the fifth is "-4".
    EXPECT_EQ(sheet[4], assets.GetSprite("simpleTile-ps-blue-4"));
    EXPECT_THROW(probe.GetMultiSprites("no-such-sheet"), std::exception);
    const Game::M3ColorSprites explosions = probe.GetColorSprites("Shared_ColoredExplosion-");
    // The set is indexed by colour id and not from 0: 4 is green.
    EXPECT_EQ(explosions[4], assets.GetSprite("Shared_ColoredExplosion-green"));
    EXPECT_NE(probe.GetTexture2D("element-ice"), nullptr);
    EXPECT_THROW(probe.GetTexture2D("no-such-art"), std::exception);
}

TEST_F(M3GfxKitTest, TileVariantsAreDrawnByTheirElementsBlockOnTheSharedTileImage)
{
    const auto round = LoadRound("coins-8x8.json");
    gfx->TryInitBlocks(*round);
    gfx->Populate(*round);
    // Every kind that draws tiles, in field order, whether the round has it or not.
    const auto& providers = gfx->TileProvideBlocks();
    ASSERT_EQ(providers.size(), 23u);
    // The provider interface is separate from the block type, so a dynamic_cast finds that side of
    // the same object before the addresses are compared.
    EXPECT_EQ(providers.front(), dynamic_cast<Game::ITileProvideM3GfxBlock*>(gfx->mechs().aquarium.get()));
    EXPECT_EQ(providers.back(), dynamic_cast<Game::ITileProvideM3GfxBlock*>(gfx->mechs().water.get()));

    auto* generator = Engine::GameObject::Create("generator");
    struct Case {
        Match3Core::TileVariant variant;
        const char* sprite;
    };
    // A variant is a mech and a sub id. For simple tiles the sub id is the colour, 3 being yellow.
    // Both line variants share one picture and differ only in how it is turned, which is checked
    // further down.
    for (const Case& c : {Case{{Match3::MechId::SIMPLE_TILE, 3}, "simpleTile-yellow"},
                          Case{{Match3::MechId::LINE, 2}, "rocket"},
                          Case{{Match3::MechId::LINE, 1}, "rocket"},
                          Case{{Match3::MechId::BOMB, 0}, "bomb"},
                          Case{{Match3::MechId::JET, 0}, "bee"},
                          Case{{Match3::MechId::COLOR_BOMB, 0}, "spinner"},
                          Case{{Match3::MechId::COIN, 1}, "coin-coin"}}) {
        Engine::GameObject* image = gfx->CreateTileVariantImage(c.variant, &generator->GetTransform());
        ASSERT_NE(image, nullptr) << c.sprite;
        EXPECT_EQ(image->Name(), "Shared_TileImage");
        // The image must hang below the transform that was passed in, so that it moves and goes
        // away with it.
        EXPECT_EQ(image->GetTransform().Parent(), &generator->GetTransform());
        EXPECT_EQ(image->GetComponent<Engine::SpriteRenderer>()->GetSprite(), assets.GetSprite(c.sprite)) << c.sprite;
    }
    // The vertical rocket is the horizontal one turned a quarter clockwise and mirrored.
    for (const int subId : {1, 2}) {
        Engine::GameObject* image = gfx->CreateTileVariantImage({Match3::MechId::LINE, subId}, &generator->GetTransform());
        const Engine::Vector3 angles = image->GetTransform().LocalRotation().EulerAngles();
        const Engine::Vector3 scale = image->GetTransform().LocalScale();
        // Adding 360 and taking the remainder brings a turn of -90 to 270, so either way of
        // expressing the angle passes. Sub id 1 stays at 0.
        EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), subId == 2 ? 270.0f : 0.0f, 0.01f) << subId;
        EXPECT_FLOAT_EQ(scale.y, subId == 2 ? -1.0f : 1.0f) << subId;
        EXPECT_FLOAT_EQ(scale.x, 1.0f) << subId;
    }
    // No colour 7, no tiles of the hit, and a bulb block this round never loaded.
    for (const Match3Core::TileVariant variant :
         {Match3Core::TileVariant{Match3::MechId::SIMPLE_TILE, 7}, Match3Core::TileVariant{Match3::MechId::HIT, 1},
          Match3Core::TileVariant{Match3::MechId::BULB, 1}}) {
        // The three variants fail for different reasons but must all end in the same kind of
        // exception, with the variant named in its text.
        try {
            gfx->CreateTileVariantImage(variant, &generator->GetTransform());
            ADD_FAILURE() << variant.ToString();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to create image for tile variant: " + variant.ToString());
        }
    }
    round->Clear();
}

TEST_F(M3GfxKitTest, BlockKindsDecideWhichRoundsNeedThem)
{
    const auto round = LoadRound("small-7x7.json");
    // Blocks every round needs, among them the coin's of its own kind.
    EXPECT_TRUE(gfx->mechs().board->TestNeedAtLevelRound(*round));
    // Asked before any block is loaded, because the answer is what decides whether to load it.
    EXPECT_TRUE(gfx->mechs().coin->TestNeedAtLevelRound(*round));
    // The coin's block is needed by every round without being a MechGfx. The swap's block is a
    // MechGfx but not an optional one. The aquarium's block is not needed here.
    EXPECT_EQ(dynamic_cast<Game::MechGfx*>(gfx->mechs().coin.get()), nullptr);
    EXPECT_NE(dynamic_cast<Game::MechGfx*>(gfx->mechs().swap.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Game::OptionalMechGfx*>(gfx->mechs().swap.get()), nullptr);
    EXPECT_FALSE(gfx->mechs().aquarium->TestNeedAtLevelRound(*round));
    gfx->TryInitBlocks(*round);
    gfx->Populate(*round);
    // The array is indexed by colour id, so red is at 1.
    EXPECT_EQ(gfx->mechs().simpleTile->TileSprites[1], assets.GetSprite("simpleTile-red"));
    auto* board = Engine::GameObject::Create("board");
    EXPECT_EQ(gfx->mechs().board->GetWhiteCellFrame(&board->GetTransform())->Display()->GetGameObject().Name(),
              "Board_WhiteCellFrame");
    round->Clear();
}

TEST_F(M3GfxKitTest, TheLollipopBlockTakesItsColoursFromTheScenesAssetFactory)
{
    // The factory has to be in the scene before TryInitBlocks, which is when a block takes its
    // colours. Adding the component is enough to make it the instance.
    auto* holder = Engine::GameObject::Create("M3AssetFactory");
    auto* factory = holder->AddComponent<Game::M3AssetFactory>();
    ASSERT_EQ(Game::M3AssetFactory::Instance(), factory);
    factory->assets.mechs.lollipop.blowEffectColors.green.addColor = {0.1f, 0.2f, 0.3f, 1.0f};
    factory->assets.mechs.envelope.inBoxEnvelopeTearUpFxColors.red.glowColor = {0.4f, 0.5f, 0.6f, 1.0f};
    const auto lollipops = LoadRound("lollipops-8x8.json");
    gfx->TryInitBlocks(*lollipops);
    // Green is set by name above and read by id here: 4 is green, and g is the second of its
    // channels, 0.2.
    EXPECT_FLOAT_EQ(gfx->mechs().lollipop->Assets().blowEffectColors[4].addColor.g, 0.2f);
    lollipops->Clear();
    // The envelope's block loads only with this round, since the lollipop level did not need it.
    // It must still find the colours set at the start.
    const auto envelopes = LoadRound("envelope-9x9.json");
    gfx->TryInitBlocks(*envelopes);
    // Id 1 is red, the entry changed above, and b is its third channel.
    EXPECT_FLOAT_EQ(gfx->mechs().envelope->Assets().inBoxEnvelopeTearUpFxColors[1].glowColor.b, 0.6f);
    envelopes->Clear();
}

TEST(M3ColorItemSetTest, ItemsByIdAndName)
{
    Game::M3ColorItemSet<int> set;
    // The loader is called with the ids 1 to 6, so each item is ten times its id: purple, the
    // last, is 60, and yellow, the third, is 30.
    set.Load([](int colorId) { return colorId * 10; });
    EXPECT_EQ(set[1], 10);
    EXPECT_EQ(set.purple, 60);
    EXPECT_EQ(set.GetFieldByName("yellow"), 30);
    EXPECT_EQ(set.Items(), (std::array<int, 6>{10, 20, 30, 40, 50, 60}));
    // Ids start at 1, so 0 is refused and does not give the first item.
    EXPECT_THROW(set[0], std::out_of_range);
    try {
        // Names are matched exactly and are in lower case, so the capital letter makes this one
        // unknown.
        set.GetFieldByName("Red");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "unknown name: Red");
    }
}

} // namespace

} // namespace M3GfxKitTests
