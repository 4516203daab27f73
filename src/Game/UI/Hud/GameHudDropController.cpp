/*
 * Splits a drop into icons, flies them to the HUD's counters and credits each part when its icon
 * lands. ShowHudDrop builds one flight: the icons with their own paths, and a time line that lasts
 * until the latest arrival and then runs the caller's callback. Icons report landing or
 * destruction through events subscribed in Follow, and a landing passes the part to the player's
 * drop controller under the transaction the icon carries. CompleteFlight lands a whole flight
 * early. Receivers need registering before a drop is shown, because destinations are worked out as
 * the icons are made.
 */
#include "Game/UI/Hud/GameHudDropController.h"

#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/HudDrop.h"
#include "Scene/GameObject.h"
#include "Tween/Tweens.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

// The latest time line starts as an empty sequence that belongs to no flight, so LatestFlight
// finds nothing until the first drop is shown.
GameHudDropController::GameHudDropController(Engine::RectTransform* uiUpperLayer, Core::IAssetFactory* ui)
    : _uiUpperLayer(uiUpperLayer)
    , _ui(ui)
    , _dropSequences(Engine::Tweens::NewSequence())
{
}

GameHudDropController::~GameHudDropController()
{
    // Their completions call back into this controller.
    for (HudDrop* icon : _processingHudDrops)
        if (const Engine::SequencePtr& path = icon->FlightSequence())
            path->Kill(false);
    // Each time line's completion captures this controller too, so none may be left to finish
    // after it.
    for (const Flight& flight : _sequences)
        flight.timeline->Kill(false);
}

void GameHudDropController::RegisterReceiver(std::int32_t priceType, Engine::Transform* transform)
{
    _receivers[priceType] = transform;
}

void GameHudDropController::RegisterMoneyReceiver(std::int32_t moneyPriceType, Engine::Transform* transform)
{
    _moneyReceivers[moneyPriceType] = transform;
}

Engine::Transform* GameHudDropController::Receiver(std::int32_t type) const
{
    auto it = _receivers.find(type);
    return it == _receivers.end() ? nullptr : it->second.Get();
}

Engine::Transform* GameHudDropController::MoneyReceiver(std::int32_t currencyId) const
{
    auto it = _moneyReceivers.find(currencyId);
    return it == _moneyReceivers.end() ? nullptr : it->second.Get();
}

// Cuts an amount into full parts and a remainder, so that the parts add up to the amount again: 25
// in parts of 10 gives 10, 10 and 5. An amount no larger than one part stays whole, and so does
// any amount when the part size is zero or less, which also keeps the division below from dividing
// by zero.
std::vector<std::int32_t> GameHudDropController::GetParts(std::int32_t dropCountPerPart, std::int32_t fullCount)
{
    if (fullCount <= dropCountPerPart || dropCountPerPart <= 0)
        return {fullCount};
    std::vector<std::int32_t> parts(static_cast<std::size_t>(fullCount / dropCountPerPart), dropCountPerPart);
    if (const std::int32_t rest = fullCount % dropCountPerPart; rest != 0)
        parts.push_back(rest);
    return parts;
}

Engine::Vector2 GameHudDropController::ToLayer(Engine::Vector3 world) const
{
    const Engine::Vector3 local = _uiUpperLayer->InverseTransformPoint(world);
    return {local.x, local.y};
}

bool GameHudDropController::StartPoint(const HudParams& params, Engine::Vector3& point)
{
    std::vector<Engine::Vector3>& points = *params.fromPositions;
    // Repeats the last point until the cursor has one: with a single point and the cursor at 2,
    // the list grows to three equal points. An empty list has nothing to repeat and still fails
    // below. The list is ShowHudDrop's own copy, so the caller's points stay as they were.
    if (_needExtendFromPositions && !points.empty())
        while (points.size() <= _currentDropIndex)
            points.push_back(points.back());
    if (_currentDropIndex >= points.size())
        return false;
    point = points[_currentDropIndex];
    return true;
}

HudDrop* GameHudDropController::InstantiateHudDrop(const HudParams& params, std::shared_ptr<DropItem> item,
                                                   Engine::Vector3 from, Engine::Transform* receiver,
                                                   bool keepReceiver)
{
    // The receiver is handed to the icon only when keepReceiver is set; otherwise it serves just
    // to work out the destination below.
    HudDrop* icon = HudDrop::CreateHudDrop(std::move(item), *_uiUpperLayer, params.previewType,
                                           keepReceiver ? receiver : nullptr, _ui);
    const Engine::Vector2 start = ToLayer(from);
    icon->GetTransform().SetLocalPosition({start.x, start.y, 0.0f});
    // No receiver: the layer's origin, as the world's would be.
    icon->toPosition = receiver ? ToLayer(receiver->Position()) : Engine::Vector2{};
    // OnShowDone reads this back to credit the part to the right transaction.
    icon->transactionID = params.transactionId;
    params.list->push_back(icon);
    return icon;
}

// All the items of one entry start from one point; the cursor then moves on.
void GameHudDropController::AddIcons(const HudParams& params, const std::vector<std::shared_ptr<DropItem>>& items,
                                     Engine::Transform* receiver, bool keepReceiver)
{
    if (items.empty())
        return;
    Engine::Vector3 from;
    if (!StartPoint(params, from))
        return;
    for (const std::shared_ptr<DropItem>& item : items)
        InstantiateHudDrop(params, item, from, receiver, keepReceiver);
    ++_currentDropIndex;
}

void GameHudDropController::ShowHudDrop(const Drops& drop, std::vector<Engine::Vector3> fromPositions,
                                        int transactionId, int dropCountPerPart, float duration,
                                        PreviewType previewType, std::function<void()> onDone, bool fadeImmediate,
                                        bool needExtendFromPositions, bool playClipHardCurrency)
{
    // Without a layer, as after Dispose, nothing is shown or credited here, but the callback still
    // runs so that a waiting caller can go on.
    if (!_uiUpperLayer) {
        if (onDone)
            onDone();
        return;
    }
    // The extension flag and the cursor are members that StartPoint and AddIcons read, so every
    // drop has to set them again before its first icon.
    _needExtendFromPositions = needExtendFromPositions;
    _currentDropIndex = 0;
    std::vector<HudDrop*> list;
    const HudParams params{&drop, &list, &fromPositions, dropCountPerPart, previewType, transactionId};

    // Lives, infinite lives, money, boosts, unlimited boosts, tickets: the
    // kinds this build's HUD receives. Skins need their previews loaded and
    // fly from the reward windows that show them.
    if (drop.lives->value >= 1) {
        std::vector<std::shared_ptr<DropItem>> parts;
        for (const std::int32_t part : GetParts(dropCountPerPart, drop.lives->value))
            parts.push_back(std::make_shared<LivesDropItem>(part));
        AddIcons(params, parts, Receiver(DropItem::LIVES_DROP), true);
    }
    if (drop.infiniteLives->value >= 1)
        AddIcons(params, {std::make_shared<InfiniteLivesDropItem>(1)}, Receiver(DropItem::LIVES_DROP), true);
    for (const std::shared_ptr<MoneyDropItem>& money : drop.money) {
        if (!money || money->value == 0)
            continue;
        // The season's currency and what follows it wait for the season.
        if (money->id == CurrencyLibrary::SEASON_ID && !DropController::SeasonCurrencyTaken())
            break;
        std::vector<std::shared_ptr<DropItem>> parts;
        for (const std::int32_t part : GetParts(dropCountPerPart, money->value))
            parts.push_back(std::make_shared<MoneyDropItem>(money->id, part));
        AddIcons(params, parts, MoneyReceiver(money->id), true);
    }
    // Boosts are not split: each entry flies as one icon that carries its full amount.
    for (const std::shared_ptr<BoostDropItem>& boost : drop.boosts)
        if (boost && boost->value > 0)
            AddIcons(params, {std::make_shared<BoostDropItem>(boost->id, boost->value)}, Receiver(boost->type), false);
    for (const std::shared_ptr<BoostUnlimitedDropItem>& boost : drop.unlimitedBoosts)
        if (boost && boost->value > 0)
            AddIcons(params, {std::make_shared<BoostUnlimitedDropItem>(boost->id, boost->value)},
                     Receiver(DropItem::BOOST_DROP), false);
    if (drop.tickets->value >= 1)
        AddIcons(params, {std::make_shared<BPTicketsDropItem>(drop.tickets->value)}, Receiver(DropItem::DECOR_SKIN),
                 false);

    Flight flight{Engine::Tweens::NewSequence(), {}};
    float end = 0.0f;
    for (std::size_t i = 0; i < list.size(); ++i) {
        HudDrop& icon = *list[i];
        // Subscribed before the flight starts, so that no landing or destruction is missed.
        Follow(icon);
        const float index = static_cast<float>(i);
        Engine::SequencePtr path =
            icon.AnimateFlightTo(icon.toPosition, fadeImmediate, duration, ICON_STEP * index, LEAD_IN_STEP * index,
                                 playClipHardCurrency);
        // The time line has to outlast the slowest icon, not the last in the list. Paths ending at
        // 1.2 and 1.5 give 1.5.
        end = std::max(end, path->Delay() + path->Duration());
        flight.icons.emplace_back(&icon);
    }
    flight.timeline->AppendInterval(end);
    _dropSequences = flight.timeline;
    // A raw pointer, because a shared one held in the time line's own callback would keep the time
    // line alive for good. It is used only for comparison.
    Engine::Tween* self = flight.timeline.get();
    flight.timeline->OnComplete([this, self, onDone = std::move(onDone)] {
        // The last icons end on this frame too but may step after the time
        // line: they land first, so onDone sees the whole drop credited.
        const auto own = std::find_if(_sequences.begin(), _sequences.end(),
                                      [self](const Flight& f) { return f.timeline.get() == self; });
        if (own != _sequences.end())
            CompleteFlight(*own);
        if (onDone)
            onDone();
        // Searches the list again instead of reusing the iterator: the landings and the callback
        // may have changed the list, for example by showing another drop. Other flights already
        // complete are swept out as well.
        std::erase_if(_sequences, [self](const Flight& f) { return f.timeline.get() == self || f.timeline->IsComplete(); });
    });
    _sequences.push_back(std::move(flight));
}

bool GameHudDropController::ShowRewardDrop(const Drops& drop, int transactionId)
{
    GameHudDropController* hud = Instance();
    // On false no icon is made, so the caller has to land the parts itself.
    if (!hud || !hud->Layer() || transactionId < 0)
        return false;
    std::int32_t largest = 0;
    for (const std::shared_ptr<MoneyDropItem>& money : drop.money)
        if (money)
            largest = std::max(largest, money->value);
    // The part size is a tenth of the largest money amount, but at least 1. For 255 it is 25,
    // which makes ten icons of 25 and one of 5; for 7 it is 1, which makes seven icons. The same
    // size splits the other currencies and the lives, so smaller amounts fly as fewer icons. The
    // layer's position is the only start point, and extension lets every entry share it.
    hud->ShowHudDrop(drop, {hud->Layer()->Position()}, transactionId, std::max(largest / 10, 1), HudDrop::ANIM_DURATION,
                     PreviewType::size100x100, nullptr, false, true, true);
    return true;
}

void GameHudDropController::Follow(HudDrop& icon)
{
    _processingHudDrops.push_back(&icon);
    std::vector<Engine::EventSubscription>& subscriptions = _iconSubscriptions[&icon];
    subscriptions.push_back(icon.OnDropShowDone().Subscribe([this](HudDrop* done) { OnShowDone(done); }));
    subscriptions.push_back(icon.DestroyEvent().Subscribe([this](HudDrop* gone) { OnIconDestroyed(gone); }));
}

void GameHudDropController::Unfollow(HudDrop& icon)
{
    std::erase(_processingHudDrops, &icon);
    auto it = _iconSubscriptions.find(&icon);
    if (it == _iconSubscriptions.end())
        return;
    // Out of the map first: one of them may be the handler running now.
    std::vector<Engine::EventSubscription> subscriptions = std::move(it->second);
    _iconSubscriptions.erase(it);
}

void GameHudDropController::OnShowDone(HudDrop* icon)
{
    // Comes first, so that the icon's later destruction is not taken for a loss in mid-flight.
    Unfollow(*icon);
    // The item and the transaction are taken from the icon before it is handed over for
    // destruction, and the part is credited last.
    std::shared_ptr<DropItem> item = icon->ItemPtr();
    const int transactionId = icon->transactionID;
    DestroyLater(*icon);
    if (Player* player = Player::Instance(); player && player->Drop && item)
        player->Drop->ApplyDropPart(*item, transactionId);
}

// The result points into the list of flights and goes stale once that list changes, so callers
// copy what they need before landing anything. Null once the latest flight has been removed.
GameHudDropController::Flight* GameHudDropController::LatestFlight()
{
    for (Flight& flight : _sequences)
        if (flight.timeline == _dropSequences)
            return &flight;
    return nullptr;
}

void GameHudDropController::CompleteFlight(const Flight& flight)
{
    // Held: a landing may end the controller's list of flights.
    const Engine::SequencePtr timeline = flight.timeline;
    const std::vector<Engine::Ref<HudDrop>> icons = flight.icons;
    // Icons destroyed meanwhile are skipped, and so are paths already over, so a second call for
    // the same flight does not land a part twice.
    for (const Engine::Ref<HudDrop>& icon : icons)
        if (HudDrop* alive = icon.Get())
            if (Engine::SequencePtr path = alive->FlightSequence(); path && path->IsActive() && !path->IsComplete()) {
                alive->SkipSideSteps();
                path->Complete(true);
            }
    // Ending it with true runs its completion, and with it the caller's callback, after the icons
    // have landed.
    if (timeline->IsActive() && !timeline->IsComplete())
        timeline->Kill(true);
}

void GameHudDropController::OnIconDestroyed(HudDrop* icon)
{
    // An icon that landed was unfollowed then, and its delayed destruction stops here. Without
    // this check the cleanup of one landed icon would force the latest flight down early.
    if (!_iconSubscriptions.contains(icon))
        return;
    Unfollow(*icon);
    // The others of its drop land now; the icon's own part is lost with it.
    if (Flight* latest = LatestFlight())
        CompleteFlight(*latest);
}

void GameHudDropController::DestroyLater(HudDrop& icon)
{
    // A reference rather than a pointer, since the object may be gone before the delay runs out.
    Engine::Ref<Engine::GameObject> object(&icon.GetGameObject());
    Engine::Tweens::DelayedCall(
        DESTROY_DELAY,
        [object] {
            if (Engine::GameObject* alive = object.Get())
                Engine::Object::Destroy(alive);
        },
        true);
}

void GameHudDropController::CheckDropProcess()
{
    Flight* latest = LatestFlight();
    if (!latest || latest->timeline->IsComplete() || !latest->timeline->IsActive())
        return;
    // Copied because the completion may remove the flight from the list, which would leave the
    // pointer to it dangling. The copy then finds whatever is left to erase.
    const Engine::SequencePtr timeline = latest->timeline;
    CompleteFlight(*latest);
    std::erase_if(_sequences, [&timeline](const Flight& f) { return f.timeline == timeline; });
}

void GameHudDropController::LandFlightStillPlaying()
{
    if (GameHudDropController* hud = Instance())
        hud->CheckDropProcess();
}

void GameHudDropController::Dispose()
{
    // Walks a copy, because Unfollow removes each icon from the original. Unfollowing before the
    // kill cuts the icon's events off, so parts still in the air are not credited here;
    // CheckDropProcess is the call that lands the latest flight.
    for (HudDrop* icon : std::vector<HudDrop*>(_processingHudDrops)) {
        Unfollow(*icon);
        if (const Engine::SequencePtr& path = icon->FlightSequence())
            path->Kill(false);
        DestroyLater(*icon);
    }
    for (const Flight& flight : std::vector<Flight>(_sequences))
        flight.timeline->Kill(false);
    _sequences.clear();
    _processingHudDrops.clear();
    // With the layer cleared, a later ShowHudDrop on this object goes straight to its callback.
    _uiUpperLayer = nullptr;
    ClearInstance();
}

} // namespace Norvellan::Game
