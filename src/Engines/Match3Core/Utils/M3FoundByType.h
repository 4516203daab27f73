#pragma once

#include <type_traits>
#include <vector>

namespace Norvellan::Match3Core {

// Remembered answers of "the first item that is a T" over a list that is
// asked again and again (a round's mechs, a level's data), null for a type
// none is. Keyed by an address of T's own, so a lookup compares pointers, not
// type names. The owner empties it whenever its list changes.
class M3FoundByType {
public:
    // An address that stands for T alone.
    template <class T>
    static const void* KeyOf()
    {
        return &KEY<std::remove_cv_t<T>>;
    }

    // Whether T was asked since the last Clear; found is then its answer.
    template <class T>
    bool TryGet(T*& found) const
    {
        const void* key = KeyOf<T>();
        for (const Entry& entry : _entries) {
            if (entry.key == key) {
                found = static_cast<T*>(entry.item);
                return true;
            }
        }
        return false;
    }

    template <class T>
    void Add(T* found)
    {
        _entries.push_back({KeyOf<T>(), const_cast<std::remove_cv_t<T>*>(found)});
    }

    void Clear() { _entries.clear(); }

private:
    template <class T>
    static constexpr char KEY = 0;
    struct Entry {
        const void* key;
        void* item;
    };
    std::vector<Entry> _entries;
};

} // namespace Norvellan::Match3Core
