#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"

#include <cstddef>
#include <iterator>

namespace Norvellan::Match3 {

// The running moves of a gravity mech in start order, linked through the
// processes themselves: a move that ends leaves the list without a search
// and without shifting the moves started after it.
class GravityMoveProcessList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = GravityMoveProcess*;
        using difference_type = std::ptrdiff_t;
        using pointer = GravityMoveProcess* const*;
        using reference = GravityMoveProcess* const&;

        Iterator() = default;
        explicit Iterator(GravityMoveProcess* process) : _process(process) {}
        reference operator*() const { return _process; }
        Iterator& operator++()
        {
            _process = _process->_listNext;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        GravityMoveProcess* _process = nullptr;
    };

    Iterator begin() const { return Iterator(_first); }
    Iterator end() const { return Iterator(); }
    // The oldest running move; the list must not be empty.
    GravityMoveProcess* front() const { return _first; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    // A process already listed stays where it is.
    void PushBack(GravityMoveProcess& process)
    {
        if (process._isListed)
            return;
        process._isListed = true;
        process._listPrev = _last;
        process._listNext = nullptr;
        if (_last)
            _last->_listNext = &process;
        else
            _first = &process;
        _last = &process;
        ++_size;
    }
    // Nothing for a process that is not listed.
    void Remove(GravityMoveProcess& process)
    {
        if (!process._isListed)
            return;
        if (process._listPrev)
            process._listPrev->_listNext = process._listNext;
        else
            _first = process._listNext;
        if (process._listNext)
            process._listNext->_listPrev = process._listPrev;
        else
            _last = process._listPrev;
        Unlink(process);
        --_size;
    }
    void Clear()
    {
        for (GravityMoveProcess* process = _first; process;) {
            GravityMoveProcess* next = process->_listNext;
            Unlink(*process);
            process = next;
        }
        _first = nullptr;
        _last = nullptr;
        _size = 0;
    }

private:
    static void Unlink(GravityMoveProcess& process)
    {
        process._isListed = false;
        process._listPrev = nullptr;
        process._listNext = nullptr;
    }

    GravityMoveProcess* _first = nullptr;
    GravityMoveProcess* _last = nullptr;
    std::size_t _size = 0;
};

} // namespace Norvellan::Match3
