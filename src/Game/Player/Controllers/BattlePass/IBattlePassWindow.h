#pragma once

#include <functional>

namespace Norvellan::Game {

class RestorePurchaseParams;

// What a pass asks of its open window while it hands out a reward. A pass
// window registers itself with its pass when it loads (BattlePass::SetWindow)
// and unregisters when it goes.
class IBattlePassWindow {
public:
    virtual ~IBattlePassWindow() = default;

    // The reward leads to a decor on the location: the window takes no input meanwhile.
    virtual void LockWindowInteraction() = 0;
    // A reward overlay over the window has closed.
    virtual void ShowElements() = 0;
    virtual void ShowRestorePurchaseOverlayWithDecorSkins(const RestorePurchaseParams& prms,
                                                          std::function<void()> onClose) = 0;
    virtual void ShowRestorePurchaseOverlayWithNpcSkins(const RestorePurchaseParams& prms) = 0;
    // The pass was bought: the window shows its purchased effects.
    virtual void EnablePurchasedEffect() {}
};

} // namespace Norvellan::Game
