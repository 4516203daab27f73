#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"

#include "Assets/Assets.h"
#include "Engines/Match3/Host/M3HostKit.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace Norvellan;

class M3GfxKitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        ASSERT_TRUE(assets.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"));
        gfx = std::make_unique<Game::M3Gfx>(assets);
    }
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
        levels.push_back(Match3::M3HostKit::ImportLevel(Match3::M3HostKit::ReadLevelFile(file), file));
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
    ASSERT_EQ(blocks.size(), 70u);
    EXPECT_EQ(blocks[0], gfx->mechs().aquarium.get());
    EXPECT_EQ(blocks[1], gfx->mechs().blanket.get());
    EXPECT_EQ(blocks[2], gfx->mechs().board.get());
    EXPECT_EQ(blocks[66], gfx->mechs().water.get());
    EXPECT_EQ(blocks[67], static_cast<Game::M3GfxBlock*>(&gfx->hint()));
    EXPECT_EQ(blocks[68], static_cast<Game::M3GfxBlock*>(&gfx->shared()));
    EXPECT_EQ(blocks[69], static_cast<Game::M3GfxBlock*>(&gfx->recommendBoost()));
    for (const auto* block : blocks)
        EXPECT_FALSE(block->IsInitialized()) << "no art loads before a round needs it";
}

TEST_F(M3GfxKitTest, OnlyTheBlocksARoundNeedsLoadAndEachLoadsOnce)
{
    const auto first = LoadRound("bubbles-8x8.json");
    gfx->TryInitBlocks(*first);
    gfx->Populate(*first);
    EXPECT_FALSE(gfx->mechs().bulb->IsInitialized());
    EXPECT_TRUE(gfx->mechs().board->IsInitialized());
    ASSERT_TRUE(gfx->mechs().bubble->IsInitialized());
    EXPECT_NE(gfx->mechs().bubble->Sprite(), nullptr);
    first->Clear();

    const auto second = LoadRound("bubbles-8x8.json");
    gfx->TryInitBlocks(*second);
    gfx->Populate(*second);
    EXPECT_EQ(gfx->mechs().bubble->InitCount(), 1);
    EXPECT_EQ(gfx->mechs().bubble->PopulateCount(), 2);
    EXPECT_EQ(gfx->mechs().bulb->PopulateCount(), 0);
    second->Clear();
}

TEST_F(M3GfxKitTest, SharedArtGivesEffectColoursAndPooledExplosions)
{
    const auto round = LoadRound("small-7x7.json");
    gfx->TryInitBlocks(*round);
    gfx->Populate(*round);
    const Engine::Color red = gfx->shared().GetFxColor(1);
    EXPECT_FLOAT_EQ(red.r, 0.871f);
    EXPECT_FLOAT_EQ(red.g, 0.2f);
    EXPECT_FLOAT_EQ(red.b, 0.255f);
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    try {
        gfx->shared().GetFxColor(7);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "unknown colorId: 7");
    }
    // 10 rockets and 10 of each colour rest in the pools after populating.
    EXPECT_EQ(pools.InstanceCount(), 70u + 1u + 1u);
    auto* board = Engine::GameObject::Create("board");
    Game::M3GfxAnimation* blue = gfx->shared().GetColoredExplosion(5, &board->GetTransform());
    EXPECT_EQ(blue->Display()->GetGameObject().Name(), "Shared_ColoredExplosion-blue");
    EXPECT_THROW(gfx->shared().GetColoredExplosion(0, &board->GetTransform()), std::out_of_range);
    EXPECT_EQ(gfx->hint().GetFrame(&board->GetTransform())->Display()->GetGameObject().Name(), "Hint_Frame");
    round->Clear();
}

TEST(M3ColorItemSetTest, ItemsByIdAndName)
{
    Game::M3ColorItemSet<int> set;
    set.Load([](int colorId) { return colorId * 10; });
    EXPECT_EQ(set[1], 10);
    EXPECT_EQ(set.purple, 60);
    EXPECT_EQ(set.GetFieldByName("yellow"), 30);
    EXPECT_EQ(set.Items(), (std::array<int, 6>{10, 20, 30, 40, 50, 60}));
    EXPECT_THROW(set[0], std::out_of_range);
    try {
        set.GetFieldByName("Red");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "unknown name: Red");
    }
}

} // namespace
