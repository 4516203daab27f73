/*
 * Checks how generator machines are drawn over a loaded level: which generators get a view, where
 * its parts and item pictures sit, what a spit shows and what a failed build leaves behind. A
 * fixture hook gives one down generator two visual items, and the tests compare the view with that
 * model and with the children of the shared board layers. Effects and parts are counted there by
 * active state and name prefix, before and after each step.
 */
#include "Game/Scenes/Match3/Views/Mechs/Generator/GeneratorMechView.h"

#include "Animation/Animator.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SortingGroup.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace GeneratorViewsTests {

namespace {

using namespace Norvellan;

// The reference level's top generators, the first given two tiles to show.
class GeneratorViewsTest : public TestSupport::AppFramesFixture {
protected:
    // The items have to be in the model by the time the views are built from it: the first test
    // expects a machine for this generator and never asks for a refresh.
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        mech = scene->LevelRound().FindMech<Match3::GeneratorMech>();
        // Guards front() below, which is undefined on an empty list. A failure leaves only this
        // hook, with shown still null.
        ASSERT_FALSE(mech->cellsWithDownGenerator.empty());
        shown = &mech->GetGenerator(mech->cellsWithDownGenerator.front()->Pos(), Match3Core::GridDir::DOWN);
        shown->VisualItems = {{Match3::MechId::SIMPLE_TILE, 1}, {Match3::MechId::SIMPLE_TILE, 2}};
    }
    // Looks at direct children only. An inactive child is not counted even while it is still
    // parented to the layer.
    int ActiveChildren(const Engine::Transform& layer, const std::string& prefix) const
    {
        int count = 0;
        for (int i = 0; i < layer.ChildCount(); ++i) {
            const Engine::GameObject& object = layer.GetChild(i)->GetGameObject();
            // rfind with position 0 can match only at the start of the name, so this is a prefix
            // test that lets any suffix through. The bool adds 0 or 1.
            count += object.ActiveSelf() && object.Name().rfind(prefix, 0) == 0;
        }
        return count;
    }

    // Both point into the round's model, which owns the objects; the fixture only looks them up.
    Match3::GeneratorMech* mech = nullptr;
    Match3::Generator* shown = nullptr;
};

TEST_F(GeneratorViewsTest, OnlyAGeneratorWithVisualItemsHasAMachineShowingThemAboveTheBoard)
{
    auto* generators = view->GetMechView<Game::GeneratorMechView>();
    ASSERT_NE(generators, nullptr);
    ASSERT_EQ(generators->ViewCount(), 1u);
    const Game::GeneratorView* machine = generators->ViewOf(*shown);
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->IsTop());
    ASSERT_NE(machine->FrontAnim(), nullptr);
    ASSERT_NE(machine->BackAnim(), nullptr);
    // In the tile layer, at the centre of the cell just above the generator's.
    const Match3Core::GridCell cell = shown->Layout.Pos;
    // Kept as a copy, because the spark positions further down are measured from it.
    const Engine::Vector3 at = machine->FrontAnim()->Display()->LocalPosition();
    EXPECT_EQ(machine->FrontAnim()->Display()->Parent(), references.boardLayers.fig1);
    // Rows count downwards while y grows upwards, hence the minus sign. For a generator at row 2,
    // column 3 this gives x = 3.5 * 1.12 = 3.92 and y = -1.5 * 1.12 = -1.68, one cell above its
    // own centre at -2.8.
    EXPECT_NEAR(at.x, (static_cast<float>(cell.col) + 0.5f) * 1.12f, 1e-4f);
    EXPECT_NEAR(at.y, -(static_cast<float>(cell.row) - 0.5f) * 1.12f, 1e-4f);
    EXPECT_EQ(machine->BackAnim()->Display()->LocalPosition().y, at.y);

    // Two pictures side by side, the first drawn over the second.
    ASSERT_EQ(machine->VisualItemImages().size(), 2u);
    const struct {
        float x;
        int order;
    } places[] = {{-0.18f, 210}, {0.20f, 209}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Engine::Transform& image = machine->VisualItemImages()[i]->GetTransform();
        EXPECT_NEAR(image.LocalPosition().x, places[i].x, 1e-4f) << i;
        EXPECT_NEAR(image.LocalPosition().y, 0.48f, 1e-4f) << i;
        EXPECT_NEAR(image.LocalScale().x, 0.46f, 1e-4f) << i;
        EXPECT_EQ(machine->VisualItemImages()[i]->GetComponent<Engine::SortingGroup>()->SortingOrder(),
                  places[i].order);
    }

    // A spit: "spit" on both parts and sparks 0.47 above the mouth, no bubbles from a top machine.
    const int bubblesBefore = ActiveChildren(*references.boardLayers.back, "Generator_BubbleFx");
    // The handler is called directly, so the effect shows without a turn being played in the
    // model.
    generators->OnGeneratorVisualItemGenerated(*shown);
    const auto* animator = machine->FrontAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "spit");
    EXPECT_TRUE(animator->Enabled());
    const Engine::Transform& fx = *references.boardLayers.explosion.fx;
    ASSERT_EQ(ActiveChildren(fx, "Generator_SparkFx"), 1);
    // The count of one asserted above matters here: with no matching child this loop would check
    // nothing and still pass.
    for (int i = 0; i < fx.ChildCount(); ++i) {
        const Engine::GameObject& object = fx.GetChild(i)->GetGameObject();
        if (object.ActiveSelf() && object.Name().rfind("Generator_SparkFx", 0) == 0) {
            EXPECT_NEAR(fx.GetChild(i)->LocalPosition().x, at.x + 0.01f, 1e-4f);
            EXPECT_NEAR(fx.GetChild(i)->LocalPosition().y, at.y + 0.47f, 1e-4f);
        }
    }
    EXPECT_EQ(ActiveChildren(*references.boardLayers.back, "Generator_BubbleFx"), bubblesBefore);
    // Lets the spark run out, so that the zero expected after the plain generator's call below
    // cannot be upset by this one.
    Frames(1.0f);
    EXPECT_EQ(ActiveChildren(fx, "Generator_SparkFx"), 0);

    // A generator that shows nothing spits nothing.
    const Match3::Generator& plain
        = mech->GetGenerator(mech->cellsWithDownGenerator.back()->Pos(), Match3Core::GridDir::DOWN);
    // With a single entry in the list, front() and back() would be the same generator, and the
    // check below would test the machine that does spit.
    ASSERT_NE(&plain, shown);
    generators->OnGeneratorVisualItemGenerated(const_cast<Match3::Generator&>(plain));
    EXPECT_EQ(ActiveChildren(fx, "Generator_SparkFx"), 0);
}

// Visual items come from the level file unchecked: a machine with one that
// has no picture fails to build, and takes none of its parts off the pools.
TEST_F(GeneratorViewsTest, AMachineWhoseItemHasNoPictureFailsAndLeavesNoPartsOnTheBoard)
{
    Match3::Generator& plain
        = mech->GetGenerator(mech->cellsWithDownGenerator.back()->Pos(), Match3Core::GridDir::DOWN);
    ASSERT_NE(&plain, shown);
    const Engine::Transform& layer = *references.boardLayers.fig1;
    // The level's one machine accounts for both active parts, so a part left behind by the failed
    // build would raise the count above two.
    const int parts = ActiveChildren(layer, "Generator_Element");
    ASSERT_EQ(parts, 2);
    // The first item gets its picture before the second fails.
    plain.VisualItems = {{Match3::MechId::SIMPLE_TILE, 1}, {Match3::MechId::SIMPLE_TILE, 9}};
    // The constructor itself must throw. C++ does not run the destructor of an object whose
    // constructor threw, so the parts cannot depend on ~GeneratorView to be given back.
    EXPECT_THROW(Game::GeneratorView machine(plain), std::invalid_argument);
    EXPECT_EQ(ActiveChildren(layer, "Generator_Element"), parts);

    // The parts taken next show only their own item.
    plain.VisualItems = {{Match3::MechId::SIMPLE_TILE, 2}};
    const Game::GeneratorView machine(plain);
    const Engine::GameObject& front = machine.FrontAnim()->Display()->GetGameObject();
    const Engine::GameObject& shownFront
        = view->GetMechView<Game::GeneratorMechView>()->ViewOf(*shown)->FrontAnim()->Display()->GetGameObject();
    ASSERT_GT(front.ChildCount(), 0u);
    // This machine shows one item and the level's shows two, so its front must have one child
    // fewer, say 4 against 5. A picture left over from the failed build would make the numbers
    // equal.
    EXPECT_EQ(front.GetChildAt(0)->ChildCount() + 1, shownFront.GetChildAt(0)->ChildCount());
}

} // namespace

} // namespace GeneratorViewsTests
