#include "Game/Windows/QuestPopupWindow.h"

#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Player.h"
#include "Game/UI/GameUIController.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Ui/Button.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

QuestPopupWindow::~QuestPopupWindow() = default;

void QuestPopupWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _price = SystemWindowParts::Find<Engine::Text>(root, "price/count");
    _payBtn = SystemWindowParts::Find<Engine::Button>(root, PAY_BUTTON);
    SystemWindowParts::BindClick(_paySubscription, _payBtn, [this] { OnPayClick(); });
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) {
        // The quest moves on only now, behind the closed popup.
        if (_transactionId >= 0)
            if (Player* player = Player::Instance())
                player->ExecuteLastQuestProcess();
        if (std::function<void()> onClose = std::exchange(_onClose, nullptr))
            onClose();
    });
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, CLOSE_BUTTON));
}

void QuestPopupWindow::Load(const QuestLibItem& quest, std::function<void()> onClose)
{
    Bind();
    _quest = &quest;
    _transactionId = -1;
    _onClose = std::move(onClose);
    SystemWindowParts::SetText(_title, quest.title);
    SystemWindowParts::SetText(_price, std::to_string(quest.GetPrice().GetSoft()));
    if (_payBtn) {
        const Locale::WindowsLocale* texts = Locale();
        SystemWindowParts::SetLabel(_payBtn, LocaleLibrary::Or(texts ? texts->quest.completeBtn : std::string(), "Restore"));
        const Player* player = Player::Instance();
        bool payable = false;
        try {
            payable = player && player->NeedPayForQuest(quest);
        } catch (const std::logic_error&) {
            // Not a current quest: shown, not payable.
        }
        _payBtn->SetInteractable(payable);
    }
}

void QuestPopupWindow::OnPayClick()
{
    if (IsClosingOrClosed() || !_quest || _transactionId >= 0)
        return;
    Player* player = Player::Instance();
    if (!player)
        return;
    // The quest moves on behind the popup: the location's offers and daily
    // bonus keep away until it is shown again (or the missing-keys window lets them).
    if (GameUIController* ui = GameUIController::Instance())
        ui->SpecialOfferShowIsForbidden = true;
    _transactionId = player->PayAndProcessQuest(*_quest);
    Close();
    // Too few keys: nothing is taken, and the popup gives way to the window
    // that says what is missing.
    if (_transactionId < 0 && player->Price)
        player->Price->ShowCantPayPrice(_quest->GetPrice(), nullptr);
}

Engine::Button* QuestPopupWindow::PayButton()
{
    Bind();
    return _payBtn;
}

std::string QuestPopupWindow::TitleText()
{
    Bind();
    return SystemWindowParts::TextOf(_title);
}

std::string QuestPopupWindow::PriceText()
{
    Bind();
    return SystemWindowParts::TextOf(_price);
}

} // namespace Norvellan::Game
