/*
 * Sends copies of goal elements flying from the board to the condition panel and steps the goal
 * counters as they land. PerformLoad pairs each goal with the mech view that answers for it;
 * flights then start singly, from a reservation, or for a whole match. A start raises the goal's
 * flying count and a landing lowers it in UpdateCount, and while copies fly, progress events leave
 * the counter to the landings. Landings and releases are delayed actions that hold plain goal
 * pointers, so the goals must outlive them.
 */
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ICustomGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/ITransformedSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Tiles/IColoredTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Render/Sprite.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

namespace {

LevelConditionPanel* Panel()
{
    return LevelConditionPanel::ActiveInstance();
}

GoalMechGfx* Gfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().goal.get() : nullptr;
}

TileView* ViewOfTile(const Match3::Tile& tile)
{
    const TilesView* tiles = TilesView::Instance();
    return tiles ? tiles->GetTileViewByModel(tile) : nullptr;
}

Engine::Image* ImageOf(const M3GfxObject* object)
{
    // A missing object or display gives null, so callers can pass a shadow that was not made. The
    // display's own image is preferred to one on a child.
    Engine::GameObject* display = object && object->Display() ? &object->Display()->GetGameObject() : nullptr;
    if (!display)
        return nullptr;
    if (auto* own = display->GetComponent<Engine::Image>())
        return own;
    return display->GetComponentInChildren<Engine::Image>(true);
}

int ProviderIdOf(const Match3::Goal& goal)
{
    // 0 stands for a goal without a provider mech.
    return goal.ProviderMech ? goal.ProviderMech->Id() : 0;
}

// Flight order: the tile further right first, of one column the lower one.
bool InFlightOrder(const Match3::Tile* a, const Match3::Tile* b)
{
    // A strict order that is false for equal cells, as sorting requires. Column 5 row 2, column 5
    // row 7 and column 3 row 8 come out as 5/7, 5/2, 3/8.
    const auto pa = a->NearestGridCell();
    const auto pb = b->NearestGridCell();
    if (pa.col != pb.col)
        return pa.col > pb.col;
    return pa.row > pb.row;
}

void AddAction(double delay, std::function<void()> action)
{
    // With no scheduler the action is dropped, not run at once.
    if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
        scheduler->AddAction(delay, std::move(action));
}

} // namespace

GoalMechView* GoalMechView::CurrentInstance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->goalMechView : nullptr;
}

int GoalMechView::ShownCountOf(const Match3::Goal& goal)
{
    // Collect goals count up. The other modes show what is left, so there a shown count of 0 means
    // done.
    return goal.Mode == Match3::GoalMode::Collect ? goal.Progress.CurrentCount : goal.Progress.LeftCount();
}

void GoalMechView::PerformLoad()
{
    // Makes this view the one CurrentInstance returns, until PerformClear.
    if (M3SceneState* state = M3SceneState::Instance())
        state->goalMechView = this;
    _subscription = _mech->listeners.Subscribe(*this);
    _forcedCompleteForDebug = false;
    const LevelRoundView* round = LevelRoundView::Instance();
    if (!round)
        return;
    const std::vector<IGoalAffectMechView*> views = round->GetMechViewsOfType<IGoalAffectMechView>();
    for (const Match3::Goal* goal : _mech->RoundGoals()) {
        // Matches by mech id, and the first view that fits is used even if it cannot fly copies.
        const auto found = std::find_if(views.begin(), views.end(), [goal](const IGoalAffectMechView* view) {
            return view->BaseMech() && view->BaseMech()->Id() == ProviderIdOf(*goal);
        });
        // A goal no view answers for gets direct counter updates.
        if (found == views.end())
            continue;
        _mechViewsByGoal.emplace_back(goal, *found);
        // From here the shown count lives apart from the model's count and catches up with it as
        // copies land.
        _visualCountsByGoal[goal] = ShownCountOf(*goal);
        if (dynamic_cast<IGoalFlyView*>(*found))
            _flyingCountsByGoal[goal] = 0;
    }
}

void GoalMechView::PerformClear()
{
    _subscription.Reset();
    // Taken back only if it is still this view, so one that has registered since stays in place.
    if (M3SceneState* state = M3SceneState::Instance(); state && state->goalMechView == this)
        state->goalMechView = nullptr;
    // Running animations are completed before the lists are emptied, as the lists are this view's
    // only hold on them.
    for (const Engine::SequencePtr& sequence : _sequences)
        if (sequence->IsActive() && !sequence->IsComplete())
            sequence->Complete(false);
    for (const Engine::TweenPtr& tween : _tweens)
        if (tween->IsActive() && !tween->IsComplete())
            tween->Complete(false);
    _sequences.clear();
    _tweens.clear();
    _mechViewsByGoal.clear();
    _visualCountsByGoal.clear();
    _flyingCountsByGoal.clear();
    _refusedReservationsByGoal.clear();
    _usingMatchData.clear();
    _deferredGoals.clear();
    _countCorrectionsByGoal.clear();
}

// From here ViewOf finds nothing, so no new flight starts. Landings already scheduled still
// arrive: UpdateCount ignores them for countdown goals, while a Collect goal can still show its
// completion.
void GoalMechView::OnMechEnd(const Match3Core::BaseMech&)
{
    _mechViewsByGoal.clear();
    _visualCountsByGoal.clear();
    _flyingCountsByGoal.clear();
    _refusedReservationsByGoal.clear();
}

IGoalAffectMechView* GoalMechView::ViewOf(const Match3::Goal& goal) const
{
    for (const auto& [known, view] : _mechViewsByGoal)
        if (known == &goal)
            return view;
    return nullptr;
}

IGoalFlyView* GoalMechView::FlyViewOf(const Match3::Goal& goal) const
{
    // The cast of a null view is null as well, so a goal without a view and a goal whose view
    // cannot fly copies look the same to callers.
    return dynamic_cast<IGoalFlyView*>(ViewOf(goal));
}

IGoalFlyView* GoalMechView::FlyViewOfMech(int mechId) const
{
    for (const auto& [goal, view] : _mechViewsByGoal)
        if (view->BaseMech() && view->BaseMech()->Id() == mechId)
            return dynamic_cast<IGoalFlyView*>(view);
    return nullptr;
}

int GoalMechView::VisualCount(const Match3::Goal& goal) const
{
    // A goal without an entry shows the model's count; looking it up does not add an entry.
    const auto found = _visualCountsByGoal.find(&goal);
    return found == _visualCountsByGoal.end() ? ShownCountOf(goal) : found->second;
}

int GoalMechView::FlyingCount(const Match3::Goal& goal) const
{
    const auto found = _flyingCountsByGoal.find(&goal);
    return found == _flyingCountsByGoal.end() ? 0 : found->second;
}

// The first flag says that a flight stands in for the tile's destruction on the board. The second
// says that the tile view has already been released, which happens only on the custom path.
std::pair<bool, bool> GoalMechView::TryShowDestroyTile(Match3::Tile& tile)
{
    IGoalFlyView* fly = tile.ParentMech() ? FlyViewOfMech(tile.ParentMech()->Id()) : nullptr;
    const Match3::Goal* goal = fly ? fly->FindGoalForTileFly(tile) : nullptr;
    // Nowhere to fly to: the tile blows on the board.
    if (!goal || !Panel())
        return {false, false};
    // A countdown that already shows 0 has no step left for a copy. Collect goals have no such
    // limit.
    if (VisualCount(*goal) <= 0 && goal->Mode != Match3::GoalMode::Collect)
        return {false, false};
    const MatchMechView* matchView = MatchMechView::Instance();
    const MatchMechView::MatchData* match = matchView ? matchView->CurrentData() : nullptr;
    // The first destroyed tile of the current match sends off the whole match. The others come
    // through here too and also answer true, but StartMovingTilesInMatchToGoal knows the serial
    // and starts nothing again.
    if (match && match->HasTile(tile)) {
        // When the match makes a boost, its other colored tiles are shown drawing together into
        // the origin cell, where the boost appears.
        if (match->spawnedBoost.Id() != 0 && match->originTile.Get() != &tile && match->originCell)
            if (auto* colored = dynamic_cast<IColoredTileView*>(ViewOfTile(tile)))
                MatchMechView::ShowTileViewEmergenceToBoost(tile, *colored, *match->originCell);
        StartMovingTilesInMatchToGoal(*match);
        return {true, false};
    }
    // Stands after the match branch, so a goal already complete in the model turns away only tiles
    // from outside the match.
    if (goal->IsComplete())
        return {false, false};
    TileView* tileView = ViewOfTile(tile);
    if (!tileView)
        return {false, false};
    // A custom view runs the flight itself and releases the tile view, hence the second true. The
    // flying count is not raised here.
    if (auto* custom = dynamic_cast<ICustomGoalFlyView*>(fly)) {
        custom->PerformCustomGoalFlyForTileAndReleaseTileView(*tileView, *goal);
        return {true, true};
    }
    const Engine::Vector3 at = tileView->ContentDisplayPosition();
    return {StartMoveSingleElement({at.x, at.y}, *goal, GoalElement(tile)), false};
}

bool GoalMechView::StartMoveSingleElement(Engine::Vector2 startPosition, const Match3::Goal& goal,
                                          const GoalElement& element)
{
    if (_forcedCompleteForDebug || !FlyViewOf(goal) || !Panel())
        return false;
    // A countdown goal gets at most one copy per step still shown: with 2 shown and 2 in the air,
    // a third is refused.
    if (goal.Mode != Match3::GoalMode::Collect && FlyingCount(goal) >= VisualCount(goal))
        return false;
    ++_flyingCountsByGoal[&goal];
    StartSingleFlight(startPosition, goal, element);
    return true;
}

// Reserves a step now for a copy that leaves later, which keeps progress events from changing the
// counter in between. Each call should be followed by one StartPreparedMoveSingleElement for the
// same goal. With 1 shown and none flying, the first call reserves the step and the second is
// noted as refused.
void GoalMechView::PrepareToStartMoveSingleElement(const Match3::Goal& goal)
{
    if (_forcedCompleteForDebug || !FlyViewOf(goal))
        return;
    if (FlyingCount(goal) < VisualCount(goal) || goal.Mode == Match3::GoalMode::Collect)
        ++_flyingCountsByGoal[&goal];
    else
        ++_refusedReservationsByGoal[&goal];
}

void GoalMechView::StartPreparedMoveSingleElement(Engine::Vector2 startPosition, const Match3::Goal& goal,
                                                  const GoalElement& element)
{
    if (_forcedCompleteForDebug || !FlyViewOf(goal) || !Panel())
        return;
    // The reservation failed: every step already had a copy. Counted, not
    // read off the counts: a landing in between would let an unreserved copy fly.
    if (const auto refused = _refusedReservationsByGoal.find(&goal);
        refused != _refusedReservationsByGoal.end() && refused->second > 0) {
        // Refusals are used up first, whichever copy comes: with one step reserved and one
        // refused, the first start is swallowed and the second flies. Only the number of copies
        // matters.
        --refused->second;
        return;
    }
    StartSingleFlight(startPosition, goal, element);
}

// The caller must already have raised the flying count, because the landing scheduled here lowers
// it.
void GoalMechView::StartSingleFlight(Engine::Vector2 startPosition, const Match3::Goal& goal,
                                     const GoalElement& element)
{
    // A random extra wait before release, so copies that land together do not all vanish at the
    // same moment.
    const float spread = M3RandomUtil::Range(0.0f, MAX_RELEASE_SPREAD);
    const FlyDataPtr data = CreateFlyData(startPosition, goal, element);
    MoveElementViewToPanel(data, goal);
    const Match3::Goal* target = &goal;
    AddAction(FLY_TO_CONDITION_DURATION, [this, target] { UpdateCount(*target, true); });
    AddAction(FLY_TO_CONDITION_DURATION, [this, target] { PlayConditionalPanelIconAnimation(*target); });
    // The action shares ownership of the fly data, which therefore lives until the copy is
    // released.
    AddAction(FLY_TO_CONDITION_DURATION + RELEASE_DELAY + spread, [data] { ReleaseElement(data); });
}

void GoalMechView::StartMovingTilesInMatchToGoal(const MatchMechView::MatchData& matchData)
{
    // The serial marks a match as already under way, so only the first of its tiles starts the
    // flights.
    if (_forcedCompleteForDebug || _usingMatchData.contains(matchData.serial))
        return;
    _usingMatchData.insert(matchData.serial);
    std::vector<Match3::Tile*> tiles;
    // References whose tile is gone give null and are left out.
    for (const auto& ref : matchData.sortedInvolvedUnblockedTiles)
        if (Match3::Tile* tile = ref.Get())
            tiles.push_back(tile);
    std::stable_sort(tiles.begin(), tiles.end(), InFlightOrder);
    const bool boost = matchData.spawnedBoost.Id() != 0;
    const bool threeInLine = matchData.sortedInvolvedCells.size() == 3;
    // The anchor gives the common starting point: the origin tile when a boost is made, otherwise
    // the first tile in flight order with a nonzero id. Without an anchor, or without a view for
    // it, the point is the origin.
    const Match3::Tile* anchor = boost ? matchData.originTile.Get() : nullptr;
    if (!boost)
        for (const Match3::Tile* tile : tiles)
            if (tile->Id() != 0) {
                anchor = tile;
                break;
            }
    const auto positionOf = [](const Match3::Tile* tile) {
        const TileView* view = tile ? ViewOfTile(*tile) : nullptr;
        const Engine::Vector3 at = view ? view->ContentDisplayPosition() : Engine::Vector3{};
        return Engine::Vector2{at.x, at.y};
    };
    Engine::Vector2 position = positionOf(anchor);
    float t = 0.0f;
    const Match3::Goal* previousGoal = nullptr;
    FlyDataPtr previous;
    for (const Match3::Tile* tile : tiles) {
        IGoalFlyView* fly = tile->ParentMech() ? FlyViewOfMech(tile->ParentMech()->Id()) : nullptr;
        const Match3::Goal* goal = fly ? fly->FindGoalForTileFly(*tile) : nullptr;
        if (!goal)
            continue;
        bool follow = false;
        // With a boost every copy starts at the anchor and flies to the panel by itself. Without
        // one, a copy with the same goal as the copy before it starts at its own tile and follows
        // that copy. When the goal changes, a three-cell match starts the copy at its own tile,
        // and a bigger one keeps the last position used.
        if (boost || !previous) {
            if (threeInLine && !boost)
                position = positionOf(tile);
        } else if (goal == previousGoal) {
            follow = true;
            position = positionOf(tile);
        } else if (threeInLine) {
            position = positionOf(tile);
        }
        // The copies are all made now and wait at their starting points; only the movement is put
        // off until t.
        const FlyDataPtr data = CreateFlyData(position, *goal, GoalElement(*tile));
        if (follow) {
            // The leader is the copy just before, not the first of the line: the third trails the
            // second, which trails the first.
            Engine::Transform* leader = previous->gfxObject->Display();
            AddAction(t, [this, data, leader] { FollowTarget(data, *leader); });
        } else {
            AddAction(t, [this, data, goal] { MoveElementViewToPanel(data, *goal); });
        }
        AddAction(t + FLY_TO_CONDITION_DURATION + RELEASE_DELAY, [data] { ReleaseElement(data); });
        // Landings are spaced like the starts, so the counter moves step by step: the third copy
        // lands two delays after the first.
        AddAction(t + FLY_TO_CONDITION_DURATION, [this, goal] { UpdateCount(*goal, true); });
        AddAction(FLY_TO_CONDITION_DURATION, [this, goal] { PlayConditionalPanelIconAnimation(*goal); });
        // Raised without the room check of StartMoveSingleElement. Copies beyond the steps left do
        // no harm to the counter, as a landing that finds it at the model's count leaves it there.
        ++_flyingCountsByGoal[goal];
        t += FLY_TO_CONDITION_DELAY;
        previousGoal = goal;
        previous = data;
    }
    const int serial = matchData.serial;
    // The mark stays for a moment, so calls for the match's other tiles within that time start
    // nothing.
    AddAction(0.01, [this, serial] { _usingMatchData.erase(serial); });
}

// The result itself is not null, but its gfxObject is when there is no fly view, panel or art; the
// move, follow and release steps check for that.
GoalMechView::FlyDataPtr GoalMechView::CreateFlyData(Engine::Vector2 startPosition, const Match3::Goal& goal,
                                                     const GoalElement& element)
{
    IGoalFlyView* fly = FlyViewOf(goal);
    LevelConditionPanel* panel = Panel();
    GoalMechGfx* gfx = Gfx();
    auto data = std::make_shared<GoalFlyData>();
    if (!fly || !panel || !gfx)
        return data;
    Engine::Transform* elements = &panel->ElementsTransform();
    std::shared_ptr<const Engine::Sprite> shownSprite;
    if (auto* spriteView = dynamic_cast<ISpriteGoalFlyView*>(fly)) {
        M3GfxImage* copy = gfx->GetGoalElement(elements);
        data->gfxObject = copy;
        data->spriteMode = true;
        if (Engine::Image* image = ImageOf(copy)) {
            image->SetSprite(nullptr);
            // The copy comes from a pool, and its last flight may have left it faded.
            Engine::Color color = image->GetColor();
            color.a = 1.0f;
            image->SetColor(color);
            shownSprite = spriteView->GetSpriteForGoalElement(element);
            image->SetSprite(shownSprite);
            // The native size comes from the sprite, so the sprite has to be set first.
            image->SetNativeSize();
            const auto* transformed = dynamic_cast<ITransformedSpriteGoalFlyView*>(fly);
            // Pivot and rotation are set even for views that do not transform their sprite, or a
            // reused copy would keep those of its last flight.
            image->GetRectTransform()->SetPivot(transformed ? transformed->GetSpritePivotForGoalElement(element)
                                                            : Engine::Vector2{0.5f, 0.5f});
            copy->Display()->SetLocalEulerAngles(
                {0.0f, 0.0f, transformed ? static_cast<float>(transformed->GetSpriteRotationForGoalElement(element))
                                         : 0.0f});
        }
    } else if (auto* objectView = dynamic_cast<IGfxObjectGoalFlyView*>(fly)) {
        // A copy that is not a plain image fades through the view's own handler, which
        // MoveElementViewToPanel passes on.
        data->fadeHandler = objectView->GetFadeHandlerForGoalElement(element);
        data->gfxObject = objectView->GetGfxObjectForGoalElement(element, elements);
    } else {
        throw Match3Core::M3Exception("GoalMechView", "required interface not found!");
    }
    if (!data->gfxObject)
        return data;
    // From the board as its camera shows it into the panel's layer.
    Engine::Transform& display = *data->gfxObject->Display();
    const Match3Scene* scene = Match3Scene::Instance();
    const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
    const Engine::Vector3 start{startPosition.x, startPosition.y, 0.0f};
    const Engine::Vector2 screenSize = panel->ScreenSize();
    // Board position to screen point to the panel's local space. Without a board camera the start
    // position is taken as a screen point already.
    const Engine::Vector2 screen = camera ? camera->WorldToScreenPoint(start, screenSize) : startPosition;
    const Engine::Vector3 local = panel->ScreenPointToElementsLocal(screen);
    display.SetLocalPosition({local.x, local.y, 0.0f});
    display.SetAsFirstSibling();
    // The copy leaves the board as big as the board shows the element.
    float scale = 1.0f;
    if (camera && shownSprite && shownSprite->PixelsPerUnit() > 0.0f) {
        // Measures how many screen pixels one board unit covers. If that is 80 and the sprite has
        // 100 pixels per unit, the copy gets the scale 80 / 100 = 0.8.
        const Engine::Vector2 unit = camera->WorldToScreenPoint(start + Engine::Vector3{1.0f, 0.0f, 0.0f}, screenSize);
        scale = std::abs(unit.x - screen.x) / shownSprite->PixelsPerUnit();
    }
    // Objects supplied by the view keep the scale they came with.
    if (data->spriteMode)
        display.SetLocalScale({scale, scale, 1.0f});
    // The view's own shadow comes first, then the shared default; with neither, the copy flies
    // without one.
    std::shared_ptr<const Engine::Sprite> shadowSprite = fly->GetShadowSpriteForGoalElement(element);
    if (!shadowSprite)
        if (M3Gfx* kit = M3Gfx::Instance())
            shadowSprite = kit->shared().DefaultShadowSprite;
    if (shadowSprite) {
        M3GfxImage* shadow = gfx->GetShadow(&panel->ShadowsTransform());
        data->shadowImage = shadow;
        shadow->Display()->SetLocalScale({scale, scale, 1.0f});
        if (Engine::Image* image = ImageOf(shadow)) {
            image->SetSprite(shadowSprite);
            image->SetNativeSize();
            image->GetTransform().SetLocalPosition({});
            Engine::Color color = image->GetColor();
            // The shadow starts invisible, because a copy of a match may wait for its turn before
            // DoShadow begins.
            color.a = 0.0f;
            image->SetColor(color);
        }
    }
    data->effect = fly->GetEffectForGoalElement(element, &panel->ShadowsTransform());
    return data;
}

void GoalMechView::MoveElementViewToPanel(const FlyDataPtr& data, const Match3::Goal& goal)
{
    LevelConditionPanel* panel = Panel();
    LevelConditionItem* item = panel ? panel->FindGoalItem(goal) : nullptr;
    // With no copy or no item on the panel nothing moves; the landing is scheduled separately and
    // still updates the count.
    if (!data->gfxObject || !item)
        return;
    Engine::Transform& display = *data->gfxObject->Display();
    // The vertical direction handed to the flight: down for a copy above y = -DIRECTION_OFFSET in
    // the panel's space, up for the rest.
    const Engine::Vector3 direction{0.0f, display.LocalPosition().y + DIRECTION_OFFSET > 0.0f ? -1.0f : 1.0f, 0.0f};
    KeepSequence(TweenM3Animations::DoMoveImageToCondition(
        display, data->spriteMode ? ImageOf(data->gfxObject) : nullptr, item->GetConditionIconPosition(),
        FLY_TO_CONDITION_DURATION, direction, nullptr, data->fadeHandler));
    StartShadowAndEffect(data);
}

void GoalMechView::FollowTarget(const FlyDataPtr& data, Engine::Transform& target)
{
    if (!data->gfxObject)
        return;
    auto [move, fade] = TweenM3Animations::DoFollow(*data->gfxObject->Display(),
                                                   data->spriteMode ? ImageOf(data->gfxObject) : nullptr, target,
                                                   FLY_TO_CONDITION_DURATION, nullptr);
    // The move is kept beside the fade sequence, so PerformClear can complete both.
    _tweens.push_back(move);
    KeepSequence(fade);
    StartShadowAndEffect(data);
}

void GoalMechView::StartShadowAndEffect(const FlyDataPtr& data)
{
    // The object is used unchecked, so callers must have made sure that the data has one.
    Engine::Transform& display = *data->gfxObject->Display();
    if (Engine::Image* shadow = ImageOf(data->shadowImage))
        KeepSequence(TweenM3Animations::DoShadow(*shadow, display, FLY_TO_CONDITION_DURATION));
    if (data->effect)
        TweenM3Animations::DoConditionEffect(*data->effect, display, FLY_TO_CONDITION_DURATION);
}

void GoalMechView::ReleaseElement(const FlyDataPtr& data)
{
    // An object already back in its pool must not be released a second time.
    if (data->gfxObject && !data->gfxObject->IsInPool())
        data->gfxObject->Release();
    if (data->shadowImage && !data->shadowImage->IsInPool())
        data->shadowImage->Release();
    // Emptied so that a later step holding the same data finds nothing to move or release.
    data->gfxObject = nullptr;
    data->shadowImage = nullptr;
}

void GoalMechView::KeepSequence(Engine::SequencePtr sequence)
{
    if (!sequence)
        return;
    // Finished flights leave the list as new ones join it.
    std::erase_if(_sequences, [](const Engine::SequencePtr& kept) { return !kept->IsActive(); });
    std::erase_if(_tweens, [](const Engine::TweenPtr& kept) { return !kept->IsActive(); });
    _sequences.push_back(std::move(sequence));
}

// Works in two ways. A direct update puts the counter at the model's count plus the steps held
// back; a landing moves it towards the model's count and settles one flying copy.
void GoalMechView::UpdateCount(const Match3::Goal& goal, bool afterFly)
{
    LevelConditionPanel* panel = Panel();
    LevelConditionItem* item = panel ? panel->FindGoalItem(goal) : nullptr;
    const int current = ShownCountOf(goal);
    if (!afterFly) {
        const auto correction = _countCorrectionsByGoal.find(&goal);
        const int k = correction == _countCorrectionsByGoal.end() ? 0 : correction->second;
        // The landings step on from what the counter shows now: left behind,
        // a landing that brings it to the engine's count would seem to
        // change nothing and leave the counter as it was.
        if (const auto visual = _visualCountsByGoal.find(&goal); visual != _visualCountsByGoal.end())
            visual->second = current + k;
        if (item) {
            // With 4 left in the model and one deferred step the counter shows 5, and completion
            // waits until nothing is held back.
            item->SetCount(current + k, false);
            if (k == 0 && goal.IsComplete())
                item->ShowComplete(goal.Mode);
        }
        return;
    }
    // After a forced completion the landings no longer count, nor do those of countdown goals once
    // the goal views are gone.
    if (_forcedCompleteForDebug || (_mechViewsByGoal.empty() && goal.Mode != Match3::GoalMode::Collect))
        return;
    const int shown = VisualCount(goal);
    int& flying = _flyingCountsByGoal[&goal];
    // Moves one step towards the model, but the last copy in the air closes the whole gap. From 7
    // to 4 with three copies it goes 6, 5, 4; with two it goes 6, 4.
    const int next = flying == 1 ? current : shown + (current > shown) - (current < shown);
    if (next != shown) {
        _visualCountsByGoal[&goal] = next;
        if (item)
            item->SetCount(next, goal.Mode != Match3::GoalMode::Collect);
    }
    // Only the landing that leaves no copy in the air goes on to check for completion.
    if (--flying > 0)
        return;
    // A Collect goal asks the model; a countdown asks the shown number, so completion is not shown
    // before the counter reads 0.
    const bool done = goal.Mode == Match3::GoalMode::Collect ? goal.IsComplete() : VisualCount(goal) <= 0;
    if (done) {
        const Match3::Goal* target = &goal;
        AddAction(COMPLETE_SHOW_DELAY, [this, target] { ShowComplete(*target); });
    }
}

void GoalMechView::ShowComplete(const Match3::Goal& goal)
{
    // The item is looked up when the delay is over, since the panel may have changed meanwhile.
    LevelConditionPanel* panel = Panel();
    if (LevelConditionItem* item = panel ? panel->FindGoalItem(goal) : nullptr)
        item->ShowComplete(goal.Mode);
}

void GoalMechView::OnRoundGoalProgressChanged(Match3::Goal& goal)
{
    // One deferral swallows one progress event, so a goal deferred twice lets two events pass
    // without touching the counter.
    if (const auto deferred = std::find(_deferredGoals.begin(), _deferredGoals.end(), &goal);
        deferred != _deferredGoals.end()) {
        _deferredGoals.erase(deferred);
        return;
    }
    // Updates the counter at once when no landing will do it: no fly view, no copy in the air, or
    // flights stopped by the forced completion.
    if (_forcedCompleteForDebug || !FlyViewOf(goal) || FlyingCount(goal) == 0) {
        UpdateCount(goal, false);
        PlayConditionalPanelIconAnimation(goal);
    }
}

void GoalMechView::OnBeforeAllGoalsForcedCompleteForDebug()
{
    // Stops new flights and makes landings leave the counters alone; it holds until the next
    // PerformLoad.
    _forcedCompleteForDebug = true;
}

// Has to be called before the model reports the progress it holds back. The correction then keeps
// the counter one step higher until ApplyDeferredGoalUpdate.
void GoalMechView::AddDeferredGoalUpdate(const Match3::Goal& goal)
{
    _deferredGoals.push_back(&goal);
    ++_countCorrectionsByGoal[&goal];
}

void GoalMechView::ApplyDeferredGoalUpdate(const Match3::Goal& goal)
{
    // Lowered before the update, so the counter takes the held step now: with 4 left it goes from
    // 5 to 4. It pairs with one AddDeferredGoalUpdate.
    --_countCorrectionsByGoal[&goal];
    UpdateCount(goal, false);
    PlayConditionalPanelIconAnimation(goal);
}

void GoalMechView::PerformOnCompletionAnimsDone(std::function<void()> handler)
{
    // Without a panel there are no animations to wait for, so the handler runs at once and the
    // caller is not left waiting.
    if (LevelConditionPanel* panel = Panel())
        panel->PerformOnCompletionAnimsDone(std::move(handler));
    else if (handler)
        handler();
}

void GoalMechView::PlayConditionalPanelIconAnimation(const Match3::Goal& goal)
{
    LevelConditionPanel* panel = Panel();
    if (LevelConditionItem* item = panel ? panel->FindGoalItem(goal) : nullptr)
        item->PlayIconAnimation();
}

} // namespace Norvellan::Game
