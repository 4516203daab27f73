/*
 * Runs the rating windows: asks with two answers, a gift, a thanks note, a written review and an
 * offer to contact support. Each window finds its template parts once in Bind(), and its Load()
 * attaches the listeners again. The gift-first ask hands the chain's callback to the next window
 * through HandOnDone() before it closes, and the gift window passes it on to the stars the same
 * way. The support button's design is shared by the whole file: RateUsWindow5 sets it and
 * ToSupportWindow reads it at load.
 */
#include "Game/Windows/RateUsWindows.h"

#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/OpenWindowMetaData.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/RateUsWindowLibItem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/RateUsController.h"
#include "Game/Player/Player.h"
#include "Game/Support/GameFeedback.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/RateUsWindow1.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Ui/InputField.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

// Lives for the whole run and not per window, so a choice made by one ask still holds for each
// support window loaded later.
ToSupportWindow::Design RateUsWindowsSupportDesign = ToSupportWindow::Design::GreenBtn;

// Gives null when there is no player or the player has no rate-us controller. Callers test the
// result and then skip only the logging or the rating, never the rest of their work.
RateUsController* RateUsWindowsController()
{
    Player* player = Player::Instance();
    return player ? player->RateUs.get() : nullptr;
}

} // namespace

// ---- two answers ---------------------------------------------------------

TwoAnswerRateUsWindow::TwoAnswerRateUsWindow(const char* firstPath, const char* secondPath)
    : _firstPath(firstPath), _secondPath(secondPath)
{
}

void TwoAnswerRateUsWindow::Bind()
{
    // The accessors call Bind() too, so a button can be asked for before the first Load(). The
    // flag is set before the lookups, so they run once even if a part is absent from the template.
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _description = SystemWindowParts::Find<Engine::Text>(root, "description");
    // The paths are kept as plain pointers, not copies, so a subclass must pass strings that
    // outlive the window. Both direct subclasses pass literals, such as "likeBtn" and "yesBtn".
    _first = SystemWindowParts::Find<Engine::Button>(root, _firstPath);
    _second = SystemWindowParts::Find<Engine::Button>(root, _secondPath);
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
}

Engine::Button* TwoAnswerRateUsWindow::FirstAnswer()
{
    Bind();
    return _first;
}

Engine::Button* TwoAnswerRateUsWindow::SecondAnswer()
{
    Bind();
    return _second;
}

void TwoAnswerRateUsWindow::Load(std::function<void()> onDone)
{
    Bind();
    // The callback is moved away here, so nothing below may use onDone.
    BaseRateUsWindow::Load(std::move(onDone));
    if (const Locale::WindowsLocale* texts = Locale()) {
        // The struct holds pointers into the locale and copies no text. All three are dereferenced
        // below without a test, so each TextsOf() has to fill every one.
        const AnswerTexts answers = TextsOf(*texts);
        SystemWindowParts::SetText(_title, texts->rate.title);
        SystemWindowParts::SetText(_description, *answers.description);
        SystemWindowParts::SetLabel(_first, *answers.first);
        SystemWindowParts::SetLabel(_second, *answers.second);
    }
    // A cached window answered last time listens again.
    AttachListeners();
    LogOpened();
}

void TwoAnswerRateUsWindow::AttachListeners()
{
    // The handlers are virtual: the wiring stays here, while the subclass decides what a press
    // means.
    ListenClick(_first, [this] { OnFirstAnswer(); });
    ListenClick(_second, [this] { OnSecondAnswer(); });
    BaseRateUsWindow::AttachListeners();
}

bool TwoAnswerRateUsWindow::TakeAnswer(int rating)
{
    // A second press, or a direct call to the other handler, ends here and keeps the first rating.
    // After OnYes() has stored 5, a call to OnNo() changes nothing.
    if (_onRateClicked)
        return false;
    _onRateClicked = true;
    StopListenedClicks();
    _currentRate = rating;
    return true;
}

// ---- thumbs -------------------------------------------------------------

const std::string* RateUsWindow2::DescriptionText(const Locale::WindowsLocale& texts) const
{
    return &texts.rate.description;
}

// Apart from the prefab name, this override is all that sets this window apart from RateUsWindow2.
// TextsOf() calls it virtually, so the long description appears with the same two answer labels.
const std::string* RateUsWindow4::DescriptionText(const Locale::WindowsLocale& texts) const
{
    return &texts.rate.longDescription;
}

TwoAnswerRateUsWindow::AnswerTexts RateUsWindow2::TextsOf(const Locale::WindowsLocale& texts) const
{
    return {DescriptionText(texts), &texts.rate.likeBtnText, &texts.rate.dislikeBtnText};
}

void RateUsWindow2::Answer(int rating)
{
    // The two calls below do not receive the rating as an argument, so it must be in _currentRate
    // before them: 5 for a like, 1 for a dislike.
    if (!TakeAnswer(rating))
        return;
    OnRateBtnClick(true, true);
    SendRateRecord();
}

// ---- gift first ---------------------------------------------------------

TwoAnswerRateUsWindow::AnswerTexts RateUsWindow5::TextsOf(const Locale::WindowsLocale& texts) const
{
    return {&texts.rate.likeText, &texts.rate.yesBtnText, &texts.rate.noBtnText};
}

// The design is set when the ask loads, not when it is answered, so it is already in place when a
// no leads to the support window.
void RateUsWindow5::Load(std::function<void()> onDone)
{
    // Whoever was offered a gift sees the yellow contact button from now on.
    ToSupportWindow::SetDesignType(ToSupportWindow::Design::OrangeBtn);
    TwoAnswerRateUsWindow::Load(std::move(onDone));
}

// Counts as a 5 in the record, but makes no OnRateClick() call: the stars window that follows the
// gift asks for the rating. The callback is handed on before Close(). Without a window manager it
// is not handed on, and this window just closes.
void RateUsWindow5::OnYes()
{
    if (!TakeAnswer(5))
        return;
    SendRateRecord();
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenRateRewardWindow(HandOnDone(), true, nullptr);
    Close();
}

// Counts as a 1 and, unlike OnYes(), reports it to the controller at once, since no stars window
// follows on this path.
void RateUsWindow5::OnNo()
{
    if (!TakeAnswer(1))
        return;
    if (RateUsController* rateUs = RateUsWindowsController())
        rateUs->OnRateClick(_currentRate, false);
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenToSupportWindow(HandOnDone(), true, nullptr);
    Close();
    SendRateRecord();
}

// ---- the gift -----------------------------------------------------------

void RateUsRewardWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _description = SystemWindowParts::Find<Engine::Text>(root, "description");
    _hardGroup = SystemWindowParts::FindObject(root, "hardGroup");
    _hardLabel = SystemWindowParts::Find<Engine::Text>(root, "hardGroup/count");
    _giftBox = SystemWindowParts::Find<Engine::Image>(root, "giftBox");
    _pickUp = SystemWindowParts::Find<Engine::Button>(root, "pickUpBtn");
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
}

Engine::Button* RateUsRewardWindow::PickUpButton()
{
    Bind();
    return _pickUp;
}

void RateUsRewardWindow::Load(std::function<void()> onDone)
{
    Bind();
    BaseRateUsWindow::Load(std::move(onDone));
    // A window loaded again still holds the values of its last showing. A leftover _pickedUp would
    // make OnPickUp() return at once, and a leftover count would be added to the new sum.
    _pickedUp = false;
    _hardCount = 0;
    // Sums the money entries of all currencies and skips null ones: 5, null and 20 show as 25.
    // OnPickUp() counts only HARD_ID entries, and uses that sum just to size the flight.
    if (_libItem)
        for (const std::shared_ptr<MoneyDropItem>& money : _libItem->GetDrops().money)
            if (money)
                _hardCount += money->value;
    if (_hardGroup)
        _hardGroup->SetActive(_hardCount > 0);
    // At zero the label keeps its old text, which goes unseen because its parent group is hidden.
    if (_hardCount > 0)
        SystemWindowParts::SetText(_hardLabel, std::to_string(_hardCount));
    if (const Locale::WindowsLocale* texts = Locale()) {
        SystemWindowParts::SetText(_title, texts->rate.reward.title);
        SystemWindowParts::SetText(_description, texts->rate.reward.description);
        SystemWindowParts::SetLabel(_pickUp, texts->rate.reward.pickUpButton);
    }
    AttachListeners();
    if (RateUsController* rateUs = RateUsWindowsController())
        rateUs->LogEvent("open", 0, "");
    // The gift's own record carries no item.
    OpenWindowMetaData opened("rate_window", "", 0);
    GameAnalyticsController::LogEvent(opened);
}

void RateUsRewardWindow::AttachListeners()
{
    ListenClick(_pickUp, [this] { OnPickUp(); });
    BaseRateUsWindow::AttachListeners();
}

void RateUsRewardWindow::OnCloseTriggered() { OnPickUp(); }

// Grants the gift, flies it to the HUD and then opens the stars. The early exits after the first
// press also go through OpenStars(), so the chain goes on without an item, a player or a HUD
// layer. The button and the close request both lead here, and _pickedUp lets only the first of
// them grant anything.
void RateUsRewardWindow::OnPickUp()
{
    if (_pickedUp)
        return;
    _pickedUp = true;
    _onRateClicked = true;
    // The window stays up while the gift flies, so input is locked until OpenStars() allows it
    // again.
    LockInteraction();
    Player* player = Player::Instance();
    if (!_libItem || !player || !player->Drop) {
        OpenStars();
        return;
    }
    const Drops drops = _libItem->GetDrops();
    // Granted now: however the flight ends, the gift is the player's.
    const int transactionId = player->Drop->ApplyAnimatedDrop(drops);
    std::int32_t hard = 0;
    for (const std::shared_ptr<MoneyDropItem>& money : drops.money)
        if (money && money->id == CurrencyLibrary::HARD_ID)
            hard += money->value;
    GameHudDropController* hud = GameHudDropController::Instance();
    // The drop has been applied by now, so without a HUD layer only the flight is left out.
    if (!hud || !hud->Layer()) {
        OpenStars();
        return;
    }
    // Without a gift box picture the flight starts from the window's own position.
    const Engine::Vector3 from = _giftBox ? _giftBox->GetTransform().Position() : GetTransform().Position();
    // One start point for each drop of the item, all at the same place, and at least one even when
    // the item lists none.
    std::vector<Engine::Vector3> starts(std::max<std::size_t>(_libItem->drops.size(), 1), from);
    // Whole division gives one part for each ten of the hard currency, and never fewer than one:
    // 57 gives 5, while 9 gives 0 and is raised to 1. The flight can outlast the window, so its
    // callback checks the life token before it touches any member.
    hud->ShowHudDrop(drops, std::move(starts), transactionId, std::max(hard / HARD_PER_PART_DIVIDER, 1),
                     FLIGHT_DURATION, PreviewType::size100x100,
                     [this, life = LifeToken()] {
                         const auto alive = life.lock();
                         if (alive && !alive->destroyed)
                             OpenStars();
                     },
                     false, false, true);
}

void RateUsRewardWindow::OpenStars()
{
    std::function<void()> onDone = HandOnDone();
    if (GameWindowManager* windows = GameWindowManager::Instance())
        if (RateUsWindow1* stars = windows->OpenRateUsWindow1(std::move(onDone), true, nullptr))
            stars->SetNeedToCallback(false);
    // Lifts the lock set in OnPickUp() before closing, or a window used again could come back
    // locked.
    AllowInteraction();
    Close();
}

// ---- thanks -------------------------------------------------------------

void RateUsWindowTHX::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    // Two different parts with similar names: "closeBtn" carries a label and is wired in
    // AttachListeners(), while "closeButton" goes to the base through SetCloseButton().
    _closeBtn = SystemWindowParts::Find<Engine::Button>(root, "closeBtn");
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
    // The texts are set while binding and not in Load(), so they are written once for each window
    // instance.
    if (const Locale::WindowsLocale* texts = Locale()) {
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"), texts->rateUsThx.title);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "description"),
                                   texts->rateUsThx.description);
        SystemWindowParts::SetLabel(_closeBtn, texts->rateUsThx.closeBtn);
    }
}

Engine::Button* RateUsWindowTHX::CloseBtn()
{
    Bind();
    return _closeBtn;
}

void RateUsWindowTHX::Load(std::function<void()>)
{
    Bind();
    AttachListeners();
}

void RateUsWindowTHX::AttachListeners()
{
    ListenClick(_closeBtn, [this] { OnCloseClick(_closeBtn); });
    Window::AttachListeners();
}

// ---- written review -----------------------------------------------------

void RateUsWindowInGameReview::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _input = SystemWindowParts::Find<Engine::InputField>(root, "input");
    Engine::Text* placeholder = SystemWindowParts::Find<Engine::Text>(root, "input/placeholder");
    if (_input) {
        // A text component the input already has is kept; only a missing one is filled from the
        // template.
        if (!_input->TextComponent())
            _input->SetTextComponent(SystemWindowParts::Find<Engine::Text>(root, "input/text"));
        _input->SetPlaceholder(placeholder);
    }
    _send = SystemWindowParts::Find<Engine::Button>(root, "sendBtn");
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
    if (const Locale::WindowsLocale* texts = Locale()) {
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"),
                                   texts->rateUsInGameReview.title);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "description"),
                                   texts->rateUsInGameReview.description);
        SystemWindowParts::SetText(placeholder, texts->rateUsInGameReview.placeHolder);
        SystemWindowParts::SetLabel(_send, texts->rateUsInGameReview.sendBtn);
    }
}

Engine::InputField* RateUsWindowInGameReview::Input()
{
    Bind();
    return _input;
}

Engine::Button* RateUsWindowInGameReview::SendButton()
{
    Bind();
    return _send;
}

void RateUsWindowInGameReview::Load(std::function<void()>)
{
    Bind();
    // Drops what was typed at an earlier showing, so a reused window starts empty.
    if (_input)
        _input->SetTextWithoutNotify("");
    AttachListeners();
}

void RateUsWindowInGameReview::AttachListeners()
{
    ListenClick(_send, [this] { OnSend(); });
    Window::AttachListeners();
}

void RateUsWindowInGameReview::OnSend()
{
    // The text is read when the action runs, and a template without an input logs an empty string.
    ActAndClose([this] {
        if (RateUsController* rateUs = RateUsWindowsController())
            rateUs->LogEvent("review", 0, _input ? _input->GetText() : std::string());
    });
}

// ---- support ------------------------------------------------------------

void ToSupportWindow::SetDesignType(Design design) { RateUsWindowsSupportDesign = design; }

ToSupportWindow::Design ToSupportWindow::DesignType() { return RateUsWindowsSupportDesign; }

void ToSupportWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _contact = SystemWindowParts::Find<Engine::Button>(root, "contactBtn");
    _notNow = SystemWindowParts::Find<Engine::Button>(root, "notNowBtn");
    _contactImage = _contact ? _contact->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    // Keeps the sprite the template gave the button, before Load() can replace it; otherwise a
    // later load could not go back to green.
    _greenButton = _contactImage ? _contactImage->GetSprite() : nullptr;
    _yellowButton = SystemWindowParts::Find<Engine::Image>(root, "yellowButton");
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, "closeButton"));
    // Subscribed once for each instance. On the first load this runs before Load() has stored the
    // new callback in _onDone.
    _closedSubscription = RunOnClosed(_onDone);
}

Engine::Button* ToSupportWindow::ContactButton()
{
    Bind();
    return _contact;
}

Engine::Button* ToSupportWindow::NotNowButton()
{
    Bind();
    return _notNow;
}

bool ToSupportWindow::ShowsYellowButton()
{
    Bind();
    // Judged by the sprite on the button and not by DesignType(), so it tells what the last load
    // applied even if the design has changed since.
    return _contactImage && _yellowButton && _contactImage->GetSprite() == _yellowButton->GetSprite();
}

void ToSupportWindow::Load(std::function<void()> onDone)
{
    Bind();
    _onDone = std::move(onDone);
    // Cleared first, so a load without a locale cannot leave the prefix of an earlier one for
    // OnContact().
    _mailPrefix.clear();
    if (const Locale::WindowsLocale* texts = Locale()) {
        Engine::Transform& root = GetTransform();
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"), texts->rate.support.title);
        SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "description"),
                                   texts->rate.support.description);
        SystemWindowParts::SetLabel(_contact, texts->rate.support.contactUsBtn);
        SystemWindowParts::SetLabel(_notNow, texts->rate.support.notNowBtn);
        _mailPrefix = texts->rate.support.mailPrefix;
    }
    // Yellow needs both the OrangeBtn design and a yellow image in the template; in any other case
    // the green sprite is put back. Setting it at each load lets a reused window change either
    // way.
    if (_contactImage)
        _contactImage->SetSprite(DesignType() == Design::OrangeBtn && _yellowButton ? _yellowButton->GetSprite()
                                                                                    : _greenButton);
    AttachListeners();
}

void ToSupportWindow::AttachListeners()
{
    ListenClick(_contact, [this] { OnContact(); });
    // Declining has no action of its own: the empty function leaves only the closing.
    ListenClick(_notNow, [this] { ActAndClose({}); });
    Window::AttachListeners();
}

void ToSupportWindow::OnContact()
{
    ActAndClose([this] { GameFeedback::Open(_mailPrefix); });
}

} // namespace Norvellan::Game
