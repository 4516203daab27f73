#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Norvellan::Match3Core {

// Appends typed values to a replay text: fixed-width upper-case hexadecimal
// numbers, prefix letters that announce the width of variable-width numbers
// (never hexadecimal digits, so a reader tells them apart) and single letters
// for directions, orientations and booleans. No separators: the reader knows
// the layout. A failed write leaves what was written before it.
class BaseReplayDataWriter {
public:
    BaseReplayDataWriter() = default;
    virtual ~BaseReplayDataWriter() = default;

    const std::string& GetResult() const { return _sb; }
    // The text written, moved out; the writer is left empty.
    std::string TakeResult() { return std::exchange(_sb, std::string()); }
    void Clear() { _sb.clear(); }
    // Room for that many characters, so a long text grows once.
    void Reserve(std::size_t charCount) { _sb.reserve(charCount); }

    // Exactly charCount (1 to 8) digits. Up to 7 digits the value must fit in
    // 0 to 16^n - 1; 8 digits take any value, a negative one as its two's
    // complement.
    void WriteHexInt(std::int32_t value, int charCount);
    void WriteHalfByte(int value) { WriteHexInt(value, 1); }
    void WriteByte(int value) { WriteHexInt(value, 2); }
    void WriteWord(int value) { WriteHexInt(value, 4); }
    void WriteLongInt(std::int32_t value) { WriteHexInt(value, 8); }
    // 0 to 15: one digit; 16 to 255: "Z" and two digits.
    void WriteSmartByte(int value);
    // Width by value: "Z" + 8 digits for negatives, 4 digits up to 65535, then
    // "W" 5, "X" 6, "Y" 7 and "Z" 8 digits.
    void WriteSmartLongInt(std::int32_t value);
    // The value times 1,000,000, rounded half to even, as 8 digits: six
    // decimals within +-2147.483647.
    void WriteFloat(float value);
    // Whether WriteFloat takes the value: its scaled, rounded form fits 32 bits.
    static bool CanWriteFloat(float value);
    void WriteBool(bool value) { _sb += value ? 'T' : 'F'; }
    void WriteChar(char value) { _sb += value; }
    // As it is: no length, no terminator.
    void WriteString(std::string_view value) { _sb += value; }

    void WriteCellPos(const GridCell& pos);
    // "R", "D", "L", "U"; the zero direction and the diagonals as "0".
    void WriteCellDir(GridDir dir);
    // "H", "V"; anything else as "N".
    void WriteCellOrient(GridOrient orient);
    // Row and column, then "D" for a vertical edge or "R" for a horizontal one.
    void WriteCellEdge(const GridEdge& edge);
    // The first cell, then the letter of the direction to its side neighbour.
    void WriteAdjCellPosPair(const GridCell& pos1, const GridCell& pos2);

    // The item count in 1, 2 or 4 digits, then each item by itemWriteAction.
    template <class TCollection, class TWriteAction>
    void WriteSmallCollection(const TCollection& collection, TWriteAction&& itemWriteAction)
    {
        WriteCollection(collection, 1, itemWriteAction);
    }
    template <class TCollection, class TWriteAction>
    void WriteMediumCollection(const TCollection& collection, TWriteAction&& itemWriteAction)
    {
        WriteCollection(collection, 2, itemWriteAction);
    }
    template <class TCollection, class TWriteAction>
    void WriteLargeCollection(const TCollection& collection, TWriteAction&& itemWriteAction)
    {
        WriteCollection(collection, 4, itemWriteAction);
    }

private:
    template <class TCollection, class TWriteAction>
    void WriteCollection(const TCollection& collection, int countCharCount, TWriteAction& itemWriteAction)
    {
        const std::size_t count = std::size(collection);
        if (count >= (std::size_t{1} << (4 * countCharCount)))
            throw std::length_error("collection size is too big");
        WriteHexInt(static_cast<std::int32_t>(count), countCharCount);
        for (const auto& item : collection)
            itemWriteAction(item);
    }

    std::string _sb;
};

} // namespace Norvellan::Match3Core
