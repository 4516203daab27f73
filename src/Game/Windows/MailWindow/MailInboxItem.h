#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/Letter.h"
#include "Scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// One letter of the mail window: the friend's name, the letter's text, its
// gift (coins, a booster or lives) and the button that invites the friend or
// sends a request to friends who play. The network calls the button stands
// for are only logged.
class MailInboxItem : public Engine::Component {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 20;
    static constexpr std::size_t MAX_INBOX_TEXT_LENGTH = 100;
    // The least size a long letter's text and a long name shrink to: a
    // letter of MAX_INBOX_TEXT_LENGTH characters fits the template's box at it.
    static constexpr int TEXT_LEAST_FONT_SIZE = 12;

    void Load(const Game::Letter& letter);
    const Game::Letter& Letter() const { return _letter; }
    // The name, cut to maxLength characters and "..." when longer.
    void SetFriendName(const std::string& name, std::size_t maxLength);
    static std::string CutName(const std::string& name, std::size_t maxLength);
    // Whether a gift is shown (the button does nothing without one).
    bool HasGift() const { return _giftStart.has_value(); }
    // The gift, while the drop list's limit is at least the gifts taken:
    // counted, the friend remembered, granted as an animated drop that flies
    // from the gift's picture; OnCompleteApplyDrops once it has landed.
    // Nothing without a gift.
    void ApplyViralityDrop();

    Engine::Event<MailInboxItem*> OnCompleteApplyDrops;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void OnClickActionBtn();

    bool _partsFound = false;
    Engine::Text* _name = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Text* _buttonLabel = nullptr;
    Engine::GameObject* _priceGroup = nullptr;
    Engine::GameObject* _boostGroup = nullptr;
    Engine::GameObject* _livesGroup = nullptr;
    Engine::GameObject* _inviteIcon = nullptr;
    Engine::GameObject* _requestIcon = nullptr;
    Engine::Button* _actionBtn = nullptr;
    Engine::EventSubscription _actionSubscription;
    Game::Letter _letter;
    std::optional<Drops> _targetDrops;
    std::int32_t _targetDropLimit = 0;
    // Where the flying gift starts; none while no gift is shown.
    std::optional<Engine::GameObject*> _giftStart;
};

} // namespace Norvellan::Game
