/*
 * Puts up a machine for each generator that has visual items and plays its spit when the model
 * reports an item generated. GeneratorMechView owns the machines in a map keyed by the model
 * generator's address, so the models must stay in place from PerformLoad to PerformClear. A
 * GeneratorView takes its parts and pictures in its constructor and gives them back in Dispose,
 * which the destructor also calls. Without the art block or the board layers a view stays empty,
 * and its ShowSpit does nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Generator/GeneratorMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Generator/GeneratorMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SortingGroup.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Both parts rest stopped at the start of this state and play it through once for a spit.
constexpr const char* GENERATOR_SPIT_STATE = "spit";

// Where the pictures sit on the machine: one item, or the first of two and
// the step to the second, by top and bottom machines.
struct GeneratorItemLayout {
    float firstX;
    float stepX;
    float topY;
    float bottomY;
    float scale;
};
constexpr GeneratorItemLayout GENERATOR_ONE_ITEM{0.0f, 0.0f, 0.47f, -0.35f, 0.54f};
// The pictures sit at x = -0.18 and -0.18 + 0.38 = 0.20, a little smaller than a single one.
constexpr GeneratorItemLayout GENERATOR_TWO_ITEMS{-0.18f, 0.38f, 0.48f, -0.34f, 0.46f};
constexpr Engine::Vector3 GENERATOR_TOP_SPARK_OFFSET{0.01f, 0.47f, 0.0f};
constexpr Engine::Vector3 GENERATOR_BOTTOM_SPARK_OFFSET{-0.03f, -0.48f, 0.0f};

GeneratorMechGfx* GeneratorGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::generator>();
}

const Match3SceneReferences::BoardLayers* GeneratorLayers()
{
    return Match3Scene::CurrentBoardLayers();
}
} // namespace

GeneratorView::GeneratorView(const Match3::Generator& generator)
{
    // An item without a picture (the level file's items are not checked)
    // throws half way, and no destructor runs then: what was taken goes back.
    try {
        Build(generator);
    } catch (...) {
        Dispose();
        throw;
    }
}

void GeneratorView::Build(const Match3::Generator& generator)
{
    GeneratorMechGfx* gfx = GeneratorGfx();
    const Match3SceneReferences::BoardLayers* layers = GeneratorLayers();
    // A generator that drops DOWN feeds from above, so its machine is the top one.
    _isTop = generator.Layout.Dir == Match3Core::GridDir::DOWN;
    if (!gfx || !layers)
        return;
    Match3Core::GridPoint place = generator.Layout.Pos.CenterPoint();
    // Rows grow downwards: one row less puts a top machine above its cell, one row more puts a
    // bottom machine below it.
    place.row += _isTop ? -1.0f : 1.0f;
    const Engine::Vector3 at = BoardView::GetLocalPosition(place, 0.0f, 0.0f, 0.0f);
    _frontAnim = gfx->GetElementPart(true, _isTop, layers->fig1);
    _frontAnim->Display()->SetLocalPosition(at);
    _frontAnim->GotoAndStop(GENERATOR_SPIT_STATE, 0.0f);
    _backAnim = gfx->GetElementPart(false, _isTop, layers->fig1);
    // The back part is optional, the front part is not; ShowSpit makes the same distinction.
    if (_backAnim) {
        _backAnim->Display()->SetLocalPosition(at);
        _backAnim->GotoAndStop(GENERATOR_SPIT_STATE, 0.0f);
    }
    Engine::GameObject& front = _frontAnim->Display()->GetGameObject();
    // The pictures hang on the front part's first child and follow its transform, or on the part
    // itself when it has no child.
    Engine::Transform* holder = front.ChildCount() > 0 ? &front.GetChildAt(0)->GetTransform() : _frontAnim->Display();
    // More than two items also use this layout, and the x step simply goes on: a third would sit
    // at 0.58.
    const GeneratorItemLayout& layout = generator.VisualItems.size() > 1 ? GENERATOR_TWO_ITEMS : GENERATOR_ONE_ITEM;
    float x = layout.firstX;
    // Counts down from 210, so the second picture gets 209.
    int order = FIRST_ITEM_SORTING_ORDER;
    for (const auto& item : generator.VisualItems) {
        Engine::GameObject* image = gfx->CreateVisualItemImage(item, holder);
        // A skipped item uses up neither an x step nor a sorting order, so the next picture takes
        // its place.
        if (!image)
            continue;
        Engine::Transform& transform = image->GetTransform();
        const Engine::Vector3 scale = transform.LocalScale();
        // Multiplies the scale the picture came with instead of replacing it, and leaves z alone.
        transform.SetLocalScale({scale.x * layout.scale, scale.y * layout.scale, scale.z});
        transform.SetLocalPosition({x, _isTop ? layout.topY : layout.bottomY, 0.0f});
        auto* group = image->GetComponent<Engine::SortingGroup>();
        if (!group)
            group = image->AddComponent<Engine::SortingGroup>();
        // The first picture over the second.
        group->SetSortingOrder(order--);
        _visualItemImages.push_back(image);
        x += layout.stepX;
    }
}

GeneratorView::~GeneratorView()
{
    Dispose();
}

void GeneratorView::ShowSpit()
{
    // There is no front part when Build returned early or Dispose has run.
    if (!_frontAnim)
        return;
    _frontAnim->PlayOnce(GENERATOR_SPIT_STATE);
    if (_backAnim)
        _backAnim->PlayOnce(GENERATOR_SPIT_STATE);
    GeneratorMechGfx* gfx = GeneratorGfx();
    const Match3SceneReferences::BoardLayers* layers = GeneratorLayers();
    if (!gfx || !layers)
        return;
    // This position is local to the fig1 layer but is set as a local position in the fx and back
    // layers, so the effects meet the machine only while those layers share its origin and scale.
    const Engine::Vector3 mouth = _frontAnim->Display()->LocalPosition();
    M3GfxAnimation* sparks = gfx->GetSparkFx(layers->explosion.fx);
    sparks->Display()->SetLocalPosition(mouth + (_isTop ? GENERATOR_TOP_SPARK_OFFSET : GENERATOR_BOTTOM_SPARK_OFFSET));
    // The effect releases itself when it ends, so the view keeps no pointer to it.
    sparks->PlayOnceAndRelease(0.0f);
    if (!_isTop) {
        M3GfxAnimation* bubbles = gfx->GetBubbleFx(layers->back);
        bubbles->Display()->SetLocalPosition(mouth);
        bubbles->PlayOnceAndRelease(0.0f);
    }
}

// A second call does nothing, because the first one empties the list and both pointers. The
// pictures go before the parts: they hang under the front part, which would otherwise carry them
// into its next use.
void GeneratorView::Dispose()
{
    for (Engine::GameObject* image : _visualItemImages)
        Engine::GameObject::Destroy(image);
    _visualItemImages.clear();
    // Each member is emptied before its part is released, so a call that came back here meanwhile
    // would find nothing to release twice.
    for (M3GfxAnimation** part : {&_frontAnim, &_backAnim})
        if (M3GfxAnimation* anim = *part) {
            *part = nullptr;
            anim->Release();
        }
}

void GeneratorMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    LoadGenerators(_mech->cellsWithDownGenerator, Match3Core::GridDir::DOWN);
    LoadGenerators(_mech->cellsWithUpGenerator, Match3Core::GridDir::UP);
}

void GeneratorMechView::LoadGenerators(const std::vector<Match3::BoardCell*>& generatorCells,
                                       const Match3Core::GridDir& dir)
{
    for (const Match3::BoardCell* cell : generatorCells) {
        // The direction goes along with the cell to pick the generator. One without visual items
        // gets no machine, so ViewOf answers null for it and its events are ignored.
        const Match3::Generator& generator = _mech->GetGenerator(cell->Pos(), dir);
        if (!generator.VisualItems.empty())
            _generatorViewsByModel[&generator] = std::make_unique<GeneratorView>(generator);
    }
}

void GeneratorMechView::OnGeneratorVisualItemGenerated(Match3::Generator& generator)
{
    if (const auto found = _generatorViewsByModel.find(&generator); found != _generatorViewsByModel.end())
        found->second->ShowSpit();
}

// The map keeps ownership; the pointer is good until PerformClear.
const GeneratorView* GeneratorMechView::ViewOf(const Match3::Generator& generator) const
{
    const auto found = _generatorViewsByModel.find(&generator);
    return found == _generatorViewsByModel.end() ? nullptr : found->second.get();
}

void GeneratorMechView::PerformClear()
{
    // The subscription ends first, so no event can reach a machine while the map is being emptied.
    _subscription.Reset();
    _generatorViewsByModel.clear();
}

} // namespace Norvellan::Game
