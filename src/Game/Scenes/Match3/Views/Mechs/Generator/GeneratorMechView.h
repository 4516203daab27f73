#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMechListener.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// The machine of one generator that shows its visual items, just outside the
// board beyond the generator's cell, with small pictures of the items on it.
class GeneratorView {
public:
    static constexpr int FIRST_ITEM_SORTING_ORDER = 210;

    explicit GeneratorView(const Match3::Generator& generator);
    ~GeneratorView();
    GeneratorView(const GeneratorView&) = delete;
    GeneratorView& operator=(const GeneratorView&) = delete;

    // The machine spits: sparks at its mouth, and bubbles below the board
    // for a generator that feeds from below.
    void ShowSpit();
    void Dispose();

    bool IsTop() const { return _isTop; }
    M3GfxAnimation* FrontAnim() const { return _frontAnim; }
    M3GfxAnimation* BackAnim() const { return _backAnim; }
    const std::vector<Engine::GameObject*>& VisualItemImages() const { return _visualItemImages; }

private:
    void Build(const Match3::Generator& generator);

    M3GfxAnimation* _frontAnim = nullptr;
    M3GfxAnimation* _backAnim = nullptr;
    std::vector<Engine::GameObject*> _visualItemImages;
    bool _isTop = true;
};

// The generators' mech view: a machine for each generator with visual
// items, spitting whenever it drops one of them.
class GeneratorMechView final : public MechViewOf<Match3::GeneratorMech>, public Match3::IGeneratorMechListener {
public:
    void OnGeneratorVisualItemGenerated(Match3::Generator& generator) override;

    const GeneratorView* ViewOf(const Match3::Generator& generator) const;
    std::size_t ViewCount() const { return _generatorViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void LoadGenerators(const std::vector<Match3::BoardCell*>& generatorCells, const Match3Core::GridDir& dir);

    std::map<const Match3::Generator*, std::unique_ptr<GeneratorView>> _generatorViewsByModel;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
