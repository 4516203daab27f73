#pragma once

#include "Engines/Match3Core/Utils/M3DownCast.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {

// The untyped face of a pool: the mech API and the tiles hand items back
// through it without knowing their concrete type, only their common
// (polymorphic) base TObject.
template <class TObject>
class BaseM3ObjectPool {
public:
    virtual ~BaseM3ObjectPool() = default;

    virtual std::unique_ptr<TObject> GetObjItem() = 0;
    // Fails with std::bad_cast for an item of another type; the caller then
    // still owns it.
    virtual void ReleaseObjItem(std::unique_ptr<TObject>&& item) = 0;
};

// A stack of reusable items: the item released last is taken first. The
// pool owns the items it holds ready; a taken item belongs to the taker until
// it is released again. Nothing is reset on release or on taking: each user
// prepares its items. A pool belongs to its round or engine object, never to
// the process, so rounds can run side by side.
template <class T, class TObject = T>
class BaseM3Pool : public BaseM3ObjectPool<TObject> {
    static_assert(std::is_base_of_v<TObject, T>, "the pool's items must derive from its object type");

public:
    std::unique_ptr<T> GetItem()
    {
        if (_storedItemCount < 1)
            return CreateItemInstance();
        --_storedItemCount;
        return std::move(_itemsContainer[_storedItemCount]);
    }

    // Does not check that the item came from this pool; callers guard
    // against a double release.
    void ReleaseItem(std::unique_ptr<T> item)
    {
        if (!item)
            throw std::invalid_argument("item");
        if (static_cast<std::size_t>(_storedItemCount) < _itemsContainer.size())
            _itemsContainer[_storedItemCount] = std::move(item);
        else
            _itemsContainer.push_back(std::move(item));
        ++_storedItemCount;
    }

    // Makes items until the pool holds requiredItemCount; never removes any.
    void Populate(int requiredItemCount)
    {
        if (requiredItemCount > 0 && _itemsContainer.capacity() < static_cast<std::size_t>(requiredItemCount))
            _itemsContainer.reserve(static_cast<std::size_t>(requiredItemCount));
        while (_storedItemCount < requiredItemCount)
            ReleaseItem(CreateItemInstance());
    }

    int StoredItemCount() const { return _storedItemCount; }

    std::unique_ptr<TObject> GetObjItem() override { return GetItem(); }

    void ReleaseObjItem(std::unique_ptr<TObject>&& item) override
    {
        if constexpr (std::is_same_v<T, TObject>) {
            ReleaseItem(std::move(item));
        } else {
            T* typed = M3DownCast<T>(item.get());
            if (item && !typed)
                throw std::bad_cast();
            item.release();
            ReleaseItem(std::unique_ptr<T>(typed));
        }
    }

protected:
    virtual std::unique_ptr<T> CreateItemInstance() = 0;

private:
    std::vector<std::unique_ptr<T>> _itemsContainer;
    int _storedItemCount = 0;
};

// Items made with T's parameterless constructor.
template <class T, class TObject = T>
class M3Pool : public BaseM3Pool<T, TObject> {
public:
    explicit M3Pool(int initialItemCount) { this->Populate(initialItemCount); }

protected:
    std::unique_ptr<T> CreateItemInstance() override { return std::make_unique<T>(); }
};

// Items made by a given constructor callback.
template <class T, class TObject = T>
class M3PoolWithConstructor : public BaseM3Pool<T, TObject> {
public:
    M3PoolWithConstructor(std::function<std::unique_ptr<T>()> itemConstructor, int initialItemCount)
        : _itemConstructor(std::move(itemConstructor))
    {
        this->Populate(initialItemCount);
    }

protected:
    std::unique_ptr<T> CreateItemInstance() override { return _itemConstructor(); }

private:
    std::function<std::unique_ptr<T>()> _itemConstructor;
};

} // namespace Norvellan::Match3Core
