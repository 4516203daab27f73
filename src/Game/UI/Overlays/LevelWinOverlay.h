#pragma once

#include "Game/UI/Overlays/PlaceholderOverlay.h"
#include "Tween/Sequence.h"

#include <vector>

namespace Norvellan::Game {

class LevelWinTransition;
class UiTransition;

// The won level's overlay: the win screen, brought in by its transition and
// left on a tap. Its hide flies the won coins and key off to the counters;
// the screen's panels leave once the last has arrived. Without the screen's
// layout in the package it shows the placeholder card.
class LevelWinOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "LevelWinOverlay";
    static constexpr const char* TITLE = "Level complete";
    static constexpr const char* SCREEN_PREFAB = "LevelWinScreen";
    static constexpr float BURST_SIZE = 250.0f;
    static constexpr float FLIGHT_SECONDS = 0.6f;
    static constexpr float COIN_EFFECT_DELAY = 0.2f;
    static constexpr float FLIER_SIZE = 64.0f;

    void Load(Done onDone) { SetDone(std::move(onDone)); }
    void Build(Core::IAssetFactory* ui) override;
    void Show() override;

    LevelWinTransition* WinTransition() const { return _winTransition; }
    // The flights under way (a coin, a key), for the views that watch them.
    std::size_t FlightsInAir() const { return _fliers.size(); }

protected:
    std::string Title() const override { return TITLE; }
    void PerformDispose() override;

private:
    bool BuildScreen(Core::IAssetFactory& ui);
    UiTransition* Part(Engine::Transform& screen, const char* path) const;
    void StartFlights();
    void Fly(const char* sprite, Engine::Transform* from, Engine::Vector2 to);
    void OnFlightArrived(Engine::GameObject* flier);

    LevelWinTransition* _winTransition = nullptr;
    std::vector<Engine::GameObject*> _fliers;
    std::vector<Engine::SequencePtr> _flightTweens;
    Engine::Transform* _softPanel = nullptr;
    Engine::Transform* _hardPanel = nullptr;
};

} // namespace Norvellan::Game
