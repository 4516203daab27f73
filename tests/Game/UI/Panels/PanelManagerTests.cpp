#include "Game/UI/Panels/PanelManager.h"
#include "Scene/Transform.h"
#include "Support/WindowTestKit.h"

#include <gtest/gtest.h>

namespace PanelManagerTests {

namespace {

using namespace Norvellan;

using PanelManagerTest = TestSupport::WindowWorld;

// A restart disposes the HUD's panels and makes them again on the same
// layer: what the disposed ones showed goes with them, so the layer holds
// one set however often the game restarts.
TEST_F(PanelManagerTest, DisposeTakesEveryPanelItMadeOffTheLayer)
{
    const int before = layer->ChildCount();
    Game::PanelManager panels;
    panels.Init(layer, nullptr);
    Frames();
    const int shown = layer->ChildCount();
    ASSERT_GT(shown, before);
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        panels.Dispose();
        Frames();
        EXPECT_EQ(layer->ChildCount(), before);
        panels.Init(layer, nullptr);
        Frames();
        EXPECT_EQ(layer->ChildCount(), shown);
    }
    panels.Dispose();
}

} // namespace

} // namespace PanelManagerTests
