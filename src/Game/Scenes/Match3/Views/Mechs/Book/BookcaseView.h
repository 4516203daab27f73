#pragma once

#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/Book/Bookcase.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"

#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Game {

class M3GfxAnimation;

// One bookcase over its cells: its shelves and the inner books of its
// filled slots, row by row from the top left. The books that have settled
// wiggle now and then; an arriving book pops in with a sparkle.
class BookcaseView final : public IdleEventGenerator::IIdleEventHandler {
public:
    static constexpr const char* OFF_STATE = "off";
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* ON_STATE = "on";
    static constexpr float IDLE_MIN_DELAY = 6.0f;
    static constexpr float IDLE_MAX_DELAY = 10.0f;
    static constexpr float IDLE_BOOK_STEP = 0.1f;

    // Where the inner books of a bookcase size stand, in the bookcase's
    // local space.
    struct InnerBookGrid {
        Engine::Vector3 _originPos;
        float _deltaX;
        float _deltaY;
        int _rowCount;
        int _colCount;

        Engine::Vector3 PositionOf(int slotIndex) const;
        int SortingOrderOf(int slotIndex) const;
    };
    // By height and width in cells; throws std::invalid_argument
    // "invalid bookcase size: h={0}, w={1}" for any other size.
    static const InnerBookGrid& GridFor(int height, int width);

    // Throws for a bookcase size without art.
    BookcaseView(const Match3::Bookcase& bookcase, Engine::Transform* layer);
    ~BookcaseView() override;
    BookcaseView(const BookcaseView&) = delete;
    BookcaseView& operator=(const BookcaseView&) = delete;

    void HandleIdleEvent() override;
    void SpawnInnerBook(const Match3::Bookcase::Slot& slot);
    // The flight's target: the bookcase's place plus the slot's grid position.
    Engine::Vector3 GetOnBoardSlotCenterPosition(int slotIndex) const;
    void ShowRemovalAndDispose();
    void Dispose();

    M3GfxAnimation* Anim() const { return _anim; }
    const std::vector<M3GfxAnimation*>& InnerBooks() const { return _innerBookAnims; }
    int IdleAllowedBookCount() const { return _idleAllowedBookCount; }
    const IdleEventGenerator& IdleEvents() const { return _idleEventGenerator; }
    bool IsRemoving() const { return _removing; }

private:
    M3GfxAnimation* AddInnerBook(const Match3::Bookcase::Slot& slot);
    Engine::Transform* BooksNode() const;

    M3GfxAnimation* _anim = nullptr;
    const InnerBookGrid* _innerBookGrid;
    std::vector<M3GfxAnimation*> _innerBookAnims;
    IdleEventGenerator _idleEventGenerator;
    int _idleAllowedBookCount = 0;
    bool _removing = false;
};

} // namespace Norvellan::Game
