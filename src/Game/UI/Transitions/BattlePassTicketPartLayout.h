#pragma once

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class BattlePass;
class BattlePassWinTransition;

// The win screens' part of a pass, laid out from the UI package's sprites:
// the ticket with its count and the stage bar below it, the ticket with the
// big prize's bar, or the gold ticket with its buy button.
class BattlePassTicketPartLayout {
public:
    static constexpr float BAR_WIDTH = 180.0f;
    static constexpr const char* GOLD_TICKET_BUTTON = "showActivationBtn";

    // The part the pass chooses; none without the ticket's sprite in ui.
    // ticket, when given, is the pass's own picture of its ticket.
    static BattlePassWinTransition* Build(Core::IAssetFactory& ui, Engine::Transform& parent, BattlePass& pass,
                                          std::shared_ptr<const Engine::Sprite> ticket = nullptr);
};

} // namespace Norvellan::Game
