/*
 * Describes the combo blasts as a table and keeps one animation pool for each row. A Blast value
 * is the index into both the table and the pools, and the named getters are Get() with that index
 * filled in. The pools are empty pointers until PerformInit() has run, so getters and Pool() may
 * be used only after it.
 */
#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>

namespace Norvellan::Game {

// The combos' own blasts, built and pre-warmed for every round.
class ComboMechsGfx final : public MechGfx {
public:
    // The values count up from 0 and serve as array indices, so none may be given a number of its
    // own. BLAST_COUNT has to stay last: it sizes the arrays and is not a blast to ask for.
    enum Blast {
        DOUBLE_BOMB,
        LINE_AND_BOMB_1,
        LINE_AND_BOMB_2,
        DOUBLE_LINE,
        DOUBLE_JET,
        JET_MATCH_ADD,
        COLOR_BOMB_AND_BOOST_MATCH,
        DOUBLE_COLOR_BOMB,
        BLAST_COUNT
    };
    // The prefab's name, the duration given to its pool, and how many instances Populate() asks
    // for.
    struct BlastArt {
        const char* prefab;
        float duration;
        int populateCount;
    };
    // Rows follow the order of the enum: JET_MATCH_ADD is 5, so it takes the sixth row, with
    // duration 1.5 and 5 instances. A new enum value without a row still compiles and leaves a
    // null prefab name, so both are changed together.
    static constexpr std::array<BlastArt, BLAST_COUNT> BLASTS{{
        {"Combo_DoubleBombExplosion", 2.2f, 3},
        {"Combo_LineAndBombExplosion1", 1.5f, 3},
        {"Combo_LineAndBombExplosion2", 1.5f, 3},
        {"Combo_DoubleLineExplosion", 1.5f, 3},
        {"Combo_DoubleJetExplosion", 1.5f, 3},
        {"Combo_DoubleJetMatchAdd", 1.5f, 5},
        {"Combo_ColorBombAndBoostMatch", 1.5f, 5},
        {"Combo_DoubleColorBombExplosion", 1.5f, 3},
    }};

    explicit ComboMechsGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // A pooled blast under the parent, its animation from the start.
    M3GfxAnimation* Get(Blast blast, Engine::Transform* parentTransform);
    M3GfxAnimation* GetDoubleBombExplosion(Engine::Transform* parent) { return Get(DOUBLE_BOMB, parent); }
    M3GfxAnimation* GetLineAndBombExplosion1(Engine::Transform* parent) { return Get(LINE_AND_BOMB_1, parent); }
    M3GfxAnimation* GetLineAndBombExplosion2(Engine::Transform* parent) { return Get(LINE_AND_BOMB_2, parent); }
    M3GfxAnimation* GetDoubleLineExplosion(Engine::Transform* parent) { return Get(DOUBLE_LINE, parent); }
    M3GfxAnimation* GetDoubleJetExplosion(Engine::Transform* parent) { return Get(DOUBLE_JET, parent); }
    M3GfxAnimation* GetJetMatchAdd(Engine::Transform* parent) { return Get(JET_MATCH_ADD, parent); }
    M3GfxAnimation* GetColorBombAndBoostMatch(Engine::Transform* parent) { return Get(COLOR_BOMB_AND_BOOST_MATCH, parent); }
    M3GfxAnimation* GetDoubleColorBombExplosion(Engine::Transform* parent) { return Get(DOUBLE_COLOR_BOMB, parent); }

    const ByActivationM3GfxAnimationPool& Pool(Blast blast) const { return *_pools[blast]; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::array<std::unique_ptr<ByActivationM3GfxAnimationPool>, BLAST_COUNT> _pools;
};

} // namespace Norvellan::Game
