/*
 * Turns a pass's loaded art and UI packages into the sprites and objects its views ask for by
 * name. Apart from HasCharImage and GetBankBackground, the getters hand a factory from
 * ArtBundleFactory or UiBundleFactory to SpriteOf or ObjectOf, which answer none while the package
 * is not loaded. Nothing is kept here, so a view that asked too early can ask again once
 * LoadBundles has reported success. The last methods are base answers that a variant may override.
 */
#include "Game/Player/Controllers/BattlePass/BattlePass.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Items/BattlePassLibItem.h"

namespace Norvellan::Game {

std::shared_ptr<const Engine::Sprite> BattlePass::SpriteOf(const std::shared_ptr<Core::IAssetFactory>& factory,
                                                           const std::string& name, bool nullResultAllowed)
{
    // A missing package ends here without a log, whatever nullResultAllowed says; the flag only
    // matters to a factory that exists.
    return factory ? factory->GetSprite(name, nullResultAllowed) : nullptr;
}

Engine::GameObject* BattlePass::ObjectOf(const std::shared_ptr<Core::IAssetFactory>& factory, const std::string& name,
                                         Engine::Transform* parent, bool nullResultAllowed)
{
    return factory ? factory->InstantiateObject(name, parent, nullResultAllowed) : nullptr;
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetFreeSprite() const
{
    return SpriteOf(ArtBundleFactory(), "art_free", false);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetPaidSprite() const
{
    // A PaidSprite set on the pass wins before any package is asked, so it works even while the
    // art is not loaded.
    return PaidSprite ? PaidSprite : SpriteOf(ArtBundleFactory(), "art_paid", false);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetViewImage(bool nullResultAllowed) const
{
    return SpriteOf(ArtBundleFactory(), "view", nullResultAllowed);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetFondSprite() const
{
    return SpriteOf(ArtBundleFactory(), "fond", true);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetPrvPhoto() const
{
    return SpriteOf(ArtBundleFactory(), "prv_photo", true);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetStampSprite() const
{
    return SpriteOf(ArtBundleFactory(), "lvl_end_stamp", true);
}

Engine::GameObject* BattlePass::LoadCharImage(Engine::Transform* parent) const
{
    return ObjectOf(ArtBundleFactory(), "CharImage", parent, false);
}

bool BattlePass::HasCharImage() const
{
    const std::shared_ptr<Core::IAssetFactory> art = ArtBundleFactory();
    // Asks for the prefab rather than an instance, so a view can test for the image without
    // creating it; absence is a normal answer here, hence the true.
    return art && art->GetPrefab("CharImage", true) != nullptr;
}

Engine::GameObject* BattlePass::LoadGoldTicketPetImage(Engine::Transform* parent) const
{
    return ObjectOf(ArtBundleFactory(), "GoldTicketPetImage", parent, false);
}

Engine::GameObject* BattlePass::LoadPetImage(Engine::Transform* parent) const
{
    return ObjectOf(ArtBundleFactory(), "PetImage", parent, false);
}

Engine::GameObject* BattlePass::LoadAnimatedPet(Engine::Transform* parent) const
{
    return ObjectOf(ArtBundleFactory(), "PetAnimated", parent, true);
}

Engine::GameObject* BattlePass::TryLoadBankPet(Engine::Transform* parent) const
{
    // The special pet is optional, so it may be missing; only the plain pet of the fallback is
    // asked for as required. Without the art package both tries give none.
    if (Engine::GameObject* pet = ObjectOf(ArtBundleFactory(), "PetBank", parent, true))
        return pet;
    return LoadPetImage(parent);
}

Engine::GameObject* BattlePass::TryLoadLosePet(Engine::Transform* parent) const
{
    if (Engine::GameObject* pet = ObjectOf(ArtBundleFactory(), "PetLose", parent, true))
        return pet;
    return LoadPetImage(parent);
}

Engine::GameObject* BattlePass::LoadOfferGroup(Engine::Transform* parent) const
{
    return ObjectOf(ArtBundleFactory(), "OfferGroup", parent, false);
}

Engine::GameObject* BattlePass::GetLvlEndCharImage(Engine::Transform* parent) const
{
    return ObjectOf(ArtBundleFactory(), "LvlEndCharImage", parent, false);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetBankBackground() const
{
    const std::shared_ptr<Core::IAssetFactory> ui = UiBundleFactory();
    // Checked here rather than through SpriteOf, so that a missing package is logged with the
    // library id (0 without an item).
    if (!ui) {
        Core::Debug::LogErrorFormat("UI bundle is not set in BattlepassEvent id:{0}", LibId());
        return nullptr;
    }
    return ui->GetSprite("bank_item_bg", false);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetPurchasedFrame() const
{
    return SpriteOf(UiBundleFactory(), "tournament_frame", false);
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetPurchasedEffectsIcon() const
{
    return SpriteOf(UiBundleFactory(), "ico_purchased_effects", false);
}

Engine::GameObject* BattlePass::CreateExtraCoinObject(Engine::Transform* coinTransform) const
{
    return ObjectOf(UiBundleFactory(), "ExtraCoin", coinTransform, false);
}

std::string BattlePass::ItemTakeButtonLocale() const { return {}; }

std::shared_ptr<const Engine::Sprite> BattlePass::GetIcon() const { return nullptr; }

std::shared_ptr<const Engine::Sprite> BattlePass::LoadEdgingImage() const { return nullptr; }

std::string BattlePass::GetTicketTransitionName(const std::string&) const { return {}; }

void BattlePass::OpenBattlePassGoldTicketWindow(bool, Engine::GameObject*, std::function<void()> onClose,
                                                const std::string&)
{
    // No window opens in the base class, yet onClose still runs, within this call, so a caller
    // that continues from the closing is not left waiting.
    Core::Debug::LogError("BattlePass does not implements OpenBattlePassGoldTicketWindow");
    if (onClose)
        onClose();
}

} // namespace Norvellan::Game
