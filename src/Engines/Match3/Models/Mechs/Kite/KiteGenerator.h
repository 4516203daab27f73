#pragma once

#include <string>
#include <vector>

namespace Norvellan::Match3Core {
class M3Randomizer;
}

namespace Norvellan::Match3 {

class BoardCell;
class KiteTile;
class KiteTileGenerationSource;

// A cell of the level that makes kites: after a turn it may become charged,
// and on a later turn a charged one puts a new kite into its cell. The
// colour of a kite made on an empty cell is drawn by weight.
class KiteGenerator {
public:
    // Below this a weight counts as none: the variant is not added.
    static constexpr float MIN_WEIGHT = 0.000001f;

    struct Variant {
        KiteTileGenerationSource* kiteSource = nullptr;
        float weight = 0.0f;
    };

    KiteGenerator(BoardCell& cell, Match3Core::M3Randomizer& random, float genProbability, int idx)
        : _idx(idx), _cell(cell), _genProbability(genProbability), _random(random)
    {
    }

    void AddVariant(KiteTileGenerationSource& tileSource, float weight);
    // One draw; "Selection by weight failed!" without a variant.
    KiteTile& GenerateKite();
    void SetCharged(bool charged) { _isCharged = charged; }

    // The generator's index in the level's list; the saved state keys on it.
    int Idx() const { return _idx; }
    BoardCell* Cell() const { return &_cell; }
    float GenProbability() const { return _genProbability; }
    bool IsCharged() const { return _isCharged; }
    const std::vector<Variant>& Variants() const { return _variants; }

    std::string GetM3SenderTitle() const;

private:
    int _idx;
    BoardCell& _cell;
    float _genProbability;
    Match3Core::M3Randomizer& _random;
    std::vector<Variant> _variants;
    float _sumWeight = 0.0f;
    bool _isCharged = false;
};

} // namespace Norvellan::Match3
