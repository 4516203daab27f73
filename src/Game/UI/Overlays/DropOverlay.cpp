/*
 * Shows a reward as a row of icons with counts and credits it to the player if that is still to be
 * done. Every Load ends in the one that takes a callbackDropReward, which prepares and stores the
 * data; a transaction of -1 marks drops not credited yet. Show then credits, records, builds the
 * row and calls the base, in that order. When the overlay is done, the drops go to the HUD with
 * their transaction and the caller's callback runs.
 */
#include "Game/UI/Overlays/DropOverlay.h"

#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/DropItem.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

std::string DropOverlay::TitleOf(ETitle kind)
{
    const LocaleLibData& texts = LocaleLibrary::Texts();
    const Locale::ChapterComplete& titles = texts.overlays.chapterComplete;
    switch (kind) {
    case ETitle::PassRewards:
        return LocaleLibrary::Or(texts.overlays.pendingBattlePassDrops.title, "Pass rewards");
    case ETitle::GrandPrize:
        return LocaleLibrary::Or(texts.windows.mysteryCase.grandPrize, "Grand prize");
    case ETitle::Tournament:
        return LocaleLibrary::Or(titles.competitionTitle, "Tournament reward");
    case ETitle::Chapter:
        return LocaleLibrary::Or(titles.title, CHAPTER_TITLE);
    case ETitle::Event:
        return LocaleLibrary::Or(titles.hardcoreTitle, "Event reward");
    // Reward leaves the switch for the return at the end, which also serves a value outside the
    // enum.
    case ETitle::Reward:
        break;
    }
    return LocaleLibrary::Or(titles.adminTitle, "Your reward");
}

void DropOverlay::Load(Drops drops, std::string placeTag, std::string logType, std::string status, int transactionId,
                       Done onDone)
{
    Load(TitleOf(ETitle::Reward), std::move(drops), std::move(placeTag), std::move(logType), nullptr,
         std::move(status), transactionId, std::move(onDone));
}

void DropOverlay::Load(std::string titleText, Drops drops, std::string placeTag, std::string logType,
                       std::string status, int transactionId, Done onDone)
{
    Load(std::move(titleText), std::move(drops), std::move(placeTag), std::move(logType), nullptr, std::move(status),
         transactionId, std::move(onDone));
}

void DropOverlay::Load(std::string titleText, Drops drops, std::string placeTag, std::string logType,
                       Done callbackDropReward, std::string status, int transactionId, Done onDone)
{
    _titleText = std::move(titleText);
    SetTitle(_titleText);
    // A copy of its own, which the season's conversion may change.
    _drops = drops.Clone();
    // Season currency the season event would not take comes as coins. Only for
    // a drop this overlay credits: one credited before it shows as it was.
    if (transactionId == -1 && !DropController::SeasonCurrencyTaken())
        if (const auto season = _drops.GetMoneyDropByCurrencyId(CurrencyLibrary::SEASON_ID); season->value != 0) {
            DropData coins;
            coins.id = DropItem::CURRENCY_DROP;
            coins.data.currency = std::vector<DropCurrencyEntry>{
                {CurrencyLibrary::HARD_ID, MoneyController::GetConvertedSeasonToHard(season->value)}};
            // The amount is converted before the season entry is zeroed; ShowDrops later leaves
            // out entries whose value is 0.
            _drops.AddToDrops({coins});
            season->value = 0;
        }
    _placeTag = std::move(placeTag);
    _logType = std::move(logType);
    _status = std::move(status);
    _transactionId = transactionId;
    // Set by each load, so the analytics get one record per load however often it is shown.
    _recordPending = true;
    _callbackDropReward = std::move(callbackDropReward);
    // Its icons fly to the HUD as it goes.
    SetDone([this, onDone = std::move(onDone)] {
        // The drops and the transaction are read when this runs, not when it is set, so the id
        // that Show obtained is the one passed on.
        GameHudDropController::ShowRewardDrop(_drops, _transactionId);
        if (onDone)
            onDone();
    });
}

void DropOverlay::Load_HardcoreEventData(Drops drops, Done onDone)
{
    // With -1 the event's drops are credited by Show, and Load may turn their season currency into
    // coins.
    Load(TitleOf(ETitle::Event), std::move(drops), HARDCORE_PLACE_TAG, {}, {}, -1, std::move(onDone));
}

void DropOverlay::Load_ChapterCompleteData(const QuestChapterLibItem& chapter, Done onDone, int transactionId)
{
    // The caller's transaction decides whether Show credits the chapter's drops or only displays
    // them.
    Load(TitleOf(ETitle::Chapter), chapter.GetDrops().Clone(), CHAPTER_PLACE_TAG, "reward", {}, transactionId,
         std::move(onDone));
}

void DropOverlay::Show()
{
    // Credited once, when shown: a show of the same load again finds the transaction set.
    if (_transactionId == -1) {
        Player* player = Player::Instance();
        // Throws before anything is credited, recorded or drawn.
        if (!player || !player->Drop)
            throw std::logic_error("DropOverlay: drops to credit without a player");
        _transactionId = player->Drop->ApplyAnimatedDrop(_drops);
        // Emptied before it is called, so it runs once per load. A load that came with a
        // transaction does not get here, and its callback is not run.
        if (Done credited = std::exchange(_callbackDropReward, nullptr))
            credited();
    }
    if (std::exchange(_recordPending, false))
        GameAnalyticsController::LogRewardOverlayDrop(_placeTag, _logType, _status, _drops);
    ShowDrops();
    PlaceholderOverlay::Show();
}

void DropOverlay::ShowDrops()
{
    if (_list)
        Engine::Object::Destroy(_list);
    Engine::RectTransform* list = LevelConditionItem::MakeRect("Drops", Content(), {}, {});
    _list = &list->GetGameObject();
    // Kinds the reward holds none of are not shown.
    std::vector<std::shared_ptr<DropItem>> items = _drops.GetAllDropItems();
    std::erase_if(items, [](const auto& item) { return item->value == 0; });
    // Centres the row on 0: three items stand at -ICON_PITCH, 0 and +ICON_PITCH. The size is cast
    // to float before the subtraction, because an unsigned 0 - 1 would wrap for an empty reward.
    const float first = -ICON_PITCH * (static_cast<float>(items.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Engine::Vector2 at{first + ICON_PITCH * static_cast<float>(i), 10.0f};
        const auto preview = items[i]->GetPreview();
        if (preview && preview->source == EPreviewSource::MainUi)
            AddPicture("Icon", *list, preview->name, at, {ICON_SIZE, ICON_SIZE});
        // The count is shown even when the item has no preview in the main UI and so no icon.
        auto* count = LevelConditionItem::MakeLabel("Count", *list, {at.x, at.y - ICON_SIZE * 0.5f - 24.0f},
                                                    {ICON_PITCH, 44.0f}, 36, LevelConditionItem::INK);
        count->SetText("x" + std::to_string(items[i]->value));
    }
}

std::vector<std::string> DropOverlay::ShownCounts() const
{
    std::vector<std::string> counts;
    if (!_list)
        return counts;
    const Engine::Transform& list = _list->GetTransform();
    // Icons and counts are siblings in the list; children without a Text are skipped, which leaves
    // the counts in item order.
    for (int i = 0; i < list.ChildCount(); ++i)
        if (auto* text = list.GetChild(i)->GetGameObject().GetComponent<Engine::Text>())
            counts.push_back(text->GetText());
    return counts;
}

} // namespace Norvellan::Game
