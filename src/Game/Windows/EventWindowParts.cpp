#include "Game/Windows/EventWindowParts.h"

#include "Animation/Animator.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "Core/EventSubscription.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/Transitions/EventWindowTransitions.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/UI/Transitions/WithImageItemTransition.h"
#include "Game/UI/Transitions/WithImageItemTransitionController.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Scene/Component.h"
#include "Scene/GameObject.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <functional>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {



// Calls the window's transition from the window's own steps: its load, the
// start of its show and hide clips, and its destruction.
class EventWindowPartsHooks final : public Engine::Component {
public:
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
        _subscriptions.clear();
        if (const auto dispose = std::exchange(_dispose, nullptr))
            dispose();
    }

private:
    std::vector<Engine::EventSubscription> _subscriptions;
    std::function<void()> _dispose;
};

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

    Engine::Image* Picture(const char* name, Engine::Transform& parent, const char* sprite, Engine::Vector2 at, Engine::Vector2 size,
                           bool sliced = false)
    {
        auto* image = Rect(name, parent, at, size)->GetGameObject().AddComponent<Engine::Image>();
        if (ui)
            image->SetSprite(ui->GetSprite(sprite, true));
        if (sliced)
            image->SetType(Engine::Image::EType::Sliced);
        image->SetRaycastTarget(false);
        return image;
    }

    // A part played by one of the UI package's animators, frozen on the first frame of prepareState.
    template <typename T>
    T* Animated(Engine::RectTransform& rect, const char* controller, const char* prepareState)
    {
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
        Engine::RectTransform* head = Rect("head", Root(), {0.0f, 238.0f}, {400.0f, 100.0f});
        Picture("ribbon", *head, "ui-start-level-ribbon", {}, {400.0f, 100.0f});
        Picture("badge", *head, sprite, {0.0f, 6.0f}, {72.0f, 72.0f});
        return Animated<UiTransition>(*head, EventWindowParts::HEAD_ANIMATOR, "set");
    }

    // A character off the window's left edge, walking in beside the frame.
    Engine::Transform* Character(const char* name, const char* sprite, Engine::Vector2 finish, Engine::Vector2 size)
    {
        Engine::RectTransform* rect = Rect(name, Root(), finish, size);
        Picture("art", *rect, sprite, {}, size);
        return rect;
    }

    Engine::Transform* Panel(const char* name, Engine::Vector2 at, Engine::Vector2 size, std::vector<const char*> icons)
    {
        Engine::RectTransform* rect = Rect(name, Root(), at, size);
        Picture("back", *rect, "ui-panel", {}, size, true);
        const float step = 72.0f;
        float x = icons.empty() ? 0.0f : -step * static_cast<float>(icons.size() - 1) / 2.0f;
        for (const char* icon : icons) {
            Picture("icon", *rect, icon, {x, 0.0f}, {60.0f, 60.0f});
            x += step;
        }
        return rect;
    }

    Engine::Transform* ProgressPanel(Engine::Vector2 at, float fill)
    {
        const Engine::Vector2 size{360.0f, 72.0f};
        Engine::RectTransform* rect = Rect("progressPanel", Root(), at, size);
        Picture("back", *rect, "ui-panel", {}, size, true);
        Picture("bar", *rect, "ui-progress-back", {20.0f, 0.0f}, {280.0f, 32.0f}, true);
        const float width = 280.0f * fill;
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
constexpr float EventWindowOffLeft = -1100.0f;
constexpr float EventWindowOffRight = 1100.0f;
constexpr float EventWindowOffBelow = -700.0f;

void EventWindowBuildMysteryCaseMain(EventWindowBuilder& b)
{
    MysteryCaseMainWindowTransition::Parts p;
    p.headTransition = b.Head("ui-icon-mystery-case");
    p.doggy = b.Character("doggy", "event-doggy", {EventWindowCharacterX, -40.0f}, {220.0f, 220.0f});
    p.doggyStart = b.Point("doggyStart", {EventWindowOffLeft, -40.0f});
    p.doggyFinish = b.Point("doggyFinish", {EventWindowCharacterX, -40.0f});
    Engine::RectTransform* bubble = b.Rect("bubble", b.Root(), {EventWindowCharacterX + 40.0f, 130.0f}, {150.0f, 120.0f});
    b.Picture("art", *bubble, "event-bubble", {}, {150.0f, 120.0f});
    b.Picture("case", *bubble, "ui-icon-mystery-case", {0.0f, 8.0f}, {64.0f, 64.0f});
    p.bubble = b.Group(*bubble);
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
    p.progressPanel = b.ProgressPanel({0.0f, -250.0f}, 0.35f);
    p.progressPanelStart = b.Point("progressPanelStart", {0.0f, EventWindowOffBelow});
    p.progressPanelFinish = b.Point("progressPanelFinish", {0.0f, -250.0f});
    auto* t = b.window.GetGameObject().AddComponent<MysteryCaseBillsWindowTransition>();
    t->Bind(p);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, [t] { t->Prepare(); }, [t] { t->Show(); }, [t] { t->Hide(); }, nullptr);
}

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
    p.leftPanel = b.Panel("leftPanel", {430.0f, 20.0f}, {120.0f, 220.0f}, {});
    b.Picture("flower", *p.leftPanel, "ui-icon-flower", {0.0f, 45.0f}, {64.0f, 64.0f});
    b.Picture("jet", *p.leftPanel, "ui-icon-jet", {0.0f, -45.0f}, {64.0f, 64.0f});
    p.leftPanelStart = b.Point("leftPanelStart", {EventWindowOffRight, 20.0f});
    p.leftPanelFinish = b.Point("leftPanelFinish", {430.0f, 20.0f});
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

void EventWindowBuildLeaderboard(EventWindowBuilder& b)
{
    HiverLeaderboardWindowTransition::AnimObject garvo{
        b.Character("garvo", "event-garvo", {EventWindowCharacterX, -40.0f}, {220.0f, 260.0f}),
        b.Point("garvoStart", {EventWindowOffLeft, -40.0f}), b.Point("garvoFinish", {EventWindowCharacterX, -40.0f})};
    HiverLeaderboardWindowTransition::AnimObject dog{
        b.Character("dog", "event-doggy", {-EventWindowCharacterX, -60.0f}, {200.0f, 200.0f}),
        b.Point("dogStart", {EventWindowOffRight, -60.0f}), b.Point("dogFinish", {-EventWindowCharacterX, -60.0f})};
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
        const float x = pitch * (static_cast<float>(i) - (EventWindowParts::WITH_IMAGE_ITEM_COUNT - 1) / 2.0f);
        Engine::RectTransform* item = b.Rect("item", b.Root(), {x, 10.0f}, {96.0f, 96.0f});
        b.Picture("back", *item, "with-image-item-back", {}, {96.0f, 96.0f});
        Engine::Image* front = b.Picture("front", *item, "with-image-item-front", {}, {96.0f, 96.0f});
        front->GetGameObject().SetActive(false);
        items.push_back(b.Animated<WithImageItemTransition>(*item, EventWindowParts::WITH_IMAGE_ITEM_ANIMATOR, "on"));
    }
    Engine::RectTransform* picture = b.Rect("offerPic", b.Root(), {0.0f, 10.0f}, {520.0f, 120.0f});
    b.Picture("art", *picture, "with-image-picture", {}, {520.0f, 120.0f});
    UiTransition* pictureTransition =
        b.Animated<UiTransition>(*picture, EventWindowParts::WITH_IMAGE_PICTURE_ANIMATOR, "on");
    picture->GetGameObject().SetActive(false);
    auto* controller = b.window.GetGameObject().AddComponent<WithImageItemTransitionController>();
    controller->SetHeadTransition(head);
    controller->SetOfferPicTransition(pictureTransition);
    controller->SetItemTransitions(items);
    b.window.GetGameObject().AddComponent<EventWindowPartsHooks>()->Hook(
        b.window, nullptr, [controller] { controller->Show(); }, [controller] { controller->Hide(); }, nullptr);
}

} // namespace

bool EventWindowParts::Build(const std::string& windowName, PlaceholderWindow& window, Core::IAssetFactory* ui)
{
    using BuildFn = void (*)(EventWindowBuilder&);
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
