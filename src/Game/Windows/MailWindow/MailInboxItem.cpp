#include "Game/Windows/MailWindow/MailInboxItem.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/FakeMailLibrary.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/FriendsController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerSocial.h"
#include "Game/UI/Components/DropGroups.h"
#include "Game/UI/Components/PriceGroup.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Scene/Object.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/RectMask2D.h"
#include "Ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Norvellan::Game {

namespace {

constexpr std::int32_t MAIL_CURRENCY_DROP = 1;
constexpr std::int32_t MAIL_BOOST_DROP = 2;
constexpr std::int32_t MAIL_LIVES_DROP = 3;

// The group's component, added on first use.
template <typename T>
T* MailInboxGroup(Engine::GameObject* object)
{
    if (!object)
        return nullptr;
    T* group = object->GetComponent<T>();
    return group ? group : object->AddComponent<T>();
}

} // namespace

void MailInboxItem::Awake() { FindParts(); }

void MailInboxItem::OnDestroy() { _actionSubscription.Reset(); }

void MailInboxItem::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _name = SystemWindowParts::Find<Engine::Text>(root, "name");
    _text = SystemWindowParts::Find<Engine::Text>(root, "text");
    // The friend's name is the social network's: shown as spelt, never as
    // tags, set smaller when long and cut at its box's edges when wider yet,
    // so it stays off the gift.
    if (_name) {
        _name->SetRichText(false);
        _name->SetMinFontSize(TEXT_LEAST_FONT_SIZE);
        if (!_name->GetGameObject().GetComponent<Engine::RectMask2D>())
            _name->GetGameObject().AddComponent<Engine::RectMask2D>();
    }
    // A long letter shrinks to stay in its box beside the gift.
    if (_text)
        _text->SetMinFontSize(TEXT_LEAST_FONT_SIZE);
    _priceGroup = SystemWindowParts::FindObject(root, "priceGroup");
    _boostGroup = SystemWindowParts::FindObject(root, "boostGroup");
    _livesGroup = SystemWindowParts::FindObject(root, "livesGroup");
    _actionBtn = SystemWindowParts::Find<Engine::Button>(root, "actionBtn");
    _buttonLabel = SystemWindowParts::LabelOf(_actionBtn);
    _inviteIcon = SystemWindowParts::FindObject(root, "actionBtn/inviteIcon");
    _requestIcon = SystemWindowParts::FindObject(root, "actionBtn/requestIcon");
    if (_actionBtn)
        _actionSubscription = _actionBtn->OnClick().Subscribe([this] { OnClickActionBtn(); });
}

std::string MailInboxItem::CutName(const std::string& name, std::size_t maxLength)
{
    // Characters, not bytes: a UTF-8 sequence is never split.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80)
            continue;
        if (characters == maxLength)
            return name.substr(0, i) + "...";
        ++characters;
    }
    return name;
}

void MailInboxItem::SetFriendName(const std::string& name, std::size_t maxLength)
{
    SystemWindowParts::SetText(_name, CutName(name, maxLength));
}

void MailInboxItem::Load(const Game::Letter& letter)
{
    FindParts();
    _letter = letter;
    _giftStart.reset();
    _targetDrops.reset();
    _targetDropLimit = 0;
    const FakeMailLibItem* mail = letter.Info.FakeMailLib;
    SystemWindowParts::SetText(_text, mail ? mail->textBody : std::string());
    SystemWindowParts::SetText(_buttonLabel, mail ? mail->textButton : std::string());
    for (Engine::GameObject* group : {_priceGroup, _boostGroup, _livesGroup})
        if (group)
            group->SetActive(false);
    const PlatformActionLibItem* action = letter.Info.PlatformLibItem;
    const DropData* gift = nullptr;
    if (action && !action->action.param.empty() && !action->action.param.front().dropList.empty()
        && !action->action.param.front().dropList.front().drop.empty())
        gift = &action->action.param.front().dropList.front().drop.front();
    Engine::GameObject* shown = nullptr;
    if (gift) {
        switch (gift->id) {
        case MAIL_CURRENCY_DROP:
            shown = _priceGroup;
            if (PriceGroup* group = MailInboxGroup<PriceGroup>(_priceGroup)) {
                group->SetTemplate({SystemWindowParts::Find<Engine::Text>(_priceGroup->GetTransform(), "value"),
                                    SystemWindowParts::Find<Engine::Image>(_priceGroup->GetTransform(), "icon")});
                group->SetCurrency(nullptr, gift->GetCurrency() && !gift->GetCurrency()->empty()
                                                ? gift->GetCurrency()->front().count
                                                : 0);
            }
            break;
        case MAIL_BOOST_DROP:
            shown = _boostGroup;
            if (BoostGroup* group = MailInboxGroup<BoostGroup>(_boostGroup))
                group->SetBoost(nullptr, gift->GetBoosts() && !gift->GetBoosts()->empty()
                                             ? gift->GetBoosts()->front().count
                                             : 0);
            break;
        case MAIL_LIVES_DROP:
            shown = _livesGroup;
            if (LivesGroup* group = MailInboxGroup<LivesGroup>(_livesGroup))
                group->SetLives(nullptr, gift->GetLives());
            break;
        default:
            Core::Debug::LogError("Unhandled drop item");
            break;
        }
    }
    if (shown) {
        _targetDrops.emplace(std::vector<DropData>{*gift});
        _targetDropLimit = action->action.param.front().dropList.front().limit;
        Engine::Transform* icon = shown->GetTransform().Find("icon");
        _giftStart = icon ? &icon->GetGameObject() : shown;
        shown->SetActive(true);
    }
    const bool invite = letter.ActionType == Game::Letter::EPlatformActionType::invite;
    if (_inviteIcon)
        _inviteIcon->SetActive(invite);
    if (_requestIcon)
        _requestIcon->SetActive(!invite);
    SetFriendName(letter.User.FirstName, MAX_NAME_LENGTH);
}

void MailInboxItem::ApplyViralityDrop()
{
    Player* player = Player::Instance();
    PlayerData* data = player ? player->GetData() : nullptr;
    if (!_targetDrops || !data || !player->Drop)
        return;
    OkGiftData& gifts = data->okGiftData;
    if (_targetDropLimit < gifts.currentGiftCount) {
        Core::Debug::LogErrorFormat("Can't apple drop, reached limit, _targetDropItem.limit={0}, currentGiftCount={1}",
                                    _targetDropLimit, gifts.currentGiftCount);
        return;
    }
    ++gifts.currentGiftCount;
    const std::string& uid = _letter.User.Uid;
    if (!uid.empty() && std::find(gifts.exceptedUids.begin(), gifts.exceptedUids.end(), uid) == gifts.exceptedUids.end())
        gifts.exceptedUids.push_back(uid);
    const Drops drops = *_targetDrops;
    const int transactionId = player->Drop->ApplyAnimatedDrop(drops);
    player->SaveData();
    const Engine::Vector3 from = (*_giftStart)->GetTransform().Position();
    PlayerHooks::HudDropFlight flight;
    flight.transactionId = transactionId;
    flight.fromX = from.x;
    flight.fromY = from.y;
    flight.fromZ = from.z;
    flight.dropCountPerPart = 100;
    flight.duration = 0.5f;
    flight.previewType = PreviewType::size67x67;
    flight.extendStartPositions = true;
    DropChangedMetaData record("mail_window", EBroadcastChannel::Default, drops, 0, "gift", 0);
    GameAnalyticsController::LogEvent(record);
    player->FlyDropToHud(drops, flight, [self = Engine::Ref<MailInboxItem>(this)] {
        Engine::Log::Info("OnComplete_ApplyDrops mailInbox");
        if (MailInboxItem* item = self.Get())
            item->OnCompleteApplyDrops.Raise(item);
    });
}

void MailInboxItem::OnClickActionBtn()
{
    if (!HasGift())
        return;
    const bool request = _letter.ActionType == Game::Letter::EPlatformActionType::request;
    std::string uids = _letter.User.Uid;
    const PlayerSocial* social = PlayerSocial::Instance();
    if (const FriendsController* friends = social ? social->Friends.get() : nullptr) {
        const std::vector<std::string> except{_letter.User.Uid};
        for (const User* user : request ? friends->GetRandomFriendsInGame(except, true)
                                        : friends->GetRandomFriendsNotInGame(except, true))
            uids += ";" + user->Uid;
    }
    const PlatformActionLibItem* action = _letter.Info.PlatformLibItem;
    const std::string message = action && !action->action.param.empty() ? action->action.param.front().message : "";
    // Always written: it is all the button does on this platform.
    Engine::Log::Info(Engine::CompositeFormat(request
                                                  ? "OnClick_ActionBtn FakeMail Api.ShowNotification message={0} uids={1}"
                                                  : "OnClick_ActionBtn FakeMail Api.ShowInvite message={0} uids={1}",
                                              {message, uids}));
}

} // namespace Norvellan::Game
