#pragma once

#include "Game/Library/Items/TutorialLibItem.h"
#include "Scene/Component.h"
#include "Tween/Sequence.h"

#include <string>

namespace Engine {
class Canvas;
class Image;
class Text;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

class Step;

// The step's text on a speech bubble: placed at the step's point of the
// screen, it pops in and fades in, and pops and fades out when hidden.
class TutorialTextBubble : public Engine::Component {
public:
    static constexpr const char* PREFAB = "TutorialTextBubble";
    static constexpr const char* CANVAS_SORTING_LAYER = "ParticleVFX";
    static constexpr int CANVAS_SORTING_ORDER = 130;
    static constexpr float HIDDEN_SCALE = 0.7f;
    static constexpr float POP_SCALE = 1.1f;
    static constexpr float POP_TIME = 0.3f;
    static constexpr float FADE_TIME = 0.6f;

    // The bubble from the main UI package's prefab under parent: frame,
    // "text" and "icon"; null when the package has no such prefab.
    static TutorialTextBubble* Create(Core::IAssetFactory& ui, Engine::Transform* parent);
    // Puts the transform at a point of the screen given from 0 to 1 from the
    // bottom-left corner, its own depth kept. No clamping to the screen.
    static void PlaceAtViewportPosition(Engine::Transform& transform, TutorialLibItem::Position viewportPosition);

    Engine::Text* bubbleText = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* tail = nullptr;

    void SetText(const std::string& text);
    void ShowAtViewportPosition(const Step& step);
    // ownCanvas: the step is one of those drawn over the level's effects.
    void ShowAtViewportPosition(TutorialLibItem::Position viewportPosition, bool ownCanvas);
    void Hide();
    // An own canvas drawn over the level's effects, for steps that need it.
    void UpdateCanvas(bool isEnable);

    const Engine::SequencePtr& Sequence() const { return _sequence; }
    Engine::Canvas* OwnCanvas() const { return _canvas; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillSequence(bool complete = true);

    Engine::SequencePtr _sequence;
    Engine::Canvas* _canvas = nullptr;
};

} // namespace Norvellan::Game
