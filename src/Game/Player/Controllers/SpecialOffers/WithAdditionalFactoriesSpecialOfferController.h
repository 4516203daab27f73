#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// One extra content package of an offer.
struct AdditionalFactoryParams {
    explicit AdditionalFactoryParams(const Core::BundleLibItem* bundle) : bundle(bundle) {}

    const Core::BundleLibItem* bundle;
    BaseSpecialOfferController::FactoryPtr factory;
    bool factoryGetInProcess = false;
    bool factoryGot = false;
};

// An offer whose window previews a skin of its reward: it is ready to show
// only once the skin's packages are loaded too, and only on the location.
class WithAdditionalFactoriesSpecialOfferController : public BaseSpecialOfferController {
public:
    using BaseSpecialOfferController::BaseSpecialOfferController;

    bool IsReadyToShow(std::int32_t timeStamp) const override;
    void ActivatePrepared(std::int32_t timeStamp) override;
    void StartCurrentBundlePreloading(std::function<void()> onDone) override;
    virtual bool AdditionallyCheck() const { return true; }
    // Adds the packages the reward needs; false (logged) when its data is wrong.
    virtual bool TryAddAdditionalFactories() = 0;

    bool IsAdditionalAssetFactoriesReady() const;
    void TryGetAdditionalAssetFactories(std::function<void()> onDone);
    void GetAdditionalAssetFactories(std::function<void()> onDone);
    const std::vector<std::shared_ptr<AdditionalFactoryParams>>& AdditionalFactories() const
    {
        return _additionalFactories;
    }
    bool AdditionalFactoriesHasErrors() const { return _additionalFactoriesHasErrors; }

protected:
    // The packages of the drop's skins; each false is logged.
    bool AddDecorSkinPackage(std::int32_t skinId);
    bool AddNpcSkinPackage(std::int32_t skinId);
    std::int32_t MainItemId() const;

    bool _additionalFactoriesHasErrors = false;
    std::vector<std::shared_ptr<AdditionalFactoryParams>> _additionalFactories;
    Drops _dropData;
};

// The package of the drop's first decor skin.
class WithSceneDecorSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;
    bool AdditionallyCheck() const override { return SceneDecorExists(); }
    bool TryAddAdditionalFactories() override;
};

// The package of the drop's first character skin.
class WithNpcSkinSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;
    bool TryAddAdditionalFactories() override;
};

// The package of the drop's first decor skin; its character skin needs none.
class WithDecorPlusNpcSkinSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;
    bool AdditionallyCheck() const override { return SceneDecorExists(); }
    bool TryAddAdditionalFactories() override;
};

// The packages of every decor skin, then of every character skin of the drop.
class WithDecorOrNpcSkinSpecialOfferController : public WithAdditionalFactoriesSpecialOfferController {
public:
    using WithAdditionalFactoriesSpecialOfferController::WithAdditionalFactoriesSpecialOfferController;
    bool AdditionallyCheck() const override { return SceneDecorExists(); }
    bool TryAddAdditionalFactories() override;
};

} // namespace Norvellan::Game
