/*
 * Builds the tutorial's overlay objects in code and drives them through the hider and two text
 * views. The constructor makes the hider with the child names TutorialHider looks up; the bubble
 * and cutscene views are attached later. Show and hide calls are recorded in _state first and then
 * passed to the view if there is one, so they also work without views. Cut-outs for the board and
 * for interface elements are joined into one list, and Refit places everything again from that
 * list and the recorded position.
 */
#include "Game/Tutorial/TutorialPresenter.h"

#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/TutorialLibrary.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechView.h"
#include "Game/Tutorial/TutorialHider.h"
#include "Game/Tutorial/TutorialTextBubble.h"
#include "Game/Tutorial/TutorialUiCutscene.h"
#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Ui/Image.h"
#include "Ui/RawImage.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace Norvellan::Game {

namespace {

// The step's text on the bubble prefab; the bubble's own canvas is for the
// steps drawn over the level's effects, which the presenter is not told of.
class TutorialPresenterBubbleView final : public ITutorialTextView {
public:
    explicit TutorialPresenterBubbleView(TutorialTextBubble& bubble) : _bubble(&bubble) {}
    // The index is left unnamed because a bubble has no use for it; the interface has it for the
    // cutscene.
    void Show(int, const std::string& text, TutorialLibItem::Position viewportPosition) override
    {
        if (TutorialTextBubble* bubble = _bubble.Get()) {
            bubble->SetText(text);
            bubble->ShowAtViewportPosition(viewportPosition, false);
        }
    }
    void Hide() override
    {
        if (TutorialTextBubble* bubble = _bubble.Get())
            bubble->Hide();
    }
    void SetObjectActive(bool active) override
    {
        if (TutorialTextBubble* bubble = _bubble.Get())
            bubble->GetGameObject().SetActive(active);
    }
    void Place(TutorialLibItem::Position viewportPosition) override
    {
        if (TutorialTextBubble* bubble = _bubble.Get())
            TutorialTextBubble::PlaceAtViewportPosition(bubble->GetTransform(), viewportPosition);
    }

private:
    // Looked up anew through Get in each call; when that gives null the call does nothing.
    Engine::Ref<TutorialTextBubble> _bubble;
};

// Passes a step's text to the cutscene, here with its index. Place uses the bubble's own placement
// function, so a viewport position is worked out the same way for both views.
class TutorialPresenterCutsceneView final : public ITutorialTextView {
public:
    explicit TutorialPresenterCutsceneView(TutorialUiCutscene& cutscene) : _cutscene(&cutscene) {}
    void Show(int index, const std::string& text, TutorialLibItem::Position viewportPosition) override
    {
        if (TutorialUiCutscene* cutscene = _cutscene.Get()) {
            cutscene->Show(index, text);
            cutscene->ShowAtViewportPosition(viewportPosition);
        }
    }
    void Hide() override
    {
        if (TutorialUiCutscene* cutscene = _cutscene.Get())
            cutscene->Hide();
    }
    void SetObjectActive(bool active) override
    {
        if (TutorialUiCutscene* cutscene = _cutscene.Get())
            cutscene->GetGameObject().SetActive(active);
    }
    void Place(TutorialLibItem::Position viewportPosition) override
    {
        if (TutorialUiCutscene* cutscene = _cutscene.Get())
            TutorialTextBubble::PlaceAtViewportPosition(cutscene->GetTransform(), viewportPosition);
    }

private:
    Engine::Ref<TutorialUiCutscene> _cutscene;
};

constexpr Engine::Vector2 TutorialPresenterPointerSize{96.0f, 96.0f};
constexpr float TutorialPresenterDefaultSwing = 67.2f;

Engine::RectTransform* TutorialPresenterChild(const char* name, Engine::Transform& parent)
{
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, &parent);
    // The cast holds because CreateWith was asked for a RectTransform as the object's transform.
    return static_cast<Engine::RectTransform*>(&object->GetTransform());
}

Engine::Image* TutorialPresenterPicture(Engine::RectTransform& rect, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    rect.SetSizeDelta(TutorialPresenterPointerSize);
    auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    // The pointers show the way; the taps are the hider's and the cut-outs'.
    image->SetRaycastTarget(false);
    // Without a sprite the image is made fully transparent, so no blank square appears where the
    // pointer would be.
    if (!sprite)
        image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    return image;
}

// The arrow is drawn pointing down with its tip at the bottom centre: each
// pointer turns it to point at its form from where it is placed.
Engine::RectTransform* TutorialPresenterArrow(const char* name, Engine::Transform& parent, float degrees,
                                              const std::shared_ptr<const Engine::Sprite>& sprite)
{
    Engine::RectTransform* arrow = TutorialPresenterChild(name, parent);
    // The pivot sits on the tip, so the arrow turns about its tip, and the position TutorialHider
    // gives it is where the tip lands.
    arrow->SetPivot({0.5f, 0.0f});
    arrow->SetLocalEulerAngles({0.0f, 0.0f, degrees});
    TutorialPresenterPicture(*arrow, sprite);
    // Must start inactive, since TutorialHider takes an active arrow as already used.
    arrow->GetGameObject().SetActive(false);
    return arrow;
}

// The swing of the swap finger: from the chosen cell one cell on, down for
// "swapV", right for "swapH", pressed at the start and dragging after.
std::shared_ptr<const Engine::AnimatorController> TutorialPresenterFingerController(float cell)
{
    // One looping state of 1.4 seconds: the hand rests until 0.35, slides until 0.95 and holds to
    // the end, with the drag sprite shown only during the slide. With a cell of 67.2, "swapV" ends
    // at (0, -67.2) and "swapH" at (67.2, 0). The tracks move the hand child, so the finger object
    // itself stays where the hider placed it.
    const auto state = [cell](const char* name, float dx, float dy) {
        return std::string("{\"name\":\"") + name + "\",\"length\":1.4,\"loop\":true,\"tracks\":[{\"path\":\""
               + TutorialPresenter::FINGER_HAND_NAME
               + "\",\"property\":\"position\",\"keys\":[{\"time\":0,\"value\":[0,0,0]},{\"time\":0.35,\"value\":[0,0,0]},"
                 "{\"time\":0.95,\"value\":["
               + std::to_string(dx * cell) + "," + std::to_string(dy * cell)
               + ",0]},{\"time\":1.4,\"value\":[" + std::to_string(dx * cell) + "," + std::to_string(dy * cell)
               + ",0]}]},{\"path\":\"" + TutorialPresenter::FINGER_HAND_NAME
               + "\",\"property\":\"sprite\",\"keys\":[{\"time\":0,\"value\":\""
               + TutorialPresenter::FINGER_SPRITE + "\"},{\"time\":0.35,\"value\":\""
               + TutorialPresenter::FINGER_DRAG_SPRITE + "\"},{\"time\":0.95,\"value\":\""
               + TutorialPresenter::FINGER_SPRITE + "\"}]}]}";
    };
    // The state names must match the ones TutorialHider stores as its finger state, plus the "tap"
    // that UpdateFingerSwing plays. The tap shrinks the hand to 0.85 at half a second and brings
    // it back by one second.
    const std::string text = std::string("{\"defaultState\":\"tap\",\"states\":[{\"name\":\"tap\",\"length\":1,\"loop\":true,"
                                         "\"tracks\":[{\"path\":\"")
                             + TutorialPresenter::FINGER_HAND_NAME
                             + "\",\"property\":\"scale\",\"keys\":[{\"time\":0,\"value\":[1,1,1]},{\"time\":0.5,"
                               "\"value\":[0.85,0.85,1]},{\"time\":1,\"value\":[1,1,1]}]}]},"
                             + state("swapV", 0.0f, -1.0f) + "," + state("swapH", 1.0f, 0.0f) + "]}";
    return Engine::AnimatorController::Parse(text, "TutorialFinger");
}

} // namespace

// Both lookups ask for the assets controller on each call instead of keeping it, so this can be
// made before the assets are there; until then they return null.
TutorialPresenter::Art TutorialPresenter::Art::Game()
{
    Art art;
    art.sprite = [](const std::string& name) -> std::shared_ptr<const Engine::Sprite> {
        const GameAssetsController* assets = GameAssetsController::Instance();
        return assets && assets->MainUi() ? assets->MainUi()->GetSprite(name, true) : nullptr;
    };
    art.texture = [](const std::string& name) -> std::shared_ptr<const Engine::Texture2D> {
        const GameAssetsController* assets = GameAssetsController::Instance();
        return assets && assets->MainUi() ? assets->MainUi()->GetTexture2D(name, true) : nullptr;
    };
    return art;
}

// Builds everything switched off. The pointers and the hint come before the hider component,
// because its Init looks them up by name once and keeps what it finds.
TutorialPresenter::TutorialPresenter(Engine::Transform& layer, Art art) : _art(std::move(art))
{
    const auto sprite = [this](const char* name) { return _art.sprite ? _art.sprite(name) : nullptr; };
    Engine::RectTransform* root = TutorialPresenterChild(HIDER_NAME, layer);
    root->SetAnchorMin({0.0f, 0.0f});
    root->SetAnchorMax({1.0f, 1.0f});
    root->SetSizeDelta({0.0f, 0.0f});
    root->GetGameObject().AddComponent<Engine::RawImage>();

    Engine::RectTransform* finger = TutorialPresenterChild(TutorialHider::FINGER_NAME, *root);
    finger->SetSizeDelta(TutorialPresenterPointerSize);
    Engine::RectTransform* hand = TutorialPresenterChild(FINGER_HAND_NAME, *finger);
    // The fingertip is the point the finger shows.
    hand->SetPivot({0.39f, 0.8f});
    TutorialPresenterPicture(*hand, sprite(FINGER_SPRITE));
    auto* animator = finger->GetGameObject().AddComponent<Engine::Animator>();
    // The resolver holds this presenter's address, so the presenter must not move or go away while
    // the animator can still ask for sprites.
    animator->SetSpriteResolver([this](const std::string& name) { return _art.sprite ? _art.sprite(name) : nullptr; });
    // A swing for a cell of the usual board until a board says its own.
    _fingerSwing = TutorialPresenterDefaultSwing;
    animator->SetController(TutorialPresenterFingerController(_fingerSwing));
    finger->GetGameObject().SetActive(false);

    const std::shared_ptr<const Engine::Sprite> arrow = sprite(ARROW_SPRITE);
    // Diagonal from the top-right corner down-left, horizontal from the left
    // side to the right, vertical from the top down.
    TutorialPresenterArrow(TutorialHider::DIAGONAL_ARROW_NAME, *root, -45.0f, arrow);
    TutorialPresenterArrow(TutorialHider::HORIZONTAL_ARROW_NAME, *root, 90.0f, arrow);
    TutorialPresenterArrow(TutorialHider::VERTICAL_ARROW_NAME, *root, 0.0f, arrow);

    Engine::RectTransform* hint = TutorialPresenterChild(TutorialHider::TAP_DESCRIPTION_NAME, *root);
    // Stretched across the bottom edge: as wide as the hider, 60 units high, with its lower side
    // 40 units up.
    hint->SetAnchorMin({0.0f, 0.0f});
    hint->SetAnchorMax({1.0f, 0.0f});
    hint->SetPivot({0.5f, 0.0f});
    hint->SetAnchoredPosition({0.0f, 40.0f});
    hint->SetSizeDelta({0.0f, 60.0f});
    auto* text = hint->GetGameObject().AddComponent<Engine::Text>();
    text->SetFontSize(34);
    text->SetAlignment(Engine::ETextAnchor::MiddleCenter);
    // A tap on the hint's text is not caught by the text itself.
    text->SetRaycastTarget(false);
    hint->GetGameObject().SetActive(false);

    auto* hider = root->GetGameObject().AddComponent<TutorialHider>();
    // Called once all the children exist; one added after this would stay null in the hider.
    hider->Init();
    _hider = Engine::Ref<TutorialHider>(hider);
    root->GetGameObject().SetActive(false);

    // A single opaque white pixel, stretched over a form's rectangle as its mask. It is filled
    // before it is stored, as FormTexture hands it out as const.
    auto plain = std::make_shared<Engine::Texture2D>("TutorialPresenterPlain", 1, 1);
    plain->Fill({255, 255, 255, 255});
    _plainTexture = plain;
}

TutorialPresenter::~TutorialPresenter()
{
    // The hider's object may already have gone with its layer, so it is asked for through the
    // reference. Destroying it takes the pointers and the hint along, as they are its children.
    if (TutorialHider* hider = _hider.Get())
        Engine::Object::Destroy(&hider->GetGameObject());
}

std::shared_ptr<const Engine::Texture2D> TutorialPresenter::FormTexture(const std::string& name) const
{
    // An element without a mask of its own is open over its whole rectangle.
    if (name.empty())
        return _plainTexture;
    std::shared_ptr<const Engine::Texture2D> texture = _art.texture ? _art.texture(name) : nullptr;
    // A name the art does not know falls back to the plain mask too, so the element still gets a
    // cut-out.
    return texture ? texture : _plainTexture;
}

// Gives the cut-outs of the board's current step, or none unless the step is a board step and its
// view is active, ready and has an allowed set of actions. Uses _hider unchecked, so callers test
// it first.
LevelHiderForms TutorialPresenter::BoardForms(const Step& step) const
{
    const TutorialMechView* view = TutorialMechView::CurrentActiveInstance();
    // The order of the tests matters: the view and its mech are known not to be null before they
    // are used.
    if (!step.isM3Type || !view || !view->IsReadyForStep() || !view->Mech()
        || !view->Mech()->CurrentAllowedActionsSet())
        return {};
    // In board order, so the same step always gives the same forms.
    const TutorialMechView::CellSet unhidden = view->UnhiddenPoses();
    std::vector<Match3Core::GridCell> cells(unhidden.begin(), unhidden.end());
    // By row, then column: (1, 0), (0, 2), (0, 1) become (0, 1), (0, 2), (1, 0). The order also
    // decides which cell gets the finger, as the hider gives it to the first form that asks for a
    // tap.
    std::sort(cells.begin(), cells.end(), [](const Match3Core::GridCell& a, const Match3Core::GridCell& b) {
        return std::tie(a.row, a.col) < std::tie(b.row, b.col);
    });
    const TutorialMechView::EdgeSet open = view->UnhiddenEdges();
    std::vector<Match3Core::GridEdge> edges(open.begin(), open.end());
    // At the same row and column the horizontal edge comes before the vertical one, since false
    // sorts before true.
    std::sort(edges.begin(), edges.end(), [](const Match3Core::GridEdge& a, const Match3Core::GridEdge& b) {
        return std::tie(a.row, a.col, a.isVertical) < std::tie(b.row, b.col, b.isVertical);
    });
    LevelHiderForms forms = _hider->GetFormsForLevelPoses(cells);
    LevelHiderForms edgeForms = _hider->GetFormsForUnhiddenLevelEdges(edges);
    forms.insert(forms.end(), edgeForms.begin(), edgeForms.end());
    return forms;
}

LevelHiderForms TutorialPresenter::HiderForms(const std::vector<TutorialForm>& forms, const Step& step) const
{
    // Board forms go first, so a finger on the board wins over one asked for by an interface
    // element.
    LevelHiderForms shown = BoardForms(step);
    for (const TutorialForm& form : forms)
        shown.push_back(std::make_shared<TutorialHiderElementForm>(
            FormTexture(form.texture), Engine::Rect{form.x, form.y, form.width, form.height}, form.pointer));
    return shown;
}

void TutorialPresenter::ShowHider(const std::vector<TutorialForm>& forms, const Step& step, bool hiderIsOn,
                                  bool invisible)
{
    // Recorded before the hider is tested, so the state is right even when the hider is gone.
    _state.ShowHider(forms, step, hiderIsOn, invisible);
    if (!_hider)
        return;
    const LevelHiderForms shown = HiderForms(forms, step);
    // Steps listed in StepsWithCanvasUi get a hider that draws on a canvas of its own.
    const bool ownCanvas = std::find(TutorialLibrary::StepsWithCanvasUi.begin(), TutorialLibrary::StepsWithCanvasUi.end(),
                                     step.id)
                           != TutorialLibrary::StepsWithCanvasUi.end();
    _hider->Show(shown, step.endByClick, ownCanvas, hiderIsOn, invisible);
    // Has to follow Show, which places the finger and chooses the swap state that is read here.
    UpdateFingerSwing();
}

// Fits the finger's animation to the board's present scale and starts it. Does nothing while the
// finger is inactive. Callers have tested _hider.
void TutorialPresenter::UpdateFingerSwing()
{
    Engine::RectTransform* finger = _hider->FingerPointer();
    auto* animator = finger ? finger->GetGameObject().GetComponent<Engine::Animator>() : nullptr;
    if (!animator || !finger->GetGameObject().ActiveSelf())
        return;
    // One cell of the board on the canvas; the swing is rebuilt when it changes.
    const float cell = _hider->PixelsPerUnit() * BoardView::CELL_SIZE;
    // A cell size of zero keeps the last swing, and so does a change of 0.01 or less. From 67.2, a
    // cell of 67.205 changes nothing, while one of 80 rebuilds the controller.
    if (cell > 0.0f && std::abs(cell - _fingerSwing) > 0.01f) {
        _fingerSwing = cell;
        animator->SetController(TutorialPresenterFingerController(cell));
    }
    // Played again even for a swap the hider has already started, because the controller may just
    // have been replaced. An empty state means the finger shows a tap.
    animator->Play(_hider->FingerState().empty() ? "tap" : _hider->FingerState());
}

// Places what is showing again, for instance after the forms have moved. A hidden hider is left
// hidden, and a text view is moved only if the state says it is shown. Both text views take their
// position from the same bubblePosition.
void TutorialPresenter::Refit(const std::vector<TutorialForm>& forms, const Step& step)
{
    _state.Refit(forms, step);
    if (_hider && _hider->IsActive()) {
        _hider->Refit(HiderForms(forms, step));
        UpdateFingerSwing();
    }
    if (_bubble && _state.bubbleShown)
        _bubble->Place(_state.bubblePosition);
    if (_cutscene && _state.cutsceneShown)
        _cutscene->Place(_state.bubblePosition);
}

void TutorialPresenter::HideHider()
{
    _state.HideHider();
    // An inactive hider is left alone, so hiding twice runs its Hide once.
    if (_hider && _hider->IsActive())
        _hider->Hide();
}

void TutorialPresenter::ShowSkipTapDescription()
{
    _state.ShowSkipTapDescription();
    if (_hider)
        _hider->ShowSkipTapDescription();
}

void TutorialPresenter::ShowBubble(const std::string& text, TutorialLibItem::Position viewportPosition)
{
    _state.ShowBubble(text, viewportPosition);
    // The -1 fills the index that the shared interface asks for; the bubble view ignores it.
    if (_bubble)
        _bubble->Show(-1, text, viewportPosition);
}

void TutorialPresenter::HideBubble()
{
    _state.HideBubble();
    if (_bubble)
        _bubble->Hide();
}

void TutorialPresenter::ShowCutscene(int index, const std::string& text, TutorialLibItem::Position viewportPosition)
{
    _state.ShowCutscene(index, text, viewportPosition);
    if (_cutscene)
        _cutscene->Show(index, text, viewportPosition);
}

void TutorialPresenter::HideCutscene()
{
    _state.HideCutscene();
    if (_cutscene)
        _cutscene->Hide();
}

// Switches the objects themselves on or off without going through Show or Hide, so their forms,
// texts and positions are not changed here.
void TutorialPresenter::SetObjectsActive(bool hider, bool bubble, bool cutscene)
{
    _state.SetObjectsActive(hider, bubble, cutscene);
    if (_hider)
        _hider->GetGameObject().SetActive(hider);
    if (_bubble)
        _bubble->SetObjectActive(bubble);
    if (_cutscene)
        _cutscene->SetObjectActive(cutscene);
}

bool TutorialPresenter::IsHiderActive() const
{
    return _hider && _hider->IsActive();
}

// Creates the bubble and the cutscene under the layer, switched off until a step shows them. If
// one cannot be created its view is not set, and calls for it then only change the recorded state.
void TutorialPresenter::AttachTextViews(Core::IAssetFactory& ui, Engine::Transform& layer)
{
    if (TutorialTextBubble* bubble = TutorialTextBubble::Create(ui, &layer)) {
        bubble->GetGameObject().SetActive(false);
        SetTextBubble(std::make_unique<TutorialPresenterBubbleView>(*bubble));
    }
    if (TutorialUiCutscene* cutscene = TutorialUiCutscene::Create(ui, &layer)) {
        cutscene->GetGameObject().SetActive(false);
        SetCutscene(std::make_unique<TutorialPresenterCutsceneView>(*cutscene));
    }
}

// Takes ownership and drops the view held before. Null is allowed and leaves the presenter without
// a bubble. A text that was shown earlier is not passed on to the new view, so attach it before
// the first ShowBubble.
void TutorialPresenter::SetTextBubble(std::unique_ptr<ITutorialTextView> bubble)
{
    _bubble = std::move(bubble);
}

// The same terms as for the bubble: the presenter owns the view, null removes it, and it should be
// set before the first ShowCutscene.
void TutorialPresenter::SetCutscene(std::unique_ptr<ITutorialTextView> cutscene)
{
    _cutscene = std::move(cutscene);
}

} // namespace Norvellan::Game
