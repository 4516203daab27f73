#pragma once

#include "Game/UI/Overlays/LevelWinOverlayBase.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class BattlePass;
class LevelWinTransition;

// The won level's overlay: the win screen, brought in by its transition and
// left on a tap. Its hide flies the won coins and key off to the counters.
// Without the screen's layout in the package it shows the placeholder card.
class LevelWinOverlay final : public LevelWinOverlayBase {
public:
    static constexpr const char* NAME = "LevelWinOverlay";
    static constexpr const char* TITLE = "Level complete";
    static constexpr const char* SCREEN_PREFAB = "LevelWinScreen";
    static constexpr float BURST_SIZE = 250.0f;
    // Beside the character, clear of its head and the counters.
    static constexpr Engine::Vector2 TICKET_PART_POSITION{340.0f, 20.0f};

    void Load(Done onDone) { SetDone(std::move(onDone)); }
    void Build(Core::IAssetFactory* ui) override;
    void Show() override;

    LevelWinTransition* WinTransition() const { return _winTransition; }

protected:
    std::string Title() const override { return TITLE; }
    void FlyWonCurrencies() override;

private:
    bool BuildScreen(Core::IAssetFactory& ui);
    // The regular pass's part on the screen while the pass is active.
    void BindTicketPart();
    BattlePass* ActiveRegularPass() const;

    LevelWinTransition* _winTransition = nullptr;
    Engine::Transform* _softPanel = nullptr;
    Engine::Transform* _hardPanel = nullptr;
    Engine::Transform* _screenRoot = nullptr;
};

} // namespace Norvellan::Game
