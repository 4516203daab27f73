/*
 * Implements the per-thread reuse of mech memory and the default life cycle steps of a mech. A
 * Scope makes its MechBlocks current for the thread; the class operators new and delete then try
 * that store first and fall back to the heap. The store must outlive its scopes, since the thread
 * holds only a plain pointer to it.
 */
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QM_POISON_BLOCK(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define QM_UNPOISON_BLOCK(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define QM_POISON_BLOCK(block, size) ((void)(block), (void)(size))
#define QM_UNPOISON_BLOCK(block, size) ((void)(block), (void)(size))
#endif

namespace Norvellan::Match3Core {

namespace {

// Only the innermost scope's blocks: two rounds on one thread each set
// theirs around their own loads and clears.
thread_local MechBlocks* currentBlocks = nullptr;

} // namespace

MechBlocks::~MechBlocks()
{
    for (SizedBlocks& sized : _free)
        for (void* block : sized.blocks) {
            // Kept blocks are poisoned under the address sanitizer, so a
            // pointer to a deleted mech still faults.
            QM_UNPOISON_BLOCK(block, sized.size);
            // Unsized: a compiler need not declare the sized forms.
            ::operator delete(block);
        }
}

// Remembers the store it displaces, so scopes nest and must end in reverse order on the thread
// that opened them.
MechBlocks::Scope::Scope(MechBlocks& blocks) : _previous(currentBlocks)
{
    currentBlocks = &blocks;
}

MechBlocks::Scope::~Scope()
{
    currentBlocks = _previous;
}

MechBlocks* MechBlocks::Current()
{
    return currentBlocks;
}

// Only an exact size matches: with a 200-byte block kept, a request for 192 gets null and goes to
// the heap. The block given back last is handed out first.
void* MechBlocks::Take(std::size_t size)
{
    for (SizedBlocks& sized : _free)
        if (sized.size == size) {
            if (sized.blocks.empty())
                return nullptr;
            void* block = sized.blocks.back();
            sized.blocks.pop_back();
            QM_UNPOISON_BLOCK(block, size);
            return block;
        }
    return nullptr;
}

bool MechBlocks::Give(void* block, std::size_t size) noexcept
{
    // Growing either vector can throw, and this runs inside operator delete, so a failure becomes
    // false and the caller frees the block.
    try {
        auto sized
            = std::find_if(_free.begin(), _free.end(), [size](const SizedBlocks& kept) { return kept.size == size; });
        if (sized == _free.end()) {
            _free.push_back({size, {}});
            // The push may have moved the vector's storage, so the iterator is taken again.
            sized = _free.end() - 1;
        }
        sized->blocks.push_back(block);
    } catch (...) {
        return false;
    }
    // Poisoned only once it is stored; a refused block must go to the heap unpoisoned.
    QM_POISON_BLOCK(block, size);
    return true;
}

void* BaseMech::operator new(std::size_t size)
{
    if (MechBlocks* blocks = MechBlocks::Current())
        if (void* block = blocks->Take(size))
            return block;
    return ::operator new(size);
}

// The destructor is virtual, so size is that of the object's real class even when deleted through
// a base pointer, and matches what operator new was given.
void BaseMech::operator delete(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    if (MechBlocks* blocks = MechBlocks::Current(); blocks != nullptr && blocks->Give(block, size))
        return;
    ::operator delete(block);
}

std::string_view BaseMech::Name() const
{
    // Empty until Init has run, which leaves the sender title as a bare "m:".
    return _descriptor ? _descriptor->Name() : std::string_view{};
}

void BaseMech::Init(const BaseMechDescriptor& descriptor, BaseMechApi* /*api*/)
{
    // Kept by address, so the descriptor must outlive the mech.
    _descriptor = &descriptor;
    _id = descriptor.Id();
}

void BaseMech::Load(BaseLevel& /*level*/) {}

int BaseMech::TryPostLoad(BaseLevel& /*level*/)
{
    return 0;
}

void BaseMech::Start() {}

std::string BaseMech::GetM3SenderTitle() const
{
    std::string title = "m:";
    title += Name();
    return title;
}

// Stability matters: orders 0, -1, 0 start as second, first, third.
void BaseMech::SortForStart(std::vector<BaseMech*>& mechs)
{
    // Without the buffer std::stable_sort takes on every load.
    StableSortMechs(mechs, [](const BaseMech* a, const BaseMech* b) { return a->StartOrder() < b->StartOrder(); });
}

} // namespace Norvellan::Match3Core
