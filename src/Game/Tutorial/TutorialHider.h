#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Tutorial/LevelHider.h"
#include "Game/Tutorial/TutorialPointerType.h"

#include <string>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A tutorial cut-out with the pointer that shows it.
class TutorialHiderElementForm : public LevelHiderElementForm {
public:
    TutorialHiderElementForm(const LevelHiderElementForm& form, TutorialPointerType pointerType)
        : LevelHiderElementForm(form.texture, form.rect), pointerType(pointerType)
    {
    }
    TutorialHiderElementForm(std::shared_ptr<const Engine::Texture2D> texture, Engine::Rect rect,
                             TutorialPointerType pointerType)
        : LevelHiderElementForm(std::move(texture), rect), pointerType(pointerType)
    {
    }

    TutorialPointerType pointerType = TutorialPointerType::None;
};

// The tutorial's dim: a level hider that also points at its cut-outs with
// arrows and a finger, shows the tap hint, can lift itself above particle
// effects, and cuts out what the board's current tutorial step leaves open.
// The pointers and the hint are children of the hider's object, named as
// the constants below.
class TutorialHider : public LevelHider {
public:
    static constexpr const char* FINGER_NAME = "FingerPointer";
    static constexpr const char* DIAGONAL_ARROW_NAME = "DiagonalArrowPointer";
    static constexpr const char* HORIZONTAL_ARROW_NAME = "HorizontalArrowPointer";
    static constexpr const char* VERTICAL_ARROW_NAME = "VerticalArrowPointer";
    static constexpr const char* TAP_DESCRIPTION_NAME = "TapDescription";
    static constexpr const char* CANVAS_SORTING_LAYER = "ParticleVFX";
    static constexpr int CANVAS_SORTING_ORDER = 120;

    void Init() override;
    // endsByClick: the step ends with a tap; ownCanvas: the step is one
    // whose hider draws on a canvas of its own.
    void Show(const LevelHiderForms& forms, bool endsByClick, bool ownCanvas, bool hiderIsOn, bool invisible);
    using LevelHider::Show;
    // The shown step's forms placed again, its pointers with them.
    void Refit(const LevelHiderForms& forms);
    void Hide() override;
    void ShowSkipTapDescription();

    void HidePointers();
    void UpdatePointers();
    void UpdateCanvas(bool isEnabled);

    LevelHiderForms GetFormsForLevelPoses(const std::vector<Match3Core::GridCell>& cells) override;
    LevelHiderForms GetFormsForUnhiddenLevelEdges(const std::vector<Match3Core::GridEdge>& edges);

    Engine::RectTransform* FingerPointer() const { return _fingerPointer; }
    Engine::RectTransform* DiagonalArrowPointer() const { return _diagonalArrowPointer; }
    Engine::RectTransform* HorizontalArrowPointer() const { return _horizontalArrowPointer; }
    Engine::RectTransform* VerticalArrowPointer() const { return _verticalArrowPointer; }
    Engine::Text* TapDescription() const { return _tapDescription; }
    const std::vector<Engine::RectTransform*>& AdditionalPointers() const { return _additionalPointers; }
    Engine::Canvas* OwnCanvas() const { return _canvas; }
    // The finger's swap animation last played: "swapV" or "swapH"; empty without one.
    const std::string& FingerState() const { return _fingerState; }

private:
    Engine::RectTransform* Child(const char* name) const;
    void Place(Engine::RectTransform* pointer, Engine::Vector2 position);
    void PlaceSwapFinger();

    Engine::RectTransform* _fingerPointer = nullptr;
    Engine::RectTransform* _diagonalArrowPointer = nullptr;
    Engine::RectTransform* _horizontalArrowPointer = nullptr;
    Engine::RectTransform* _verticalArrowPointer = nullptr;
    Engine::Text* _tapDescription = nullptr;
    std::vector<Engine::RectTransform*> _additionalPointers;
    Engine::Canvas* _canvas = nullptr;
    std::string _fingerState;
};

} // namespace Norvellan::Game
