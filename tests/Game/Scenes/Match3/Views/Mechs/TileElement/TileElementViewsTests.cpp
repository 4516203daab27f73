/*
 * Plays real levels frame by frame and checks what the special tiles' views put on the board:
 * sprites, animator states, parents, effects and pooled objects. A fixture names its level file,
 * and those that check prewarming note the pool counts in ExtendParts, before the tile views draw
 * on the pools. A test takes a tile by cell or from its mech's list, casts its view to the
 * concrete type, and either hits the cell or writes the model's level and tells the view. It then
 * steps the clock with Frames, because replacements, bursts and returns to a pool may come some
 * tenths of a second after the change. Pointers to an old animation are taken before the hit,
 * since the view lets go of them during the change.
 */
#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMech.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeTileView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace TileElementViewsTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

// Reads the state the animator is in at this moment, so a change that cross-fades shows up only
// after enough frames. The display's object must carry an Animator, as the result of GetComponent
// is used straight away.
std::string StateOf(const Game::M3GfxAnimation& anim)
{
    return anim.Display()->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
}

// Gives the colour part of a sprite name. It is made a std::string so that callers can append it
// to a literal: for a red tile "bobbin-tail-" + Colour(id) gives "bobbin-tail-red".
std::string Colour(int colorId)
{
    return std::string(Game::M3ColorSprites::NameOf(colorId));
}

// The active children of a node whose names start with the prefix.
std::vector<Engine::GameObject*> ActiveChildrenNamed(Engine::Transform* parent, const std::string& prefix)
{
    std::vector<Engine::GameObject*> found;
    Engine::GameObject& object = parent->GetGameObject();
    // Only direct children are looked at, so the caller must pass the very node the effect hangs
    // on. rfind(prefix, 0) can match at position 0 alone, which makes it a starts-with test, and a
    // child that is switched off but still parented here does not count.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.GetChildAt(i)->ActiveSelf() && object.GetChildAt(i)->Name().rfind(prefix, 0) == 0)
            found.push_back(object.GetChildAt(i));
    return found;
}

bool HasActiveChildNamed(Engine::Transform* parent, const std::string& prefix)
{
    return !ActiveChildrenNamed(parent, prefix).empty();
}

// A shipped level of an element at rest, hits by the debug action. Frames
// run the game's clock: the animators and the views' delays advance with it.
class TileElementFixture : public TestSupport::AppFramesFixture {
protected:
    // The cell must hold a tile that can be hit. An ASSERT in a helper leaves only the helper, so
    // after a refused action the test body still goes on. The 0.01 s run here is part of the time
    // since the hit in the checks that follow.
    void Hit(int row, int col)
    {
        Game::QuillmereLevelRound& round = scene->LevelRound();
        // Debug actions are let through by this flag, so it is raised before the action is
        // offered.
        round.debugActionsAllowed = true;
        ASSERT_TRUE(round.TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(GridCell(row, col))));
        // The engine takes the action on its next step.
        Frames(0.01f, 0.01f);
    }
    // Finds the view of whichever tile stands on the cell now. A view of another type makes the
    // reference cast throw std::bad_cast, which fails the test. Since a hit can put a new tile on
    // the cell, a test that needs the old view keeps the reference from before.
    template <typename T>
    T& ViewAt(int row, int col)
    {
        return dynamic_cast<T&>(*tiles->GetTileViewByModel(TileAt(row, col)));
    }
};

// Keeps the pool counts from before the views took their share, so that prewarming can be told
// from use and a full return can be checked at the end.
class BobbinViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "bobbins-8x8.json"; }
    // Runs when the pools are already filled but no bobbin view has taken anything yet: the
    // level-3 body pool counts 11 here and 9 once the board is up.
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        Game::BobbinMechGfx& art = Art();
        rootsBefore = art.RootPool().PooledInstanceCount();
        // Level 1 has no thread and so no body pool. Levels 2, 3 and 4 land at indexes 0, 1 and 2,
        // which is why readers of the list use level - 2.
        for (int level = 2; level <= 4; ++level)
            bodiesBefore.push_back(art.BodyPool(level).PooledInstanceCount());
        twistsBefore = art.TwistFxPool().PooledInstanceCount();
        papersBefore = art.PaperFxPool().PooledInstanceCount();
        viewsBefore = tiles->Factory().PoolForMechId(Match3::MechId::BOBBIN)->PooledInstanceCount();
    }
    Game::BobbinMechGfx& Art() { return *gfx->mechs().bobbin; }
    Game::BobbinTileView& Bobbin(int row, int col) { return ViewAt<Game::BobbinTileView>(row, col); }
    Match3::BobbinTile& BobbinTile(int row, int col) { return dynamic_cast<Match3::BobbinTile&>(TileAt(row, col)); }
    // The child order of the thread is fixed: 0 is the wound body, 1 is the tail.
    static const Engine::SpriteRenderer* Part(const Game::M3GfxAnimation& body, int child)
    {
        return body.Display()->GetGameObject().GetChildAt(child)->GetComponent<Engine::SpriteRenderer>();
    }

    int rootsBefore = 0;
    // Entry i belongs to level i + 2.
    std::vector<int> bodiesBefore;
    int twistsBefore = 0;
    int papersBefore = 0;
    int viewsBefore = 0;
};

TEST_F(BobbinViewsTest, ARoundPrewarmsItsPoolsAndEachBobbinShowsTheThreadOfItsLevel)
{
    // Six bobbins on the board: roots n + 10, bodies and effects n + 5, tile views n + 8.
    EXPECT_EQ(rootsBefore, 16);
    // Each of the three body pools is made for all six bobbins, whatever level they start at,
    // because a bobbin can pass through any of these levels: 6 + 5 = 11.
    EXPECT_EQ(bodiesBefore, (std::vector<int>{11, 11, 11}));
    EXPECT_EQ(twistsBefore, 11);
    EXPECT_EQ(papersBefore, 11);
    EXPECT_EQ(viewsBefore, 14);

    // The level file must have a level-3 bobbin here, as its body is expected to wear the 3hp
    // sprite.
    Game::BobbinTileView& full = Bobbin(4, 1);
    const int colorId = BobbinTile(4, 1).ColorId();
    ASSERT_NE(full.RootAnim(), nullptr);
    ASSERT_NE(full.BodyAnim(), nullptr);
    // A bobbin that nobody has tapped already reports "tap", so this name alone does not show that
    // a tap was played.
    EXPECT_EQ(StateOf(*full.RootAnim()), "tap");
    // The thread hangs at the root's mount point, dressed in the bobbin's colour.
    EXPECT_EQ(full.BodyAnim()->Display()->Parent(), Game::BobbinMechGfx::MountPoint(*full.RootAnim()));
    EXPECT_EQ(Part(*full.BodyAnim(), 0)->GetSprite(), assets.GetSprite("bobbin-body-3hp-" + Colour(colorId)));
    EXPECT_EQ(Part(*full.BodyAnim(), 1)->GetSprite(), assets.GetSprite("bobbin-tail-" + Colour(colorId)));
    // A level-1 bobbin is the bare spool; taps and idle events work without a thread.
    Game::BobbinTileView& bare = Bobbin(6, 2);
    EXPECT_EQ(bare.BodyAnim(), nullptr);
    bare.ShowTapEffect();
    Frames(0.1f);
    EXPECT_EQ(StateOf(*bare.RootAnim()), "tap");
    // Two level-3 threads are out on the board, and the bare spool has taken none.
    EXPECT_EQ(Art().BodyPool(3).PooledInstanceCount(), 11 - 2);
}

// Takes one bobbin from level 4 down to 1 with three hits. The effects differ by step: paper for
// the loss of level 4, a twist for the two below it.
TEST_F(BobbinViewsTest, EachLostLevelSwapsTheThreadWithPaperOrATwistInTheOldColour)
{
    Match3::BobbinTile& tile = BobbinTile(4, 1);
    Game::BobbinTileView& bobbin = Bobbin(4, 1);
    // Read before the hits, because the last twist has to match the colour from the time when the
    // bobbin still had its thread.
    const int colorId = tile.ColorId();
    // Made a full bobbin of level 4: its tail carries the needle.
    tile.level = 4;
    // Writing the level changes the model only. This call makes the view dress itself again, here
    // with a level-4 thread.
    bobbin.UpdateContentColor();
    ASSERT_NE(bobbin.BodyAnim(), nullptr);
    EXPECT_EQ(Part(*bobbin.BodyAnim(), 1)->GetSprite(), assets.GetSprite("bobbin-tail-4hp-" + Colour(colorId)));
    // The effects hang under the root's display, not under the thread, so they can outlive the
    // thread that was lost.
    Engine::Transform* rootDisplay = bobbin.RootAnim()->Display();

    // 4 to 3: the level-3 thread comes on after 0.5 s, the paper at 0.7 s, no twist.
    Game::M3GfxAnimation* full = bobbin.BodyAnim();
    Hit(4, 1);
    ASSERT_EQ(tile.level, 3);
    ASSERT_NE(bobbin.BodyAnim(), nullptr);
    // Two threads are alive at this point: the view already points to the level-3 one while the
    // old one plays its end. The saved pointer is the only way left to follow the old one to its
    // pool.
    EXPECT_NE(bobbin.BodyAnim(), full);
    EXPECT_EQ(StateOf(*full), "off");
    EXPECT_EQ(StateOf(*bobbin.BodyAnim()), "on");
    EXPECT_EQ(Part(*bobbin.BodyAnim(), 0)->GetSprite(), assets.GetSprite("bobbin-body-3hp-" + Colour(colorId)));
    EXPECT_FALSE(HasActiveChildNamed(rootDisplay, "Bobbin_TwistFx"));
    // With the 0.01 s from Hit this makes 0.61 s, short of the paper's 0.7 s. The next 0.15 s
    // brings it to 0.76 s. The frames of 0.05 s keep the clock from jumping over the gap between
    // the two checks.
    Frames(0.6f, 0.05f);
    EXPECT_FALSE(HasActiveChildNamed(rootDisplay, "Bobbin_PaperFx")) << "paper before 0.7 s";
    Frames(0.15f, 0.05f);
    EXPECT_TRUE(HasActiveChildNamed(rootDisplay, "Bobbin_PaperFx"));
    // The old thread went back to its pool once its "off" ended.
    EXPECT_TRUE(full->IsInPool());

    // 3 to 2: the twist shows at once in the bobbin's colour and the spool twists.
    Frames(1.2f);
    Hit(4, 1);
    ASSERT_EQ(tile.level, 2);
    EXPECT_EQ(StateOf(*bobbin.RootAnim()), "twist");
    ASSERT_TRUE(HasActiveChildNamed(rootDisplay, "Bobbin_TwistFx"));
    // Gives the first twist time to run out, so that the one looked for below belongs to the next
    // hit.
    Frames(1.2f);

    // 2 to 1: no thread left; the twist keeps the colour the tile had.
    Hit(4, 1);
    ASSERT_EQ(tile.level, 1);
    EXPECT_EQ(bobbin.BodyAnim(), nullptr);
    // The name of the effect does not tell its colour; that sits in the first sprite of its
    // particle texture sheet. One active match is enough, and |= keeps it when a later child wears
    // another sprite.
    bool twistInColour = false;
    for (std::size_t i = 0; i < rootDisplay->GetGameObject().ChildCount(); ++i) {
        Engine::GameObject* child = rootDisplay->GetGameObject().GetChildAt(i);
        if (auto* ps = child->GetComponent<Engine::ParticleSystem>(); ps && child->ActiveSelf())
            twistInColour
                |= ps->TextureSheetAnimation().GetSprite(0) == assets.GetSprite("bobbin-twistFx-" + Colour(colorId));
    }
    EXPECT_TRUE(twistInColour);
    // A tap now plays on the spool alone.
    Frames(1.2f);
    bobbin.ShowTapEffect();
    // The tap cross-fades in over 0.25 s.
    Frames(0.3f);
    EXPECT_EQ(StateOf(*bobbin.RootAnim()), "tap");
    EXPECT_EQ(bobbin.BodyAnim(), nullptr);
}

// Checks the pictures made from a tile variant, then the goal, then the return of the round's
// views to their pools.
TEST_F(BobbinViewsTest, VariantPicturesFollowTheSubIdsAndClearingGivesEverythingBack)
{
    // With six colours: sub id 1 the bare spool, 2 level 2 colour 1, 7 level 2
    // colour 6, 8 level 3 colour 1, 19 level 4 colour 6 with the needle.
    const struct {
        // Worked out, levels 2 to 4 have sub id 1 + (level - 2) * 6 + colour. Level 3 colour 1
        // gives 1 + 6 + 1 = 8, and level 4 colour 6 gives 1 + 12 + 6 = 19.
        int subId;
        // Null for both names marks the level without a thread, and the loop then expects the
        // spool and nothing else.
        const char* body;
        const char* tail;
    } cases[] = {{1, nullptr, nullptr},
                 {2, "bobbin-body-2hp-red", "bobbin-tail-red"},
                 {7, "bobbin-body-2hp-purple", "bobbin-tail-purple"},
                 {8, "bobbin-body-3hp-red", "bobbin-tail-red"},
                 {19, "bobbin-body-4hp-purple", "bobbin-tail-4hp-purple"}};
    for (const auto& c : cases) {
        Engine::GameObject* image
            = Art().TryCreateTileVariantImage({Match3::MechId::BOBBIN, c.subId}, references.boardLayers.front);
        ASSERT_NE(image, nullptr) << c.subId;
        if (!c.body) {
            EXPECT_EQ(image->ChildCount(), 1) << "the spool only";
            continue;
        }
        ASSERT_EQ(image->ChildCount(), 2) << c.subId;
        // Child 0 of the picture is the spool, so the thread is child 1, with its own body and
        // tail below it in the usual order.
        Engine::GameObject* body = image->GetChildAt(1);
        EXPECT_EQ(body->GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->GetSprite(), assets.GetSprite(c.body));
        EXPECT_EQ(body->GetChildAt(1)->GetComponent<Engine::SpriteRenderer>()->GetSprite(), assets.GetSprite(c.tail));
    }
    // A sub id has a meaning only together with its mech id, so the bobbin art answers null for
    // another mech instead of drawing some bobbin.
    EXPECT_EQ(Art().TryCreateTileVariantImage({Match3::MechId::SNOW_GLOBE, 1}, references.boardLayers.front), nullptr);

    // The goal: every bobbin flies to it with the goal icon.
    auto* mechView = view->GetMechView<Game::BobbinMechView>();
    ASSERT_NE(mechView, nullptr);
    const auto* mech = scene->LevelRound().FindMech<Match3::BobbinMech>();
    EXPECT_EQ(mechView->FindGoalForTileFly(TileAt(4, 1)), mech->MainGoal());
    EXPECT_EQ(mechView->GetSpriteForGoalElement(TileAt(4, 1)), assets.GetSprite("bobbin-goal-ico"));

    // The views of the round's bobbins, cleared, bring every root and body home.
    for (Match3::BobbinTile* bobbin : scene->LevelRound().FindMech<Match3::BobbinMech>()->Tiles())
        tiles->UnlinkTileView(*bobbin)->Release();
    // The view is first taken out of the tile registry and then released, together with its root
    // and thread. Equal counts show that nothing was lost or given back twice, and also that the
    // pictures made above took nothing from these pools.
    EXPECT_EQ(Art().RootPool().PooledInstanceCount(), rootsBefore);
    for (int level = 2; level <= 4; ++level)
        EXPECT_EQ(Art().BodyPool(level).PooledInstanceCount(), bodiesBefore[static_cast<std::size_t>(level - 2)]);
}

// One level file holds both coconuts and film reels, so the tests of the two share this fixture.
class CoconutAndReelViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "coconuts-8x8.json"; }
    Game::CoconutMechGfx& CoconutArt() { return *gfx->mechs().coconut; }
    Game::FilmReelMechGfx& ReelArt() { return *gfx->mechs().filmReel; }
};

TEST_F(CoconutAndReelViewsTest, ALostLevelSwapsTheCoconutAtOnceUnderTheBurstOfTheLostLevel)
{
    Game::CoconutTileView& coconut = ViewAt<Game::CoconutTileView>(4, 5);
    // Kept to see it land in its pool. The coconut has no "off" phase: unlike a bobbin's thread or
    // a reel, the old one is back in the pool as soon as the hit is taken.
    Game::M3GfxAnimation* whole = coconut.CoconutAnim();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(StateOf(*whole), "idle");
    // Bursts go to the board's common effects layer and not under the tile. They are found by name
    // there, so a burst of the same name from another tile would count too.
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    Hit(4, 5);
    // 2 to 1: the cracked coconut gone at once, the split one on, the level-2 burst at once.
    EXPECT_TRUE(whole->IsInPool());
    ASSERT_NE(coconut.CoconutAnim(), nullptr);
    EXPECT_EQ(StateOf(*coconut.CoconutAnim()), "on");
    EXPECT_TRUE(HasActiveChildNamed(fx, "CoconutFx_2hp"));
    EXPECT_EQ(CoconutArt().GetGoalSprite(), assets.GetSprite("coconut-ico-1"));
}

TEST_F(CoconutAndReelViewsTest, ReelsStandSmallerAndALostLevelLeavesTheOldReelInTheTileLayer)
{
    Game::FilmReelTileView& reel = ViewAt<Game::FilmReelTileView>(5, 1);
    Game::M3GfxAnimation* level2 = reel.ReelAnim();
    ASSERT_NE(level2, nullptr);
    // The scale is set on the reel object itself and not on the view, so the reel that comes on
    // after the hit has to be given it as well.
    const Engine::Vector3 scale = level2->Display()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 0.92f);
    EXPECT_FLOAT_EQ(scale.y, 0.92f);
    EXPECT_EQ(reel.EnumerateCurrentContentSpriteRenderers().size(), 3u);
    Hit(5, 1);
    ASSERT_NE(reel.ReelAnim(), nullptr);
    EXPECT_NE(reel.ReelAnim(), level2);
    EXPECT_EQ(StateOf(*reel.ReelAnim()), "on");
    EXPECT_EQ(reel.ReelAnim()->Display()->LocalScale().x, 0.92f);
    EXPECT_EQ(StateOf(*level2), "off");
    // The old reel is moved out of the view into a board layer. There it can finish its "off" clip
    // while the view already owns its successor.
    EXPECT_EQ(level2->Display()->Parent(), references.boardLayers.fig1);
    // The view lists the renderers of its current reel only: 3 at level 2, 2 at level 1. The old
    // reel is still playing "off" but is no longer counted.
    EXPECT_EQ(reel.EnumerateCurrentContentSpriteRenderers().size(), 2u);
    EXPECT_FALSE(reel.IdleEvents().IsActive()) << "idle events pause while the new reel comes on";
    Frames(0.5f);
    // About 0.51 s after the hit the new reel has come on, so idle events run again, and the old
    // reel has ended and gone home.
    EXPECT_TRUE(reel.IdleEvents().IsActive());
    EXPECT_TRUE(level2->IsInPool());

    // The effect colour of an empty reel differs from a full one's; the panel corrects the reel's pivot.
    auto* mechView = view->GetMechView<Game::FilmReelMechView>();
    ASSERT_NE(mechView, nullptr);
    // The reel at (5, 1) lost a level to the hit above while (5, 6) was left alone, which is why
    // two different colours are expected.
    const Engine::Color empty = mechView->GetFxColorByTile(TileAt(5, 1));
    const Engine::Color full = mechView->GetFxColorByTile(TileAt(5, 6));
    EXPECT_FLOAT_EQ(empty.r, 0.557f);
    EXPECT_FLOAT_EQ(full.g, 0.761f);
    // The tile at (0, 0) is not a film reel, and the view has no fallback colour for it: the
    // failed reference cast throws.
    EXPECT_THROW(mechView->GetFxColorByTile(TileAt(0, 0)), std::bad_cast);
    const auto* mech = scene->LevelRound().FindMech<Match3::FilmReelMech>();
    EXPECT_TRUE(mechView->NeedsPivotCorrectionForSpriteInGoalPanel(*mech->MainGoal()));
    EXPECT_EQ(mechView->GetSpriteForGoalElement(TileAt(5, 1)), assets.GetSprite("filmReel-1"));
}

class JellyViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "jelly-8x8.json"; }
    Game::JellyMechGfx& Art() { return *gfx->mechs().jelly; }
    // The content layers come in a fixed order: index 1 is the back, 2 the gem, 3 the front. The
    // index is not checked, so it must lie within the list.
    static const Engine::SpriteRenderer* Layer(const Game::M3GfxAnimation& jelly, int index)
    {
        return Game::JellyMechGfx::ContentRenderers(jelly.Display()->GetGameObject())[static_cast<std::size_t>(index)];
    }
};

TEST_F(JellyViewsTest, ALostLevelPlaysHitBurstsAfterAQuarterAndTheThinJellyAtAThird)
{
    Game::JellyTileView& jelly = ViewAt<Game::JellyTileView>(4, 1);
    const std::string colour = Colour(TileAt(4, 1).ColorId());
    // Kept to show that the jelly stays the same object after the hit. Its layers get new sprites,
    // where a coconut or a reel is replaced by another pooled one.
    Game::M3GfxAnimation* anim = jelly.JellyAnim();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(Layer(*anim, 3)->GetSprite(), assets.GetSprite("jelly-front2-" + colour));
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    Hit(4, 1);
    EXPECT_EQ(StateOf(*anim), "hit");
    EXPECT_FALSE(HasActiveChildNamed(fx, "Jelly_PartFx"));
    // With the 0.01 s from Hit this is 0.26 s: past the quarter, short of the third. The next 0.1
    // s makes 0.36 s. The window between the two is only about 0.08 s wide, hence the short
    // frames.
    Frames(0.25f, 0.05f);
    EXPECT_TRUE(HasActiveChildNamed(fx, "Jelly_PartFx"));
    EXPECT_TRUE(HasActiveChildNamed(fx, "Jelly_WaveFx"));
    EXPECT_EQ(Layer(*anim, 3)->GetSprite(), assets.GetSprite("jelly-front2-" + colour)) << "not before a third";
    Frames(0.1f, 0.05f);
    EXPECT_EQ(Layer(*anim, 1)->GetSprite(), assets.GetSprite("jelly-back1-" + colour));
    EXPECT_EQ(Layer(*anim, 3)->GetSprite(), assets.GetSprite("jelly-front1-" + colour));
    EXPECT_EQ(jelly.JellyAnim(), anim) << "re-dressed in place";
    // Sub id n + 1: a level-2 jelly of colour 1; n: a level-1 jelly of colour n.
    Engine::GameObject* red2
        = Art().TryCreateTileVariantImage({Match3::MechId::JELLY, 7}, references.boardLayers.front);
    // With six colours the sub id is (level - 1) * 6 + colour, so 7 = 6 + 1 is level 2 red and 6 =
    // 0 + 6 is level 1 purple. Jellies have a colour at level 1 too, so the ids start right at the
    // colours, without the extra one the bare spool takes.
    ASSERT_NE(red2, nullptr);
    EXPECT_EQ(Game::JellyMechGfx::ContentRenderers(*red2)[1]->GetSprite(), assets.GetSprite("jelly-back2-red"));
    Engine::GameObject* purple1
        = Art().TryCreateTileVariantImage({Match3::MechId::JELLY, 6}, references.boardLayers.front);
    EXPECT_EQ(Game::JellyMechGfx::ContentRenderers(*purple1)[2]->GetSprite(), assets.GetSprite("jelly-gem1-purple"));
}

// The animation passes between two views through one shared slot, jellyExchange.animForExchange.
// The jelly's view puts it in, and the plain tile's view takes it out and leaves the slot empty.
TEST_F(JellyViewsTest, TheLastHitHandsTheJellyToThePlainTileAndAnUntakenHandOverIsReleased)
{
    Game::JellyTileView& jelly = ViewAt<Game::JellyTileView>(6, 2);
    // Read before the hit, since afterwards the cell has another tile with another view and the
    // animation can be followed only by this pointer.
    Game::M3GfxAnimation* anim = jelly.JellyAnim();
    ASSERT_NE(anim, nullptr);
    Hit(6, 2);
    // The plain tile in the jelly's place plays the jelly's last hit on its animation.
    auto* plain = dynamic_cast<Game::SimpleTileView*>(tiles->GetTileViewByModel(TileAt(6, 2)));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->JellyAnim(), anim);
    EXPECT_EQ(StateOf(*anim), "final-hit");
    // The slot has room for a single animation, so it has to be empty again before another jelly
    // turns into a plain tile.
    EXPECT_EQ(Game::M3SceneState::Instance()->jellyExchange.animForExchange, nullptr);

    // A hand-over that no plain tile takes in the step goes back to its pool, left for no later tile.
    Game::JellyTileView& other = ViewAt<Game::JellyTileView>(6, 5);
    Game::M3GfxAnimation* left = other.JellyAnim();
    // Started by hand and not by a hit, so no plain tile appears that could take the animation out
    // of the slot.
    other.StartTurnIntoSimpleTile();
    EXPECT_EQ(Game::M3SceneState::Instance()->jellyExchange.animForExchange, left);
    tiles->UnlinkTileView(TileAt(6, 5));
    // The view is gone, but the animation is now the slot's to give back, which has to happen
    // within the next 0.05 s of frames.
    other.Release();
    Frames(0.05f);
    EXPECT_EQ(Game::M3SceneState::Instance()->jellyExchange.animForExchange, nullptr);
    EXPECT_TRUE(left->IsInPool());
}

class SnowGlobeViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "snow-globes-8x8.json"; }
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        globesBefore = Art().GlobePool().PooledInstanceCount();
        // Snow exists from level 1 on, so here the index is level - 1, unlike the bobbins' level -
        // 2.
        for (int level = 1; level <= 3; ++level)
            snowBefore.push_back(Art().IdlePsPool(level).PooledInstanceCount());
        shakesBefore = Art().ShakeFxPool().PooledInstanceCount();
    }
    Game::SnowGlobeMechGfx& Art() { return *gfx->mechs().snowGlobe; }
    Match3::SnowGlobeMech& Mech() { return *scene->LevelRound().FindMech<Match3::SnowGlobeMech>(); }
    // A globe on the board at the level, lifted to it when none is.
    Match3::SnowGlobeTile& GlobeAt(int level)
    {
        // A globe that already has the level is handed out untouched, and no time passes in that
        // case.
        for (Match3::SnowGlobeTile* globe : Mech().Globes())
            if (globe->Level == level)
                return *globe;
        // The board must have at least one globe, or front() has nothing to give. The level is
        // written to the model alone, so ShowLevelChange is needed for the view to catch up.
        Match3::SnowGlobeTile& globe = *Mech().Globes().front();
        globe.Level = level;
        ViewOf(globe).ShowLevelChange();
        // Its effects over.
        Frames(1.2f);
        return globe;
    }
    Game::SnowGlobeTileView& ViewOf(Match3::SnowGlobeTile& globe)
    {
        return dynamic_cast<Game::SnowGlobeTileView&>(*tiles->GetTileViewByModel(globe));
    }
    // The snow and the effects hang under this node. It belongs to the globe's animation, so the
    // view must still have one when it is asked for.
    static Engine::Transform* Node(const Game::SnowGlobeTileView& globe)
    {
        return Game::SnowGlobeMechGfx::GlobeNode(*globe.GlobeAnim());
    }
    // True only for snow that exists, hangs on this very globe, carries the level in its name and
    // is playing. In the pause after a level change IdlePs() is null, and the short-circuit turns
    // that into a plain false.
    static bool SnowOfLevel(const Game::SnowGlobeTileView& globe, int level)
    {
        const Game::M3GfxParticleSystem* snow = globe.IdlePs();
        return snow && snow->Display()->Parent() == Node(globe)
               && snow->Display()->GetGameObject().Name().rfind("SnowGlobe_SnowIdlePs_" + std::to_string(level), 0) == 0
               && snow->ParticleSystem()->IsPlaying();
    }

    int globesBefore = 0;
    std::vector<int> snowBefore;
    int shakesBefore = 0;
};

TEST_F(SnowGlobeViewsTest, EachGlobeShowsItsLookWithTheSnowOfItsLevelFromPrewarmedPools)
{
    // Six globes: globes n + 5, the snow and the effects min(n, 5).
    ASSERT_EQ(Mech().Globes().size(), 6u);
    // For six globes that is 6 + 5 = 11 globes, and min(6, 5) = 5 in the shake pool and in the
    // snow pool of each level.
    EXPECT_EQ(globesBefore, 11);
    EXPECT_EQ(snowBefore, (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(shakesBefore, 5);
    for (Match3::SnowGlobeTile* globe : Mech().Globes()) {
        Game::SnowGlobeTileView& globeView = ViewOf(*globe);
        ASSERT_NE(globeView.GlobeAnim(), nullptr);
        // A globe at rest also stands in "change". To tell playing from resting, the tests below
        // look at whether its animator is enabled.
        EXPECT_EQ(StateOf(*globeView.GlobeAnim()), "change");
        const auto* body = Node(globeView)->GetGameObject().GetChildAt(0)->GetComponent<Engine::SpriteRenderer>();
        EXPECT_EQ(body->GetSprite(), assets.GetSprite("snowGlobe-" + std::to_string(globe->Variation)));
        EXPECT_TRUE(SnowOfLevel(globeView, globe->Level)) << globe->Level;
        // At rest the view has caught up: the level it last showed is the level of the model.
        EXPECT_EQ(globeView.PreviousLevel(), globe->Level);
    }
    // Sub id = (variation - 1) * 3 + level: the picture shows the variation only.
    const struct {
        // Going back, variation = (sub id - 1) / 3 + 1 in whole numbers: for 8 it is 7 / 3 + 1 = 2
        // + 1 = 3, and 7 and 9 give 3 as well.
        int subId;
        int variation;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {7, 3}, {8, 3}, {9, 3}};
    for (const auto& c : cases) {
        Engine::GameObject* image
            = Art().TryCreateTileVariantImage({Match3::MechId::SNOW_GLOBE, c.subId}, references.boardLayers.front);
        ASSERT_NE(image, nullptr) << c.subId;
        EXPECT_EQ(image->GetComponent<Engine::SpriteRenderer>()->GetSprite(),
                  assets.GetSprite("snowGlobe-" + std::to_string(c.variation)))
            << c.subId;
    }
    EXPECT_EQ(Art().TryCreateTileVariantImage({Match3::MechId::BOBBIN, 1}, references.boardLayers.front), nullptr);
    auto* mechView = view->GetMechView<Game::SnowGlobeMechView>();
    ASSERT_NE(mechView, nullptr);
    const Engine::Color first = mechView->GetFxColorByTile(*Mech().Globes().front());
    const Engine::Color last = mechView->GetFxColorByTile(*Mech().Globes().back());
    EXPECT_FLOAT_EQ(first.b, 0.62f);
    // The first and the last globe must agree in the red of their effect colour, while the goal
    // icon below goes by the variation.
    EXPECT_FLOAT_EQ(first.r, last.r);
    EXPECT_EQ(mechView->GetSpriteForGoalElement(*Mech().Globes().back()),
              assets.GetSprite("snowGlobe-ico-" + std::to_string(Mech().Globes().back()->Variation)));
}

TEST_F(SnowGlobeViewsTest, AHitShakesTheGlobeAndItsSnowComesBackThinnerAfterAFewTenths)
{
    Match3::SnowGlobeTile& globe = GlobeAt(3);
    Game::SnowGlobeTileView& globeView = ViewOf(globe);
    ASSERT_TRUE(SnowOfLevel(globeView, 3));
    // The globe came from the mech's list and not from a cell, so the model is asked for a cell to
    // hit.
    const auto pos = globe.NearestGridCell();
    Hit(pos.row, pos.col);
    ASSERT_EQ(globe.Level, 2);
    Engine::Transform* node = Node(globeView);
    EXPECT_EQ(StateOf(*globeView.GlobeAnim()), "change");
    EXPECT_TRUE(globeView.GlobeAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>()->Enabled())
        << "the globe plays its change";
    // This has to be an ASSERT, because the next check takes element 0. Lost and regained levels
    // use the same effect, and its animator state tells them apart: "hit" here, "miss" for a level
    // regained.
    ASSERT_EQ(ActiveChildrenNamed(node, "SnowGlobe_ChangeLevelFx").size(), 1u);
    EXPECT_EQ(ActiveChildrenNamed(node, "SnowGlobe_ChangeLevelFx")[0]
                  ->GetComponent<Engine::Animator>()
                  ->GetCurrentAnimatorStateInfo()
                  .name,
              "hit");
    EXPECT_EQ(ActiveChildrenNamed(node, "SnowGlobe_ShakeFx").size(), 1u);
    EXPECT_EQ(globeView.IdlePs(), nullptr) << "no snow falls right after the hit";
    EXPECT_TRUE(ActiveChildrenNamed(node, "SnowGlobe_SnowUpFx_2").empty());
    // At 0.36 s after the hit both the puff and the new snow are there. The 2 in the puff's name
    // is the level the globe has now, not the one it lost.
    Frames(0.35f);
    EXPECT_EQ(ActiveChildrenNamed(node, "SnowGlobe_SnowUpFx_2").size(), 1u);
    EXPECT_TRUE(SnowOfLevel(globeView, 2));
    // The shake is on for 1 s.
    Frames(0.75f);
    // That is 0.01 + 0.35 + 0.75 = 1.11 s since the hit.
    EXPECT_TRUE(ActiveChildrenNamed(node, "SnowGlobe_ShakeFx").empty());
}

TEST_F(SnowGlobeViewsTest, ARegainedLevelGlowsWithoutMovingTheGlobeAndQuickChangesLeaveOneSnow)
{
    Match3::SnowGlobeTile& globe = GlobeAt(2);
    Game::SnowGlobeTileView& globeView = ViewOf(globe);
    Engine::Transform* node = Node(globeView);
    // GlobeAt waits only when it had to change a globe, so the test lets everything settle itself
    // before it counts.
    Frames(1.5f);
    // Counts the globes lying in the pool while this one is on the board. Its release at the end
    // must raise the number by exactly one.
    const int globesOut = Art().GlobePool().PooledInstanceCount();
    globe.Level = 3;
    // Here the change comes in through the mech view, further down directly through the globe's
    // view. In both cases the model is written first, since ShowLevelChange takes no level and can
    // only read it there.
    view->GetMechView<Game::SnowGlobeMechView>()->OnSnowGlobeLevelChanged(globe);
    const auto* animator = globeView.GlobeAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>();
    EXPECT_FALSE(animator->Enabled()) << "the globe itself plays nothing";
    Frames(0.2f, 0.01f);
    ASSERT_EQ(ActiveChildrenNamed(node, "SnowGlobe_ChangeLevelFx").size(), 1u);
    EXPECT_EQ(ActiveChildrenNamed(node, "SnowGlobe_ChangeLevelFx")[0]
                  ->GetComponent<Engine::Animator>()
                  ->GetCurrentAnimatorStateInfo()
                  .name,
              "miss");
    EXPECT_TRUE(ActiveChildrenNamed(node, "SnowGlobe_SnowDownFx_3").empty());
    // The glow shows at 0.2 s without any puff, and by 0.35 s the puff has come. A gained level
    // uses SnowDownFx, where a lost one used SnowUpFx.
    Frames(0.15f, 0.01f);
    EXPECT_EQ(ActiveChildrenNamed(node, "SnowGlobe_SnowDownFx_3").size(), 1u);
    EXPECT_TRUE(SnowOfLevel(globeView, 3));

    // Down and up again within the delay: one snow of the last level, the first one's given back.
    const int snowOut = Art().IdlePsPool(3).PooledInstanceCount();
    globe.Level = 2;
    globeView.ShowLevelChange();
    // 0.1 s is shorter than the delay seen above, so the second change arrives while the first
    // still waits. If both ran to their end, the globe could be left with two snows.
    Frames(0.1f);
    globe.Level = 3;
    globeView.ShowLevelChange();
    Frames(1.5f);
    EXPECT_TRUE(SnowOfLevel(globeView, 3));
    // One level-3 snow is out at both counts, so a lower number would mean that the earlier one
    // never came home. The name prefix in the next check has no level and so catches leftovers of
    // any level.
    EXPECT_EQ(Art().IdlePsPool(3).PooledInstanceCount(), snowOut);
    EXPECT_EQ(ActiveChildrenNamed(node, "SnowGlobe_SnowIdlePs_").size(), 1u);

    // A level change just before the globe goes: no snow comes back after it.
    globe.Level = 2;
    globeView.ShowLevelChange();
    // No frame runs between the level change and the release, so the new snow is still waiting for
    // its delay when the globe leaves.
    tiles->UnlinkTileView(globe);
    globeView.Release();
    // Longer than the snow's delay, so a step that was still pending would have shown itself by
    // now.
    Frames(0.5f);
    // The node can still be read because the globe went to its pool and was not destroyed. Finding
    // no snow at all passes as well; what is found must have stopped emitting.
    for (Engine::GameObject* snow : ActiveChildrenNamed(node, "SnowGlobe_SnowIdlePs_"))
        EXPECT_FALSE(snow->GetComponent<Engine::ParticleSystem>()->IsEmitting()) << "only the old snow dying out";
    EXPECT_EQ(Art().GlobePool().PooledInstanceCount(), globesOut + 1);
}

class CasketViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "caskets-8x8.json"; }
    void ExtendParts(Game::LevelRoundView::Parts&) override
    {
        for (int level = 1; level <= 3; ++level)
            casketsBefore.push_back(Art().CasketPool(level, false).PooledInstanceCount());
        // A ring has a pool of its own at level 1 only. At levels 2 and 3 a casket looks the same
        // with or without one, so those levels are counted once.
        ringsBefore = Art().CasketPool(1, true).PooledInstanceCount();
        tapesBefore = Art().TapeFxPool().PooledInstanceCount();
    }
    Game::CasketMechGfx& Art() { return *gfx->mechs().casket; }
    Match3::CasketMech& Mech() { return *scene->LevelRound().FindMech<Match3::CasketMech>(); }
    Game::CasketTileView& ViewOf(Match3::CasketTile& casket)
    {
        return dynamic_cast<Game::CasketTileView&>(*tiles->GetTileViewByModel(casket));
    }
    // Returns the first match in the mech's order, or null when the level has no such casket, so
    // callers have to skip or assert. Both values are read live, so a casket that was hit is found
    // under its new level.
    Match3::CasketTile* Find(int level, bool withRing)
    {
        for (Match3::CasketTile* casket : Mech().Caskets())
            if (casket->Level == level && casket->HasRing == withRing)
                return casket;
        return nullptr;
    }
    // The look is read from the name of the display object. The tests compare only how it starts,
    // so a suffix on the name does no harm.
    static std::string LookOf(const Game::CasketTileView& casket)
    {
        return casket.CasketAnim()->Display()->GetGameObject().Name();
    }

    std::vector<int> casketsBefore;
    int ringsBefore = 0;
    int tapesBefore = 0;
};

TEST_F(CasketViewsTest, EachCasketShowsItsLookAndOnlyTapedOrRingedOnesHaveIdleEvents)
{
    // Indexed by level, so index 0 stays unused and a level above 3 would run past the end.
    int counts[4] = {};
    int rings = 0;
    int ringed = 0;
    for (Match3::CasketTile* casket : Mech().Caskets()) {
        ++counts[casket->Level];
        // The comparison adds 0 or 1. rings counts the caskets that show a ring now, ringed all
        // that have one and can still come down to level 1 with it.
        rings += casket->Level == 1 && casket->HasRing;
        ringed += casket->HasRing;
    }
    // Per level: those at it plus at most five above it; the tape by the taped caskets, at most five.
    EXPECT_EQ(casketsBefore[2], std::min(counts[3] + 5, counts[3]));
    // Level 2 may also be needed by caskets coming down from level 3, with at most five spare for
    // them. With 4 at level 2 and 7 at level 3 it is min(9, 11) = 9; with 4 and 2 it is min(9, 6)
    // = 6. Level 3 is the top, so it gets no spares.
    EXPECT_EQ(casketsBefore[1], std::min(counts[2] + 5, counts[2] + counts[3]));
    // The same rule for the ringed look: spares are for caskets above level 1 that carry a ring.
    EXPECT_EQ(ringsBefore, std::min(rings + 5, ringed));
    EXPECT_EQ(tapesBefore, std::min(counts[3], 5));
    // The ring changes the look only in the two level-1 rows, where it also decides whether there
    // are idle events.
    const struct {
        int level;
        bool ring;
        const char* look;
        std::size_t renderers;
        bool idle;
    } looks[] = {{3, false, "Casket_Casket_Hp3", 5, true},     {3, true, "Casket_Casket_Hp3", 5, true},
                 {2, false, "Casket_Casket_Hp2", 2, false},    {2, true, "Casket_Casket_Hp2", 2, false},
                 {1, true, "Casket_Casket_Hp1_ring", 3, true}, {1, false, "Casket_Casket_Hp1_empty", 1, false}};
    int seen = 0;
    for (const auto& look : looks) {
        // The level need not hold all six kinds; a missing one is skipped.
        Match3::CasketTile* casket = Find(look.level, look.ring);
        if (!casket)
            continue;
        ++seen;
        Game::CasketTileView& casketView = ViewOf(*casket);
        ASSERT_NE(casketView.CasketAnim(), nullptr);
        EXPECT_EQ(LookOf(casketView).rfind(look.look, 0), 0u) << look.look;
        EXPECT_EQ(StateOf(*casketView.CasketAnim()), "idle");
        EXPECT_EQ(casketView.EnumerateCurrentContentSpriteRenderers().size(), look.renderers) << look.look;
    }
    // Guards the loop above, which would pass without checking anything if no kind were found.
    EXPECT_GE(seen, 3);
    // The first idle event comes within 10 s, and only to the looks that have one. Watched on every
    // frame: a later event may have just restarted the clip at the last one.
    bool played[std::size(looks)] = {};
    // 105 frames of 0.1 s are 10.5 s, just over the 10 s within which the first idle event must
    // come.
    for (int frame = 0; frame < 105; ++frame) {
        Frames(0.1f, 0.1f);
        for (std::size_t i = 0; i < std::size(looks); ++i)
            if (Match3::CasketTile* casket = Find(looks[i].level, looks[i].ring)) {
                const auto* animator
                    = ViewOf(*casket).CasketAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>();
                // The clip's time stays at 0 while the casket rests, so any value above 0 means
                // that an idle event has started it. Once true it stays true, whatever later
                // frames show.
                played[i] = played[i] || animator->GetCurrentAnimatorStateInfo().normalizedTime > 0.0f;
            }
    }
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        if (Find(looks[i].level, looks[i].ring)) {
            EXPECT_EQ(played[i], looks[i].idle) << looks[i].look;
        }
    }
    auto* mechView = view->GetMechView<Game::CasketMechView>();
    ASSERT_NE(mechView, nullptr);
    EXPECT_FLOAT_EQ(mechView->GetFxColorByTile(*Mech().Caskets().front()).g, 0.439f);
    EXPECT_EQ(mechView->GetSpriteForGoalElement(*Mech().Caskets().front()), assets.GetSprite("casket-ring"));
    EXPECT_EQ(mechView->FindGoalForTileFly(*Mech().Caskets().front()), Mech().MainGoal());
}

TEST_F(CasketViewsTest, AHitOpensTheCasketALookFurtherWithTapeAndTheBrokenOneGoesOff)
{
    // It must be a level-2 casket with a ring: one hit then brings it to level 1 with the ring
    // showing, the look that gets idle events.
    Match3::CasketTile* casket = Find(2, true);
    ASSERT_NE(casket, nullptr);
    Game::CasketTileView& casketView = ViewOf(*casket);
    // Kept because the view moves on to the open casket during the hit, while this one still has
    // its "off" clip to play.
    Game::M3GfxAnimation* closed = casketView.CasketAnim();
    const auto pos = casket->NearestGridCell();
    Hit(pos.row, pos.col);
    ASSERT_EQ(casket->Level, 1);
    // The closed casket goes off in the tile layer, the open one with its ring comes on.
    EXPECT_EQ(StateOf(*closed), "off");
    EXPECT_EQ(closed->Display()->Parent(), references.boardLayers.fig1);
    ASSERT_NE(casketView.CasketAnim(), closed);
    EXPECT_EQ(LookOf(casketView).rfind("Casket_Casket_Hp1_ring", 0), 0u);
    EXPECT_EQ(StateOf(*casketView.CasketAnim()), "on");
    EXPECT_FALSE(casketView.IdleEvents().IsActive());
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    EXPECT_FALSE(HasActiveChildNamed(fx, "Casket_TapeFx")) << "the tape comes 0.3 s later";
    // At 0.36 s the tape's 0.3 s are over, and both the old casket's "off" and the new one's "on"
    // have ended.
    Frames(0.35f);
    EXPECT_TRUE(HasActiveChildNamed(fx, "Casket_TapeFx"));
    EXPECT_TRUE(closed->IsInPool());
    EXPECT_TRUE(casketView.IdleEvents().IsActive()) << "the ringed casket idles once it is on";

    // Broken with nowhere to fly: "off" in the tile layer, the view back in its pool at once.
    Game::M3GfxAnimation* open = casketView.CasketAnim();
    auto* viewPool = tiles->Factory().PoolForMechId(Match3::MechId::CASKET);
    const int viewsIn = viewPool->PooledInstanceCount();
    // Comes before the blow, because that call gives the view back to its pool and the registry
    // should not lead to a pooled view.
    tiles->UnlinkTileView(*casket);
    casketView.ShowBlowAndTryFlyToGoalAndRelease(*Mech().MainGoal(), nullptr);
    // The view is in its pool when the call returns, so from here on only the saved animation is
    // looked at. It is returned later, when its "off" has ended.
    EXPECT_EQ(viewPool->PooledInstanceCount(), viewsIn + 1);
    EXPECT_EQ(StateOf(*open), "off");
    EXPECT_EQ(open->Display()->Parent(), references.boardLayers.fig1);
    Frames(0.5f);
    EXPECT_TRUE(open->IsInPool());
}

class NestingCatViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "cats-8x8.json"; }
    Match3::NestingCatTile& CatAt(int row, int col) { return dynamic_cast<Match3::NestingCatTile&>(TileAt(row, col)); }
    // The parts lie one step deeper than a bobbin's: child 0 of the display holds them, with the
    // doll at index 0 and the seam at index 1.
    static Engine::GameObject& Part(const Game::M3GfxAnimation& cat, std::size_t index)
    {
        return *cat.Display()->GetGameObject().GetChildAt(0)->GetChildAt(index);
    }
};

TEST_F(NestingCatViewsTest, ACatIsADollOfItsColourAndAHitBringsTheNextOutOfIt)
{
    Match3::NestingCatTile& cat = CatAt(3, 2);
    // The cat must not be the last of its line, or the hit would bring out no daughter.
    ASSERT_FALSE(cat.HasLastOrder());
    auto& catView = ViewAt<Game::NestingCatTileView>(3, 2);
    Game::M3GfxAnimation* mother = catView.CatAnim();
    ASSERT_NE(mother, nullptr);
    EXPECT_EQ(Part(*mother, 0).GetComponent<Engine::SpriteRenderer>()->GetSprite(),
              assets.GetSprite("nestingCat-" + Colour(cat.ColorId())));
    EXPECT_TRUE(Part(*mother, 1).ActiveSelf()) << "a seam while a cat waits inside";
    // The first cat of a line stands at full size, which is the measure for the daughter's smaller
    // scale below.
    EXPECT_FLOAT_EQ(mother->Display()->LocalScale().x, 1.0f);
    auto* mechView = view->GetMechView<Game::NestingCatMechView>();
    ASSERT_NE(mechView, nullptr);
    EXPECT_EQ(mechView->FindGoalForTileFly(cat), nullptr) << "only the last cat counts";

    // The killed mother's tile is cleared: her daughter shares her colour list.
    const Match3::NestingCatTile::ColorList colours = cat.ColorIds;
    Hit(3, 2);
    // The mother opens in the tile layer; her daughter, smaller, pops out in her place.
    EXPECT_EQ(StateOf(*mother), "open");
    EXPECT_EQ(mother->Display()->Parent(), references.boardLayers.fig1);
    Match3::NestingCatTile* daughter = nullptr;
    // The daughter is a new tile, so she is looked for among the live cats. Order 1 makes her
    // second in line, and the colour list saved from the mother tells her from daughters of other
    // cats.
    for (Match3::NestingCatTile* live : scene->LevelRound().FindMech<Match3::NestingCatMech>()->Cats())
        if (live->Order == 1 && live->ColorIds == colours)
            daughter = live;
    ASSERT_NE(daughter, nullptr);
    auto* born = dynamic_cast<Game::NestingCatTileView*>(tiles->GetTileViewByModel(*daughter));
    ASSERT_NE(born, nullptr);
    ASSERT_NE(born->CatAnim(), nullptr);
    EXPECT_EQ(StateOf(*born->CatAnim()), "born");
    EXPECT_LT(born->CatAnim()->Display()->LocalScale().x, 1.0f);
    EXPECT_EQ(Part(*born->CatAnim(), 0).GetComponent<Engine::SpriteRenderer>()->GetSprite(),
              assets.GetSprite("nestingCat-" + Colour(daughter->ColorId())));
    EXPECT_TRUE(HasActiveChildNamed(references.boardLayers.explosion.fx, "NestingCat_BirthFx"));
    Frames(0.6f);
    EXPECT_TRUE(mother->IsInPool());

    // The last of a line, smaller again, has no seam and flies to the goal.
    const float daughterScale = born->CatAnim()->Display()->LocalScale().x;
    // Order counts from 0, so a list of 3 colours gives 3 - 1 = 2. The cat needs at least 3: with
    // 2 the order would stay 1 and the scale checked below would not shrink.
    daughter->Order = static_cast<int>(daughter->ColorIds->size()) - 1;
    // The order was written to the model by hand, so the view has to be told to take on the new
    // size and drop the seam.
    born->UpdateContentColor();
    EXPECT_FALSE(Part(*born->CatAnim(), 1).ActiveSelf());
    EXPECT_LT(born->CatAnim()->Display()->LocalScale().x, daughterScale);
    EXPECT_EQ(mechView->FindGoalForTileFly(*daughter),
              scene->LevelRound().FindMech<Match3::NestingCatMech>()->MainGoal());
}

class CookieViewsTest : public TileElementFixture {
protected:
    std::string LevelFile() const override { return "cookies-8x8.json"; }
    // Searches all clips recorded so far, so it tells that a clip was played at some time before
    // the call, not which tile or hit caused it.
    bool Played(const std::string& clip) const
    {
        for (const auto& played : playedClips)
            if (played.name == clip)
                return true;
        return false;
    }
};

TEST_F(CookieViewsTest, AWholeCookieBreaksWithCrumbsAndALastOneWithTheGoalOpenFliesWithout)
{
    // The cookie here must start at level 2, the whole one, as the state names below show.
    Game::CookieTileView& whole = ViewAt<Game::CookieTileView>(4, 1);
    ASSERT_NE(whole.CookieAnim(), nullptr);
    EXPECT_EQ(StateOf(*whole.CookieAnim()), "hp2Idle");
    Engine::Transform* fx = references.boardLayers.explosion.fx;
    Hit(4, 1);
    EXPECT_EQ(StateOf(*whole.CookieAnim()), "hp2Destroy");
    EXPECT_TRUE(Played("cookie_destroy"));
    EXPECT_TRUE(HasActiveChildNamed(fx, "Cookie_BlowFx"));
    Frames(0.6f);
    // The cookie gets from "hp2Destroy" to the idle state of its new level with time alone; the
    // test makes no further call on the view.
    EXPECT_EQ(StateOf(*whole.CookieAnim()), "hp1Idle");
    Frames(0.3f);
    // The two cookies share the effects layer. Crumbs left from the first would be taken for the
    // second one's, so the test stops here if any remain.
    ASSERT_FALSE(HasActiveChildNamed(fx, "Cookie_BlowFx"));

    // Level 1 with the goal open: no crumbs, the cookie flies with the level-1 picture.
    auto* mechView = view->GetMechView<Game::CookieMechView>();
    ASSERT_NE(mechView, nullptr);
    // Asked before the hit, while the level-1 cookie is still on its cell.
    EXPECT_EQ(mechView->GetSpriteForGoalElement(TileAt(6, 3)), assets.GetSprite("cookie-1"));
    Hit(6, 3);
    Frames(0.2f);
    // The first cookie's crumbs were there right after its hit, so 0.21 s is long enough for any
    // from this one to have shown.
    EXPECT_FALSE(HasActiveChildNamed(fx, "Cookie_BlowFx"));
}

} // namespace

} // namespace TileElementViewsTests
