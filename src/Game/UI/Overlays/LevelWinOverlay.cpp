#include "Game/UI/Overlays/LevelWinOverlay.h"

#include "Animation/Animator.h"
#include "Core/Log.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/LevelWinTransition.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

void LevelWinOverlay::Build(Core::IAssetFactory* ui)
{
    PlaceholderOverlay::Build(ui);
    if (ui && BuildScreen(*ui)) {
        Card().GetGameObject().SetActive(false);
        return;
    }
    AddPicture("StarBurst", Content(), "ui-star-burst", {0.0f, 20.0f}, {BURST_SIZE, BURST_SIZE});
}

bool LevelWinOverlay::BuildScreen(Core::IAssetFactory& ui)
{
    LevelWinTransition::Parts parts;
    Engine::Transform* root = InstantiateScreen(ui, SCREEN_PREFAB, parts);
    if (!root)
        return false;
    _screenRoot = root;
    parts.softTransition = Part(*root, "softPanel");
    parts.keyTransition = Part(*root, "softPanel/key");
    _softPanel = parts.softTransition ? &parts.softTransition->GetTransform() : nullptr;
    _hardPanel = parts.hardTransition ? &parts.hardTransition->GetTransform() : nullptr;
    _winTransition = GetGameObject().AddComponent<LevelWinTransition>();
    _winTransition->SetParts(std::move(parts));
    BindScreen(_winTransition);
    return true;
}

BattlePass* LevelWinOverlay::ActiveRegularPass() const
{
    const Player* player = Player::Instance();
    const BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
    BattlePass* pass = passes ? passes->RegularBattlePass() : nullptr;
    return pass && pass->IsActive() ? pass : nullptr;
}

void LevelWinOverlay::Show()
{
    BindTicketPart();
    LevelWinOverlayBase::Show();
}

void LevelWinOverlay::BindTicketPart()
{
    BattlePass* pass = ActiveRegularPass();
    if (!_winTransition || !_screenRoot || !pass)
        return;
    BattlePassWinTransition* part = _winTransition->RegularBattlePassTransition();
    // The running pass may have replaced the one the part was made for.
    if (part)
        part->SetController(pass);
    if (part && !part->IsValid()) {
        // Gone by the next win; this one shows none.
        Engine::Object::Destroy(&part->GetGameObject());
        return;
    }
    if (!part) {
        part = pass->CreateTicketsTransition(_screenRoot, true);
        if (!part)
            return;
        static_cast<Engine::RectTransform&>(part->GetTransform()).SetAnchoredPosition(TICKET_PART_POSITION);
    }
    part->Prepare(this);
    Engine::Log::Info("the win screen counts " + std::to_string(pass->EarnedTicketsCount) + " tickets of the pass " +
                      std::to_string(pass->ID()) + ", " + std::to_string(pass->TicketsCount) + " in all");
    if (Engine::Animator* animator = part->Animator())
        animator->SetEnabled(true);
    _winTransition->SetRegularBattlePassTransition(part);
}

void LevelWinOverlay::FlyWonCurrencies()
{
    const Engine::Vector2 half = HalfSize();
    if (BattlePassWinTransition* part = _winTransition ? _winTransition->RegularBattlePassTransition() : nullptr;
        part && ActiveRegularPass())
        // High enough that its bar clears the character's head.
        FlyTicketPart(part, GetTransform().Position() + Engine::Vector3{0.0f, half.y - 90.0f, 0.0f});
    // Coins to the counter at the top right, the key to the top left.
    Fly("ui-icon-coin", _hardPanel, {half.x - 90.0f, half.y - 50.0f});
    Fly("ui-icon-key", _softPanel, {-half.x + 90.0f, half.y - 50.0f});
}

} // namespace Norvellan::Game
