/*
 * Binds a win screen's parts to its transition, puts localized words on it and, once the hide
 * starts, runs the flights that decide when the panels leave. InstantiateScreen fills the parts
 * and BindScreen stores the transition, both needed before Show, which installs the hide handler
 * on it. That handler calls OnHideStarts, then StartFlights, where FlyWonCurrencies launches
 * fliers and ticket parts. _fliers and _ticketPartsInAir hold what is still in the air; an arrival
 * removes its entry, and OnArrived reads both lists to choose what to hide. _flightTweens keeps
 * the tweens so a new start or disposal can kill them.
 */
#include "Game/UI/Overlays/LevelWinOverlayBase.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Player.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/UI/Transitions/LevelWinTransitionBase.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Helpers/NVExtension.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace Norvellan::Game {

UiTransition* LevelWinOverlayBase::Part(Engine::Transform& screen, const char* path) const
{
    Engine::Transform* part = screen.Find(path);
    if (!part)
        return nullptr;
    // A part without an animator still gets a transition, just with none set, so a caller that
    // depends on the animation has to test Animator() as well as the pointer, as InstantiateScreen
    // does for the character.
    auto* animator = part->GetGameObject().GetComponent<Engine::Animator>();
    auto* transition = part->GetGameObject().AddComponent<UiTransition>();
    if (animator)
        transition->SetAnimator(animator);
    return transition;
}

Engine::Transform* LevelWinOverlayBase::InstantiateScreen(Core::IAssetFactory& ui, const char* prefab,
                                                          LevelWinTransitionBase::ScreenParts& parts)
{
    Engine::GameObject* screen = ui.InstantiateObject(prefab, &GetTransform(), true);
    if (!screen)
        return nullptr;
    Engine::Transform& root = screen->GetTransform();
    parts.charTransition = Part(root, "character");
    if (!parts.charTransition || !parts.charTransition->Animator()) {
        Engine::Object::Destroy(screen);
        return nullptr;
    }
    if (Engine::Transform* art = root.Find("character/art"))
        parts.charTransition->SetCharArt(&art->GetGameObject());
    // From here on a part the layout lacks is stored as null and the screen is still used; the
    // character alone is mandatory.
    parts.hardTransition = Part(root, "hardPanel");
    parts.rewardTransition = Part(root, "reward");
    parts.rewardShineTransition = Part(root, "rewardShine");
    parts.descriptionTransition = Part(root, "description");
    parts.title = Part(root, "title");
    parts.tapDescription = Part(root, "tapDescription");
    // Keeps the label together with the text it has now, because Show overwrites that text and
    // falls back to this copy on a later showing. A missing label gives a null pointer and an
    // empty string, which Show skips.
    const auto words = [&root](const char* path) {
        Engine::Transform* part = root.Find(path);
        auto* label = part ? part->GetGameObject().GetComponent<Engine::Text>() : nullptr;
        return ScreenWords{label, label ? label->GetText() : std::string()};
    };
    _titleWords = words("title/text");
    _tapWords = words("tapDescription");
    parts.moneyPanelEffect = [this](Engine::Transform& parent) -> Engine::GameObject* {
        Engine::Image* shine = AddPicture("MoneyPanelShine", parent, "ui-star-burst", {},
                                          {MONEY_PANEL_SHINE_SIZE, MONEY_PANEL_SHINE_SIZE});
        return shine ? &shine->GetGameObject() : nullptr;
    };
    return &root;
}

void LevelWinOverlayBase::BindScreen(LevelWinTransitionBase* transition)
{
    _screenTransition = transition;
    SetTransition(transition);
}

void LevelWinOverlayBase::Show()
{
    // In the language of this showing; the template's own words stay for a language without the text.
    const auto speak = [](const ScreenWords& words, const std::string& text) {
        if (words.label)
            words.label->SetText(LocaleLibrary::Or(text, words.own));
    };
    speak(_titleWords, LocaleLibrary::Texts().overlays.levelWin.title);
    speak(_tapWords, LocaleLibrary::Texts().overlays.tap.tapContinue);
    // Set before the base Show and again on each showing, since the handler clears itself when it
    // runs. While it is still set, the hide has not started; PerformDispose relies on that to tell
    // whether OnHideStarts is still owed.
    if (_screenTransition)
        _screenTransition->OnStartHide = [this] {
            _screenTransition->OnStartHide = nullptr;
            OnHideStarts();
            StartFlights();
        };
    PlaceholderOverlay::Show();
}

Engine::Vector2 LevelWinOverlayBase::HalfSize() const
{
    const Engine::Rect rect = static_cast<Engine::RectTransform&>(GetTransform()).GetRect();
    return {rect.width * 0.5f, rect.height * 0.5f};
}

// Returns the coins unchanged when there is no player, no pass ready to show, or a coefficient of
// 1 or less, so a pass never lowers the win. Otherwise the product loses its fraction: 25 coins at
// 1.5 make 37.5 and pay 37.
int LevelWinOverlayBase::GoldPassCoins(int coins)
{
    const Player* player = Player::Instance();
    const BattlePassController* passes = player ? player->BattlePassController.get() : nullptr;
    const BattlePass* regular = passes ? passes->RegularBattlePass() : nullptr;
    if (!regular || !regular->IsReadyToShow() || regular->GoldCoefficient() <= 1.0f)
        return coins;
    return Helpers::NVExtension::TruncateToInt32(regular->GoldCoefficient() * static_cast<float>(coins));
}

void LevelWinOverlayBase::KillFlights()
{
    // The list is emptied before the first Kill, so anything a kill sets off finds _flightTweens
    // already empty and can't disturb this loop.
    for (const Engine::SequencePtr& tween : std::exchange(_flightTweens, {}))
        if (tween)
            tween->Kill();
}

void LevelWinOverlayBase::StartFlights()
{
    KillFlights();
    _ticketPartsInAir.clear();
    FlyWonCurrencies();
    // Kept with the flights because it captures this: KillFlights on disposal also cancels an
    // effect that has not come due.
    _flightTweens.push_back(Engine::Tweens::DelayedCall(COIN_EFFECT_DELAY, [this] {
        if (_screenTransition)
            _screenTransition->AddCoinAddEffect();
    }));
    // With nothing launched no arrival will ever call OnArrived, so the panels are hidden here;
    // otherwise the hide would wait forever.
    if (_fliers.empty() && _ticketPartsInAir.empty() && _screenTransition)
        _screenTransition->HidePanels();
}

void LevelWinOverlayBase::FlyTicketPart(BattlePassWinTransition* part, Engine::Vector3 target)
{
    if (!part)
        return;
    Engine::SequencePtr sequence = part->GetOpenSequence(0.34f, target);
    // The animator is switched off so that it can't drive the part while the sequence moves it,
    // and the alpha is set to 1 so the part is visible whatever the animation left there.
    if (Engine::Animator* animator = part->Animator())
        animator->SetEnabled(false);
    if (Engine::CanvasGroup* group = part->CanvasGroup())
        group->SetAlpha(1.0f);
    _ticketPartsInAir.push_back(part);
    // The handle is known only after Add returns, yet the callback needs it to unsubscribe, so
    // both share it through the pointer. The callback first removes itself, using just the part
    // and the handle, and touches the overlay only after the life token shows that it still
    // exists.
    auto handle = std::make_shared<Engine::EventHandle>(0);
    *handle = part->onTicketsStartOut.Add([this, handle, life = LifeToken()](BattlePassWinTransition* from, BattlePassType) {
        from->onTicketsStartOut.Remove(*handle);
        const auto alive = life.lock();
        if (alive && !alive->destroyed)
            OnTicketPartArrived(from);
    });
    if (sequence)
        _flightTweens.push_back(std::move(sequence));
}

void LevelWinOverlayBase::OnTicketPartArrived(BattlePassWinTransition* part)
{
    _ticketPartsInAir.erase(std::remove(_ticketPartsInAir.begin(), _ticketPartsInAir.end(), part),
                            _ticketPartsInAir.end());
    OnArrived();
}

void LevelWinOverlayBase::Fly(const char* sprite, Engine::Transform* from, Engine::Vector2 to,
                              std::function<void()> onArrived)
{
    if (!from)
        return;
    // The source's local position is taken as it stands for a position under the overlay, so the
    // two coordinate frames have to match for the flier to start on top of its source.
    const Engine::Vector3 start = from->LocalPosition();
    Engine::Image* image = AddPicture("Flier", GetTransform(), sprite, {start.x, start.y}, {FLIER_SIZE, FLIER_SIZE});
    // Without a picture an empty rectangle flies instead: the arrival still has to happen, as it
    // runs onArrived and lets the panels hide.
    Engine::GameObject* flier = image ? &image->GetGameObject()
                                      : &LevelConditionItem::MakeRect("Flier", GetTransform(), {start.x, start.y},
                                                                      {FLIER_SIZE, FLIER_SIZE})
                                             ->GetGameObject();
    _fliers.push_back(flier);
    Engine::Transform* transform = &flier->GetTransform();
    auto move = Engine::Tweens::To<Engine::Vector3>([transform] { return transform->LocalPosition(); },
                                                    [transform](Engine::Vector3 v) { transform->SetLocalPosition(v); },
                                                    Engine::Vector3{to.x, to.y, 0.0f}, FLIGHT_SECONDS);
    move->SetEase(Engine::EEase::InSine);
    move->OnComplete([this, flier, onArrived = std::move(onArrived)] {
        if (onArrived)
            onArrived();
        OnFlightArrived(flier);
    });
    auto sequence = Engine::Tweens::NewSequence();
    sequence->Append(move);
    _flightTweens.push_back(sequence);
}

void LevelWinOverlayBase::OnFlightArrived(Engine::GameObject* flier)
{
    // The flier leaves the list before OnArrived looks at it, so the last one to land finds it
    // empty. With two fliers and one ticket part, the first two arrivals hide the titles and the
    // third hides the panels.
    _fliers.erase(std::remove(_fliers.begin(), _fliers.end(), flier), _fliers.end());
    Engine::Object::Destroy(flier);
    OnArrived();
}

void LevelWinOverlayBase::OnArrived()
{
    if (!_screenTransition)
        return;
    if (_fliers.empty() && _ticketPartsInAir.empty())
        _screenTransition->HidePanels();
    else
        _screenTransition->HideTitles();
}

void LevelWinOverlayBase::PerformDispose()
{
    // A handler still set means the hide never began, so OnHideStarts runs here in its place.
    // Clearing it first keeps it from running a second time; no flights are started on this path.
    if (_screenTransition && _screenTransition->OnStartHide) {
        _screenTransition->OnStartHide = nullptr;
        OnHideStarts();
    }
    // The tweens capture this and raw flier pointers, so they are killed before the lists are
    // cleared and the base disposes.
    KillFlights();
    _fliers.clear();
    _ticketPartsInAir.clear();
    PlaceholderOverlay::PerformDispose();
}

} // namespace Norvellan::Game
