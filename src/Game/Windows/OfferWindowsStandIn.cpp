#include "Game/Windows/OfferWindowsStandIn.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/CompositeFormat.h"
#include "Core/EventSubscription.h"
#include "Core/Log.h"
#include "Game/App.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Items/MarketLibItem.h"
#include "Game/Library/Prices/Price.h"
#include "Game/NativeModules/Purchasing/GamePurchasingService.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/DoggyBankSpecialOfferController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/MultiPartOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SingleItemOffers.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/SubscriptionOfferController.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/PlaceholderWindow.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

constexpr float OfferWindowsCell = 84.0f;
constexpr float OfferWindowsPitch = 100.0f;

// Where the parts go: a row in the icon's place with a plate each, or, on
// the picture offer's window, on the tiles its own parts lay out.
struct OfferWindowsLayout {
    float pitch = OfferWindowsPitch;
    float rowY = 72.0f;
    float priceY = -46.0f;
    bool plates = true;
    // The text under the parts, clear of them and of the buttons: two lines
    // (a longer translation) fit between the doggy bank's bar and the
    // buttons at this size; 0 keeps the template's.
    float textY = -60.0f;
    int textSize = 28;
};

OfferWindowsLayout OfferWindowsLayoutOf(Engine::Transform& root)
{
    if (!root.Find("offerPic"))
        return {};
    // The tiles of the picture offer's parts, 104 apart around the middle; the text above them.
    return {104.0f, 4.0f, -52.0f, false, 96.0f, 0};
}
constexpr float OfferWindowsBarWidth = 360.0f;

// One part of an offer sold in parts.
struct OfferPart {
    OfferSubItemType kind = OfferSubItemType::Bank;
    const BankLibItem* bank = nullptr;
    const MarketLibItem* market = nullptr;
    bool bought = false;
    // A cell of the bank item's other rewards (a subscription's daily gift),
    // marked by a picture in place of its price.
    const Drops* otherDrops = nullptr;
    const char* mark = nullptr;
    // A cascade's market step costs its coins alone and is free without them.
    bool coinStep = false;

    std::int32_t Id() const { return bank ? bank->id : market->id; }
    const Drops& GetDrops() const
    {
        return otherDrops ? *otherDrops : bank ? bank->GetDrops() : market->GetDrops();
    }
};

// The parts of an offer sold in parts and how a part is recorded, whatever
// reward layer its controller stands on.
struct OfferPartsView {
    std::vector<OfferPart> parts;
    std::function<void(OfferSubItemType, std::int32_t, bool&)> record;
};

template <typename TBase>
bool OfferWindowsViewAs(BaseSpecialOfferController& offer, OfferPartsView& view)
{
    auto* multi = dynamic_cast<MultiPartSpecialOfferController<TBase>*>(&offer);
    if (!multi)
        return false;
    std::vector<std::int32_t> seen;
    for (const BankLibItem* item : multi->CurrentBankItems()) {
        // A closed set repeats its last item.
        if (!item || std::find(seen.begin(), seen.end(), item->id) != seen.end())
            continue;
        seen.push_back(item->id);
        view.parts.push_back({OfferSubItemType::Bank, item, nullptr,
                              multi->TestSubItemBought(OfferSubItemType::Bank, item->id), nullptr, {}});
    }
    for (const MarketLibItem* item : multi->CurrentMarketItems())
        if (item)
            view.parts.push_back({OfferSubItemType::Market, nullptr, item,
                                  multi->TestSubItemBought(OfferSubItemType::Market, item->id), nullptr, {}});
    view.record = [multi](OfferSubItemType kind, std::int32_t id, bool& all) {
        multi->OnSubItemBought(kind, id, BaseSpecialOfferController::TimeStamp(), all);
    };
    return true;
}

BaseSpecialOfferController* OfferWindowsOffer(BankType type)
{
    const Player* player = Player::Instance();
    BaseSpecialOfferController* offer = player && player->SpecialOffers ? player->SpecialOffers->GetOffer(type) : nullptr;
    return offer && offer->IsActive(-1) ? offer : nullptr;
}

std::optional<OfferPartsView> OfferWindowsParts(BankType type)
{
    BaseSpecialOfferController* offer = OfferWindowsOffer(type);
    OfferPartsView view;
    if (!offer
        || !(OfferWindowsViewAs<BaseSpecialOfferController>(*offer, view)
             || OfferWindowsViewAs<WithSceneDecorSpecialOfferController>(*offer, view)
             || OfferWindowsViewAs<WithNpcSkinSpecialOfferController>(*offer, view)
             || OfferWindowsViewAs<WithDecorOrNpcSkinSpecialOfferController>(*offer, view)))
        return std::nullopt;
    if (type == BankType::Cascade)
        for (OfferPart& part : view.parts)
            part.coinStep = part.kind == OfferSubItemType::Market;
    return view;
}

int OfferWindowsBoughtCount(const OfferPartsView& view)
{
    return static_cast<int>(
        std::count_if(view.parts.begin(), view.parts.end(), [](const OfferPart& part) { return part.bought; }));
}

const OfferPart* OfferWindowsNextPart(const OfferPartsView& view)
{
    for (const OfferPart& part : view.parts)
        if (!part.bought)
            return &part;
    return nullptr;
}

// A market part taken for nothing: a cascade step without coins in its
// price, another offer's part without a price.
bool OfferWindowsFree(const OfferPart& part)
{
    const Price& price = part.market->GetPrice();
    return part.coinStep ? price.GetHard() == 0 : price.moneyPriceItems.empty();
}

// What a market part's price shows: a cascade step's coins, else its first money item.
MoneyPriceItem OfferWindowsShownCost(const OfferPart& part)
{
    const Price& price = part.market->GetPrice();
    return part.coinStep ? MoneyPriceItem(CurrencyLibrary::HARD_ID, price.GetHard()) : price.moneyPriceItems.front();
}

std::string OfferWindowsPrice(const OfferPart& part)
{
    if (part.mark)
        return {};
    if (part.bank)
        return OfferWindowsStandIn::Price(*part.bank);
    return OfferWindowsFree(part) ? LocaleLibrary::Or(LocaleLibrary::Texts().windows.cascadeOffer.freeBtn, "Free")
                                  : std::to_string(OfferWindowsShownCost(part).value);
}

// The picture a player knows a part by, its first reward with a picture of
// the UI package, and that reward's count; a part without one (a decor skin
// alone) shows the gift.
std::pair<std::string, std::int32_t> OfferWindowsIcon(const Drops& drops)
{
    for (const auto& item : drops.GetAllDropItems()) {
        if (!item || item->value == 0)
            continue;
        const auto preview = item->GetPreview();
        if (preview && preview->source == EPreviewSource::MainUi && !preview->name.empty())
            return {preview->name, item->type == DropItem::DECOR_SKIN ? 0 : item->value};
    }
    return {GameWindowManager::ICON_GIFT, 0};
}

std::string OfferWindowsPriceIcon(const OfferPart& part)
{
    if (part.mark)
        return part.mark;
    if (part.bank || OfferWindowsFree(part))
        return {};
    const auto preview = OfferWindowsShownCost(part).GetPreview();
    return preview && preview->source == EPreviewSource::MainUi ? preview->name : std::string();
}

Engine::Image* OfferWindowsPicture(Engine::Transform& parent, const char* name, const std::string& sprite,
                                   Engine::Vector2 at, Engine::Vector2 size, Core::IAssetFactory* ui, bool sliced = false)
{
    auto* image = LevelConditionItem::MakeRect(name, parent, at, size)->GetGameObject().AddComponent<Engine::Image>();
    if (ui && !sprite.empty())
        image->SetSprite(ui->GetSprite(sprite, true));
    if (sliced)
        image->SetType(Engine::Image::EType::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Text* OfferWindowsLabel(Engine::Transform& parent, const char* name, const std::string& text, Engine::Vector2 at,
                                Engine::Vector2 size, int fontSize)
{
    auto* label = LevelConditionItem::MakeLabel(name, parent, at, size, fontSize, LevelConditionItem::INK);
    label->SetText(text);
    return label;
}

void OfferWindowsGrant(const Drops& drops)
{
    if (Player* player = Player::Instance(); player && player->Drop)
        player->Drop->ApplyInstantDrop(drops);
}

// A bought decor skin opens its decor: a locked one takes its first variant,
// an open one keeps the variant the player chose.
void OfferWindowsUnlockDecor(const Drops& drops)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* skin
        = skins && !drops.decorSkins.empty() ? skins->GetItem(drops.decorSkins.front()) : nullptr;
    const DecorLibItem* decor = skin ? skin->Decor() : nullptr;
    const Player* player = Player::Instance();
    if (decor && player && player->Decor && player->Decor->IsLocked(decor->scenePath))
        player->Decor->SetState(decor->scenePath, SceneDecorController::DEFAULT_VAR_STATE);
}

// One purchase of a bank item through the store at a time; done(true) once
// the store reports it bought (a pending report is no purchase yet: the goods
// come with its restore).
class OfferWindowsStore {
public:
    static void Buy(const BankLibItem& item, std::function<void(bool)> done)
    {
        Core::PurchasingService* purchasing = Service();
        if (State().subscription) {
            done(false);
            return;
        }
        if (!purchasing || !purchasing->IsInitialized() || !Core::InternetChecker::IsConnectionAvailable()) {
            if (GameWindowManager* windows = GameWindowManager::Instance()) {
                if (purchasing && purchasing->IsInitialized())
                    windows->OpenInternetAlertWindow(nullptr, true);
                else
                    windows->OpenIAPAlertWindow("SpecialOfferWindow", nullptr, true);
            }
            done(false);
            return;
        }
        Core::Debug::LogFormat("OnBankItemBuyClick, StoreIdentifier={0}, BankLibItemId={1}", item.StoreIdentifier(),
                               item.id);
        GameBillingProduct::Builder builder;
        builder.WithBankLibItem(item);
        builder.SetType(static_cast<int>(Core::EProductType::Consumable));
        const std::string storeId = item.StoreIdentifier();
        // A copy: a restart that reloads the library while the store works
        // frees the item, and the payment must still be recorded for it.
        State().subscription = std::make_unique<Engine::EventSubscription>(
            purchasing->OnCompleted_PurchaseProcess.Subscribe([storeId, bought = item, done = std::move(done)](
                                                                  const Core::PurchasingResult& result) {
                if (!result.ProductInfo.StoreId.empty() && result.ProductInfo.StoreId != storeId)
                    return;
                Core::LogPurchaseFailure(result, bought.id);
                const Core::PurchasingService* current = Service();
                const bool pending = current && current->PendingProductInfo()
                                     && current->PendingProductInfo()->StoreId == result.ProductInfo.StoreId;
                const bool success
                    = result.FailureReason == Core::EFailureReason::None && !result.IsRestoredProcessCompleted && !pending;
                auto settle = [success, bought, productInfo = result.ProductInfo, finish = done] {
                    if (success)
                        if (Player* player = Player::Instance())
                            player->NotifyCompleteBilling(bought, productInfo);
                    finish(success);
                    // The billing was written before the goods were given: write
                    // them now, or a crash before the next save keeps the payment
                    // and loses what it bought.
                    if (success)
                        if (Player* player = Player::Instance())
                            player->ForcedSave();
                };
                // The handler goes last: it owns this callback.
                State().subscription.reset();
                // An answer while the game restarts waits for the player it
                // pays into: its offers are not there to record the sale yet.
                Player::HandleInitialize(std::move(settle));
            }));
        purchasing->InitiatePurchase(builder.product);
    }

private:
    struct Pending {
        std::unique_ptr<Engine::EventSubscription> subscription;
    };
    static Pending& State()
    {
        static Pending pending;
        return pending;
    }
    static Core::PurchasingService* Service()
    {
        if (const App* app = App::Instance())
            return app->PurchasingService();
        return &Core::PurchasingService::Instance();
    }
};

bool OfferWindowsWithImage(BankType type)
{
    return type == BankType::WithImage || type == BankType::WithImageEvent;
}

// The picture offer's main reward: the decor skins of its cheapest bank part
// (the first of equal prices), given once all its parts are bought.
Drops OfferWindowsMainReward(BankType type, const OfferPartsView& view)
{
    Drops reward;
    if (!OfferWindowsWithImage(type))
        return reward;
    const BankLibItem* cheapest = nullptr;
    for (const OfferPart& part : view.parts)
        if (part.bank && (!cheapest || part.bank->price < cheapest->price))
            cheapest = part.bank;
    if (cheapest)
        reward.decorSkins = cheapest->GetDrops().decorSkins;
    return reward;
}

void OfferWindowsBuyPart(BankType type, const OfferPartsView& view, const OfferPart& part, std::function<void()> onDone)
{
    const std::int32_t id = part.Id();
    const OfferSubItemType kind = part.kind;
    Drops mainReward = OfferWindowsMainReward(type, view);
    // A completed payment gives its goods even when the offer ended meanwhile.
    auto record = [type, kind, id, mainReward = std::move(mainReward)](const Drops& drops) {
        OfferWindowsGrant(drops);
        std::optional<OfferPartsView> current = OfferWindowsParts(type);
        if (!current)
            return;
        bool all = false;
        current->record(kind, id, all);
        if (all && !mainReward.decorSkins.empty())
            OfferWindowsGrant(mainReward);
        Engine::Log::Info(std::string("the special offer ") + BaseSpecialOfferController::TypeName(type) + " sells its "
                          + (kind == OfferSubItemType::Bank ? "bank" : "market") + " part " + std::to_string(id)
                          + (all ? ", the last" : ""));
    };
    if (part.bank) {
        // Its drops are kept: the library may change while the store works.
        Drops drops = part.bank->GetDrops().Clone();
        // The picture offer's decor skins are its main reward, not a part's.
        if (OfferWindowsWithImage(type))
            drops.decorSkins.clear();
        OfferWindowsStore::Buy(*part.bank, [drops = std::move(drops), record, onDone = std::move(onDone)](bool bought) {
            if (bought)
                record(drops);
            if (onDone)
                onDone();
        });
        return;
    }
    if (part.coinStep && OfferWindowsFree(part)) {
        // A free cascade step charges nothing, whatever else its price lists.
        record(part.market->GetDrops());
        if (onDone)
            onDone();
        return;
    }
    Player* player = Player::Instance();
    const Price& price = part.market->GetPrice();
    if (!player || !player->Price)
        return onDone ? onDone() : void();
    if (!player->Price->CheckCanPayPrice(price)) {
        // This window has closed already: the keys window or the bank answers its close.
        player->Price->ShowCantPayPrice(price, onDone, onDone);
        return;
    }
    player->Price->PayInstantPrice(price);
    record(part.market->GetDrops());
    if (onDone)
        onDone();
}

void OfferWindowsBuyDoggyBank(DoggyBankSpecialOfferController& doggyBank, std::function<void()> onDone)
{
    const BankLibItem* item = doggyBank.CurrentMainBankItem();
    if (!item || !doggyBank.MinCoinCountCollected()) {
        if (onDone)
            onDone();
        return;
    }
    // A completed payment gives the item's own drops and the coins even when
    // the offer ended meanwhile; the drops are kept, as the library may change
    // while the store works.
    OfferWindowsStore::Buy(*item, [drops = item->GetDrops().Clone(), collected = doggyBank.CollectedCoinCount(),
                                   onDone = std::move(onDone)](bool bought) {
        auto* current = dynamic_cast<DoggyBankSpecialOfferController*>(OfferWindowsOffer(BankType::DoggyBank));
        if (bought) {
            const std::int32_t coins = current ? current->CollectedCoinCount() : collected;
            Drops reward = drops.Clone();
            reward.AddToDrops(DoggyBankSpecialOfferController::CreateCoinsDrop(coins));
            OfferWindowsGrant(reward);
            if (current)
                current->OnBought(BaseSpecialOfferController::TimeStamp());
            Engine::Log::Info("the doggy bank is bought with " + std::to_string(coins) + " coins");
        }
        if (onDone)
            onDone();
    });
}

// The coins among drops (a drop without coins gives none).
std::int32_t OfferWindowsCoins(const Drops& drops)
{
    return drops.GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)->value;
}

// Bought in this activation: its purchase stamped it. The reward counter is
// no sign, it keeps the days of an earlier subscription until the next sale.
bool OfferWindowsSubscriptionBought(const SubscriptionOfferController& subscription)
{
    return subscription.Data() && subscription.Data()->beginBuyTime >= 1;
}

void OfferWindowsBuySubscription(SubscriptionOfferController& subscription, std::function<void()> onDone)
{
    const BankLibItem* item = subscription.CurrentMainBankItem();
    if (!item) {
        if (onDone)
            onDone();
        return;
    }
    if (OfferWindowsSubscriptionBought(subscription)) {
        if (subscription.CanGetDailyReward() && subscription.Data()) {
            const std::int32_t before = subscription.Data()->dailyRewardCounter;
            subscription.TryGetDailyReward();
            const std::int32_t days = subscription.Data()->dailyRewardCounter - before;
            for (std::int32_t day = 0; day < days; ++day)
                OfferWindowsGrant(item->GetDailyDrops());
            Engine::Log::Info("the subscription gives " + std::to_string(days) + " daily rewards");
        }
        if (onDone)
            onDone();
        return;
    }
    const std::int32_t id = item->id;
    // A completed payment gives its drop even when the offer ended meanwhile.
    OfferWindowsStore::Buy(*item, [id, drops = item->GetDrops().Clone(), onDone = std::move(onDone)](bool bought) {
        auto* current = dynamic_cast<SubscriptionOfferController*>(OfferWindowsOffer(BankType::SubscriptionDisposable));
        const BankLibItem* main = current ? current->CurrentMainBankItem() : nullptr;
        if (bought)
            OfferWindowsGrant(drops);
        if (bought && current && main && main->id == id) {
            current->OnBought(id, BaseSpecialOfferController::TimeStamp());
            current->SaveState(*main);
            Engine::Log::Info("the subscription " + std::to_string(id) + " is bought");
        }
        if (onDone)
            onDone();
    });
}

void OfferWindowsShowDoggyBank(Engine::Transform& parts, const DoggyBankSpecialOfferController& doggyBank,
                               Core::IAssetFactory* ui)
{
    const BankLibItem* item = doggyBank.CurrentMainBankItem();
    const std::int32_t capacity = item ? std::max(item->maxCurrency, 1) : 1;
    const std::int32_t coins = doggyBank.CollectedCoinCount();
    OfferWindowsPicture(parts, "jar", "ui-doggy-bank", {0.0f, 76.0f}, {104.0f, 104.0f}, ui);
    const float left = -OfferWindowsBarWidth / 2.0f;
    OfferWindowsPicture(parts, "bar", "ui-progress-back", {0.0f, -6.0f}, {OfferWindowsBarWidth, 32.0f}, ui, true);
    const float width = OfferWindowsBarWidth * std::clamp(static_cast<float>(coins) / static_cast<float>(capacity), 0.0f, 1.0f);
    Engine::Image* fill = OfferWindowsPicture(parts, "fill", "ui-progress-fill", {left, -6.0f}, {width, 32.0f}, ui, true);
    fill->GetRectTransform()->SetPivot({0.0f, 0.5f});
    fill->GetGameObject().SetActive(width > 0.0f);
    OfferWindowsPicture(parts, "coin", "ui-icon-coin", {left - 34.0f, -6.0f}, {52.0f, 52.0f}, ui);
    OfferWindowsLabel(parts, "count", std::to_string(coins) + " / " + std::to_string(capacity), {0.0f, -6.0f},
                      {OfferWindowsBarWidth, 32.0f}, 24)
        ->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // The coins it opens at: a lock on the bar, open once they are in, over their number.
    const std::int32_t min = item ? std::clamp(item->minCurrency, 0, capacity) : 0;
    if (min > 0) {
        const float x = left + OfferWindowsBarWidth * static_cast<float>(min) / static_cast<float>(capacity);
        OfferWindowsPicture(parts, "minLock", coins >= min ? "ui-icon-lock-open" : "ui-icon-lock", {x, 30.0f},
                            {36.0f, 36.0f}, ui);
        OfferWindowsLabel(parts, "min", std::to_string(min), {x + 40.0f, 30.0f}, {56.0f, 28.0f}, 20);
    }
}

void OfferWindowsShowCells(Engine::Transform& parts, const OfferPartsView& view, const OfferWindowsLayout& layout,
                           Core::IAssetFactory* ui)
{
    const float first = -layout.pitch * (static_cast<float>(view.parts.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < view.parts.size(); ++i) {
        const OfferPart& part = view.parts[i];
        const Engine::Vector2 at{first + layout.pitch * static_cast<float>(i), layout.rowY};
        Engine::RectTransform* cell
            = LevelConditionItem::MakeRect(OfferWindowsStandIn::PART_CELL, parts, at, {OfferWindowsCell, OfferWindowsCell + 28.0f});
        if (layout.plates)
            OfferWindowsPicture(*cell, "back", "ui-panel", {0.0f, 10.0f}, {OfferWindowsCell, OfferWindowsCell}, ui, true);
        const auto [icon, amount] = OfferWindowsIcon(part.GetDrops());
        OfferWindowsPicture(*cell, "icon", icon, {0.0f, 16.0f}, {56.0f, 56.0f}, ui);
        if (amount > 0)
            OfferWindowsLabel(*cell, "amount", "x" + std::to_string(amount), {14.0f, -18.0f}, {60.0f, 26.0f}, 18);
        const std::string priceIcon = OfferWindowsPriceIcon(part);
        const std::string price = OfferWindowsPrice(part);
        if (!priceIcon.empty())
            OfferWindowsPicture(*cell, "priceIcon", priceIcon, {price.empty() ? 0.0f : -32.0f, layout.priceY},
                                {26.0f, 26.0f}, ui);
        OfferWindowsLabel(*cell, "price", price, {priceIcon.empty() ? 0.0f : 8.0f, layout.priceY},
                          {layout.pitch, 30.0f}, 22);
        if (part.bought)
            OfferWindowsPicture(*cell, OfferWindowsStandIn::BOUGHT_MARK, "ui-icon-tick", {28.0f, 40.0f}, {40.0f, 40.0f}, ui);
    }
}

} // namespace

bool OfferWindowsStandIn::Handles(BankType type)
{
    switch (type) {
    case BankType::WithImage:
    case BankType::WithImageEvent:
    case BankType::SimpleOffer:
    case BankType::DoubleSpecialOfferWithSkin:
    case BankType::RegularBpCompanion:
    case BankType::Cascade:
    case BankType::DoggyBank:
    case BankType::SubscriptionDisposable: return true;
    default: return false;
    }
}

std::string OfferWindowsStandIn::Text(BankType type)
{
    BaseSpecialOfferController* offer = OfferWindowsOffer(type);
    if (!offer)
        return {};
    if (auto* doggyBank = dynamic_cast<DoggyBankSpecialOfferController*>(offer)) {
        // The coins it opens at are marked on its bar.
        const BankLibItem* item = doggyBank->CurrentMainBankItem();
        const Locale::DoggyBank& texts = LocaleLibrary::Texts().windows.doggyBank;
        return item && doggyBank->CollectedCoinCount() >= item->maxCurrency
                   ? LocaleLibrary::Or(texts.fullDescription, "Your doggy bank is full!")
                   : LocaleLibrary::Or(texts.description, "Win levels to fill it with coins");
    }
    if (auto* subscription = dynamic_cast<SubscriptionOfferController*>(offer)) {
        const Locale::SubscriptionOffer& texts = LocaleLibrary::Texts().windows.subscriptionOffer;
        if (!OfferWindowsSubscriptionBought(*subscription)) {
            const BankLibItem* item = subscription->CurrentMainBankItem();
            return Engine::CompositeFormat(
                LocaleLibrary::Or(texts.notBoughtDescription, "{0} coins now and {1} coins every day"),
                {item ? OfferWindowsCoins(item->GetDrops()) : 0, item ? OfferWindowsCoins(item->GetDailyDrops()) : 0});
        }
        return LocaleLibrary::Or(texts.boughtDescriptionHeader, "Your subscription is active") + "\n"
               + LocaleLibrary::Or(texts.boughtDescriptionTimeLeft, "Time left:") + " "
               + TimeUtil::SecondsToTimeString(subscription->GetLeftTime(-1));
    }
    const std::optional<OfferPartsView> view = OfferWindowsParts(type);
    if (!view)
        return {};
    // Its bought parts carry a tick.
    if (type == BankType::Cascade)
        return LocaleLibrary::Or(LocaleLibrary::Texts().windows.cascadeOffer.description,
                                 "Each purchase opens the next one");
    // Bought parts of all, in numbers every language reads.
    return std::to_string(OfferWindowsBoughtCount(*view)) + " / " + std::to_string(view->parts.size());
}

int OfferWindowsStandIn::PartsBought(BankType type)
{
    const std::optional<OfferPartsView> view = OfferWindowsParts(type);
    return view ? OfferWindowsBoughtCount(*view) : -1;
}

std::string OfferWindowsStandIn::BuyLabel(BankType type)
{
    BaseSpecialOfferController* offer = OfferWindowsOffer(type);
    if (!offer)
        return {};
    if (auto* doggyBank = dynamic_cast<DoggyBankSpecialOfferController*>(offer))
        return doggyBank->MinCoinCountCollected() && doggyBank->CurrentMainBankItem()
                   ? OfferWindowsStandIn::Price(*doggyBank->CurrentMainBankItem())
                   : std::string();
    if (auto* subscription = dynamic_cast<SubscriptionOfferController*>(offer)) {
        if (!subscription->CurrentMainBankItem())
            return {};
        if (OfferWindowsSubscriptionBought(*subscription))
            return subscription->CanGetDailyReward()
                       ? LocaleLibrary::Or(LocaleLibrary::Texts().windows.subscriptionOffer.getButton, "Take")
                       : "";
        return OfferWindowsStandIn::Price(*subscription->CurrentMainBankItem());
    }
    const std::optional<OfferPartsView> view = OfferWindowsParts(type);
    const OfferPart* next = view ? OfferWindowsNextPart(*view) : nullptr;
    return next ? OfferWindowsPrice(*next) : std::string();
}

void OfferWindowsStandIn::ShowParts(PlaceholderWindow& window, BankType type, Core::IAssetFactory* ui)
{
    Engine::Transform& root = window.GetTransform();
    if (Engine::Transform* old = root.Find(PARTS)) {
        // Freed at the frame's end: out of the way of the new parts now.
        old->GetGameObject().SetName(std::string(PARTS) + "-gone");
        old->GetGameObject().SetActive(false);
        Engine::Object::Destroy(&old->GetGameObject());
    }
    BaseSpecialOfferController* offer = Handles(type) ? OfferWindowsOffer(type) : nullptr;
    if (!offer)
        return;
    Engine::RectTransform* parts = LevelConditionItem::MakeRect(PARTS, root, {}, {});
    const OfferWindowsLayout layout = OfferWindowsLayoutOf(root);
    if (Engine::Transform* text = root.Find("text")) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(text))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, layout.textY});
        // The window sets the text's size afresh at each opening, before the parts.
        if (auto* label = text->GetGameObject().GetComponent<Engine::Text>(); label && layout.textSize > 0)
            label->SetFontSize(layout.textSize);
    }
    if (auto* doggyBank = dynamic_cast<DoggyBankSpecialOfferController*>(offer)) {
        OfferWindowsShowDoggyBank(*parts, *doggyBank, ui);
        // The window has shown the bank's coins.
        doggyBank->OnProgressShowed();
        return;
    }
    if (auto* subscription = dynamic_cast<SubscriptionOfferController*>(offer)) {
        const BankLibItem* item = subscription->CurrentMainBankItem();
        if (!item)
            return;
        OfferPartsView single;
        const bool bought = OfferWindowsSubscriptionBought(*subscription);
        single.parts.push_back({OfferSubItemType::Bank, item, nullptr, bought, nullptr, {}});
        single.parts.push_back(
            {OfferSubItemType::Bank, item, nullptr, false, &item->GetDailyDrops(), "ui-icon-calendar"});
        OfferWindowsShowCells(*parts, single, layout, ui);
        return;
    }
    if (const std::optional<OfferPartsView> view = OfferWindowsParts(type))
        OfferWindowsShowCells(*parts, *view, layout, ui);
}

void OfferWindowsStandIn::Buy(BankType type, int shownBought, std::function<void()> onDone)
{
    BaseSpecialOfferController* offer = OfferWindowsOffer(type);
    if (auto* doggyBank = dynamic_cast<DoggyBankSpecialOfferController*>(offer))
        return OfferWindowsBuyDoggyBank(*doggyBank, std::move(onDone));
    if (auto* subscription = dynamic_cast<SubscriptionOfferController*>(offer))
        return OfferWindowsBuySubscription(*subscription, std::move(onDone));
    const std::optional<OfferPartsView> view = OfferWindowsParts(type);
    // A part sold since the window showed its price (a payment settled after a
    // restart) moves the offer on: the window would sell the next part at
    // the price of the one it shows.
    const OfferPart* next
        = view && OfferWindowsBoughtCount(*view) == shownBought ? OfferWindowsNextPart(*view) : nullptr;
    if (!next) {
        if (onDone)
            onDone();
        return;
    }
    OfferWindowsBuyPart(type, *view, *next, std::move(onDone));
}

std::string OfferWindowsStandIn::Price(const BankLibItem& item)
{
    const std::string store = Core::PurchasingService::Instance().GetLocalizedPriceString(item.identificator);
    if (store != Core::PurchasingService::UNKNOWN_PRICE && store != Core::PurchasingService::UNAVAILABLE_PRICE)
        return store;
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", item.usdPrice);
    return text;
}

void OfferWindowsStandIn::BuySingleItem(BankType type, std::int32_t bankItemId, std::function<void()> onDone)
{
    BankLibrary* bank = BankLibrary::Instance();
    const BankLibItem* item = bank ? bank->GetItem(bankItemId) : nullptr;
    // A window left open past its offer's end sells no more.
    const BaseSpecialOfferController* offer = OfferWindowsOffer(type);
    const BankLibItem* shown = offer ? offer->CurrentMainBankItem() : nullptr;
    if (!item || !shown || shown->id != bankItemId) {
        if (onDone)
            onDone();
        return;
    }
    // Its drops are kept, for the library may change while the store works; a
    // completed payment gives them even when the offer ended meanwhile.
    const Drops drops = item->GetDrops().Clone();
    OfferWindowsStore::Buy(*item, [type, bankItemId, drops, onDone = std::move(onDone)](bool bought) {
        if (bought) {
            OfferWindowsGrant(drops);
            // The first purchase furnishes the room it shows.
            if (type == BankType::Conversion || type == BankType::ConversionEvent)
                OfferWindowsUnlockDecor(drops);
            if (BaseSpecialOfferController* offer = OfferWindowsOffer(type))
                BuySingleItemOffer(*offer, bankItemId, BaseSpecialOfferController::TimeStamp());
            Engine::Log::Info(std::string("the special offer ") + BaseSpecialOfferController::TypeName(type)
                              + " sells its item " + std::to_string(bankItemId));
        }
        if (onDone)
            onDone();
    });
}

} // namespace Norvellan::Game
