/*
 * Shows one skin of a scene decor: its preview, how it is paid for and whether the player already
 * has it. Load stores the decor and variant, CheckOwnership then decides between received and
 * paid, and SetPaidDesign paints the icon and lock. The preview comes by callback to OnPreview,
 * with loading marks up until then. A finished advert load runs the ownership check again. Decor
 * and skin are held as plain pointers, so both must outlive their use here.
 */
#include "Game/UI/Buttons/ChooseDecorButton.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Assets/AssetsManager.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/Tutorial/TutorialElement.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Image.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

void ChooseDecorButton::Load(const SceneDecor& currentDecor, DecorSkinLibItem* skinLibItem,
                             int buttonIndex)
{
    if (!skinLibItem)
        return;
    _skinLibItem = skinLibItem;
    Load(currentDecor, skinLibItem->systemId, buttonIndex, skinLibItem->GetStateByPaidMethodType());
}

void ChooseDecorButton::Load(const SceneDecor& currentDecor, const std::string& variant,
                             int buttonIndex, ESkinType e)
{
    decor = &currentDecor;
    decorVariant = variant;
    _buttonIndex = buttonIndex;
    _isHidden = false;
    _isAvailable = true;
    // Buttons with a higher index load normally without a tutorial id being set, where
    // ChooseBoostButton would throw.
    if (buttonIndex >= 0 && buttonIndex <= 2) {
        if (auto* element = GetComponent<TutorialElement>()) {
            try {
                element->SetId(buttonIndex + FIRST_TUTORIAL_ID);
            } catch (const std::exception&) {
                // An element numbered otherwise by its template keeps its id.
            }
        }
    }
    SetNormal();
    if (_refs.ico)
        _refs.ico->GetGameObject().SetActive(false);
    SkinType = e;
    // Reads SkinType, decor and decorVariant, so it must come after they are set.
    CheckOwnership();

    if (!_refs.decorIcon)
        return;
    _refs.decorIcon->SetSprite(nullptr);
    // Raised before the request, so that a preview delivered at once can still take the marks
    // down. Without a library item no request is made and they stay.
    ShowLoadingMarks();
    if (DecorLibItem* lib = DecorLib()) {
        // The reply may come after the button is gone, so the callback holds a Ref and asks it for
        // the button instead of capturing this.
        Engine::Ref<ChooseDecorButton> self(this);
        lib->GetSpriteForPreview(
            decorVariant, DecorSpriteType::Preview,
            [self](Core::IAssetFactory::SpritePtr sprite) {
                if (ChooseDecorButton* button = self.Get())
                    button->OnPreview(std::move(sprite));
            },
            true);
    }
}

void ChooseDecorButton::Reload()
{
    if (_skinLibItem && decor)
        Load(*decor, _skinLibItem, _buttonIndex);
}

// Without a skin the id is -1, while price and bank id fall back to 0.
std::int32_t ChooseDecorButton::DecorId() const { return _skinLibItem ? _skinLibItem->id : -1; }

std::int32_t ChooseDecorButton::PriceCount() const { return _skinLibItem ? _skinLibItem->PriceCount() : 0; }

std::int32_t ChooseDecorButton::BankId() const { return _skinLibItem ? _skinLibItem->BankId() : 0; }

void ChooseDecorButton::SetNormal()
{
    if (_refs.background && _refs.normalBackground)
        _refs.background->SetSprite(_refs.normalBackground);
}

void ChooseDecorButton::SetChosen()
{
    if (_refs.background && _refs.chosenBackground)
        _refs.background->SetSprite(_refs.chosenBackground);
}

void ChooseDecorButton::SetHidden()
{
    _isHidden = true;
    SetParticles(false);
}

void ChooseDecorButton::SetShown()
{
    _isHidden = false;
    SetParticles(true);
}

void ChooseDecorButton::SubscribeAdLoaded(GameAdsController& ads)
{
    _adLoaded = ads.OnAdLoaded.Subscribe([this](EAdType adType) { OnAdLoadingFinished(adType); });
}

void ChooseDecorButton::OnAdLoadingFinished(EAdType)
{
    // Reacts once: the subscription ends at the first event, whatever its advert type, and
    // following again takes another SubscribeAdLoaded.
    _adLoaded.Reset();
    CheckOwnership();
}

DecorLibItem* ChooseDecorButton::DecorLib() const
{
    DecorLibrary* decors = DecorLibrary::Instance();
    return decor && decors ? decors->GetItemByScenePath(decor->ScenePath) : nullptr;
}

void ChooseDecorButton::CheckOwnership()
{
    const DecorLibItem* lib = DecorLib();
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* skin = lib && skins ? skins->GetItem(lib->id, decorVariant) : nullptr;
    Player* player = Player::Instance();
    // Ownership has two sources: the player's list, or enough adverts watched. With a price of 3
    // and 4 watched the skin is received. A price of 0 is left out, or 0 watched would already
    // count as paid.
    const bool listed = player && player->Decor && decor && player->Decor->IsSkinExist(decor->ScenePath, decorVariant);
    // Adverts watched past the price (after a price cut) still pay for it.
    const bool paidByAdverts = skin && player && player->Decor && skin->PriceCount() != 0 &&
                               player->Decor->GetAdsShowCounter(skin->id) >= skin->PriceCount();
    _isReceived = listed || paidByAdverts;
    if (SkinType == ESkinType::None || _isReceived)
        return;
    const bool advertReady =
        player && player->Ads && player->Ads->CanShowAds(EAdsPlace::Decor_Panel, true).IsAvailable();
    _isAvailable = SkinType != ESkinType::Ads || advertReady;
    SetPaidDesign();
}

void ChooseDecorButton::SetPaidDesign()
{
    if (!_refs.ico || !_refs.lockIcon)
        return;
    _refs.ico->GetGameObject().SetActive(true);
    // One case is closed: an Ads skin not received and with no advert ready. It takes preset 0;
    // open skins use their type's number, except AdsToCoins, which takes preset 1.
    const bool open = SkinType != ESkinType::Ads || _isReceived || _isAvailable;
    int preset = 0;
    if (open)
        preset = SkinType == ESkinType::AdsToCoins ? 1 : static_cast<int>(SkinType);
    if (preset >= 0 && preset < static_cast<int>(_refs.paidDesignPresets.size()))
        _refs.ico->SetSprite(_refs.paidDesignPresets[preset].icoSprite);
    _refs.lockIcon->SetActive(!open);
    if (!_isHidden)
        SetParticles(false);
    _refs.ico->SetNativeSize();
}

void ChooseDecorButton::ShowLoadingMarks()
{
    if (!_refs.decorIcon) {
        Core::Debug::LogError("_decorIcon is null");
        return;
    }
    _refs.decorIcon->GetGameObject().SetActive(false);
    const AssetsManager* assets = AssetsManager::Instance();
    // The two marks exclude each other: download while loading is paused or there is no
    // connection, the loader otherwise.
    const bool download = (assets && assets->DownloadIsPaused()) || !Core::InternetChecker::IsConnectionAvailable();
    if (_refs.downloadIcon)
        _refs.downloadIcon->SetActive(download);
    if (_refs.loaderIcon)
        _refs.loaderIcon->SetActive(!download);
}

void ChooseDecorButton::HideLoadingMarks()
{
    // Needs decorIcon to be set; OnPreview tests it before calling.
    _refs.decorIcon->GetGameObject().SetActive(true);
    if (_refs.downloadIcon)
        _refs.downloadIcon->SetActive(false);
    if (_refs.loaderIcon)
        _refs.loaderIcon->SetActive(false);
}

void ChooseDecorButton::OnPreview(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (!_refs.decorIcon)
        return;
    // Without a sprite the marks go back up, chosen by the connection as it is now, and the bundle
    // counts as not ready.
    if (!sprite) {
        ShowLoadingMarks();
        IsBundleReady = false;
        return;
    }
    _refs.decorIcon->SetSprite(std::move(sprite));
    HideLoadingMarks();
    IsBundleReady = true;
}

void ChooseDecorButton::SetParticles(bool on)
{
    for (Engine::GameObject* particle : _refs.particles)
        if (particle)
            particle->SetActive(on);
}

void ChooseDecorButton::AnimateShow() { AnimateBackground(1.0f, true); }

void ChooseDecorButton::AnimateHide()
{
    AnimateBackground(0.0f, false);
    // The particles go off at once, while the background is still shrinking. AnimateShow does not
    // bring them back; SetShown does.
    SetParticles(false);
}

void ChooseDecorButton::AnimateBackground(float scale, bool show)
{
    try {
        // Thrown into the catch below, so a missing image and a standard exception from the tween
        // both end as a log line and do not reach the caller.
        if (!_refs.background)
            throw std::runtime_error("no background image");
        auto tween = Core::DebugTweenShortcutExtensions::DOScaleDbg(&_refs.background->GetTransform(),
            show ? "ChooseDecorButton::AnimateShow" : "ChooseDecorButton::AnimateHide", scale, ANIM_DURATION);
        tween->SetEase(show ? Engine::EEase::OutBack : Engine::EEase::InBack).SetDelay(_delay);
    } catch (const std::exception& error) {
        // The destroyed test comes first, so the object's name is not asked of a button that is
        // gone.
        const std::string name = IsDestroyed() ? "Destroyed Choose Decor Button" : GetGameObject().Name();
        Core::Debug::LogError(name + " background is null. msg=" + error.what() + ", stack=" + " stackEnd");
    }
}

void ChooseDecorButton::OnDisable()
{
    _adLoaded.Reset();
    BaseButton::OnDisable();
}

void ChooseDecorButton::OnDestroy()
{
    _adLoaded.Reset();
    // Stops the scale tween that AnimateBackground put on the background's transform. The loop
    // must run before decorIcon is cleared, as it still needs that pointer.
    for (Engine::Image* part : {_refs.background, _refs.decorIcon})
        if (part)
            Engine::Tweens::Kill(&part->GetTransform());
    // A preview arriving later is dropped.
    _refs.decorIcon = nullptr;
    BaseButton::OnDestroy();
}

} // namespace Norvellan::Game
