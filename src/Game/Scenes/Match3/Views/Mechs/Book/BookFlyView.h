#pragma once

#include "Engines/Match3/Models/Mechs/Book/Bookcase.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Tween/Sequence.h"

#include <string>

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

class BookcaseView;
class M3GfxImage;

// A book on its way from its tile into a bookcase slot, with a trail of its
// colour. It lands 0.4 s before the model's finish: it shrinks and fades
// into the shelf while the slot's inner book pops in.
class BookFlyView final : public IM3Poolable {
public:
    static constexpr float LANDING_LEAD = 0.4f;
    static constexpr float SHRINK_DURATION = 0.233f;
    static constexpr float SPAWN_DELAY = 0.017f;

    // duration in seconds; image is the book's picture taken from its tile
    // view, which the fly view now owns.
    void LoadAndStart(M3GfxImage* image, const Match3::Bookcase::Slot& slot, float duration,
                      BookcaseView* bookcaseView);

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override;
    void Dispose() override { ClearForPool(); }
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "BookFlyView"; }

    M3GfxImage* BookImage() const { return _bookImage; }
    M3GfxImage* BookTrail() const { return _bookTrail; }
    const Match3::Bookcase::Slot* TargetSlot() const { return _targetSlot; }

private:
    void ReleaseBookImage();

    M3GfxImage* _bookImage = nullptr;
    Engine::SpriteRenderer* _bookImageSr = nullptr;
    M3GfxImage* _bookTrail = nullptr;
    const Match3::Bookcase::Slot* _targetSlot = nullptr;
    BookcaseView* _targetBookcaseView = nullptr;
    Engine::SequencePtr _sequence;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
};

} // namespace Norvellan::Game
