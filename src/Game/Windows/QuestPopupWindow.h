#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class QuestLibItem;

// The current quest with its price in keys: "payBtn" pays it (the shown
// keys drop at once), and once the popup has hidden the quest moves on and
// the keys are really paid; with too few keys it closes and the window that
// says so opens. The opening's callback runs after that.
class QuestPopupWindow : public Window {
public:
    static constexpr const char* PREFAB = "QuestPopupWindow";
    static constexpr const char* PAY_BUTTON = "payBtn";
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    ~QuestPopupWindow() override;

    void Load(const QuestLibItem& quest, std::function<void()> onClose);

    Engine::Button* PayButton();
    std::string TitleText();
    std::string PriceText();
    const QuestLibItem* Quest() const { return _quest; }
    // The price transaction of the payment, -1 while unpaid.
    int TransactionId() const { return _transactionId; }

private:
    void Bind();
    void OnPayClick();

    bool _bound = false;
    const QuestLibItem* _quest = nullptr;
    int _transactionId = -1;
    std::function<void()> _onClose;
    Engine::Text* _title = nullptr;
    Engine::Text* _price = nullptr;
    Engine::Button* _payBtn = nullptr;
    Engine::EventSubscription _paySubscription;
    Engine::EventSubscription _closedSubscription;
};

} // namespace Norvellan::Game
