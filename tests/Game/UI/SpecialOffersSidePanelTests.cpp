/*
 * Checks that the side panel shows a button for an active special offer and drops it when the
 * offer goes. The fixture starts the shipped UI and empties the offers controller, so a test
 * begins with no buttons; Activate then fills a slot and Button looks for the result by name. The
 * panel takes up changes while frames run, so Frames(2) has to stand between a change to the
 * offers and a look at the buttons.
 */
#include "Game/Player/Controllers/SpecialOffers/Controllers/StandInOffers.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Panels/HudPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Panels/SpecialOffersSidePanelView.h"
#include "Scene/Transform.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SpecialOffersSidePanelTests {

namespace {

using namespace Norvellan;
using Game::BankType;

class SpecialOffersSidePanelTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        Start();
        // Offers left in the controller would add buttons and shift the positions the test
        // measures.
        player->SpecialOffers->Clear();
    }
    void Activate(BankType type)
    {
        auto offer = std::make_unique<Game::StandInSpecialOfferController>(type);
        // Set while the offer is still held here; the next line moves it into its slot.
        offer->Active = true;
        player->SpecialOffers->SetOffer(type, std::move(offer), true);
    }
    Engine::GameObject* Button(Game::PanelManager& panels, BankType type)
    {
        // The name is the prefix followed by the enum value as a number. If the view names its
        // buttons differently, Find gives null and the test sees no button.
        const std::string name
            = std::string(Game::SpecialOffersSidePanelView::BUTTON_PREFIX) + std::to_string(static_cast<int>(type));
        Engine::Transform* found = panels.mainRightSidePanel->GetTransform().Find(name);
        return found ? &found->GetGameObject() : nullptr;
    }
};

TEST_F(SpecialOffersSidePanelTest, EachActiveOfferHasAButtonInActiveOrder)
{
    Engine::RectTransform* canvas = CreateCanvas();
    Game::PanelManager panels;
    panels.Init(Layer("UILowerLayer", *canvas), ui.get());
    panels.mainRightSidePanel->Show(nullptr);
    Frames(2);
    EXPECT_EQ(Button(panels, BankType::Conversion), nullptr) << "no offer, no button";

    Activate(BankType::Conversion);
    Activate(BankType::KeysBeginners);
    Frames(2);
    // Buttons stack downward from 0, so the second one lies one button size plus one gap lower, at
    // a negative y.
    const struct {
        BankType type;
        float y;
    } rows[] = {{BankType::Conversion, 0.0f},
                {BankType::KeysBeginners,
                 -(Game::SpecialOffersSidePanelView::BUTTON_SIZE + Game::SpecialOffersSidePanelView::BUTTON_GAP)}};
    for (const auto& row : rows) {
        Engine::GameObject* button = Button(panels, row.type);
        ASSERT_NE(button, nullptr) << static_cast<int>(row.type);
        EXPECT_TRUE(button->ActiveInHierarchy());
        auto* rect = dynamic_cast<Engine::RectTransform*>(&button->GetTransform());
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, row.y);
        Engine::Transform* icon = button->GetTransform().Find("Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon->GetGameObject().GetComponent<Engine::Image>()->GetSprite(), nullptr)
            << "a player knows the offer by its icon";
    }

    // An offer that leaves its slot takes its button with it; the panel's rebuild clears the mark.
    player->SpecialOffers->SetOffer(BankType::Conversion, nullptr);
    // Raised by the test itself once the slot is empty. After the rebuild the remaining button has
    // to move up from the second place to 0.
    player->SpecialOffers->IsBoughtORTimeIsOverOREndCooldownSlot = true;
    Frames(2);
    EXPECT_EQ(Button(panels, BankType::Conversion), nullptr);
    Engine::GameObject* keys = Button(panels, BankType::KeysBeginners);
    ASSERT_NE(keys, nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(&keys->GetTransform())->AnchoredPosition().y, 0.0f);
    EXPECT_FALSE(player->SpecialOffers->IsBoughtORTimeIsOverOREndCooldownSlot);
    // Done while the canvas and the UI handed to Init are still alive.
    panels.Dispose();
}

} // namespace

} // namespace SpecialOffersSidePanelTests
