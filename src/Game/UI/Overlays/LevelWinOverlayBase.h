#pragma once

#include "Game/UI/Overlays/PlaceholderOverlay.h"
#include "Game/UI/Transitions/LevelWinTransitionBase.h"
#include "Tween/Sequence.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class BattlePassWinTransition;
class UiTransition;

// A won level's overlay: its screen is brought in by the screen's
// transition and left on a tap. The hide flies the won currencies off to
// their counters; each arrival but the last hides the titles, the last
// hides the panels, and the character's hide then ends the overlay's hide.
class LevelWinOverlayBase : public PlaceholderOverlay {
public:
    static constexpr float FLIGHT_SECONDS = 0.6f;
    static constexpr float COIN_EFFECT_DELAY = 0.2f;
    static constexpr float FLIER_SIZE = 64.0f;
    static constexpr float MONEY_PANEL_SHINE_SIZE = 140.0f;

    void Show() override;

    // The flights under way, for the views that watch them.
    std::size_t FlightsInAir() const { return _fliers.size(); }

protected:
    // The screen's part at the path, with the animator its layout gave it.
    UiTransition* Part(Engine::Transform& screen, const char* path) const;
    // Instantiates the screen under the overlay and binds the parts both
    // screens have; null when the package has no such screen or its
    // character does not animate (its hide ends the overlay's: without it the
    // overlay would never hide).
    Engine::Transform* InstantiateScreen(Core::IAssetFactory& ui, const char* prefab,
                                         LevelWinTransitionBase::ScreenParts& parts);
    // The overlay's object is inactive here, so the transition wakes with its parts bound.
    void BindScreen(LevelWinTransitionBase* transition);
    // Starts the flights of this screen's currencies (Fly for each).
    virtual void FlyWonCurrencies() = 0;
    // onArrived runs when the flier lands, before the panels react.
    void Fly(const char* sprite, Engine::Transform* from, Engine::Vector2 to, std::function<void()> onArrived = {});
    // Plays a pass part's flight to target (world space); it counts as
    // arrived when the part reports its tickets start out.
    void FlyTicketPart(BattlePassWinTransition* part, Engine::Vector3 target);
    // The overlay's half size, to aim at the counters in its corners.
    Engine::Vector2 HalfSize() const;
    // Won coins times the running regular pass's gold coefficient; as they
    // are without one.
    static int GoldPassCoins(int coins);
    // At the start of the hide, before the flights; on disposal instead when
    // the hide never started.
    virtual void OnHideStarts() {}
    void PerformDispose() override;

private:
    void StartFlights();
    void OnFlightArrived(Engine::GameObject* flier);
    void KillFlights();

    // A label of the screen's and the template's own words.
    struct ScreenWords {
        Engine::Text* label = nullptr;
        std::string own;
    };

    LevelWinTransitionBase* _screenTransition = nullptr;
    ScreenWords _titleWords;
    ScreenWords _tapWords;
    void OnTicketPartArrived(BattlePassWinTransition* part);
    void OnArrived();

    std::vector<Engine::GameObject*> _fliers;
    std::vector<BattlePassWinTransition*> _ticketPartsInAir;
    std::vector<Engine::SequencePtr> _flightTweens;
};

} // namespace Norvellan::Game
