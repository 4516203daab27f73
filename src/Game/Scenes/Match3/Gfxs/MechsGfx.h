#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// A placeholder element block until the element's view brings its own: it
// loads the element's sprite ("element-" and its block name) when first
// needed and fills no pools. Optional blocks are needed by rounds holding
// their mech; the others by every round.
class PlaceholderMechGfx : public OptionalMechGfx {
public:
    PlaceholderMechGfx(M3Gfx& gfx, int mechId, bool everyRound)
        : OptionalMechGfx(gfx, mechId), _everyRound(everyRound)
    {
    }
    bool TestNeedAtLevelRound(const QuillmereLevelRound& levelRound) const override;
    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return _sprite; }
    int InitCount() const { return _initCount; }
    int PopulateCount() const { return _populateCount; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound&) override { ++_populateCount; }

private:
    bool _everyRound;
    std::shared_ptr<const Engine::Sprite> _sprite;
    int _initCount = 0;
    int _populateCount = 0;
};

#define QM_MECH_GFX(Name, Field, Id, EveryRound)                                                                       \
    class Name final : public PlaceholderMechGfx {                                                                      \
    public:                                                                                                            \
        explicit Name(M3Gfx& gfx) : PlaceholderMechGfx(gfx, Id, EveryRound) {}                                         \
    };
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_MECH_GFX

// The element blocks, one field per element kind, made in field order.
class MechsGfx {
public:
    explicit MechsGfx(M3Gfx& gfx);

#define QM_MECH_GFX(Name, Field, Id, EveryRound) std::unique_ptr<Name> Field;
#include "Game/Scenes/Match3/Gfxs/MechsGfxList.h"
#undef QM_MECH_GFX
};

} // namespace Norvellan::Game
