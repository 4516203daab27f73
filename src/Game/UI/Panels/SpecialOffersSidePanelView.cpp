/*
 * Keeps a column of buttons in step with the player's active special offers. Refresh runs on
 * creation and again on each Update, compares the active types with those last laid out and
 * returns early when nothing changed. Buttons are pooled by slot: ButtonAt makes the missing ones,
 * Refresh gives each slot its type's name, place and icon, and surplus slots are hidden rather
 * than destroyed. A click looks its slot up in _types, so that list and the buttons must change
 * together.
 */
#include "Game/UI/Panels/SpecialOffersSidePanelView.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {

// The icon a player knows the offer by.
const char* SpecialOffersSidePanelIcon(BankType type)
{
    switch (type) {
    case BankType::KeysBeginners: return "ui-icon-key";
    case BankType::DoggyBank: return "ui-doggy-bank";
    case BankType::SimpleOffer: return "ui-icon-coin";
    case BankType::Cascade: return "ui-icon-star";
    case BankType::SubscriptionDisposable: return "ui-icon-crown";
    default: return "ui-icon-offer";
    }
}

} // namespace

// The first layout happens before the view is returned, so a caller that then subscribes to
// OfferBecameVisibleEvent hears only of later arrivals; Types() gives the offers already there.
SpecialOffersSidePanelView* SpecialOffersSidePanelView::Create(Engine::Transform& parent, Core::IAssetFactory* ui)
{
    auto* view = parent.GetGameObject().AddComponent<SpecialOffersSidePanelView>();
    view->_parent = &parent;
    view->_ui = ui;
    view->Refresh();
    return view;
}

Engine::GameObject* SpecialOffersSidePanelView::ButtonAt(std::size_t index)
{
    while (_buttons.size() <= index) {
        Engine::RectTransform* rect
            = LevelConditionItem::MakeRect(BUTTON_PREFIX, *_parent, {}, {BUTTON_SIZE, BUTTON_SIZE});
        auto* plate = rect->GetGameObject().AddComponent<Engine::Image>();
        plate->SetSprite(_ui ? _ui->GetSprite("ui-panel", true) : nullptr);
        plate->SetType(Engine::Image::EType::Sliced);
        auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
        button->SetTargetGraphic(plate);
        auto* icon
            = LevelConditionItem::MakeRect("Icon", *rect, {}, {92.0f, 92.0f})->GetGameObject().AddComponent<Engine::Image>();
        // The icon lies over the plate, so it takes no raycasts and leaves the press to the
        // button.
        icon->SetRaycastTarget(false);
        // The click keeps the slot, not the type, because a later Refresh can put another offer on
        // the same button.
        const std::size_t slot = _buttons.size();
        _clicks.push_back(button->OnClick().Subscribe([this, slot] {
            if (slot < _types.size())
                OnClick(_types[slot]);
        }));
        _buttons.push_back(&rect->GetGameObject());
    }
    return _buttons[index];
}

void SpecialOffersSidePanelView::Refresh()
{
    const Player* player = Player::Instance();
    SpecialOffersController* offers = player ? player->SpecialOffers.get() : nullptr;
    const std::vector<BankType> types = offers ? offers->activeOfferTypes() : std::vector<BankType>{};
    // _built forces the first pass even for an empty list; the offers' flag forces one although
    // the types are the same.
    const bool changed = !_built || types != _types || (offers && offers->IsBoughtORTimeIsOverOREndCooldownSlot);
    if (!changed)
        return;
    _built = true;
    // Newcomers must be found before _types is overwritten. A mere change of order yields none.
    std::vector<BankType> arrived;
    for (const BankType type : types)
        if (std::find(_types.begin(), _types.end(), type) == _types.end())
            arrived.push_back(type);
    _types = types;
    for (std::size_t i = 0; i < _types.size(); ++i) {
        Engine::GameObject* button = ButtonAt(i);
        button->SetName(BUTTON_PREFIX + std::to_string(static_cast<int>(_types[i])));
        // Slot 0 sits at the top; slot 2 lies at y = -2 * (112 + 12) = -248.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&button->GetTransform()))
            rect->SetAnchoredPosition({0.0f, -static_cast<float>(i) * (BUTTON_SIZE + BUTTON_GAP)});
        if (Engine::Transform* iconTransform = button->GetTransform().Find("Icon"))
            if (auto* icon = iconTransform->GetGameObject().GetComponent<Engine::Image>())
                icon->SetSprite(_ui ? _ui->GetSprite(SpecialOffersSidePanelIcon(_types[i]), true) : nullptr);
        button->SetActive(true);
    }
    // Spare buttons lose their number too: when types 6 and 8 shrink to 8, slot 0 becomes
    // "offerBtn8" and slot 1 must not keep that name.
    for (std::size_t i = _types.size(); i < _buttons.size(); ++i) {
        _buttons[i]->SetName(BUTTON_PREFIX);
        _buttons[i]->SetActive(false);
    }
    if (offers) {
        offers->SetListPanelInSlots(_types);
        // Cleared once handled, or each Update would lay the buttons out anew.
        offers->IsBoughtORTimeIsOverOREndCooldownSlot = false;
    }
    for (const BankType type : arrived)
        OfferBecameVisibleEvent.Raise(type);
}

void SpecialOffersSidePanelView::OnClick(BankType type)
{
    if (GameUIController* ui = GameUIController::Instance())
        ui->TryShowSpecialOfferWindow(type);
}

} // namespace Norvellan::Game
