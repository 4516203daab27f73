/*
 * Shows and hides a speech bubble with one tween sequence at a time, held in _sequence. Showing
 * and hiding both call KillSequence first, which by default takes the running sequence to its end,
 * and then build a new one from scale and fade tweens. Showing places the bubble and activates its
 * object at once. Hiding leaves the object active until the sequence completes; that callback
 * removes the own canvas and deactivates the object. The text is set separately, through SetText.
 */
#include "Game/Tutorial/TutorialTextBubble.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Library/Catalogues/TutorialLibrary.h"
#include "Game/Tutorial/Step.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {

using TutorialTextBubbleTweens = Core::DebugTweenShortcutExtensions;

// The first tween of a method gets the bare name and later ones a number: "Hide" with 1 gives
// "TutorialTextBubble::Hide", with 2 "TutorialTextBubble::Hide(2)".
std::string TutorialTextBubbleTag(const char* method, int index)
{
    std::string tag = std::string("TutorialTextBubble::") + method;
    if (index > 1)
        tag += "(" + std::to_string(index) + ")";
    return tag;
}

} // namespace

TutorialTextBubble* TutorialTextBubble::Create(Core::IAssetFactory& ui, Engine::Transform* parent)
{
    Engine::GameObject* object = ui.InstantiateObject(PREFAB, parent, true);
    if (!object)
        return nullptr;
    object->SetName(PREFAB);
    auto* bubble = object->AddComponent<TutorialTextBubble>();
    // A child missing from the prefab leaves its pointer null; the code below checks each graphic
    // before using it, so the bubble runs without that part.
    if (Engine::Transform* text = object->GetTransform().Find("text"))
        bubble->bubbleText = text->GetGameObject().GetComponent<Engine::Text>();
    if (Engine::Transform* image = object->GetTransform().Find("icon"))
        bubble->icon = image->GetGameObject().GetComponent<Engine::Image>();
    if (Engine::Transform* image = object->GetTransform().Find("tail"))
        bubble->tail = image->GetGameObject().GetComponent<Engine::Image>();
    return bubble;
}

void TutorialTextBubble::PlaceAtViewportPosition(Engine::Transform& transform,
                                                 TutorialLibItem::Position viewportPosition)
{
    // The canvases draw in screen space: their world is the screen's pixels
    // from the bottom-left corner, which is where the UI camera's view lies.
    Engine::Vector2 screen = Engine::Screen::Size();
    // A canvas whose size is still zero would put every point at the corner, so its size replaces
    // the screen's only when both sides are positive.
    if (const Engine::Canvas* canvas = transform.GetGameObject().GetComponentInParent<Engine::Canvas>())
        if (canvas->ScreenSize().x > 0.0f && canvas->ScreenSize().y > 0.0f)
            screen = canvas->ScreenSize();
    const Engine::Vector3 position = transform.Position();
    // On a 1920 by 1080 canvas the point (0.5, 0.25) lands at (960, 270).
    transform.SetPosition({viewportPosition.x * screen.x, viewportPosition.y * screen.y, position.z});
}

void TutorialTextBubble::Awake()
{
    // A background set beforehand is kept. A canvas already on the object counts as the own
    // canvas, so UpdateCanvas(true) reuses it and UpdateCanvas(false) destroys it.
    if (!background)
        background = GetComponent<Engine::Image>();
    if (!_canvas)
        _canvas = GetComponent<Engine::Canvas>();
}

void TutorialTextBubble::OnDestroy()
{
    // With its object the graphics are already gone: nothing is left to
    // fade, and completing would write to them.
    KillSequence(HasGameObject() && !GetGameObject().IsDestroyed());
}

void TutorialTextBubble::SetText(const std::string& text)
{
    if (bubbleText)
        bubbleText->SetText(text);
}

void TutorialTextBubble::KillSequence(bool complete)
{
    // _sequence is emptied before Kill, so anything the completion runs finds no sequence held
    // here.
    if (Engine::SequencePtr sequence = std::exchange(_sequence, nullptr))
        sequence->Kill(complete);
}

void TutorialTextBubble::ShowAtViewportPosition(const Step& step)
{
    const auto& canvasSteps = TutorialLibrary::StepsWithCanvasUi;
    ShowAtViewportPosition(step.bubbleViewportPosition,
                           std::find(canvasSteps.begin(), canvasSteps.end(), step.id) != canvasSteps.end());
}

void TutorialTextBubble::ShowAtViewportPosition(TutorialLibItem::Position viewportPosition, bool ownCanvas)
{
    Engine::Transform& transform = GetTransform();
    PlaceAtViewportPosition(transform, viewportPosition);
    transform.SetLocalScale({HIDDEN_SCALE, HIDDEN_SCALE, HIDDEN_SCALE});
    // This has to come before the alphas are cleared and the object is activated: completing a
    // half-run show puts the alphas back to 1, and a hide ends by deactivating the object.
    KillSequence();
    // The text keeps its alpha: it starts from where it is.
    for (Engine::Image* image : {icon, background, tail})
        if (image)
            image->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    GetGameObject().SetActive(true);
    // False removes nothing: an own canvas from an earlier step stays until UpdateCanvas(false),
    // which the end of Hide calls.
    if (ownCanvas)
        UpdateCanvas(true);

    const char* method = "ShowAtViewportPosition";
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    // The scale rises to 1.1 in the first 0.3 s and settles at 1 in the remaining 0.6 - 0.3 = 0.3
    // s, so it ends together with the fades.
    sequence->Insert(0.0f, TutorialTextBubbleTweens::DOScaleDbg(&transform, TutorialTextBubbleTag(method, 1), POP_SCALE,
                                                                POP_TIME));
    sequence->Insert(POP_TIME, TutorialTextBubbleTweens::DOScaleDbg(&transform, TutorialTextBubbleTag(method, 2), 1.0f,
                                                                    FADE_TIME - POP_TIME));
    int index = 3;
    // The casts give the list a single element type; Text and Image pointers side by side would
    // not deduce one.
    for (Engine::Graphic* graphic : {static_cast<Engine::Graphic*>(bubbleText), static_cast<Engine::Graphic*>(background),
                                     static_cast<Engine::Graphic*>(icon)}) {
        // The number advances for a null graphic too, so text, frame and icon keep the tags 3, 4
        // and 5 whichever of them exist.
        const std::string tag = TutorialTextBubbleTag(method, index++);
        if (graphic)
            sequence->Insert(0.0f, TutorialTextBubbleTweens::DOFadeDbg(graphic, tag, 1.0f, FADE_TIME));
        // The tail is the frame's: it fades with it.
        if (graphic && graphic == background && tail)
            sequence->Insert(0.0f, TutorialTextBubbleTweens::DOFadeDbg(tail, tag, 1.0f, FADE_TIME));
    }
    // Stays held after it has finished, so Sequence() may return a finished one until the next
    // KillSequence.
    _sequence = sequence;
}

void TutorialTextBubble::Hide()
{
    // Finishes a show still under way, so the fade out starts from full alpha rather than from a
    // value halfway.
    KillSequence();
    Engine::Transform& transform = GetTransform();
    const char* method = "Hide";
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    sequence->Insert(0.0f, TutorialTextBubbleTweens::DOScaleDbg(&transform, TutorialTextBubbleTag(method, 1), POP_SCALE,
                                                                POP_TIME));
    int index = 2;
    for (Engine::Graphic* graphic : {static_cast<Engine::Graphic*>(background), static_cast<Engine::Graphic*>(icon),
                                     static_cast<Engine::Graphic*>(bubbleText)}) {
        const std::string tag = TutorialTextBubbleTag(method, index++);
        if (graphic)
            sequence->Insert(0.0f, TutorialTextBubbleTweens::DOFadeDbg(graphic, tag, 0.0f, FADE_TIME));
        if (graphic && graphic == background && tail)
            sequence->Insert(0.0f, TutorialTextBubbleTweens::DOFadeDbg(tail, tag, 0.0f, FADE_TIME));
    }
    // Tagged 5 because the three graphics take 2 to 4. It shrinks the bubble from 1.1 to 0.7
    // between 0.3 s and 0.6 s, while the fades finish.
    sequence->Insert(POP_TIME, TutorialTextBubbleTweens::DOScaleDbg(&transform, TutorialTextBubbleTag(method, 5),
                                                                    HIDDEN_SCALE, FADE_TIME - POP_TIME));
    // The callback holds a Ref instead of this, so it does nothing when the bubble is gone by the
    // time the sequence completes.
    Engine::Ref<TutorialTextBubble> self(this);
    sequence->OnComplete([self] {
        if (TutorialTextBubble* bubble = self.Get()) {
            bubble->UpdateCanvas(false);
            bubble->GetGameObject().SetActive(false);
        }
    });
    _sequence = sequence;
}

void TutorialTextBubble::UpdateCanvas(bool isEnable)
{
    if (isEnable) {
        if (!_canvas)
            _canvas = GetGameObject().AddComponent<Engine::Canvas>();
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingLayerName(CANVAS_SORTING_LAYER);
        _canvas->SetSortingOrder(CANVAS_SORTING_ORDER);
    } else if (Engine::Canvas* canvas = std::exchange(_canvas, nullptr)) {
        // The pointer is already cleared here, so the next UpdateCanvas(true) adds a new canvas
        // instead of setting up the one being destroyed.
        Engine::Object::Destroy(canvas);
    }
}

} // namespace Norvellan::Game
