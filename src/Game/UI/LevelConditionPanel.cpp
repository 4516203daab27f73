/*
 * Shows a level's goals, moves left and bonus coins in one panel and lets the goal views find the
 * slot of their goal. Show makes the panel the active one and calls Reload, which fills the slots
 * from the round and maps each shown goal to its slot; Hide empties that map again.
 * PerformOnCompletionAnimsDone gathers the answers of the mapped slots into one call.
 * ShowMagicTime puts the coin count in place of the goal layers until the next Reload, and coins
 * added after that go through AddMagicTimeCoins.
 */
#include "Game/UI/LevelConditionPanel.h"

#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechView.h"
#include "Game/UI/LevelConditionItem.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalPanelSprites.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Helpers/NVExtension.h"
#include "Render/Sprite.h"
#include "Scene/GameObject.h"
#include "Ui/Canvas.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// Set by Show. Hide and the destructor clear it only while it still points to their own panel, so
// an old panel that goes away after a new one was shown does not take the new one's place from it.
LevelConditionPanel* g_activeInstance = nullptr;

constexpr float TURNS_Y = 188.0f;
constexpr Engine::Vector2 TURNS_SIZE{132.0f, 96.0f};
constexpr int TURNS_FONT_SIZE = 60;
// The goal slots share the space below the moves.
constexpr float CONDITIONS_CENTER_Y = -62.0f;
// The unscaled height of a slot, equal to the ICON_SIZE + 24 that LevelConditionItem gives its
// root. The two have to change together or the slots overlap or drift apart.
constexpr float ITEM_HEIGHT = 96.0f;
constexpr Engine::Color CREAM{0.984f, 0.922f, 0.784f, 1.0f};
constexpr Engine::Color DEEP_BLUE{0.165f, 0.247f, 0.502f, 1.0f};

struct ItemLayout {
    // Added after the slot's height has been scaled, so the gap itself is not scaled.
    float spacing;
    float scale;
};

// Spacing and scale of the slots by the round's goal count.
ItemLayout LayoutFor(int goalCount)
{
    // A round without goals does not get here, as LoadItems returns before. A count above four
    // throws.
    switch (goalCount) {
    case 1:
        return {0.0f, 1.0f};
    case 2:
        return {72.0f, 1.0f};
    case 3:
        return {24.0f, 1.0f};
    case 4:
        return {0.0f, 0.95f};
    default:
        throw std::logic_error("unexpected itemCount!");
    }
}

Engine::Image* MakeImage(const char* name, Engine::Transform& parent, Engine::Vector2 position, Engine::Vector2 size,
                         std::shared_ptr<const Engine::Sprite> sprite)
{
    // The image takes no taps. A sprite with a border is drawn sliced, so its corners keep their
    // size when the image is stretched; a missing sprite or one without a border leaves the image
    // type as it was.
    auto* image = LevelConditionItem::MakeRect(name, parent, position, size)->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    if (image->GetSprite() && image->GetSprite()->Border() != Engine::SpriteBorder{})
        image->SetType(Engine::Image::EType::Sliced);
    return image;
}

Engine::Text* MakeText(const char* name, Engine::Transform& parent, Engine::Vector2 position, Engine::Vector2 size,
                       int fontSize)
{
    return LevelConditionItem::MakeLabel(name, parent, position, size, fontSize, CREAM);
}

// The goal's picture as the start window shows it; else the one its element
// view draws, and an element whose view is still a stand-in shows its
// stand-in's sprite.
std::shared_ptr<const Engine::Sprite> IconOf(const Match3::Goal& goal)
{
    // A goal without a provider mech is looked up under id 0.
    const int mechId = goal.ProviderMech ? goal.ProviderMech->Id() : 0;
    if (auto sprite = GoalPanelSprites::Find(mechId, goal.SubId))
        return sprite;
    if (const LevelRoundView* round = LevelRoundView::Instance())
        if (auto* view = dynamic_cast<const IGoalAffectMechView*>(round->FindMechView(mechId)))
            return view->GetSpriteForGoalPanel(goal);
    // The tile of the goal's SubId goes before the element's general sprite.
    if (M3Gfx* gfx = M3Gfx::Instance())
        if (const IPlaceholderArtBlock* art = gfx->mechs().PlaceholderArt(mechId))
            return art->TileSprite(goal.SubId) ? art->TileSprite(goal.SubId) : art->ElementSprite();
    // The slot is still loaded and mapped without a picture, so its count shows and its goal can
    // be found.
    return nullptr;
}

} // namespace

LevelConditionPanel::LevelConditionPanel(Engine::RectTransform& parent, Engine::Vector2 position, const Art& art)
{
    _root = MakeImage("LevelConditionPanel", parent, position, {WIDTH, HEIGHT}, art.frame)->GetRectTransform();
    // Kept as a Ref beside the plain _root pointer, so that the destructor can ask whether the
    // object still exists.
    _rootObject = &_root->GetGameObject();
    // The moves on an inset of the same frame, tinted deep.
    Engine::Image* turnsBack = MakeImage("Turns", *_root, {0.0f, TURNS_Y}, TURNS_SIZE, art.frame);
    turnsBack->SetColor(DEEP_BLUE);
    _turnsTransform = turnsBack->GetRectTransform();
    _turnsLabel = MakeText("TurnsLabel", *_turnsTransform, {}, TURNS_SIZE, TURNS_FONT_SIZE);
    // This row and the counters layer have to exist before the loop below, since each slot puts
    // its picture in the first and its count in the second.
    _conditionsContent = LevelConditionItem::MakeRect("Conditions", *_root, {0.0f, CONDITIONS_CENTER_Y}, {WIDTH, HEIGHT - 140.0f});
    _countersTransform = LevelConditionItem::MakeRect("Counters", *_root, {}, {WIDTH, HEIGHT});
    for (int i = 0; i < ITEM_COUNT; ++i)
        _items[static_cast<std::size_t>(i)]
            = std::make_unique<LevelConditionItem>(i, *_conditionsContent, *_countersTransform, art.item);
    _magicTimeItem = &LevelConditionItem::MakeRect("MagicTimeItem", *_root, {0.0f, CONDITIONS_CENTER_Y}, {WIDTH, 120.0f})->GetGameObject();
    MakeImage("Coin", _magicTimeItem->GetTransform(), {0.0f, 24.0f}, {64.0f, 64.0f}, art.coin);
    _magicTimeCoinsCount = MakeText("MagicTimeCoinsCount", _magicTimeItem->GetTransform(), {0.0f, -34.0f},
                                    {WIDTH, 44.0f}, 36);
    // On the frame itself, not an inset: the goal counters' ink.
    _magicTimeCoinsCount->SetColor(LevelConditionItem::INK);
    _magicTimeCoinsCount->SetText("0");
    _magicTimeItem->SetActive(false);
    // Has the same offset as the coin's picture above, so that coins fly to its middle. Move both
    // together.
    _coinsTarget = LevelConditionItem::MakeRect("CoinsTarget", _magicTimeItem->GetTransform(), {0.0f, 24.0f}, {});
    // Flying copies above everything else of the panel, their shadows just under them.
    _shadowsTransform = LevelConditionItem::MakeRect("Shadows", *_root, {}, {WIDTH, HEIGHT});
    _elementsTransform = LevelConditionItem::MakeRect("Elements", *_root, {}, {WIDTH, HEIGHT});
    _root->GetGameObject().SetActive(false);
}

LevelConditionPanel::~LevelConditionPanel()
{
    if (g_activeInstance == this)
        g_activeInstance = nullptr;
    // The object may already have gone with its parent. The slots are destroyed after this body,
    // when their objects may be gone too, so the slot's destructor has to keep to its tweens.
    if (Engine::GameObject* root = _rootObject.Get())
        Engine::Object::Destroy(root);
}

LevelConditionPanel* LevelConditionPanel::ActiveInstance()
{
    return g_activeInstance;
}

bool LevelConditionPanel::IsShown() const
{
    return _root->GetGameObject().ActiveSelf();
}

void LevelConditionPanel::Show()
{
    g_activeInstance = this;
    _root->GetGameObject().SetActive(true);
    Reload();
}

void LevelConditionPanel::Hide()
{
    if (g_activeInstance == this)
        g_activeInstance = nullptr;
    _root->GetGameObject().SetActive(false);
    // The keys are pointers to the round's goals. With the map empty, FindGoalItem gives null and
    // PerformOnCompletionAnimsDone runs its handler at once.
    _itemsByGoal.clear();
}

void LevelConditionPanel::Reload()
{
    // A round restarted in its bonus phase shows its goals again, not the coins.
    _conditionsContent->GetGameObject().SetActive(true);
    _countersTransform->GetGameObject().SetActive(true);
    _magicTimeItem->SetActive(false);
    LoadItems();
    Match3Scene* scene = Match3Scene::Instance();
    // Without a scene or a turn mech the label keeps the text it had.
    if (const auto* turnMech = scene ? scene->LevelRound().FindMech<Match3::TurnMech>() : nullptr)
        OnTurnCountChanged(*turnMech);
}

void LevelConditionPanel::LoadItems()
{
    // Goals are told apart by address, so entries of an earlier round must not stay.
    _itemsByGoal.clear();
    Match3Scene* scene = Match3Scene::Instance();
    const auto* goalMech = scene ? scene->LevelRound().FindMech<Match3::GoalMech>() : nullptr;
    // Static because goals below is a reference and needs a vector that outlives the statement.
    static const std::vector<Match3::Goal*> NO_GOALS;
    const std::vector<Match3::Goal*>& goals = goalMech ? goalMech->RoundGoals() : NO_GOALS;
    // There are four slots, so with more goals than that only the first four would be loaded.
    const int shown = static_cast<int>(std::min<std::size_t>(goals.size(), ITEM_COUNT));
    for (int i = 0; i < ITEM_COUNT; ++i) {
        LevelConditionItem& item = *_items[static_cast<std::size_t>(i)];
        if (i < shown) {
            const Match3::Goal& goal = *goals[static_cast<std::size_t>(i)];
            item.LoadGoal(goal, IconOf(goal));
            // A lookup needs the very object from RoundGoals(); an equal copy of a goal is not
            // found.
            _itemsByGoal[&goal] = &item;
        } else {
            item.LoadEmpty();
        }
    }
    // All slots are hidden by now, and LayoutFor would throw for zero goals.
    if (shown == 0)
        return;
    // The vertical layout of the shown slots, centred in the goal row.
    const ItemLayout layout = LayoutFor(static_cast<int>(goals.size()));
    // The distance between the centres of two slots. Three goals give 96 * 1 + 24 = 120, so the
    // slots stand at 120, 0 and -120; four give 96 * 0.95 + 0 = 91.2, with the first at 136.8 and
    // the last at -136.8.
    const float step = ITEM_HEIGHT * layout.scale + layout.spacing;
    const float top = 0.5f * step * static_cast<float>(shown - 1);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        LevelConditionItem& item = *_items[static_cast<std::size_t>(i)];
        item.Root().SetLocalScale({layout.scale, layout.scale, 1.0f});
        item.Root().SetAnchoredPosition({0.0f, top - step * static_cast<float>(i)});
    }
    // The counters follow their slots' new places at once.
    if (Engine::Canvas* canvas = _root->GetGameObject().GetComponentInParent<Engine::Canvas>())
        if (canvas->IsRootCanvas() && canvas->ScreenSize().x > 0.0f)
            canvas->ApplyLayout(canvas->ScreenSize());
    // Copies world positions, so it has to follow both the placing of the slots and the layout
    // pass.
    for (int i = 0; i < shown; ++i)
        _items[static_cast<std::size_t>(i)]->UpdateCounterPosition();
}

LevelConditionItem& LevelConditionPanel::GetGoalItem(const Match3::Goal& goal) const
{
    LevelConditionItem* item = FindGoalItem(goal);
    if (!item)
        throw Match3Core::M3Exception("LevelConditionPanel", "goal item not found in panel!");
    return *item;
}

LevelConditionItem* LevelConditionPanel::FindGoalItem(const Match3::Goal& goal) const
{
    const auto found = _itemsByGoal.find(&goal);
    return found == _itemsByGoal.end() ? nullptr : found->second;
}

Engine::Vector3 LevelConditionPanel::ScreenPointToElementsLocal(Engine::Vector2 screenPoint) const
{
    const Engine::Canvas* canvas = _root->GetGameObject().GetComponentInParent<Engine::Canvas>();
    // Without a canvas the answer is the layer's own origin.
    if (!canvas)
        return {};
    const Engine::Vector2 local = canvas->ScreenToLocal(*_elementsTransform, screenPoint);
    return {local.x, local.y, 0.0f};
}

Engine::Vector2 LevelConditionPanel::ScreenSize() const
{
    const Engine::Canvas* canvas = _root->GetGameObject().GetComponentInParent<Engine::Canvas>();
    return canvas ? canvas->ScreenSize() : Engine::Vector2{};
}

void LevelConditionPanel::SetTurnCount(int turnCount)
{
    _turnsLabel->SetText(std::to_string(turnCount));
}

void LevelConditionPanel::OnTurnCountChanged(const Match3::TurnMech& turnMech)
{
    SetTurnCount(turnMech.TurnsCountBalance.LeftCount());
}

void LevelConditionPanel::PerformOnCompletionAnimsDone(std::function<void()> handler)
{
    if (!handler)
        return;
    // With no slot to answer, the count below would never reach zero.
    if (_itemsByGoal.empty()) {
        handler();
        return;
    }
    // Each slot answers once; the last answer runs the handler.
    auto left = std::make_shared<std::size_t>(_itemsByGoal.size());
    // Each slot stores its own copy of the callback, so the copies share one count and one handler
    // through pointers. Three goals count 3, 2, 1, 0.
    auto shared = std::make_shared<std::function<void()>>(std::move(handler));
    // Slots that are done already answer inside this loop, so the handler may run before the
    // method returns. A slot that is loaded or emptied while it waits drops its answer, and then
    // the handler does not run.
    for (const auto& [goal, item] : _itemsByGoal)
        item->PerformOnCompletionAnimDone([left, shared] {
            if (--*left == 0)
                (*shared)();
        });
}

void LevelConditionPanel::ShowMagicTime(int coinCount)
{
    // Only the two goal layers are hidden. The map stays filled, so the goals' slots can still be
    // found.
    _conditionsContent->GetGameObject().SetActive(false);
    _countersTransform->GetGameObject().SetActive(false);
    _magicTimeItem->SetActive(true);
    // Sets the starting count without raising the event, which is left to added coins.
    _magicTimeCoins = coinCount;
    _magicTimeCoinsCount->SetText(std::to_string(coinCount));
    if (CoinMechView* coins = CoinMechView::CurrentInstance())
        coins->ActivateMagicTimeMode();
}

void LevelConditionPanel::IncreaseCoins()
{
    AddMagicTimeCoins(1);
}

void LevelConditionPanel::AddMagicTimeCoins(int coinCount)
{
    // The count is kept as a number: the text is only how it shows. It starts
    // from the level's win coins, which may already stand at an int's end.
    _magicTimeCoins = Helpers::NVExtension::SumToInt32(_magicTimeCoins, coinCount);
    _magicTimeCoinsCount->SetText(std::to_string(_magicTimeCoins));
    // Raised after the number and the text are set, so a listener that reads the panel sees the
    // new count.
    _increasedCoins.Raise(_magicTimeCoins);
}

} // namespace Norvellan::Game
