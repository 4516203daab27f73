#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "CommonCore/Library/BaseLibrary.h"
#include "CommonCore/Library/LibraryException.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Norvellan::Core {

// A list section. The items are the document's own list (sorted in place when
// the section is sorted by id), so the document must outlive the load.
template <typename TSelf, typename TLibItem>
class BaseItemListLibrary : public BaseLibraryOf<TSelf> {
public:
    using Item = TLibItem;
    using ItemList = std::vector<TLibItem>;

    // The items in document order, or in id order when the section is sorted.
    std::vector<TLibItem*> EnumerateItems() const
    {
        std::vector<TLibItem*> result;
        if (_items) {
            result.reserve(_items->size());
            for (TLibItem& item : *_items)
                result.push_back(&item);
        }
        return result;
    }

    std::size_t ItemCount() const { return _items ? _items->size() : 0; }

    // The item with the id, or null. The first lookup after a load builds the
    // id map and fails when two items share an id; the map stays, so later
    // lookups answer (the later of the two items).
    TLibItem* GetItem(std::int32_t id)
    {
        if (!_itemsById) {
            _itemsById.emplace();
            if (_items) {
                for (TLibItem& item : *_items)
                    (*_itemsById)[item.id] = &item;
                if (_itemsById->size() < _items->size())
                    throw LibraryException("Duplicate item id detected in library '" + this->Name() + "'");
            }
        }
        auto found = _itemsById->find(id);
        return found == _itemsById->end() ? nullptr : found->second;
    }

    // The first item with the id in list order, or null; unlike GetItem it
    // builds no map, so repeated ids are no fault here.
    TLibItem* GetFirstItemById(std::int32_t id) const
    {
        if (_items)
            for (TLibItem& item : *_items)
                if (item.id == id)
                    return &item;
        return nullptr;
    }

    bool IsSortedById() const { return _sortedById; }

protected:
    BaseItemListLibrary(std::string name, bool sortedById)
        : BaseLibraryOf<TSelf>(std::move(name))
        , _sortedById(sortedById)
    {
    }

    void PerformLoadRawData(const std::any& raw) override
    {
        ItemList* list = AsList(raw, "data is not List of LibItem!");
        _items = list;
        if (_sortedById)
            std::stable_sort(list->begin(), list->end(), [](const TLibItem& a, const TLibItem& b) {
                return BaseLibItem::CompareById(a, b) < 0;
            });
        for (TLibItem& item : *list)
            item.PostLoad();
    }

    void PerformRawDataClear() override
    {
        _items = nullptr;
        _itemsById.reset();
    }

    bool PerformTestDataValidity(const std::any& raw) override
    {
        return TestItemsAreValid(*AsList(raw, "data is not List of LibItem!!"));
    }

    // Tests every item, also after a failure, so each fault is logged.
    virtual bool TestItemsAreValid(ItemList& list)
    {
        bool valid = true;
        for (TLibItem& item : list)
            valid = TestItemIsValid(item) && valid;
        return valid;
    }

    virtual bool TestItemIsValid(TLibItem&) { return true; }

    ItemList* Items() const { return _items; }

private:
    static ItemList* AsList(const std::any& raw, const char* message)
    {
        ItemList* const* list = std::any_cast<ItemList*>(&raw);
        if (!list || !*list)
            throw LibraryException(message);
        return *list;
    }

    ItemList* _items = nullptr;
    std::optional<std::unordered_map<std::int32_t, TLibItem*>> _itemsById;
    bool _sortedById;
};

} // namespace Norvellan::Core
