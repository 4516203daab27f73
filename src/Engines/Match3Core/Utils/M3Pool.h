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
// (polymorphic) base TObject. The face holds the stack itself, so an item of
// exactly the pool's class is taken and given back without a virtual call:
// tiles come and go some hundreds of times a round.
template <class TObject>
class BaseM3ObjectPool {
public:
    virtual ~BaseM3ObjectPool() = default;

    virtual std::unique_ptr<TObject> GetObjItem() = 0;
    // Fails with std::bad_cast for an item of another type; the caller then
    // still owns it.
    virtual void ReleaseObjItem(std::unique_ptr<TObject>&& item) = 0;

    // The item released last, now the taker's; null when none is held (then
    // GetObjItem makes one).
    TObject* TakeStoredObjItem()
    {
        if (_storedItemCount < 1)
            return nullptr;
        --_storedItemCount;
        return _itemsContainer[static_cast<std::size_t>(_storedItemCount)].release();
    }
    // Takes the item over when its class is the pool's own; else false, and
    // ReleaseObjItem decides.
    bool TryReleaseOwnClassObjItem(TObject* item)
    {
        if (item == nullptr || _itemClass == nullptr || typeid(*item) != *_itemClass)
            return false;
        Store(item);
        return true;
    }

    // A held item, else a new one: the taker's.
    TObject* TakeObjItem()
    {
        TObject* item = TakeStoredObjItem();
        return item ? item : GetObjItem().release();
    }
    // Gives the item back, the pool's own class without a virtual call;
    // ReleaseObjItem's std::bad_cast for an item of another type passes on.
    void GiveBackObjItem(TObject* item)
    {
        if (!TryReleaseOwnClassObjItem(item))
            ReleaseObjItem(std::unique_ptr<TObject>(item));
    }

    int StoredItemCount() const { return _storedItemCount; }

protected:
    // itemClass: the class whose items TryReleaseOwnClassObjItem takes; null for none.
    explicit BaseM3ObjectPool(const std::type_info* itemClass) : _itemClass(itemClass) {}

    void Store(TObject* item)
    {
        if (static_cast<std::size_t>(_storedItemCount) < _itemsContainer.size())
            _itemsContainer[static_cast<std::size_t>(_storedItemCount)].reset(item);
        else
            _itemsContainer.emplace_back(item);
        ++_storedItemCount;
    }
    void ReserveStored(std::size_t count) { _itemsContainer.reserve(count); }
    std::size_t StoredCapacity() const { return _itemsContainer.capacity(); }

private:
    // Held ready below _storedItemCount; the slots above are empty.
    std::vector<std::unique_ptr<TObject>> _itemsContainer;
    int _storedItemCount = 0;
    const std::type_info* _itemClass = nullptr;
};

// A stack of reusable items: the item released last is taken first. The
// pool owns the items it holds ready; a taken item belongs to the taker until
// it is released again. Nothing is reset on release or on taking: each user
// prepares its items. A pool belongs to its round or engine object, never to
// the process, so rounds can run side by side.
template <class T, class TObject = T>
class BaseM3Pool : public BaseM3ObjectPool<TObject> {
    static_assert(std::is_base_of_v<TObject, T>, "the pool's items must derive from its object type");
    static_assert(std::disjunction_v<std::is_same<T, TObject>, std::has_virtual_destructor<TObject>>,
                  "the untyped face deletes the items it holds through their object type");
    using Face = BaseM3ObjectPool<TObject>;

public:
    std::unique_ptr<T> GetItem()
    {
        // Only T's are held: the face takes its class exactly, ReleaseItem T's.
        if (TObject* item = Face::TakeStoredObjItem())
            return std::unique_ptr<T>(static_cast<T*>(item));
        return CreateItemInstance();
    }

    // Does not check that the item came from this pool; callers guard
    // against a double release.
    void ReleaseItem(std::unique_ptr<T> item)
    {
        if (!item)
            throw std::invalid_argument("item");
        Face::Store(item.release());
    }

    // Makes items until the pool holds requiredItemCount; never removes any.
    void Populate(int requiredItemCount)
    {
        if (requiredItemCount > 0 && Face::StoredCapacity() < static_cast<std::size_t>(requiredItemCount))
            Face::ReserveStored(static_cast<std::size_t>(requiredItemCount));
        while (Face::StoredItemCount() < requiredItemCount)
            ReleaseItem(CreateItemInstance());
    }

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
    BaseM3Pool() : Face(OwnClass()) {}

    virtual std::unique_ptr<T> CreateItemInstance() = 0;

private:
    // A polymorphic item of a class reached without a virtual base is taken
    // by the face; others go through ReleaseObjItem.
    static const std::type_info* OwnClass()
    {
        if constexpr (std::is_polymorphic_v<TObject> && requires(TObject* object) { static_cast<T*>(object); })
            return &typeid(T);
        else
            return nullptr;
    }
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
