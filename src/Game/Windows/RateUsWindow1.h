#pragma once

#include "App/RoutineHandle.h"
#include "Game/Windows/BaseRateUsWindow.h"
#include "Tween/Sequence.h"

#include <functional>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The five-star ask: the stars light up one after another until the player
// taps one; the stars up to it fill, then the rating takes its course.
class RateUsWindow1 : public BaseRateUsWindow {
public:
    static constexpr const char* PREFAB = "RateUsWindow_1";
    static constexpr int STARS = RateUsStarRow::STARS;
    static constexpr float HIGHLIGHT_DELAY = 1.0f;
    static constexpr float HIGHLIGHT_STEP = 0.1f;
    static constexpr float HIGHLIGHT_PAUSE = 5.0f;
    static constexpr float FILL_DURATION = 0.5f;
    static constexpr float FILL_STEP = 0.05f;
    static constexpr float EMPTY_DURATION = 0.4f;

    ~RateUsWindow1() override;

    void Load(std::function<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

    void OnStarClick(int index);
    Engine::Button* Star(int index);
    // The star the highlight last lit (0 to 4); -1 before the first.
    int HighlightedStar() const { return _highlighted; }
    // Stars lit by the highlight since the load.
    int HighlightCount() const { return _highlightCount; }
    bool IsStarFilled(int index);
    // The highlight's step: the star lights up.
    void OnHighlight(int index);

private:
    void Bind();
    void StartHighlight();

    bool _bound = false;
    bool _destroyed = false;
    int _highlighted = -1;
    int _highlightCount = 0;
    Engine::Text* _title = nullptr;
    Engine::Text* _description = nullptr;
    RateUsStarRow _starRow;
    Engine::RoutineHandle _highlightRoutine;
    Engine::SequencePtr _fill;
};

} // namespace Norvellan::Game
