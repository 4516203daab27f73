/*
 * Implements the pools and the context that owns their instances. A pool takes the top of its
 * stack or makes a new instance, which goes into the context's list; the pool itself keeps plain
 * pointers to those at rest. Each registered pool points back to its context until the context is
 * destroyed or forgets its pools, and the pool's destructor unregisters only while that pointer is
 * set. Making a pool or a new instance needs a live context.
 */
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"

#include "Core/CompositeFormat.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
M3PoolContext& LiveContext()
{
    M3PoolContext* context = M3PoolContext::Instance();
    if (!context)
        throw std::logic_error("no pool context!");
    return *context;
}
} // namespace

M3PoolContext::~M3PoolContext()
{
    _disposeAllowed = true;
    _allInstances.clear();
    // Pools destroyed later, such as the shared ones that go with the members after this body,
    // must not call back into the context.
    for (Pools::M3Pool* pool : _allPools)
        pool->_context = nullptr;
}

void M3PoolContext::ReleaseAllInstancesOfAllPools()
{
    // Release may not add instances, but index so that it could.
    for (std::size_t i = 0; i < _allInstances.size(); ++i)
        if (!_allInstances[i]->IsInPool())
            _allInstances[i]->Release();
}

void M3PoolContext::DisposeAllInstancesOfAllPools()
{
    _disposeAllowed = true;
    for (auto& instance : _allInstances) {
        instance->Dispose();
        // The parent link and the flag are reset only after Dispose, which still sees both.
        instance->SetParentPool(nullptr);
        instance->SetIsInPool(false);
    }
    _disposeAllowed = false;
    _allInstances.clear();
    for (Pools::M3Pool* pool : _allPools) {
        // The stacks hold plain pointers to the instances just destroyed; left filled, GetInstance
        // would hand out a dead object.
        pool->_pooledInstanceStorage.clear();
        pool->_pooledInstanceCount = 0;
    }
}

void M3PoolContext::RemoveAllPools()
{
    for (Pools::M3Pool* pool : _allPools)
        pool->_context = nullptr;
    _allPools.clear();
    // Instances of shared pools lose their parent before those pools are destroyed below, so no
    // link dangles. Instances of other pools keep theirs.
    for (const auto& instance : _allInstances)
        for (const auto& [type, pool] : _sharedPools)
            if (instance->ParentPool() == pool.get())
                instance->SetParentPool(nullptr);
    _sharedPools.clear();
}

void M3PoolContext::ForgetPool(Pools::M3Pool* pool)
{
    _allPools.erase(std::remove(_allPools.begin(), _allPools.end(), pool), _allPools.end());
}

IM3Poolable* M3PoolContext::AddInstance(std::unique_ptr<IM3Poolable> instance)
{
    _allInstances.push_back(std::move(instance));
    // The pointer stays valid when the list grows, since only the unique_ptr moves, not the
    // object.
    return _allInstances.back().get();
}

namespace Pools {

M3Pool::M3Pool() : _context(&LiveContext())
{
    _context->AddPool(this);
}

M3Pool::~M3Pool()
{
    if (_context)
        _context->ForgetPool(this);
}

IM3Poolable* M3Pool::GetInstance()
{
    IM3Poolable* instance = nullptr;
    if (_pooledInstanceCount < 1) {
        instance = GetNewInstance();
    } else {
        --_pooledInstanceCount;
        // The slot keeps its old pointer; only slots below the count are at rest. With a count of
        // 3, index 2 is taken and the count becomes 2.
        instance = _pooledInstanceStorage[static_cast<std::size_t>(_pooledInstanceCount)];
    }
    instance->SetIsInPool(false);
    return instance;
}

IM3Poolable* M3Pool::GetNewInstance()
{
    std::unique_ptr<IM3Poolable> instance = CreateNewInstance();
    instance->SetParentPool(this);
    // Asks for the live context rather than _context, which is null after RemoveAllPools.
    return LiveContext().AddInstance(std::move(instance));
}

void M3Pool::PutInstance(IM3Poolable* instance)
{
    if (instance->IsInPool())
        throw std::logic_error(Engine::CompositeFormat("instance ({0}) is already in pool!", {instance->ToString()}));
    instance->ClearForPool();
    StoreAtCount(instance);
    // Marked last, so an instance whose ClearForPool throws is neither stored nor flagged by this
    // call.
    instance->SetIsInPool(true);
}

void M3Pool::Populate(int targetInstanceCount)
{
    // Sizes the storage ahead with null slots, so its size can exceed the number at rest; only the
    // count tells that number.
    if (targetInstanceCount > 0 && _pooledInstanceStorage.size() < static_cast<std::size_t>(targetInstanceCount))
        _pooledInstanceStorage.resize(static_cast<std::size_t>(targetInstanceCount), nullptr);
    // Only the shortfall is made: with 3 at rest, a target of 5 makes two and a target of 2 makes
    // none.
    while (_pooledInstanceCount < targetInstanceCount) {
        IM3Poolable* instance = GetNewInstance();
        instance->SetIsInPool(true);
        StoreAtCount(instance);
    }
}

void M3Pool::StoreAtCount(IM3Poolable* instance)
{
    const auto slot = static_cast<std::size_t>(_pooledInstanceCount);
    // Reuses a slot left by an earlier take or by Populate before the storage grows.
    if (slot < _pooledInstanceStorage.size())
        _pooledInstanceStorage[slot] = instance;
    else
        _pooledInstanceStorage.push_back(instance);
    ++_pooledInstanceCount;
}

void M3Pool::ReleaseAllInstancesOfAllPools()
{
    LiveContext().ReleaseAllInstancesOfAllPools();
}

void M3Pool::DisposeAllInstancesOfAllPools()
{
    LiveContext().DisposeAllInstancesOfAllPools();
}

void M3Pool::RemoveAllPools()
{
    LiveContext().RemoveAllPools();
}

} // namespace Pools
} // namespace Norvellan::Game
