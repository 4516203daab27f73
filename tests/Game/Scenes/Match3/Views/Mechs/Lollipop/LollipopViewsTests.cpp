/*
 * Checks how lollipops look and sound, above all one that is already changing colour when its view
 * takes it. The fixture puts the first lollipop of the level into that state while the round's
 * parts are being prepared, so the view has to get the picture right from the model alone. The
 * tests then call the tile view's blow and tap effects directly and look at the pictures, the
 * burst's colours and the clips that the fixture recorded.
 */
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechView.h"

#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopTileView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace LollipopViewsTests {

namespace {

using namespace Norvellan;

// lollipops-8x8: six lollipops, the first one taken while it colours.
class LollipopViewsTest : public TestSupport::AppFramesFixture {
protected:
    LollipopViewsTest() { levelFile = "lollipops-8x8.json"; }
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        colouring = scene->LevelRound().FindMech<Match3::LollipopMech>()->Tiles().front();
        // The state is set on the model before any test body runs, and no event tells the view
        // about it.
        colouring->state = Match3::LollipopTile::State::Colorizing;
        colouring->targetColorId = 2;
    }
    Game::LollipopTileView& ViewOf(Match3::LollipopTile& tile)
    {
        return dynamic_cast<Game::LollipopTileView&>(*tiles->GetTileViewByModel(tile));
    }
    // The picture's renderer sits two levels below the animation's object. Every step is
    // dereferenced, so an element built differently would crash here.
    static const Engine::SpriteRenderer* Picture(const Game::M3GfxAnimation& element)
    {
        return element.Display()->GetGameObject().GetChildAt(0)->GetChildAt(0)->GetComponent<Engine::SpriteRenderer>();
    }
    // Looks for an exact clip name among all clips recorded so far. It tells neither how often nor
    // when the clip was played.
    bool Played(const std::string& clip) const
    {
        for (const auto& played : playedClips)
            if (played.name == clip)
                return true;
        return false;
    }

    Match3::LollipopTile* colouring = nullptr;
};

TEST_F(LollipopViewsTest, ALollipopTakenWhileItColoursIsGreyAndItsBlowKeepsTheGreyColours)
{
    Game::LollipopTileView& lollipop = ViewOf(*colouring);
    ASSERT_NE(lollipop.MainAnim(), nullptr);
    EXPECT_EQ(Picture(*lollipop.MainAnim())->GetSprite(), assets.GetSprite("lollipop-gray"));
    // Every lollipop's hits take the same light grey.
    auto* mechView = view->GetMechView<Game::LollipopMechView>();
    ASSERT_NE(mechView, nullptr);
    const Engine::Color grey = mechView->GetFxColorByTile(*colouring);
    EXPECT_FLOAT_EQ(grey.r, 0.851f);
    EXPECT_FLOAT_EQ(grey.g, 0.851f);
    EXPECT_FLOAT_EQ(grey.b, 0.851f);

    lollipop.ShowBlow();
    const Engine::Transform& fx = *references.boardLayers.explosion.fx;
    const Engine::ParticleSystem* burst = nullptr;
    for (int i = 0; i < fx.ChildCount(); ++i) {
        Engine::GameObject& object = fx.GetChild(i)->GetGameObject();
        // The child count is tested before the first child is read. If several active blows match,
        // the last one is used.
        if (object.ActiveSelf() && object.Name().rfind("Lollipop_BlowFx", 0) == 0 && object.ChildCount() > 0)
            burst = object.GetChildAt(0)->GetComponent<Engine::ParticleSystem>();
    }
    ASSERT_NE(burst, nullptr);
    // The expected colours come from the gfx assets and not from literals, so the test still holds
    // when those colours are retuned.
    const Game::BlowEffectColors& greyBlow = gfx->mechs().lollipop->Assets().nonColorizedBlowEffectColors;
    EXPECT_FLOAT_EQ(burst->Settings().colorMin.r, greyBlow.minColor.r);
    EXPECT_FLOAT_EQ(burst->Settings().colorMax.g, greyBlow.maxColor.g);
    EXPECT_TRUE(Played("Candy_destroy"));
}

TEST_F(LollipopViewsTest, ATapPlaysOnlyItsClip)
{
    // With six lollipops the last one cannot be the one that the fixture set to colouring.
    Match3::LollipopTile& tile = *scene->LevelRound().FindMech<Match3::LollipopMech>()->Tiles().back();
    Game::LollipopTileView& lollipop = ViewOf(tile);
    ASSERT_NE(lollipop.MainAnim(), nullptr);
    // Gives the lollipop a second to come to rest, so that a changed state or a running animator
    // afterwards can only come from the tap.
    Frames(1.0f);
    const auto* animator = lollipop.MainAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>();
    const std::string before = animator->GetCurrentAnimatorStateInfo().name;
    lollipop.ShowTapEffect();
    EXPECT_TRUE(Played("Candy_tap"));
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, before);
    EXPECT_EQ(lollipop.ColorizationAnim(), nullptr);
}

} // namespace

} // namespace LollipopViewsTests
