/*
 * Places the tutorial's pointers and tap hint over the cut-outs that the base level hider draws,
 * and works out the cut-outs for board cells and edges. Init must run first, as it finds the
 * pointer children by name. Show and Refit hand the forms to the base and then rebuild the
 * pointers from FormsForRender, and Hide undoes it all. A pointer object's active flag doubles as
 * the mark that it is already taken during a rebuild.
 */
#include "Game/Tutorial/TutorialHider.h"

#include "Animation/Animator.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <unordered_set>

namespace Norvellan::Game {

namespace {

std::string TutorialHiderLocaleText(bool skip)
{
    const Locale::Tap& tap = LocaleLibrary::Texts().overlays.tap;
    return skip ? tap.tapSkip : tap.tapContinue;
}

// A form that is not a TutorialHiderElementForm carries no pointer type and counts as None, so
// plain level hider forms can be mixed in and simply get no pointer.
TutorialPointerType TutorialHiderPointerOf(const LevelHiderElementForm& form)
{
    const auto* tutorialForm = dynamic_cast<const TutorialHiderElementForm*>(&form);
    return tutorialForm ? tutorialForm->pointerType : TutorialPointerType::None;
}

} // namespace

// Null both when no child has the name and when the child is not a RectTransform; the code that
// uses these pointers tests them, so a hider may lack some of its children.
Engine::RectTransform* TutorialHider::Child(const char* name) const
{
    Engine::Transform* child = GetGameObject().GetTransform().Find(name);
    return child ? dynamic_cast<Engine::RectTransform*>(child) : nullptr;
}

void TutorialHider::Init()
{
    LevelHider::Init();
    _fingerPointer = Child(FINGER_NAME);
    _diagonalArrowPointer = Child(DIAGONAL_ARROW_NAME);
    _horizontalArrowPointer = Child(HORIZONTAL_ARROW_NAME);
    _verticalArrowPointer = Child(VERTICAL_ARROW_NAME);
    if (Engine::RectTransform* description = Child(TAP_DESCRIPTION_NAME))
        _tapDescription = description->GetGameObject().GetComponent<Engine::Text>();
    // A canvas already on the object is taken over, so UpdateCanvas sets that one up instead of
    // adding a second.
    _canvas = GetGameObject().GetComponent<Engine::Canvas>();
    _additionalPointers.clear();
    if (_tapDescription)
        _tapDescription->SetText(TutorialHiderLocaleText(false));
}

void TutorialHider::Show(const LevelHiderForms& forms, bool endsByClick, bool ownCanvas, bool hiderIsOn,
                         bool invisible)
{
    // The base goes first because UpdatePointers reads the forms back through FormsForRender.
    LevelHider::Show(forms, hiderIsOn, invisible);
    UpdatePointers();
    // The hint needs both: a step that ends with a tap but has its hider off shows no hint.
    const bool hint = endsByClick && hiderIsOn;
    if (_tapDescription) {
        _tapDescription->GetGameObject().SetActive(hint);
        // The text is set again on each show because ShowSkipTapDescription may have left the skip
        // wording in it.
        if (hint)
            _tapDescription->SetText(TutorialHiderLocaleText(false));
    }
    // Show only ever adds the canvas; taking it away is left to Hide.
    if (ownCanvas)
        UpdateCanvas(true);
}

void TutorialHider::Refit(const LevelHiderForms& forms)
{
    // The hint and the canvas stay as Show left them; only the forms and the pointers on them are
    // placed anew.
    LevelHider::Refit(forms);
    UpdatePointers();
}

void TutorialHider::ShowSkipTapDescription()
{
    if (!_tapDescription)
        return;
    // Turns the hint on whatever Show decided, so it also appears for a step that does not end
    // with a tap.
    _tapDescription->GetGameObject().SetActive(true);
    _tapDescription->SetText(TutorialHiderLocaleText(true));
}

void TutorialHider::Hide()
{
    LevelHider::Hide();
    HidePointers();
    if (_tapDescription)
        _tapDescription->GetGameObject().SetActive(false);
    UpdateCanvas(false);
}

void TutorialHider::UpdateCanvas(bool isEnabled)
{
    if (isEnabled) {
        if (!_canvas)
            _canvas = GetGameObject().AddComponent<Engine::Canvas>();
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingLayerName(CANVAS_SORTING_LAYER);
        _canvas->SetSortingOrder(CANVAS_SORTING_ORDER);
    } else if (_canvas) {
        Engine::Object::Destroy(_canvas);
        // Cleared along with the destroy, so the next enable adds a new canvas and does not touch
        // the old one.
        _canvas = nullptr;
    }
}

// The four named pointers are only switched off, since they are used again, while the copies made
// for extra forms are destroyed. The finger state is emptied too: an empty state means that no
// swap is being shown.
void TutorialHider::HidePointers()
{
    for (Engine::RectTransform* pointer :
         {_fingerPointer, _diagonalArrowPointer, _horizontalArrowPointer, _verticalArrowPointer})
        if (pointer)
            pointer->GetGameObject().SetActive(false);
    for (Engine::RectTransform* copy : _additionalPointers)
        Engine::Object::Destroy(&copy->GetGameObject());
    _additionalPointers.clear();
    _fingerState.clear();
}

void TutorialHider::Place(Engine::RectTransform* pointer, Engine::Vector2 position)
{
    // Anchored at the canvas's bottom-left, as the forms' rectangles are.
    pointer->SetAnchorMin({0.0f, 0.0f});
    pointer->SetAnchorMax({0.0f, 0.0f});
    pointer->SetAnchoredPosition(position);
    // Activating the pointer also marks it as taken for UpdatePointers.
    pointer->GetGameObject().SetActive(true);
}

void TutorialHider::UpdatePointers()
{
    // Must come first: an arrow still active from the last layout would look taken, and even the
    // first form would get a copy.
    HidePointers();
    bool fingerPlaced = false;
    for (const std::shared_ptr<LevelHiderElementForm>& form : FormsForRender()) {
        if (!form)
            continue;
        const Engine::Rect& r = form->rect;
        Engine::RectTransform* arrow = nullptr;
        Engine::Vector2 at;
        // The spots for a form at (100, 200) sized 80 by 40: diagonal arrow at its top-right
        // corner (180, 240), horizontal arrow at the middle of its left side (100, 220), vertical
        // arrow at the middle of its top (140, 240), tapping finger at its centre (140, 220).
        switch (TutorialHiderPointerOf(*form)) {
        case TutorialPointerType::None:
            continue;
        case TutorialPointerType::DiagonalArrow:
            arrow = _diagonalArrowPointer;
            at = {r.x + r.width, r.y + r.height};
            break;
        case TutorialPointerType::HorizontalArrow:
            arrow = _horizontalArrowPointer;
            at = {r.x, r.y + r.height * 0.5f};
            break;
        case TutorialPointerType::VerticalArrow:
            arrow = _verticalArrowPointer;
            at = {r.x + r.width * 0.5f, r.y + r.height};
            break;
        case TutorialPointerType::FingerSwap:
            // There is one finger, so the first finger form that comes up takes it, tap or swap.
            // PlaceSwapFinger looks through all the swap forms itself, so one call serves the
            // whole swap.
            if (!fingerPlaced && _fingerPointer) {
                PlaceSwapFinger();
                fingerPlaced = true;
            }
            continue;
        case TutorialPointerType::FingerTap:
            if (!fingerPlaced && _fingerPointer) {
                Place(_fingerPointer, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
                fingerPlaced = true;
            }
            continue;
        }
        if (!arrow)
            continue;
        if (!arrow->GetGameObject().ActiveSelf()) {
            Place(arrow, at);
            continue;
        }
        // A second form of the same kind gets a copy of the arrow.
        auto* copyObject = Engine::GameObject::CreateWith<Engine::RectTransform>(
            arrow->GetGameObject().Name() + "(copy)", &GetGameObject().GetTransform());
        auto* copy = static_cast<Engine::RectTransform*>(&copyObject->GetTransform());
        // Pivot, size, rotation and scale must match the original, or the copy's tip would miss
        // the spot or point another way.
        copy->SetPivot(arrow->Pivot());
        copy->SetSizeDelta(arrow->SizeDelta());
        copy->SetLocalRotation(arrow->LocalRotation());
        copy->SetLocalScale(arrow->LocalScale());
        if (const auto* image = arrow->GetGameObject().GetComponent<Engine::Image>()) {
            auto* copyImage = copyObject->AddComponent<Engine::Image>();
            copyImage->SetSprite(image->GetSprite());
            copyImage->SetColor(image->GetColor());
            copyImage->SetRaycastTarget(false);
        }
        // Kept in the list so that the next HidePointers destroys the copy.
        _additionalPointers.push_back(copy);
        Place(copy, at);
    }
}

// Puts the finger on one swap form and picks the animation from where another one lies. The caller
// has checked that _fingerPointer is not null.
void TutorialHider::PlaceSwapFinger()
{
    std::vector<const LevelHiderElementForm*> swaps;
    for (const std::shared_ptr<LevelHiderElementForm>& form : FormsForRender())
        if (form && TutorialHiderPointerOf(*form) == TutorialPointerType::FingerSwap)
            swaps.push_back(form.get());
    if (swaps.empty())
        return;
    // The upper one, and of two level the left one.
    const LevelHiderElementForm* choice = swaps.front();
    for (std::size_t i = 1; i < swaps.size(); ++i) {
        const Engine::Rect& c = choice->rect;
        const Engine::Rect& n = swaps[i]->rect;
        // A form is passed over when it is lower or further right than the choice by more than
        // 0.001. With (200, 300) and then (100, 300) the second wins; with (100, 300) and then
        // (100, 200) the first stays.
        if (c.y - n.y > 0.001f || n.x - c.x > 0.001f)
            continue;
        choice = swaps[i];
    }
    float partnerY = 0.0f;
    for (const LevelHiderElementForm* form : swaps) {
        const float dx = form->rect.x - choice->rect.x;
        const float dy = form->rect.y - choice->rect.y;
        // Skips the choice itself and forms on the same spot: the partner is the first form at
        // least 0.00001 units away.
        if (dx * dx + dy * dy >= 1e-10f) {
            partnerY = form->rect.y;
            break;
        }
    }
    Place(_fingerPointer, {choice->rect.x, choice->rect.y});
    // A choice at y 300 with its partner at 200 gives "swapV"; with both at 300 it is "swapH". The
    // state is stored even when the finger has no animator, so FingerState can still be read.
    _fingerState = choice->rect.y - partnerY > 0.001f ? "swapV" : "swapH";
    if (auto* animator = _fingerPointer->GetGameObject().GetComponent<Engine::Animator>())
        animator->Play(_fingerState);
}

// Makes two kinds of forms: masks for the grid nodes of the cells, which carry no pointer, and one
// form without size or texture per cell, which only marks where a pointer goes. The result is
// empty when the pixels ratio cannot be updated.
LevelHiderForms TutorialHider::GetFormsForLevelPoses(const std::vector<Match3Core::GridCell>& cells)
{
    LevelHiderForms forms;
    if (!UpdatePixelsRatio())
        return forms;
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const TutorialMechView* mechView = roundView ? roundView->GetMechView<TutorialMechView>() : nullptr;
    TutorialMechView::CellSet swapPoses, boostPoses, triggerPoses;
    if (mechView) {
        swapPoses = mechView->SwapPoses();
        boostPoses = mechView->BoostActionPoses();
        triggerPoses = mechView->TriggerTilePoses();
    }
    std::unordered_set<Match3Core::GridNode> handled;
    for (const Match3Core::GridCell cell : cells) {
        for (const Match3Core::GridNode node : cell.EnumerateNodes())
            if (handled.insert(node).second)
                forms.push_back(std::make_shared<TutorialHiderElementForm>(*GetFormForLevelNode(cells, node),
                                                                           TutorialPointerType::None));
        TutorialPointerType pointer = TutorialPointerType::None;
        // A swap comes before a tap. A boost cell gets the finger when it is the only one. With
        // two, A and B, neither gets it until gloveTutorialFirstPos is set; once that is A, the
        // finger goes to B alone. Without a mech view the sets are empty and no cell gets a
        // pointer.
        if (swapPoses.contains(cell))
            pointer = TutorialPointerType::FingerSwap;
        else if ((boostPoses.contains(cell) && boostPoses.size() == 1) || triggerPoses.contains(cell))
            pointer = TutorialPointerType::FingerTap;
        else if (BoostActionMechView::gloveTutorialFirstPos && boostPoses.contains(cell))
            pointer = *BoostActionMechView::gloveTutorialFirstPos == cell ? TutorialPointerType::None
                                                                          : TutorialPointerType::FingerTap;
        const Engine::Vector2 c = BoardToCanvas(BoardView::GetLocalPosition(cell, 0.5f, 0.5f, 0.0f));
        forms.push_back(std::make_shared<TutorialHiderElementForm>(nullptr, Engine::Rect{c.x, c.y, 0.0f, 0.0f}, pointer));
    }
    return forms;
}

// Each edge gets its mask texture centred on the edge's canvas position. With a ratio of 0.5, a
// 100 by 40 texture gives a 50 by 20 rectangle that starts 25 left of and 10 below that position.
// Without a texture the rectangle has no size.
LevelHiderForms TutorialHider::GetFormsForUnhiddenLevelEdges(const std::vector<Match3Core::GridEdge>& edges)
{
    LevelHiderForms forms;
    if (!UpdatePixelsRatio())
        return forms;
    for (const Match3Core::GridEdge& edge : edges) {
        std::shared_ptr<const Engine::Texture2D> texture
            = MaskTexture(edge.isVertical ? TutorialMechGfx::VerEdge : TutorialMechGfx::HorEdge);
        const float w = texture ? _pixelsRatio * static_cast<float>(texture->Width()) : 0.0f;
        const float h = texture ? _pixelsRatio * static_cast<float>(texture->Height()) : 0.0f;
        const Engine::Vector2 c = BoardToCanvas(BoardView::GetLocalPosition(edge, 0.0f, 0.0f, 0.0f));
        forms.push_back(std::make_shared<TutorialHiderElementForm>(
            texture, Engine::Rect{c.x - w * 0.5f, c.y - h * 0.5f, w, h}, TutorialPointerType::None));
    }
    return forms;
}

} // namespace Norvellan::Game
