/*
 * Dresses a placeholder window, chosen by name, with pictures, panels and a transition assembled
 * in code. Build picks a builder function, which lays out the parts through EventWindowBuilder,
 * hands them to a transition component and then hooks that component to the window's load, show
 * and hide. The pass window also reads the player's regular pass at show time to fill its bar and
 * decide whether to play an unlock. The asset factory may be null: the layout is still built, but
 * without sprites and animator controllers.
 */
#include "Game/Windows/EventWindowParts.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/EventSubscription.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Player.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/BattlePassUpdateTransition.h"
#include "Game/UI/Transitions/EventWindowTransitions.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WithImageItemTransition.h"
#include "Game/UI/Transitions/WithImageItemTransitionController.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Scene/Component.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {



// Calls the window's transition from the window's own steps: its load, the
// start of its show and hide clips, and its destruction.
class EventWindowPartsHooks final : public Engine::Component {
public:
    // An empty prepare means no step on load. Show and hide hang on the window's own UiTransition,
    // so that must exist when Hook is called; without it those two are not connected, while
    // dispose still is. The subscriptions are kept for as long as this component lives.
    void Hook(PlaceholderWindow& window, std::function<void()> prepare, std::function<void()> show,
              std::function<void()> hide, std::function<void()> dispose)
    {
        if (prepare)
            _subscriptions.push_back(window.OnLoaded.Subscribe([prepare](BaseWindow*) { prepare(); }));
        if (UiTransition* content = window.Transition()) {
            _subscriptions.push_back(content->OnEnterShowState.Subscribe(std::move(show)));
            _subscriptions.push_back(content->OnEnterHideState.Subscribe(std::move(hide)));
        }
        _dispose = std::move(dispose);
    }

protected:
    void OnDestroy() override
    {
        // The subscriptions go first, so no window step can reach the transition while it is being
        // disposed of.
        _subscriptions.clear();
        // The exchange empties _dispose before the call, so it runs at most once even if
        // destruction is entered again.
        if (const auto dispose = std::exchange(_dispose, nullptr))
            dispose();
    }

private:
    std::vector<Engine::EventSubscription> _subscriptions;
    std::function<void()> _dispose;
};

// The tools the builder functions share. It lives on the stack of Build and holds the window by
// reference, so the callbacks given to Hook capture the transition and never the builder.
struct EventWindowBuilder {
    PlaceholderWindow& window;
    Core::IAssetFactory* ui;

    Engine::Transform& Root() { return window.GetTransform(); }

    Engine::RectTransform* Rect(const char* name, Engine::Transform& parent, Engine::Vector2 at, Engine::Vector2 size)
    {
        return LevelConditionItem::MakeRect(name, parent, at, size);
    }
    // A point of the layout: only its world position counts.
    Engine::Transform* Point(const char* name, Engine::Vector2 at) { return Rect(name, Root(), at, {8.0f, 8.0f}); }

    // The position is relative to the parent, so art centred on its holder passes {}. Without a
    // factory the image is still made, with its size and type but no sprite.
    Engine::Image* Picture(const char* name, Engine::Transform& parent, const char* sprite, Engine::Vector2 at, Engine::Vector2 size,
                           bool sliced = false)
    {
        auto* image = Rect(name, parent, at, size)->GetGameObject().AddComponent<Engine::Image>();
        if (ui)
            image->SetSprite(ui->GetSprite(sprite, true));
        if (sliced)
            image->SetType(Engine::Image::EType::Sliced);
        // These pictures are decoration; as raycast targets they would catch clicks meant for the
        // window's buttons beneath them.
        image->SetRaycastTarget(false);
        return image;
    }

    // A part played by one of the UI package's animators, frozen on the first frame of prepareState.
    template <typename T>
    T* Animated(Engine::RectTransform& rect, const char* controller, const char* prepareState)
    {
        // The animator gets its controller before the transition gets the animator, so
        // prepareState is named to a transition whose animator is already complete. The state has
        // to exist in that controller.
        auto* animator = rect.GetGameObject().AddComponent<Engine::Animator>();
        if (ui)
            animator->SetController(ui->GetRuntimeAnimatorController(controller, true));
        auto* transition = rect.GetGameObject().AddComponent<T>();
        transition->SetAnimator(animator);
        transition->SetPrepareState(prepareState);
        return transition;
    }

    UiTransition* Head(const char* sprite)
    {
        // The event's badge over the window's own title ribbon.
        Engine::RectTransform* head = Rect("head", Root(), {0.0f, 262.0f}, {96.0f, 96.0f});
        Picture("badge", *head, sprite, {}, {96.0f, 96.0f});
        return Animated<UiTransition>(*head, EventWindowParts::HEAD_ANIMATOR, "set");
    }

    // A character off the window's left edge, walking in beside the frame.
    Engine::Transform* Character(const char* name, const char* sprite, Engine::Vector2 finish, Engine::Vector2 size)
    {
        // The holder is made at its resting place; a builder that wants it elsewhere before the
        // show moves it to a start point. The art is a child, so it travels with the holder.
        Engine::RectTransform* rect = Rect(name, Root(), finish, size);
        Picture("art", *rect, sprite, {}, size);
        return rect;
    }

    Engine::Transform* Panel(const char* name, Engine::Vector2 at, Engine::Vector2 size, std::vector<const char*> icons)
    {
        Engine::RectTransform* rect = Rect(name, Root(), at, size);
        Picture("back", *rect, "ui-panel", {}, size, true);
        const float step = 72.0f;
        // Centres the row on the panel: three icons stand at -72, 0 and 72, two at -36 and 36. The
        // empty case is split off because size() - 1 is unsigned and would wrap to a huge number.
        float x = icons.empty() ? 0.0f : -step * static_cast<float>(icons.size() - 1) / 2.0f;
        for (const char* icon : icons) {
            Picture("icon", *rect, icon, {x, 0.0f}, {60.0f, 60.0f});
            x += step;
        }
        return rect;
    }

    // The fill is a share from 0 to 1, fixed when the panel is built; no player data is read here.
    Engine::Transform* ProgressPanel(Engine::Vector2 at, float fill)
    {
        const Engine::Vector2 size{360.0f, 72.0f};
        Engine::RectTransform* rect = Rect("progressPanel", Root(), at, size);
        Picture("back", *rect, "ui-panel", {}, size, true);
        Picture("bar", *rect, "ui-progress-back", {20.0f, 0.0f}, {280.0f, 32.0f}, true);
        const float width = 280.0f * fill;
        // The fill is placed by its centre, so it shifts left as it narrows to keep the bar's left
        // edge. At 0.6 the width is 168 and the centre 20 - 56 = -36, which puts the edge at -120,
        // the same as the bar's 20 - 140.
        Picture("fill", *rect, "ui-progress-fill", {20.0f - (280.0f - width) / 2.0f, 0.0f}, {width, 32.0f}, true);
        Picture("icon", *rect, "ui-icon-mystery-case", {-146.0f, 0.0f}, {56.0f, 56.0f});
        return rect;
    }

    Engine::CanvasGroup* Group(Engine::Transform& transform)
    {
        return transform.GetGameObject().AddComponent<Engine::CanvasGroup>();
    }
};

constexpr float EventWindowCharacterX = -430.0f;
// The starting places lie well outside the resting ones: a character at -1100 has 670 units to
// cover to reach -430.
constexpr float EventWindowOffLeft = -1100.0f;
constexpr float EventWindowOffRight = 1100.0f;
constexpr float EventWindowOffBelow = -700.0f;

// Shows the pattern the other builders follow. A moving part is made at its resting place together
// with a start and a finish point, and the transition receives all three. The points repeat the
// part's own coordinates, so moving a part means changing its finish point as well.
void EventWindowBuildMysteryCaseMain(EventWindowBuilder& b)
{
    MysteryCaseMainWindowTransition::Parts p;
    p.headTransition = b.Head("ui-icon-mystery-case");
    p.doggy = b.Character("doggy", "event-doggy", {EventWindowCharacterX, -40.0f}, {220.0f, 220.0f});
    p.doggyStart = b.Point("doggyStart", {EventWindowOffLeft, -40.0f});
    p.doggyFinish = b.Point("doggyFinish", {EventWindowCharacterX, -40.0f});
    // The bubble is a child of the window and not of the dog, so it does not travel with the dog.
    // Its CanvasGroup gives the art and the case one common alpha.
    Engine::RectTransform* bubble = b.Rect("bubble", b.Root(), {EventWindowCharacterX + 40.0f, 130.0f}, {150.0f, 120.0f});
    b.Picture("art", *bubble, "event-bubble", {}, {150.0f, 120.0f});
    b.Picture("case", *bubble, "ui-icon-mystery-case", {0.0f, 8.0f}, {64.0f, 64.0f});
    p.bubble = b.Group(*bubble);
    // The panel is asked for without icons, because its row is horizontal and these three stand in
    // a column, 80 apart.
    p.rewardsPanel = b.Panel("rewardsPanel", {430.0f, 0.0f}, {120.0f, 300.0f}, {});
    b.Picture("coin", *p.rewardsPanel, "ui-icon-coin", {0.0f, 80.0f}, {64.0f, 64.0f});
    b.Picture("gift", *p.rewardsPanel, "ui-icon-gift", {0.0f, 0.0f}, {64.0f, 64.0f});
    b.Picture("life", *p.rewardsPanel, "ui-icon-life", {0.0f, -80.0f}, {64.0f, 64.0f});
    p.rewardsPanelStart = b.Point("rewardsPanelStart", {EventWindowOffRight, 0.0f});
    p.rewardsPanelFinish = b.Point("rewardsPanelFinish", {430.0f, 0.0f});
    p.progressPanel = b.ProgressPanel({0.0f, -250.0f}, 0.6f);
    p.progressPanelStart = b.Point("progressPanelStart", {0.0f, EventWindowOffBelow});
    p.progressPanelFinish = b.Point("progressPanelFinish", {0.0f, -250.0f});
    auto* t = b.window.GetGameObject().AddComponent<MysteryCaseMainWindowTransition>();
    t->Bind(p);
    // The callbacks hold the transition as a plain pointer. Both components sit on the window's
    // object, and the hooks drop their subscriptions when destroyed.
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, [t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }, nullptr);
}

void EventWindowBuildMysteryCaseBills(EventWindowBuilder& b)
{
    MysteryCaseBillsWindowTransition::Parts p;
    p.headTransition = b.Head("ui-icon-coin");
    p.tolvin = b.Character("tolvin", "event-tolvin", {EventWindowCharacterX, -40.0f}, {220.0f, 260.0f});
    p.tolvinStart = b.Point("tolvinStart", {EventWindowOffLeft, -40.0f});
    p.tolvinFinish = b.Point("tolvinFinish", {EventWindowCharacterX, -40.0f});
    // A share of 0.35 draws 98 of the bar's 280 units.
    p.progressPanel = b.ProgressPanel({0.0f, -250.0f}, 0.35f);
    p.progressPanelStart = b.Point("progressPanelStart", {0.0f, EventWindowOffBelow});
    p.progressPanelFinish = b.Point("progressPanelFinish", {0.0f, -250.0f});
    auto* t = b.window.GetGameObject().AddComponent<MysteryCaseBillsWindowTransition>();
    t->Bind(p);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, [t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }, nullptr);
}

// The quit and start windows show the same badge and dog, so both take their parts from here; the
// start window's transition binds the same Parts type.
MysteryCaseQuitWindowTransition::Parts EventWindowDoggyParts(EventWindowBuilder& b)
{
    MysteryCaseQuitWindowTransition::Parts p;
    p.headTransition = b.Head("ui-icon-mystery-case");
    p.doggy = b.Character("doggy", "event-doggy", {EventWindowCharacterX, -40.0f}, {220.0f, 220.0f});
    p.doggyStart = b.Point("doggyStart", {EventWindowOffLeft, -40.0f});
    p.doggyFinish = b.Point("doggyFinish", {EventWindowCharacterX, -40.0f});
    return p;
}

void EventWindowBuildMysteryCaseQuit(EventWindowBuilder& b)
{
    auto* t = b.window.GetGameObject().AddComponent<MysteryCaseQuitWindowTransition>();
    t->Bind(EventWindowDoggyParts(b));
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, [t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }, nullptr);
}

void EventWindowBuildMysteryCaseStart(EventWindowBuilder& b)
{
    auto* t = b.window.GetGameObject().AddComponent<MysteryCaseStartEventWindowTransition>();
    t->Bind(EventWindowDoggyParts(b));
    // It has no prepare: the show places the dog at its start.
    t->BoundParts().doggy->SetPosition(t->BoundParts().doggyStart->Position());
    // Dispose is called from the hooks' destruction, when the transition on the same object may
    // already be gone. The Ref tells the two cases apart, so the order in which the components are
    // destroyed does not matter.
    Engine::Ref<MysteryCaseStartEventWindowTransition> ref(t);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, nullptr, [t] { t->Show(); }, [t] { t->Hide(); }, [ref] {
            if (auto* alive = ref.Get())
                alive->Dispose();
        });
}

void EventWindowBuildWinstreakGarden(EventWindowBuilder& b)
{
    WinstreakGardenWindowTransition::Parts p;
    // The backgrounds first, behind the frame's content.
    Engine::RectTransform* building = b.Rect("quillmereBG", b.Root(), {-150.0f, 20.0f}, {280.0f, 260.0f});
    // Siblings draw in order, so index 1 puts the building just over the window's first child and
    // behind what follows. The flowerbed then takes index 2 and draws over the building.
    building->SetSiblingIndex(1);
    b.Picture("art", *building, "event-garden-building", {}, {280.0f, 260.0f});
    p.quillmereBG = b.Group(*building);
    Engine::RectTransform* flowerbed = b.Rect("clumbaBG", b.Root(), {0.0f, -120.0f}, {560.0f, 110.0f});
    flowerbed->SetSiblingIndex(2);
    b.Picture("art", *flowerbed, "event-flowerbed", {}, {560.0f, 110.0f});
    p.clumbaBG = b.Group(*flowerbed);
    p.headTransition = b.Head("ui-icon-flower");
    p.quenna = b.Character("quenna", "event-quenna", {EventWindowCharacterX, -40.0f}, {220.0f, 280.0f});
    p.quennaStart = b.Point("quennaStart", {EventWindowOffLeft, -40.0f});
    p.quennaFinish = b.Point("quennaFinish", {EventWindowCharacterX, -40.0f});
    // Despite its name the panel rests on the right, at 430, and its start point is off to the
    // right as well.
    p.leftPanel = b.Panel("leftPanel", {430.0f, 20.0f}, {120.0f, 220.0f}, {});
    b.Picture("flower", *p.leftPanel, "ui-icon-flower", {0.0f, 45.0f}, {64.0f, 64.0f});
    b.Picture("jet", *p.leftPanel, "ui-icon-jet", {0.0f, -45.0f}, {64.0f, 64.0f});
    p.leftPanelStart = b.Point("leftPanelStart", {EventWindowOffRight, 20.0f});
    p.leftPanelFinish = b.Point("leftPanelFinish", {430.0f, 20.0f});
    // Background and play sign are children of one rectangle, so sliding that rectangle moves the
    // whole button.
    Engine::RectTransform* button = b.Rect("playButton", b.Root(), {0.0f, -250.0f}, {200.0f, 80.0f});
    b.Picture("back", *button, "ui-button", {}, {200.0f, 80.0f}, true);
    b.Picture("play", *button, "ui-icon-play", {0.0f, 4.0f}, {56.0f, 56.0f});
    p.button = button;
    p.buttonStart = b.Point("buttonStart", {0.0f, EventWindowOffBelow});
    p.buttonFinish = b.Point("buttonFinish", {0.0f, -250.0f});
    auto* t = b.window.GetGameObject().AddComponent<WinstreakGardenWindowTransition>();
    t->Bind(p);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, [t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }, nullptr);
}

// Serves both leaderboard windows. The two characters mirror each other: garvo comes from the left
// to -430, the dog from the right to 430.
void EventWindowBuildLeaderboard(EventWindowBuilder& b)
{
    HiverLeaderboardWindowTransition::AnimObject garvo{
        b.Character("garvo", "event-garvo", {EventWindowCharacterX, -40.0f}, {220.0f, 260.0f}),
        b.Point("garvoStart", {EventWindowOffLeft, -40.0f}), b.Point("garvoFinish", {EventWindowCharacterX, -40.0f})};
    HiverLeaderboardWindowTransition::AnimObject dog{
        b.Character("dog", "event-doggy", {-EventWindowCharacterX, -60.0f}, {200.0f, 200.0f}),
        b.Point("dogStart", {EventWindowOffRight, -60.0f}), b.Point("dogFinish", {-EventWindowCharacterX, -60.0f})};
    // No prepare step is hooked below, so the characters are put at their starts now; otherwise
    // they would stand at their finishes until the first show.
    garvo.target->SetPosition(garvo.startTransform->Position());
    dog.target->SetPosition(dog.startTransform->Position());
    auto* t = b.window.GetGameObject().AddComponent<HiverLeaderboardWindowTransition>();
    t->Bind(garvo, dog);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, nullptr, [t] { t->Show(); }, [t] { t->Hide(); }, nullptr);
}

void EventWindowBuildWithImage(EventWindowBuilder& b)
{
    UiTransition* head = b.Head("ui-icon-offer");
    std::vector<WithImageItemTransition*> items;
    const float pitch = 104.0f;
    for (int i = 0; i < EventWindowParts::WITH_IMAGE_ITEM_COUNT; ++i) {
        // Centres the row whatever the count: with five items the centres would be -208, -104, 0,
        // 104 and 208. Items are 96 wide, which leaves gaps of 8.
        const float x = pitch * (static_cast<float>(i) - (EventWindowParts::WITH_IMAGE_ITEM_COUNT - 1) / 2.0f);
        Engine::RectTransform* item = b.Rect("item", b.Root(), {x, 10.0f}, {96.0f, 96.0f});
        b.Picture("back", *item, "with-image-item-back", {}, {96.0f, 96.0f});
        Engine::Image* front = b.Picture("front", *item, "with-image-item-front", {}, {96.0f, 96.0f});
        // The front lies over the back at the same size, so it starts inactive to let the back be
        // seen.
        front->GetGameObject().SetActive(false);
        items.push_back(b.Animated<WithImageItemTransition>(*item, EventWindowParts::WITH_IMAGE_ITEM_ANIMATOR, "on"));
    }
    Engine::RectTransform* picture = b.Rect("offerPic", b.Root(), {0.0f, 10.0f}, {520.0f, 120.0f});
    b.Picture("art", *picture, "with-image-picture", {}, {520.0f, 120.0f});
    UiTransition* pictureTransition =
        b.Animated<UiTransition>(*picture, EventWindowParts::WITH_IMAGE_PICTURE_ANIMATOR, "on");
    // The picture is centred on the same height as the items and comes after them in drawing
    // order, so it starts inactive and leaves the row visible.
    picture->GetGameObject().SetActive(false);
    auto* controller = b.window.GetGameObject().AddComponent<WithImageItemTransitionController>();
    controller->SetHeadTransition(head);
    controller->SetOfferPicTransition(pictureTransition);
    controller->SetItemTransitions(items);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, nullptr, [controller] { controller->Show(); }, [controller] { controller->Hide(); }, nullptr);
}

// The regular pass's window: its stage, the bar of the stage's tickets and
// the next part's lock; a stage earned since the window last showed plays
// the unlock.
constexpr float EventWindowPassBarWidth = 400.0f;
// The row shared by the bar, the stage number and the lock; changing it moves the three together.
constexpr float EventWindowPassRowY = -30.0f;
constexpr Engine::Color EventWindowPassWhite{1.0f, 1.0f, 1.0f, 1.0f};

Engine::Text* EventWindowPassText(const char* name, Engine::Transform& parent, Engine::Vector2 at, Engine::Vector2 size,
                                  int fontSize)
{
    return LevelConditionItem::MakeLabel(name, parent, at, size, fontSize, EventWindowPassWhite);
}

Engine::GameObject* EventWindowPassSparkles(EventWindowBuilder& b, const char* name, Engine::Transform& parent, float size)
{
    // Handed out inactive, so the burst stays unseen until the object is switched on. The size is
    // the caller's, larger than the part it surrounds.
    Engine::GameObject& object = b.Picture(name, parent, "ui-star-burst", {}, {size, size})->GetGameObject();
    object.SetActive(false);
    return &object;
}

// The fill's width for the tickets inside the current stage; full at the last stage.
float EventWindowPassFill(const BattlePass& pass)
{
    // RewardsByStep is indexed by stage, and the price at the next index is what the current
    // tickets count toward.
    const std::size_t next = static_cast<std::size_t>(pass.CurrentStage) + 1;
    // A negative stage and a price of zero or less also count as full; the price test keeps the
    // division below from dividing by zero.
    if (pass.CurrentStage < 0 || next >= pass.RewardsByStep.size() || pass.RewardsByStep[next].price <= 0)
        return EventWindowPassBarWidth;
    // With 30 tickets toward a price of 120 the ratio is 0.25 and the fill 100 of 400 units. The
    // clamp holds 150 tickets at 400 and a negative count at 0.
    const float ratio = static_cast<float>(pass.CurrentTicketsCount) / static_cast<float>(pass.RewardsByStep[next].price);
    return EventWindowPassBarWidth * std::min(std::max(ratio, 0.0f), 1.0f);
}

// The tickets toward the next stage; with every stage paid, the last
// stage's price over itself, as its full bar.
std::string EventWindowPassProgress(const BattlePass& pass)
{
    // No stage or no rewards gives an empty text. The emptiness test also guards back() below.
    if (pass.CurrentStage < 0 || pass.RewardsByStep.empty())
        return "";
    const std::size_t next = static_cast<std::size_t>(pass.CurrentStage) + 1;
    // With five steps and stage 4, next is 5 and past the end, so a last price of 200 reads
    // "200/200". At stage 2 with 30 tickets and a price of 120 at index 3 the text is "30/120".
    if (next >= pass.RewardsByStep.size()) {
        const std::string last = std::to_string(pass.RewardsByStep.back().price);
        return last + "/" + last;
    }
    return std::to_string(pass.CurrentTicketsCount) + "/" + std::to_string(pass.RewardsByStep[next].price);
}

// A stage just reached shows full, its price over itself.
std::string EventWindowPassReached(const BattlePass& pass)
{
    // Uses the price of the stage itself, not of the next one: a price of 80 reads "80/80". A
    // negative stage is taken as 0, and a stage past the list gives "0/0".
    const std::size_t stage = static_cast<std::size_t>(std::max(pass.CurrentStage, 0));
    const std::string price = stage < pass.RewardsByStep.size() ? std::to_string(pass.RewardsByStep[stage].price) : "0";
    return price + "/" + price;
}

// Gives null when there is no player or no pass controller, so callers test the result. It is
// asked for again at each use instead of being kept, because the show and the end of the unlock
// run long after the window is built.
BattlePass* EventWindowRegularPass()
{
    const Player* player = Player::Instance();
    return player && player->BattlePassController ? player->BattlePassController->RegularBattlePass() : nullptr;
}

// Builds the parts in drawing order: the bar and tickets come before the dimmer, the stage number
// and the lock after it. Keep that order when adding parts. The numbers and the fill are left for
// the show, since the pass can change between building and showing.
void EventWindowBuildBattlePass(EventWindowBuilder& b)
{
    BattlePassUpdateTransition::Parts p;
    // The bar runs from -200 to 200. The stage number and the lock are centred 40 beyond its ends,
    // at -240 and 240.
    const float left = -EventWindowPassBarWidth / 2.0f;
    // The window's text moves up to leave the bar its row.
    if (Engine::Transform* text = b.Root().Find("text"))
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(text))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 44.0f});
    Engine::RectTransform* bar = b.Rect("progressBar", b.Root(), {0.0f, EventWindowPassRowY}, {EventWindowPassBarWidth, 40.0f});
    p.progressBar = bar;
    b.Picture("back", *bar, "ui-progress-back", {}, {EventWindowPassBarWidth, 32.0f}, true);
    Engine::Image* fill = b.Picture("fill", *bar, "ui-progress-fill", {left, 0.0f}, {0.0f, 32.0f}, true);
    p.prBarFillRect = fill->GetRectTransform();
    // With the pivot on the left edge, a change of width grows the fill to the right only. The
    // fill starts with no width at the bar's left end, so setting the pivot afterwards moves
    // nothing visible.
    p.prBarFillRect->SetPivot({0.0f, 0.5f});
    Engine::Text* progress = EventWindowPassText("progress", *bar, {}, {EventWindowPassBarWidth, 36.0f}, 24);

    // The tickets wait beside the button; their slot keeps where they rest.
    Engine::RectTransform* ticketsSlot = b.Rect("ticketsSlot", b.Root(), {-220.0f, -110.0f}, {64.0f, 64.0f});
    Engine::RectTransform* tickets = b.Rect("tickets", *ticketsSlot, {}, {64.0f, 64.0f});
    p.tickets = tickets;
    p.ticketsGroup = b.Group(*tickets);
    p.ticketsTrail = EventWindowPassSparkles(b, "trail", *tickets, 72.0f);
    b.Picture("art", *tickets, "ui-icon-ticket", {}, {64.0f, 64.0f});

    // The dimmer over the window; the stage number and the lock stand above it.
    Engine::RectTransform* hider = b.Rect("fakeHider", b.Root(), {}, {4000.0f, 4000.0f});
    // Sized 4000 by 4000 to reach past the window on all sides. It starts fully transparent, and
    // it takes no raycasts, so an unseen cover does not block the buttons.
    p.fakeHider = hider->GetGameObject().AddComponent<Engine::Image>();
    p.fakeHider->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    p.fakeHider->SetRaycastTarget(false);

    Engine::RectTransform* stage = b.Rect("stageNumber", b.Root(), {left - 40.0f, EventWindowPassRowY}, {64.0f, 64.0f});
    p.stageNumberParticles = EventWindowPassSparkles(b, "particles", *stage, 110.0f);
    b.Picture("badge", *stage, "ui-icon-pass-stage", {}, {64.0f, 64.0f});
    Engine::Text* stageLabel = EventWindowPassText("label", *stage, {0.0f, -2.0f}, {56.0f, 40.0f}, 26);
    // A Canvas of its own lets the stage number be given a sorting order apart from the window's;
    // the show sets it. The lock gets one for the same reason.
    p.stageNumberImage = stage->GetGameObject().AddComponent<Engine::Canvas>();

    Engine::RectTransform* lockSlot
        = b.Rect("lockSlot", b.Root(), {-left + 40.0f, EventWindowPassRowY}, {64.0f, 64.0f});
    // The slot stays put while the lock inside it can be moved and scaled, so the slot still marks
    // the place to return to.
    Engine::RectTransform* lock = b.Rect("borderLock", *lockSlot, {}, {64.0f, 64.0f});
    p.borderLock = lock;
    p.lockParticles = EventWindowPassSparkles(b, "particles", *lock, 120.0f);
    // The clip's own pop scales the art, the unlock's tweens the lock.
    Engine::RectTransform* lockArt = b.Rect("art", *lock, {}, {64.0f, 64.0f});
    b.Picture("Shut", *lockArt, "ui-icon-lock", {}, {64.0f, 64.0f});
    b.Picture("Open", *lockArt, "ui-icon-lock-open", {}, {64.0f, 64.0f})->GetGameObject().SetActive(false);
    p.lockAnimator = lockArt->GetGameObject().AddComponent<Engine::Animator>();
    if (b.ui)
        p.lockAnimator->SetController(b.ui->GetRuntimeAnimatorController("BattlePassLockAnimator", true));
    p.lockCanvas = lock->GetGameObject().AddComponent<Engine::Canvas>();
    // Under the lock once it is pulled to the centre.
    p.openPartText = EventWindowPassText("openPartText", b.Root(), {0.0f, -100.0f}, {520.0f, 56.0f}, 40);
    // White with alpha 0: the text is in place but unseen until its alpha is raised.
    p.openPartText->SetColor({1.0f, 1.0f, 1.0f, 0.0f});

    auto* t = b.window.GetGameObject().AddComponent<BattlePassUpdateTransition>();
    t->SetParts(p);
    // Runs at each entry into the show state, so it must set everything from the current pass. The
    // parts are captured by value as pointers, because the builder and p are gone by then.
    const auto show = [t, fill = p.prBarFillRect, progress, stageLabel, text = p.openPartText,
                       lifted = std::vector<Engine::Canvas*>{p.stageNumberImage, p.lockCanvas}] {
        // The lifted parts draw just over the canvas the window stands on.
        if (Engine::GameObject* above = t->GetGameObject().Parent())
            if (const auto* canvas = above->GetComponentInParent<Engine::Canvas>())
                for (Engine::Canvas* part : lifted) {
                    // The search for a canvas starts at the window's parent, so canvases on the
                    // window or within it are not considered. If that canvas has order 10, the
                    // lifted parts get 11 on the same layer.
                    part->SetSortingLayerName(canvas->SortingLayerName());
                    part->SetSortingOrder(canvas->SortingOrder() + 1);
                }
        BattlePass* pass = EventWindowRegularPass();
        // The transition is told about a missing pass too. The texts and the fill are then left as
        // they are.
        t->SetController(pass);
        if (!pass)
            return;
        // Read before the stage is recorded as shown at the end of this function.
        const bool unlock = pass->HasNewLevel();
        // The bar counts toward the stage being filled, and says which.
        const auto toNext = [stageLabel, progress](const BattlePass& shown) {
            stageLabel->SetText(std::to_string(shown.NextStage()));
            progress->SetText(EventWindowPassProgress(shown));
        };
        // Only the width follows the tickets; the height is kept from the fill as it was built.
        const Engine::Vector2 full{EventWindowPassFill(*pass), fill->SizeDelta().y};
        // The reached stage is shown first and the stage being filled afterwards. On reaching
        // stage 3 with a price of 120, the label says "3", the bar's text "120/120" and the
        // message "Stage 3 open!". The bar is emptied so that it has a way to grow toward full.
        if (unlock) {
            stageLabel->SetText(std::to_string(pass->CurrentStage));
            progress->SetText(EventWindowPassReached(*pass));
            text->SetText("Stage " + std::to_string(pass->CurrentStage) + " open!");
            fill->SetSizeDelta({0.0f, full.y});
            t->StartTransition(full, [toNext] {
                // The pass is looked up again when the transition ends: it may be gone by then, or
                // its tickets may have changed.
                if (const BattlePass* now = EventWindowRegularPass())
                    toNext(*now);
            });
        } else {
            toNext(*pass);
            fill->SetSizeDelta(full);
        }
        // Recorded as soon as the show begins, in both branches, without waiting for the unlock to
        // finish.
        pass->_lastWindowStage = pass->CurrentStage;
        pass->_fakeLastWindowStage = pass->CurrentStage;
    };
    Engine::Ref<BattlePassUpdateTransition> ref(t);
    // Kill is called on hide and once more on destruction if the transition still exists, so it
    // has to bear being called twice. The Ref covers the case where the transition is destroyed
    // before the hooks.
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, [t] { t->ToStartState(); }, show, [t] { t->Kill(); }, [ref] {
            if (auto* alive = ref.Get())
                alive->Kill();
        });
}

} // namespace

// Call it once for a window and before the window loads: each successful call adds a fresh set of
// parts, transition and hooks, and the prepare step waits for OnLoaded. An unknown name returns
// false and leaves the window as it was. Names are compared whole and with case.
bool EventWindowParts::Build(const std::string& windowName, PlaceholderWindow& window, Core::IAssetFactory* ui)
{
    if (windowName == BATTLE_PASS_WINDOW) {
        // Its parts scale with the window's own pop.
        EventWindowBuilder builder{window, ui};
        EventWindowBuildBattlePass(builder);
        return true;
    }
    using BuildFn = void (*)(EventWindowBuilder&);
    // Made on the first call that gets this far and shared afterwards. To add a window, write a
    // builder function and enter it here under the window's exact name; two names may share one
    // builder, as the leaderboards do.
    static const std::vector<std::pair<std::string, BuildFn>> builders = {
        {"WithImageSpecialOfferWindow", &EventWindowBuildWithImage},
        {"MysteryCaseMainWindow", &EventWindowBuildMysteryCaseMain},
        {"MysteryCaseBillsWindow", &EventWindowBuildMysteryCaseBills},
        {"MysteryCaseQuitWindow", &EventWindowBuildMysteryCaseQuit},
        {"MysteryCaseStartEventWindow", &EventWindowBuildMysteryCaseStart},
        {"WinstreakGardenWindow", &EventWindowBuildWinstreakGarden},
        {"HiverLeaderboardWindow", &EventWindowBuildLeaderboard},
        {"HoneyRacingLeaderboardWindow", &EventWindowBuildLeaderboard},
    };
    for (const auto& [name, build] : builders)
        if (name == windowName) {
            // The window's animation is replaced only when the window has an animator and the
            // factory supplies the controller; otherwise its own stays in place and the parts are
            // still built.
            if (auto* animator = window.GetComponent<Engine::Animator>(); animator && ui)
                if (auto controller = ui->GetRuntimeAnimatorController(WINDOW_ANIMATOR, true))
                    animator->SetController(std::move(controller));
            EventWindowBuilder builder{window, ui};
            build(builder);
            return true;
        }
    return false;
}

} // namespace Norvellan::Game
