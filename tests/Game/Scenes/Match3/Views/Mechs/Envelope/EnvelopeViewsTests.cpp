/*
 * Checks how envelope boxes look and move on a loaded 9x9 level: how a stack is laid out, what a
 * hit, a removal without a goal, a forced end and a tap set off, and when pooled art comes back.
 * The fixture builds the round, then looks up the model mechanic and its view, which the tests
 * compare. An effect starts from a hit on the model or a direct call on a view, and Frames then
 * moves the clock to just before or past the moment under test. The last envelope in a box's list
 * is its front one, the next to leave.
 */
#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeBox.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/GoalPanelViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeBoxView.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/InBoxEnvelopeView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace EnvelopeViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// envelope-9x9: boxes at (6,1) red, orange on top; (6,3) yellow, a drawn
// colour, green; (6,5) blue, a painted top; (6,7) orange, yellow, a painted
// top; (3,4) green, red, a painted top. The goal takes all 13 envelopes.
class EnvelopeViewsTest : public TestSupport::GoalPanelViewsFixture {
protected:
    EnvelopeViewsTest() : GoalPanelViewsFixture("envelope-9x9.json", 5.04f, -5.04f) {}
    // Reads the pool in the base fixture's hook, before a test body can take an effect from it.
    // The field starts at -1, so a hook that did not run would not pass for an empty pool.
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        tearUpsPrewarmed = Art().TearUpFxPool().PooledInstanceCount();
    }
    void SetUp() override
    {
        // The base goes first: scene and view, used for the two lookups below, come from it.
        GoalPanelViewsFixture::SetUp();
        mech = scene->LevelRound().FindMech<Match3::EnvelopeMech>();
        envelopes = view->GetMechView<Game::EnvelopeMechView>();
        ASSERT_NE(mech, nullptr);
        ASSERT_NE(envelopes, nullptr);
    }
    Game::EnvelopeMechGfx& Art() { return *gfx->mechs().envelope; }
    // Needs a cell that holds a box, since the pointer is dereferenced unchecked. Where a box may
    // be gone, read envelopeBox from the cell and test it, as the last test does.
    Match3::EnvelopeBox& BoxAt(int row, int col) { return *Board().GetCell({row, col})->envelopeBox; }
    // Fails on a box whose view has left the map, because FindViewOf then gives null. Tests that
    // outlive a box call FindViewOf themselves.
    Game::EnvelopeBoxView& ViewAt(int row, int col) { return *envelopes->FindViewOf(BoxAt(row, col)); }
    static std::shared_ptr<const Engine::Sprite> SpriteOfEnvelope(const Game::InBoxEnvelopeView& envelope)
    {
        // The picture sits on the display's first child, not on the animated object itself.
        return envelope.Anim()->Display()->GetGameObject().GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->GetSprite();
    }
    std::shared_ptr<const Engine::Sprite> ExpectedSprite(int colorId)
    {
        // Colour 0 has no name to look up, so it is mapped to the neutral picture before NameOf is
        // asked.
        return assets.GetSprite(colorId == 0 ? std::string("envelope-none")
                                             : "envelope-" + std::string(Game::M3ColorSprites::NameOf(colorId)));
    }

    int tearUpsPrewarmed = -1;
    Match3::EnvelopeMech* mech = nullptr;
    Game::EnvelopeMechView* envelopes = nullptr;
};

// Ties a stack's order to its looks: index 0 is the rearmost envelope, and each later one sits
// lower with a higher sibling index and sorting order.
TEST_F(EnvelopeViewsTest, EachStackStandsInItsBoxEnvelopesLowerAndInFrontUpTheStackAnUncolouredOneNeutral)
{
    EXPECT_EQ(tearUpsPrewarmed, 0) << "envelopes with a goal fly, none tears up";
    EXPECT_EQ(envelopes->BoxViewCount(), 5u);
    for (const Match3::EnvelopeBox* box : mech->Boxes()) {
        Game::EnvelopeBoxView& boxView = *envelopes->FindViewOf(*box);
        ASSERT_NE(boxView.Element(), nullptr);
        EXPECT_EQ(boxView.Element()->Display()->Parent(), references.boardLayers.fig2);
        ExpectAt(boxView.Element()->Display()->LocalPosition(), Centre(box->cell->Pos()));
        EXPECT_EQ(StateOf(boxView.Element()), "stay");
        // Asserted, not just expected, as the loop below indexes the views that this size check
        // vouches for.
        ASSERT_EQ(boxView.Envelopes().size(), box->envelopeColorIds.size());
        for (std::size_t i = 0; i < boxView.Envelopes().size(); ++i) {
            const Game::InBoxEnvelopeView& envelope = *boxView.Envelopes()[i];
            const Engine::Transform* display = envelope.Anim()->Display();
            EXPECT_EQ(display->Parent(), boxView.EnvelopeContainer());
            EXPECT_EQ(display->GetSiblingIndex(), static_cast<int>(i));
            // Three envelopes stand at 0.14, 0.06 and -0.02: each index takes off another 0.08.
            EXPECT_NEAR(display->LocalPosition().y, 0.14f - 0.08f * static_cast<float>(i), 1e-5f);
            EXPECT_EQ(display->GetGameObject().GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->SortingOrder(),
                      static_cast<int>(i));
            EXPECT_EQ(SpriteOfEnvelope(envelope), ExpectedSprite(envelope.colorId)) << envelope.colorId;
        }
    }
    // An envelope without colour is the neutral one, in the box and in flight.
    Game::InBoxEnvelopeView uncoloured(0, 0.14f, ViewAt(6, 3).EnvelopeContainer(), 0);
    // This envelope is built by hand in the container of (6,3) and is not part of that box's list,
    // so the colour 0 case does not depend on what the level drew.
    EXPECT_EQ(SpriteOfEnvelope(uncoloured), assets.GetSprite("envelope-none"));
    EXPECT_EQ(envelopes->GetSpriteForGoalElement(Game::GoalElement::Of(0)), assets.GetSprite("envelope-none"));
    EXPECT_EQ(envelopes->GetSpriteForGoalElement(Game::GoalElement::Of(5)), assets.GetSprite("envelope-blue"));
}

// Follows one box of two envelopes through both its hits. The first hit leaves the box standing
// with one envelope; the second takes the view out of the map while the box's art still plays its
// ending.
TEST_F(EnvelopeViewsTest, AHitShakesTheBoxAndTheFrontEnvelopeFliesAfterItsRemovalTheLastOneEndsTheBox)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    ASSERT_NE(goals, nullptr);
    Game::EnvelopeBoxView& boxView = ViewAt(6, 1);
    M3GfxAnimation* box = boxView.Element();
    // The animation pointers are kept from before the hit, because the list drops the envelope and
    // the map drops the box while their art is still to be checked.
    M3GfxAnimation* front = boxView.Envelopes().back()->Anim();
    const Match3::EnvelopeBox* model = &BoxAt(6, 1);
    HitAt(6, 1);
    EXPECT_EQ(StateOf(box), "hit");
    EXPECT_FALSE(boxView.IdleAllowed());
    EXPECT_EQ(boxView.Envelopes().size(), 2u) << "the removal comes 133 ms later";
    // 0.15 s is just past the 133 ms removal, so the list has shrunk and the flight has begun.
    Frames(0.15f);
    ASSERT_EQ(boxView.Envelopes().size(), 1u);
    EXPECT_TRUE(front->IsInPool());
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    EXPECT_EQ(Played(Game::EnvelopeBoxView::TAP_CLIP), 1);
    // An envelope that flies to the goal makes no crush sound; that clip belongs to the tear-up
    // tested below.
    EXPECT_EQ(Played(Game::EnvelopeBoxView::CRUSH_CLIP), 0);

    Frames(0.5f);
    HitAt(6, 1);
    Frames(0.15f);
    EXPECT_EQ(envelopes->FindViewOf(*model), nullptr) << "a destroyed box's view leaves the map at once";
    EXPECT_EQ(HeadingOf(box), "off");
    EXPECT_FALSE(box->IsInPool());
    // The first envelope's flight still counts after 0.65 s, so the second brings the number to 2.
    EXPECT_EQ(goals->FlyingCount(goal), 2);
    // The box's art outlives its view: it is still out of the pool 0.15 s after the last hit and
    // back in it 0.6 s later.
    Frames(0.6f);
    EXPECT_TRUE(box->IsInPool());
}

// Calls the removal on the view with neither goal view nor goal, since this level has a goal and a
// real hit would send the envelope flying. The model of the box is left untouched.
TEST_F(EnvelopeViewsTest, WithoutAGoalTheFrontEnvelopeTearsUpUnderItsTintedEffectAndCrushesLater)
{
    Game::EnvelopeBoxView& boxView = ViewAt(6, 3);
    Game::InBoxEnvelopeView& top = *boxView.Envelopes().back();
    M3GfxAnimation* envelope = top.Anim();
    // Position and colour are read first, because the removal moves the envelope to the explosion
    // layer.
    const Engine::Vector3 at = top.GetDisplayPosition();
    const int colorId = top.colorId;
    const int tearUpsBefore = Art().TearUpFxPool().PooledInstanceCount();
    boxView.ShowEnvelopeRemoval(colorId, nullptr, nullptr);
    Engine::Transform* layer = references.boardLayers.explosion.fig2;
    EXPECT_EQ(envelope->Display()->Parent(), layer);
    EXPECT_EQ(StateOf(envelope), "tearUp");
    // The effect is the layer's first child and the envelope its second, which the sibling index
    // of 1 confirms.
    Engine::GameObject& effect = *layer->GetGameObject().GetChildAt(0);
    EXPECT_EQ(effect.Name().rfind("Envelope_InBoxEnvelopeTearUpFx", 0), 0u);
    EXPECT_EQ(envelope->Display()->GetSiblingIndex(), 1);
    ExpectAt(effect.GetTransform().Position(), {at.x, at.y + 0.8f, 0.0f});
    // The paper between the colour's two colours, the glow its third.
    const Engine::ParticleSystem* paper = effect.GetComponent<Engine::ParticleSystem>();
    const Game::InBoxEnvelopeTearUpFxColors& tint = Art().TearUpColors(colorId);
    EXPECT_FLOAT_EQ(paper->Settings().colorMin.g, tint.psColor1.g);
    EXPECT_FLOAT_EQ(paper->Settings().colorMax.g, tint.psColor2.g);
    // The glow is a particle system of its own, on the effect's first child.
    EXPECT_FLOAT_EQ(effect.GetChildAt(0)->GetComponent<Engine::ParticleSystem>()->Settings().colorMin.g,
                    tint.glowColor.g);
    EXPECT_FALSE(effect.ActiveSelf()) << "the effect shows from 0.22 s";
    Frames(0.25f);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(Played(Game::EnvelopeBoxView::CRUSH_CLIP), 0);
    Frames(0.1f);
    // The crush sound falls between 0.25 s and 0.35 s, after the effect has come into view at 0.22
    // s.
    EXPECT_EQ(Played(Game::EnvelopeBoxView::CRUSH_CLIP), 1);
    Frames(0.6f);
    // The round has a goal, so the pool made the effect and has it back.
    EXPECT_EQ(Art().TearUpFxPool().PooledInstanceCount(), tearUpsBefore + 1);
    EXPECT_TRUE(envelope->IsInPool());

    // One without colour tears up as a neutral envelope.
    Game::InBoxEnvelopeView uncoloured(0, 0.14f, boxView.EnvelopeContainer(), 0);
    EXPECT_NO_THROW(uncoloured.ShowTearUpAndDispose());
    // The first effect is back in its pool by now, so the layer's first child is the new, neutral
    // one.
    Engine::GameObject& neutral = *layer->GetGameObject().GetChildAt(0);
    const Engine::ParticleSystem* bits = neutral.GetComponent<Engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(bits->Settings().colorMin.r, Game::EnvelopeMechGfx::NEUTRAL_TEAR_UP_COLORS.psColor1.r);
}

// Starts the forced end on the view itself and watches three envelopes leave in turn: index 2 at
// once, index 1 after 0.1 s and index 0 after 0.2 s.
TEST_F(EnvelopeViewsTest, AForcedEndFliesTheEnvelopesFromTheTopATenthApartWithoutASound)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    Game::EnvelopeBoxView& boxView = ViewAt(6, 3);
    M3GfxAnimation* box = boxView.Element();
    // Copied beforehand, as the box's list is empty straight after the call even though two
    // envelopes still wait to leave.
    std::vector<M3GfxAnimation*> stack;
    for (const auto& envelope : boxView.Envelopes())
        stack.push_back(envelope->Anim());
    std::vector<std::shared_ptr<Game::InBoxEnvelopeView>> pending;
    boxView.ShowForcedDestroyAndDispose(goals, &goal, pending);
    EXPECT_EQ(StateOf(box), "fastOff");
    EXPECT_TRUE(boxView.Envelopes().empty());
    const int flights[] = {1, 2, 3};
    EXPECT_EQ(goals->FlyingCount(goal), flights[0]);
    EXPECT_TRUE(stack[2]->IsInPool());
    EXPECT_FALSE(stack[1]->IsInPool());
    Frames(0.1f);
    EXPECT_EQ(goals->FlyingCount(goal), flights[1]);
    EXPECT_TRUE(stack[1]->IsInPool());
    Frames(0.1f);
    EXPECT_EQ(goals->FlyingCount(goal), flights[2]);
    EXPECT_TRUE(stack[0]->IsInPool());
    Frames(0.2f);
    EXPECT_TRUE(box->IsInPool());
    // playedClips is not cleared in this test, so this covers everything from the call to the
    // box's return to its pool.
    EXPECT_TRUE(playedClips.empty());
}

// The board cleared while a forced end's envelopes still wait to leave: they
// go back to their pool once, with the board, and their turn then does nothing.
TEST_F(EnvelopeViewsTest, ABoardClearedBeforeAForcedEndsEnvelopesLeaveReleasesThemOnce)
{
    std::vector<M3GfxAnimation*> stack;
    for (const auto& envelope : ViewAt(6, 3).Envelopes())
        stack.push_back(envelope->Anim());
    ASSERT_EQ(stack.size(), 3u);
    // Goes through the mechanic's view, not the box view as above, so that the waiting envelopes
    // are in its care when the board is cleared.
    envelopes->OnBoxDestroyedInForceMode(BoxAt(6, 3));
    EXPECT_FALSE(stack[0]->IsInPool()) << "still waiting";
    view->Clear(false);
    for (M3GfxAnimation* envelope : stack)
        EXPECT_TRUE(envelope->IsInPool());
    // Destroying the view here, after Clear has released the envelopes, runs its clean-up inside
    // the test as well.
    view.reset();
}

// Traces a wave over three envelopes: the top jumps within 0.05 s, the middle by 0.55 s and the
// bottom by 1.05 s, and idling is allowed again by 1.55 s.
TEST_F(EnvelopeViewsTest, AJumpWaveRunsDownFromTheTopHalfASecondApartAndATapStartsOneOnlyOnAnUnhitBox)
{
    Game::EnvelopeBoxView& boxView = ViewAt(6, 3);
    std::vector<M3GfxAnimation*> stack;
    for (const auto& envelope : boxView.Envelopes())
        stack.push_back(envelope->Anim());
    // The point is the middle of cell (6,3), in cell units with the row first.
    ASSERT_TRUE(envelopes->TryShowTapEffectAtCell(*Board().GetCell({6, 3}), {6.5f, 3.5f}));
    EXPECT_EQ(Played(Game::EnvelopeBoxView::TAP_CLIP), 1);
    EXPECT_FALSE(boxView.IdleAllowed());
    Frames(0.05f);
    EXPECT_EQ(StateOf(stack[2]), "jump");
    EXPECT_EQ(StateOf(stack[1]), "stay");
    // A second tap while the wave runs starts none.
    ASSERT_TRUE(envelopes->TryShowTapEffectAtCell(*Board().GetCell({6, 3}), {6.5f, 3.5f}));
    Frames(0.5f);
    // The middle envelope jumps on the first tap's schedule, so the second tap did not restart the
    // wave.
    EXPECT_EQ(StateOf(stack[1]), "jump");
    EXPECT_EQ(StateOf(stack[0]), "stay");
    Frames(0.5f);
    EXPECT_EQ(StateOf(stack[0]), "jump");
    // Idling stays off while the last envelope is still jumping, not just until its jump has
    // begun.
    EXPECT_FALSE(boxView.IdleAllowed());
    Frames(0.5f);
    EXPECT_TRUE(boxView.IdleAllowed());
    EXPECT_FALSE(envelopes->TryShowTapEffectAtCell(*Board().GetCell({5, 3}), {5.5f, 3.5f}));

    // Every envelope of (6,5) hit: a tap there is not handled.
    HitAt(6, 5);
    Frames(0.2f);
    HitAt(6, 5);
    // The box is gone, or waits for its last removal.
    if (Match3::EnvelopeBox* box = Board().GetCell({6, 5})->envelopeBox) {
        // A box that is still on the board must have had as many hits as it had envelopes, which
        // is what makes the tap below go unanswered.
        EXPECT_EQ(box->hitCount, box->initialEnvelopeCount);
    }
    EXPECT_FALSE(envelopes->TryShowTapEffectAtCell(*Board().GetCell({6, 5}), {6.5f, 5.5f}));
}

} // namespace

} // namespace EnvelopeViewsTests
