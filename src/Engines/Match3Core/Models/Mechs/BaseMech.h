#pragma once

#include "Core/Observers.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Models/Mechs/IMech.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3Core {

class BaseLevel;
class BaseMechApi;

// The memory of mech objects, kept by a round between its loads. A round
// makes its mechs anew on every load, some thirty blocks of the same sizes
// as last time: while a Scope lives, the mechs made and deleted on its
// thread take and give their blocks here instead of the heap. A block is an
// ordinary heap block of its exact size, so a mech made in one scope may be
// deleted in none, or the other way round.
class MechBlocks {
public:
    MechBlocks() = default;
    MechBlocks(const MechBlocks&) = delete;
    MechBlocks& operator=(const MechBlocks&) = delete;
    ~MechBlocks();

    class Scope {
    public:
        explicit Scope(MechBlocks& blocks);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        MechBlocks* _previous;
    };

    // The blocks of the thread's innermost scope; null outside any.
    static MechBlocks* Current();
    // A kept block of that size, or null.
    void* Take(std::size_t size);
    // False when the block could not be kept (the caller frees it).
    bool Give(void* block, std::size_t size) noexcept;

private:
    struct SizedBlocks {
        std::size_t size = 0;
        std::vector<void*> blocks;
    };
    std::vector<SizedBlocks> _free;
};

// One rule or board element of a round. The round drives every mech through a
// fixed life cycle, in the round's mech list order (registry order):
//   CreateMech -> Init -> (api Load) -> Load (board first) -> (api PostLoad)
//   -> TryPostLoad passes -> (api Start) -> Start by StartOrder -> ... -> Dispose.
// Init runs before other mechs exist, so it only stores references.
class BaseMech : public virtual IMech {
public:
    BaseMech() = default;
    BaseMech(const BaseMech&) = delete;
    BaseMech& operator=(const BaseMech&) = delete;
    ~BaseMech() override = default;

    // From the current MechBlocks where it keeps one of the size.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // Over-aligned mechs (none so far) bypass the kept blocks.
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::size_t /*size*/, std::align_val_t alignment) noexcept
    {
        ::operator delete(block, alignment);
    }

    int Id() const override { return _id; }
    const BaseMechDescriptor* Descriptor() const override { return _descriptor; }
    // The descriptor's name, which is also the mech's block id in level files.
    std::string_view Name() const override;

    // Stores the descriptor and its id; the api is for BaseApiMech.
    virtual void Init(const BaseMechDescriptor& descriptor, BaseMechApi* api);
    virtual void Load(BaseLevel& level);
    // A loading result code: 0 done, 1 not ready yet (asked again in the next
    // pass), anything else ends the round's loading with that code.
    virtual int TryPostLoad(BaseLevel& level);
    // Mechs start in ascending StartOrder; equal orders keep the list order.
    virtual int StartOrder() const { return 0; }
    virtual void Start();
    virtual void Dispose() = 0;
    // May answer null: a mech without a state record is skipped by snapshots.
    virtual std::unique_ptr<BaseMechState> CreateState() = 0;
    virtual void SaveState(BaseMechState& state) = 0;
    virtual void LoadState(const BaseMechState& state) = 0;

    // Sender title of the faults this mech raises: "m:" + its name.
    std::string GetM3SenderTitle() const;

    // Orders mechs for Start: ascending StartOrder, list order among equals.
    static void SortForStart(std::vector<BaseMech*>& mechs);

    // False until the round's post-load step has accepted this mech.
    bool isPostLoaded = false;

protected:
    // The end notice to a mech's listeners (an IMechListener list), which
    // are then released: in Dispose.
    template <class TListener>
    void EndListeners(Engine::Observers<TListener>& listeners) const
    {
        listeners.End(&IMechListener::OnMechEnd, *this);
    }

private:
    int _id = 0;
    const BaseMechDescriptor* _descriptor = nullptr;
};

} // namespace Norvellan::Match3Core
