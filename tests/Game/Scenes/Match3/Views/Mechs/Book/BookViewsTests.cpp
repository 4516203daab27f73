/*
 * Checks how books and bookcases are shown against the model that drives them: first the slot grid
 * on its own, then standing shelves, a book in flight, a recoloured tile and a removal on a loaded
 * level. The fixture finds the view and the model of the same mech and adds a log to the model's
 * listeners, so a test can hit a tile, learn from the log which slot was chosen, and ask the view
 * about that slot. Time moves only when a test steps frames, so the checks between steps depend on
 * their order.
 */
#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Book/BookMech.h"
#include "Engines/Match3/Models/Mechs/Book/IBookMechListener.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookTileView.h"
#include "../ElementFlightsFixture.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace BookViewsTests {

namespace {

using namespace Norvellan;
using Game::BookcaseView;

// The book's picture sits on the first child of its display, so sprite and sorting order are read
// there and not on the display itself.
const Engine::SpriteRenderer* BodyOf(const Game::M3GfxAnimation& innerBook)
{
    return innerBook.Display()->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

TEST(BookcaseGridTest, EachSizeLaysItsSlotsOutRowByRowFromTheTopLeft)
{
    struct Case {
        int height, width, slots;
        float lastX, lastY;
        // Front rows draw over the rows behind them.
        int firstOrder, lastOrder;
    };
    // The last slot's place is written as first column or row plus steps. For 2x2 there are 6
    // slots in 3 columns and 2 rows, so slot 5 is two steps of 0.56 right of -0.64, at x = 0.48,
    // and one row down, at y = 0.385 - 0.95 = -0.565. Slot 0 sorts at 4 and slot 5 at 2, so the
    // upper one draws in front.
    for (const Case& c : {Case{2, 2, 6, -0.64f + 2 * 0.56f, 0.385f - 0.95f, 4, 2},
                          Case{3, 2, 9, -0.64f + 2 * 0.56f, 0.875f - 2.0f, 8, 2},
                          Case{2, 3, 10, -1.2f + 4 * 0.56f, 0.385f - 0.95f, 6, 4}}) {
        const BookcaseView::InnerBookGrid& grid = BookcaseView::GridFor(c.height, c.width);
        EXPECT_EQ(grid._rowCount * grid._colCount, c.slots) << c.height << "x" << c.width;
        // The view's grid and the model must agree on the slot count, since slot indices from the
        // model are used to look up places in the grid.
        EXPECT_EQ(c.slots, Match3::Bookcase::GetBookcaseSlotCountByRect({0, 0, c.height, c.width}));
        const Engine::Vector3 last = grid.PositionOf(c.slots - 1);
        EXPECT_FLOAT_EQ(last.x, c.lastX);
        EXPECT_FLOAT_EQ(last.y, c.lastY);
        EXPECT_EQ(grid.SortingOrderOf(0), c.firstOrder);
        EXPECT_EQ(grid.SortingOrderOf(c.slots - 1), c.lastOrder);
    }
    // Sizes without a grid must throw. A plain return is reported by hand, as nothing else would
    // fail, and the message must give height before width: 1x2 reads "h=1, w=2".
    for (const auto& [height, width] : {std::pair{3, 3}, std::pair{1, 2}, std::pair{2, 4}}) {
        try {
            BookcaseView::GridFor(height, width);
            ADD_FAILURE() << height << "x" << width << " has a grid";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "invalid bookcase size: h=" + std::to_string(height) + ", w=" + std::to_string(width));
        }
    }
}

// Writes down the flights the model starts, after the views heard them.
class FlightLog final : public Match3::IBookMechListener {
public:
    void OnBookTransferringStarted(Match3::BookTile&, Match3::Bookcase::Slot& slot, int duration) override
    {
        // Keeps the address of the model's own slot, not a copy, so it can be passed back to the
        // views to find the flight. A later flight overwrites it.
        lastSlot = &slot;
        lastDuration = duration;
    }
    void OnBookTransferringFinished(Match3::Bookcase::Slot&) override { ++finished; }
    void OnBookcaseRemovalStarted(Match3::Bookcase&) override {}
    void OnBookcaseRemoved(Match3::Bookcase&, bool) override {}

    Match3::Bookcase::Slot* lastSlot = nullptr;
    int lastDuration = 0;
    int finished = 0;
};

// bookcase-9x9: 2x2 bookcases from (2,1) and (2,6), the first with two
// slots filled; books at (6,2), (6,6) and (7,4).
class BookViewsTest : public TestSupport::ElementFlightsFixture {
protected:
    // Chosen in the constructor because SetUp, which runs after it, already needs the level.
    BookViewsTest() { levelFile = "bookcase-9x9.json"; }
    void SetUp() override
    {
        ElementFlightsFixture::SetUp();
        mechView = view->GetMechView<Game::BookMechView>();
        ASSERT_NE(mechView, nullptr);
        mech = scene->LevelRound().FindMech<Match3::BookMech>();
        ASSERT_EQ(mech->Bookcases().size(), 2u);
        logSubscription = mech->listeners.Subscribe(log);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the log stops listening before the fixture takes down what it
        // listens to.
        logSubscription.Reset();
        ElementFlightsFixture::TearDown();
    }
    Game::BookMechGfx& Art() { return *gfx->mechs().book; }
    // The bookcase whose left column is col.
    Match3::Bookcase& BookcaseFrom(int col)
    {
        // Only the column is compared, which is enough while no two bookcases share a left column.
        // The result is a reference, so a miss throws instead of returning null.
        for (Match3::Bookcase* bookcase : mech->Bookcases())
            if (bookcase->Rect.col == col)
                return *bookcase;
        throw std::logic_error("no bookcase");
    }

    Game::BookMechView* mechView = nullptr;
    Match3::BookMech* mech = nullptr;
    FlightLog log;
    Engine::EventSubscription logSubscription;
};

TEST_F(BookViewsTest, EachBookcaseIsOneObjectWithTheBooksOfItsFilledSlots)
{
    const Match3::Bookcase& first = BookcaseFrom(1);
    BookcaseView& shelf = *mechView->ViewOf(first);
    // The display stands at the middle of the rectangle, with y falling as rows grow: column 1
    // plus half of width 2 gives 2 cells, row 2 plus half of height 2 gives -3 cells.
    const Engine::Vector3 centre = shelf.Anim()->Display()->LocalPosition();
    EXPECT_FLOAT_EQ(centre.x, 2 * Game::BoardView::CELL_SIZE);
    EXPECT_FLOAT_EQ(centre.y, -3 * Game::BoardView::CELL_SIZE);
    EXPECT_EQ(shelf.Anim()->Display()->Parent(), references.boardLayers.fig2);
    EXPECT_EQ(StateOf(*shelf.Anim()), "off");

    ASSERT_EQ(shelf.InnerBooks().size(), 2u);
    EXPECT_EQ(shelf.IdleAllowedBookCount(), 2);
    EXPECT_TRUE(shelf.IdleEvents().IsActive());
    const BookcaseView::InnerBookGrid& grid = BookcaseView::GridFor(2, 2);
    // Counts filled slots only. The inner books are a packed list in slot order, while place,
    // sorting and sprite still come from the slot itself.
    int k = 0;
    for (const auto& slot : first.Slots) {
        if (slot->State != Match3::Bookcase::SlotState::Filled)
            continue;
        const Game::M3GfxAnimation& book = *shelf.InnerBooks()[static_cast<std::size_t>(k++)];
        EXPECT_EQ(StateOf(book), "idle");
        EXPECT_FLOAT_EQ(book.Display()->LocalPosition().x, grid.PositionOf(slot->Index).x);
        EXPECT_FLOAT_EQ(book.Display()->LocalPosition().y, grid.PositionOf(slot->Index).y);
        EXPECT_EQ(BodyOf(book)->SortingOrder(), grid.SortingOrderOf(slot->Index));
        EXPECT_EQ(BodyOf(book)->GetSprite(), Art().InnerBookSprites()[slot->BookColorId]);
    }
    EXPECT_TRUE(mechView->ViewOf(BookcaseFrom(6))->InnerBooks().empty());
    // Elements for the three books + 5, one inner book for every slot.
    EXPECT_EQ(Art().ElementPool().PooledInstanceCount(), 5);
    // Two bookcases of 6 slots make 12, and the two filled slots have taken theirs out.
    EXPECT_EQ(Art().InnerBookPool().PooledInstanceCount(), 12 - 2);
}

TEST_F(BookViewsTest, AHitBookFliesWithATrailAndItsInnerBookArrivesBeforeTheModelsFinish)
{
    auto& tileView = dynamic_cast<Game::BookTileView&>(*tiles->GetTileViewByModel(TileAt(6, 2)));
    // Image and colour are read before the hit, because the flight then takes over this very image
    // and the tile can no longer be asked for it.
    Game::M3GfxImage* image = tileView.Image();
    ASSERT_NE(image, nullptr);
    const int colour = TileAt(6, 2).ColorId();
    Hit(6, 2);
    ASSERT_NE(log.lastSlot, nullptr);
    Match3::Bookcase::Slot& slot = *log.lastSlot;
    Game::BookFlyView* fly = mechView->FlyViewTo(slot);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->BookImage(), image);
    EXPECT_EQ(image->Display()->Parent(), references.boardLayers.explosion.fig1);
    ASSERT_NE(fly->BookTrail(), nullptr);
    auto* trail = fly->BookTrail()->Display()->GetGameObject().GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->Settings().colorMin, Art().TrailColors(colour).first);
    EXPECT_EQ(trail->Settings().colorMax, Art().TrailColors(colour).second);

    BookcaseView& shelf = *mechView->ViewOf(slot.ParentBookcase);
    const std::size_t before = shelf.InnerBooks().size();
    // The picture lands 0.4 s before the model's finish; a duration of 1000 ms would give a flight
    // of 0.6 s. Measured from the landing, the checks below fall at about -0.05, 0.03, 0.33 and
    // 0.53 s, which puts them on either side of the inner book's arrival, the picture's return and
    // the model's finish.
    const float flight = static_cast<float>(log.lastDuration) / 1000.0f - 0.4f;
    Frames(flight - 0.05f, 0.01f);
    EXPECT_EQ(shelf.InnerBooks().size(), before);
    const Engine::Vector3 target = shelf.GetOnBoardSlotCenterPosition(slot.Index);
    EXPECT_NEAR(image->Display()->LocalPosition().x, target.x, 0.05f);
    EXPECT_NEAR(image->Display()->LocalPosition().y, target.y, 0.05f);
    // The landing: the inner book 0.017 s in, the picture gone 0.233 s in.
    Frames(0.08f, 0.01f);
    ASSERT_EQ(shelf.InnerBooks().size(), before + 1);
    EXPECT_EQ(StateOf(*shelf.InnerBooks().back()), "on");
    EXPECT_FALSE(shelf.IdleEvents().IsActive());
    // The new book is on the shelf but still playing "on", so it doesn't count for idling yet, and
    // idle events pause until it has arrived.
    EXPECT_EQ(shelf.IdleAllowedBookCount(), static_cast<int>(before));
    Frames(0.3f, 0.01f);
    EXPECT_EQ(fly->BookImage(), nullptr);
    EXPECT_TRUE(image->IsInPool());
    EXPECT_EQ(shelf.IdleAllowedBookCount(), static_cast<int>(before) + 1);
    EXPECT_TRUE(shelf.IdleEvents().IsActive());
    EXPECT_EQ(log.finished, 0);
    Frames(0.2f, 0.01f);
    EXPECT_EQ(log.finished, 1);
    // Once the model has finished, the slot no longer leads to a flight view. The old pointer can
    // still be read because the view went back to its pool.
    EXPECT_EQ(mechView->FlyViewTo(slot), nullptr);
    EXPECT_TRUE(fly->IsInPool());
}

TEST_F(BookViewsTest, ARecolouredBookTileShowsTheBookOfItsNewColour)
{
    auto& tileView = dynamic_cast<Game::BookTileView&>(*tiles->GetTileViewByModel(TileAt(7, 4)));
    // Picks a colour from 1 to 5 that differs from the present one: 3 becomes 4, and 5 wraps round
    // to 1.
    const int next = TileAt(7, 4).ColorId() % 5 + 1;
    TileAt(7, 4).ChangeColor(next);
    // The model's colour is changed directly, so the view is told to refresh before its sprite is
    // compared.
    tileView.UpdateContentColor();
    ASSERT_NE(tileView.Image(), nullptr);
    ASSERT_EQ(tileView.EnumerateCurrentContentSpriteRenderers().size(), 1u);
    EXPECT_EQ(tileView.EnumerateCurrentContentSpriteRenderers()[0]->GetSprite(), Art().BookSprites()[next]);
}

TEST_F(BookViewsTest, ARemovalPlaysOffAndAForcedOneToo)
{
    Match3::Bookcase& first = BookcaseFrom(1);
    Match3::Bookcase& second = BookcaseFrom(6);
    // Kept now, since the lookup by bookcase returns null as soon as the removal starts.
    BookcaseView* filled = mechView->ViewOf(first);
    // The listener method is called on the view directly, so the model removes nothing and both
    // bookcase references stay usable throughout.
    mechView->OnBookcaseRemovalStarted(first);
    EXPECT_EQ(mechView->ViewOf(first), nullptr);
    ASSERT_EQ(mechView->RemovingViews().size(), 1u);
    EXPECT_EQ(StateOf(*filled->Anim()), "off");
    for (const Game::M3GfxAnimation* book : filled->InnerBooks())
        EXPECT_EQ(StateOf(*book), "off");
    EXPECT_FALSE(filled->IdleEvents().IsActive());

    // An unforced removal report shows nothing more; a forced one plays the
    // removal at once rather than leave the bookcase standing.
    mechView->OnBookcaseRemoved(first, false);
    EXPECT_EQ(mechView->RemovingViews().size(), 1u);
    BookcaseView* cleared = mechView->ViewOf(second);
    // This bookcase had no removal start reported, so the forced report alone has to detach its
    // view and set it removing.
    mechView->OnBookcaseRemoved(second, true);
    EXPECT_EQ(mechView->ViewOf(second), nullptr);
    EXPECT_TRUE(cleared->IsRemoving());
    Frames(0.6f);
    // After the removal has played out, the views have let go of their animations and inner books,
    // though the view objects themselves can still be asked.
    EXPECT_EQ(filled->Anim(), nullptr);
    EXPECT_EQ(cleared->Anim(), nullptr);
    EXPECT_TRUE(filled->InnerBooks().empty());
}

} // namespace

} // namespace BookViewsTests
