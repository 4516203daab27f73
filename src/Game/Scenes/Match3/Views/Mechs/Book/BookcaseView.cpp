/*
 * Draws one bookcase and the inner books of its slots, and manages their idle, arrival and removal
 * animations. The constructor picks a grid by size, takes the bookcase from its pool and stands a
 * book in each filled slot; SpawnInnerBook adds later arrivals through the same AddInnerBook. The
 * grid turns a slot index into a place and a drawing order. Idle events stop while a book pops in
 * and resume once it has settled. The pooled animations are returned by Dispose, whether called by
 * the owner, the destructor or the end of the removal.
 */
#include "Game/Scenes/Match3/Views/Mechs/Book/BookcaseView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

namespace {
BookMechGfx* BookcaseViewGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::book>();
}

// Height 2 x width 2, 3 x 2 and 2 x 3: two rows of three, three of three,
// two of five.
const BookcaseView::InnerBookGrid BOOKCASE_GRID_2X2{{-0.64f, 0.385f, 0.0f}, 0.56f, -0.95f, 2, 3};
// The names follow the art, width before height, so this one serves height 3 and width 2.
const BookcaseView::InnerBookGrid BOOKCASE_GRID_2X3{{-0.64f, 0.875f, 0.0f}, 0.56f, -1.0f, 3, 3};
const BookcaseView::InnerBookGrid BOOKCASE_GRID_3X2{{-1.2f, 0.385f, 0.0f}, 0.56f, -0.95f, 2, 5};
} // namespace

// Slots run row by row. In the 2x2 grid slot 4 is column 1, row 1: x = -0.64 + 0.56 = -0.08 and y
// = 0.385 - 0.95 = -0.565.
Engine::Vector3 BookcaseView::InnerBookGrid::PositionOf(int slotIndex) const
{
    const int col = slotIndex % _colCount;
    const int row = slotIndex / _colCount;
    return {_originPos.x + _deltaX * static_cast<float>(col), _originPos.y + _deltaY * static_cast<float>(row),
            _originPos.z};
}

int BookcaseView::InnerBookGrid::SortingOrderOf(int slotIndex) const
{
    const int col = slotIndex % _colCount;
    const int row = slotIndex / _colCount;
    // Lower rows draw behind upper ones, and within a row the order rises to the right. In the 2x2
    // grid slots 0 to 2 get 4 to 6 and slots 3 to 5 get 0 to 2.
    return col + (_colCount + 1) * (_rowCount - 1 - row);
}

const BookcaseView::InnerBookGrid& BookcaseView::GridFor(int height, int width)
{
    if (height == 2 && width == 2)
        return BOOKCASE_GRID_2X2;
    if (height == 3 && width == 2)
        return BOOKCASE_GRID_2X3;
    if (height == 2 && width == 3)
        return BOOKCASE_GRID_3X2;
    throw BookMechGfx::InvalidBookcaseSize(height, width);
}

// GridFor throws from the initialiser list, before any art leaves a pool. Without scene art the
// view stays empty but keeps its grid, so slot positions can still be asked for.
BookcaseView::BookcaseView(const Match3::Bookcase& bookcase, Engine::Transform* layer)
    : _innerBookGrid(&GridFor(bookcase.Rect.rowCount, bookcase.Rect.colCount)),
      _idleEventGenerator(*this, IDLE_MIN_DELAY, IDLE_MAX_DELAY)
{
    BookMechGfx* gfx = BookcaseViewGfx();
    if (!gfx)
        return;
    _anim = gfx->GetBookcase(bookcase.Rect.rowCount, bookcase.Rect.colCount, layer);
    _anim->Display()->SetLocalPosition(BoardView::GetLocalPosition(bookcase.Rect.CenterPoint()));
    _anim->GotoAndStop(OFF_STATE, 0.0f);
    for (const auto& slot : bookcase.Slots)
        if (slot->State == Match3::Bookcase::SlotState::Filled)
            if (M3GfxAnimation* book = AddInnerBook(*slot))
                book->GotoAndStop(IDLE_STATE, 0.0f);
    // Counts the books really created, which can be fewer than the filled slots.
    _idleAllowedBookCount = static_cast<int>(_innerBookAnims.size());
    _idleEventGenerator.ActivateWithProgress();
}

BookcaseView::~BookcaseView()
{
    Dispose();
}

// The books hang two levels down, under the first child of the display's first child. Null if
// either level is missing.
Engine::Transform* BookcaseView::BooksNode() const
{
    Engine::Transform* display = _anim ? _anim->Display() : nullptr;
    Engine::Transform* frame = display && display->ChildCount() > 0 ? display->GetChild(0) : nullptr;
    return frame && frame->ChildCount() > 0 ? frame->GetChild(0) : nullptr;
}

M3GfxAnimation* BookcaseView::AddInnerBook(const Match3::Bookcase::Slot& slot)
{
    BookMechGfx* gfx = BookcaseViewGfx();
    Engine::Transform* books = BooksNode();
    if (!gfx || !books)
        return nullptr;
    M3GfxAnimation* book = gfx->GetInnerBook(slot.BookColorId, books);
    Engine::Transform* display = book->Display();
    display->SetLocalPosition(_innerBookGrid->PositionOf(slot.Index));
    if (display->ChildCount() > 0)
        if (auto* renderer = display->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>())
            renderer->SetSortingOrder(_innerBookGrid->SortingOrderOf(slot.Index));
    // A pooled book may come back with the rotation and scale of an earlier animation.
    display->SetLocalRotation(Engine::Quaternion::Identity());
    display->SetLocalScale({1.0f, 1.0f, 1.0f});
    _innerBookAnims.push_back(book);
    return book;
}

void BookcaseView::HandleIdleEvent()
{
    // Only the first _idleAllowedBookCount books take part; arrivals are appended, so those still
    // popping in stand behind them. The last argument staggers the wave: 0, 0.1, 0.2 and so on.
    for (int k = 0; k < _idleAllowedBookCount && k < static_cast<int>(_innerBookAnims.size()); ++k)
        _innerBookAnims[static_cast<std::size_t>(k)]->PlayOnce(IDLE_STATE, nullptr, 1.0f, 0.0f,
                                                               IDLE_BOOK_STEP * static_cast<float>(k));
}

void BookcaseView::SpawnInnerBook(const Match3::Bookcase::Slot& slot)
{
    if (!_anim)
        return;
    _idleEventGenerator.Deactivate();
    M3GfxAnimation* book = AddInnerBook(slot);
    if (!book)
        return;
    // The book joins the idle wave only after its entrance, so an idle event cannot cut that
    // animation short.
    book->PlayOnce(ON_STATE, [this](M3GfxAnimation&) {
        ++_idleAllowedBookCount;
        _idleEventGenerator.Activate();
    });
    BookMechGfx* gfx = BookcaseViewGfx();
    if (gfx && ElementViewKit::FxLayer()) {
        M3GfxAnimation* fx = gfx->GetInnerBookFx2(ElementViewKit::FxLayer());
        // Adding the two local positions gives the book's place only while the nodes between
        // display and books carry no offset or scale, and the effects layer shares the bookcase
        // layer's space.
        fx->Display()->SetLocalPosition(_anim->Display()->LocalPosition() + book->Display()->LocalPosition());
        fx->PlayOnceAndRelease();
    }
}

Engine::Vector3 BookcaseView::GetOnBoardSlotCenterPosition(int slotIndex) const
{
    const Engine::Vector3 origin = _anim ? _anim->Display()->LocalPosition() : Engine::Vector3{};
    return origin + _innerBookGrid->PositionOf(slotIndex);
}

void BookcaseView::ShowRemovalAndDispose()
{
    // The flag keeps a repeated call from restarting the animation and its callback.
    if (!_anim || _removing)
        return;
    _removing = true;
    _idleEventGenerator.Deactivate();
    for (M3GfxAnimation* book : _innerBookAnims)
        book->PlayOnce(OFF_STATE);
    // The bookcase's own animation ends the removal: its callback releases the books too, even if
    // theirs are still playing.
    _anim->PlayOnce(OFF_STATE, [this](M3GfxAnimation&) { Dispose(); });
}

void BookcaseView::Dispose()
{
    _idleEventGenerator.Dispose();
    // Swapping the list and the pointer for empty ones makes repeated calls harmless. The books go
    // first, while the bookcase they hang under is still held.
    for (M3GfxAnimation* book : std::exchange(_innerBookAnims, {}))
        book->Release();
    if (M3GfxAnimation* anim = std::exchange(_anim, nullptr))
        anim->Release();
    _idleAllowedBookCount = 0;
}

} // namespace Norvellan::Game
