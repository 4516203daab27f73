/*
 * Puts a card with a title, a tap hint and optional art on an overlay and runs a one-shot callback
 * after its hide. Create calls MakeObject, which clones a template or makes a bare rect, then adds
 * the component and calls Build, which takes over the template's parts and makes the missing ones.
 * Show refreshes the texts and leaves the rest to Overlay::Show. That calls AttachListeners, whose
 * OnHideDone listener runs the stored callback.
 */
#include "Game/UI/Overlays/PlaceholderOverlay.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace {

std::string PlaceholderOverlayTapText()
{
    return LocaleLibrary::Or(LocaleLibrary::Texts().overlays.tap.tapContinue, PlaceholderOverlay::TAP_TEXT);
}

} // namespace

Engine::GameObject* PlaceholderOverlay::MakeObject(const char* name, Engine::Transform& parent, Core::IAssetFactory* ui)
{
    Engine::GameObject* object = ui && ui->GetPrefab(PREFAB, true) ? ui->InstantiateObject(PREFAB, &parent, true) : nullptr;
    if (!object)
        object = &LevelConditionItem::MakeRect(name, parent, {}, {})->GetGameObject();
    object->SetName(name);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->GetTransform())) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
    // Inactive before the component is added, so Build may come ahead of Awake; Hider() makes the
    // dimmer at first use either way.
    object->SetActive(false);
    return object;
}

// A separate step after construction, because Title and ArtSprite are virtual and a base
// constructor would not reach the subclass's versions.
void PlaceholderOverlay::Build(Core::IAssetFactory* ui)
{
    _ui = ui;
    // The dimmer first, under the card.
    Hider();
    Engine::Transform& root = GetTransform();
    if (auto* card = dynamic_cast<Engine::RectTransform*>(root.Find("Card"))) {
        // The template's card: frame, ribbon, title and content place.
        _card = card;
        if (Engine::Transform* title = card->Find("title"))
            _title = title->GetGameObject().GetComponent<Engine::Text>();
        _content = dynamic_cast<Engine::RectTransform*>(card->Find("Content"));
    }
    if (!_card) {
        _card = LevelConditionItem::MakeRect("Card", root, {}, CARD_SIZE);
        if (Engine::Image* frame = AddPicture("Frame", *_card, "ui-window-frame", {}, CARD_SIZE))
            frame->SetType(Engine::Image::EType::Sliced);
    }
    // For the 560 by 360 card, y is 180 - 60 = 120 and the width 560 - 60 = 500.
    if (!_title) {
        // UI ink on the card's cream.
        _title = LevelConditionItem::MakeLabel("title", *_card, {0.0f, CARD_SIZE.y * 0.5f - 60.0f},
                                               {CARD_SIZE.x - 60.0f, 80.0f}, 48, LevelConditionItem::INK);
    }
    _title->SetText(Title());
    if (Engine::Transform* tap = _card->Find("tapDescription"))
        _tap = tap->GetGameObject().GetComponent<Engine::Text>();
    // Measured from the actual card, so a template of another height fits too: 360 high gives y =
    // -180 - 36 = -216.
    if (!_tap) {
        // On the dimmer just below the card, where the eye goes once the reward is seen.
        const float height = _card->SizeDelta().y;
        // In the win screen's tap hint colour.
        _tap = LevelConditionItem::MakeLabel("tapDescription", *_card, {0.0f, -height * 0.5f - 36.0f},
                                             {520.0f, 44.0f}, 30, {0.984f, 0.922f, 0.784f, 1.0f});
    }
    _tap->SetText(PlaceholderOverlayTapText());
    _tap->GetGameObject().SetActive(HidesOnTap());
    if (!_content)
        _content = LevelConditionItem::MakeRect("Content", *_card, {0.0f, -40.0f},
                                                {CARD_SIZE.x - 60.0f, CARD_SIZE.y - 140.0f});
    if (const std::string art = ArtSprite(); !art.empty())
        AddPicture("Art", *_content, art, {}, {ART_SIZE, ART_SIZE});
}

void PlaceholderOverlay::Show()
{
    // The language may have changed since the overlay was made, and what
    // names its kind since it was last shown.
    SetTitle(Title());
    if (_tap) {
        _tap->SetText(PlaceholderOverlayTapText());
        // Decided again here because Create runs Build before its caller can set a transition, and
        // HidesOnTap depends on it.
        _tap->GetGameObject().SetActive(HidesOnTap());
    }
    Overlay::Show();
}

bool PlaceholderOverlay::HidesOnTap() const
{
    return !Transition() || Transition()->NeedClickForHide();
}

std::string PlaceholderOverlay::TapText() const
{
    // ActiveSelf looks at the hint's own switch, so the text is given even while the overlay
    // itself is inactive.
    return _tap && _tap->GetGameObject().ActiveSelf() ? _tap->GetText() : std::string();
}

std::string PlaceholderOverlay::TitleText() const
{
    return _title ? _title->GetText() : std::string();
}

void PlaceholderOverlay::SetTitle(const std::string& title)
{
    if (_title)
        _title->SetText(title);
}

Engine::Image* PlaceholderOverlay::AddPicture(const char* name, Engine::Transform& parent, const std::string& sprite,
                                              Engine::Vector2 position, Engine::Vector2 size) const
{
    auto picture = _ui ? _ui->GetSprite(sprite, true) : nullptr;
    if (!picture)
        return nullptr;
    auto* image = LevelConditionItem::MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(std::move(picture));
    // A tap anywhere reaches the dimmer.
    image->SetRaycastTarget(false);
    return image;
}

void PlaceholderOverlay::AttachListeners()
{
    // Stays subscribed between showings. DetachListeners must not undo it: BeginHide calls that
    // before OnHideDone, and the callback would be lost.
    if (!_doneHandle)
        _doneHandle = OnHideDone.Add([this](Overlay*) {
            // Taken out before it runs, so a callback may store a new one and a later hide does
            // not repeat the old.
            if (Done done = std::exchange(_onDone, nullptr))
                done();
        });
}

void PlaceholderOverlay::PerformDispose()
{
    if (_doneHandle)
        OnHideDone.Remove(std::exchange(_doneHandle, 0));
    // A disposed overlay drops its callback unrun.
    _onDone = nullptr;
}

} // namespace Norvellan::Game
