#include "Game/UI/Panels/LevelInfoBeePanel.h"
#include "Scene/Transform.h"
#include "Support/LogCapture.h"
#include "Support/WindowTestKit.h"
#include "Ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace LevelInfoBeePanelTests {

namespace {

using namespace Norvellan;

// The level HUD's double-jet plate under a layer, its pulse stepped by the frames.
class LevelInfoBeePanelTest : public TestSupport::WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        bee = std::make_unique<Game::LevelInfoBeePanel>(*layer, Engine::Vector2{}, nullptr, nullptr);
        bee->Show();
    }
    void TearDown() override
    {
        bee.reset();
        WindowWorld::TearDown();
    }

    std::unique_ptr<Game::LevelInfoBeePanel> bee;
};

// The level's HUD may go (the game reloads) while the plate still pulses:
// the pulse goes with it instead of failing on a plate that is gone.
TEST_F(LevelInfoBeePanelTest, APulseEndsWithThePlate)
{
    TestSupport::LogCapture log;
    bee->RunShowPulse();
    Frames(3);
    const Engine::Transform& button = bee->InfoButton()->GetTransform();
    EXPECT_NE(button.LocalScale().x, 1.0f) << "the pulse runs";
    bee.reset();
    Frames(40);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, ""), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error, ""), 0);
}

} // namespace

} // namespace LevelInfoBeePanelTests
