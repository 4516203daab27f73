/*
 * Turns numbers, floats, cells, directions and edges into characters appended to one string.
 * Numbers end in WriteHexInt, while cells and edges are built from WriteSmartByte and
 * WriteCellDir, so the width rules sit in one place. Nothing marks where a field ends, so the
 * order of calls is the format and a reader must ask for the same fields in the same order.
 */
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include "Engines/Match3Core/Utils/M3Math.h"

namespace Norvellan::Match3Core {

namespace {
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
}

void BaseReplayDataWriter::WriteHexInt(std::int32_t value, int charCount)
{
    if (charCount < 1 || charCount > 8)
        throw std::out_of_range("charCount");
    // The shift is evaluated only for 1 to 7 digits, so it stays within 1 << 28; two digits give a
    // limit of 256.
    if (charCount < 8 && (value < 0 || value >= (std::int32_t{1} << (4 * charCount))))
        throw std::out_of_range("value");
    // Composed on the stack and appended at once: a replay is mostly digits.
    auto bits = static_cast<std::uint32_t>(value);
    char digits[8];
    // Filled from the last digit back: 31 in four digits gives F, 1, 0, 0 and reads 001F.
    for (int index = charCount - 1; index >= 0; --index, bits >>= 4)
        digits[index] = HEX_DIGITS[bits & 0xFu];
    _sb.append(digits, static_cast<std::size_t>(charCount));
}

void BaseReplayDataWriter::WriteSmartByte(int value)
{
    if (value < 0 || value > 255)
        throw std::out_of_range("value");
    if (value < 16) {
        WriteHexInt(value, 1);
    } else {
        _sb += 'Z';
        WriteHexInt(value, 2);
    }
}

void BaseReplayDataWriter::WriteSmartLongInt(std::int32_t value)
{
    // Negatives share "Z" with the largest positives, and the top bit of the 8 digits tells them
    // apart: -1 is ZFFFFFFFF, while 70000 is W11170.
    if (value < 0) {
        _sb += 'Z';
        WriteHexInt(value, 8);
    } else if (value <= 0xFFFF) {
        WriteHexInt(value, 4);
    } else if (value <= 0xFFFFF) {
        _sb += 'W';
        WriteHexInt(value, 5);
    } else if (value <= 0xFFFFFF) {
        _sb += 'X';
        WriteHexInt(value, 6);
    } else if (value <= 0xFFFFFFF) {
        _sb += 'Y';
        WriteHexInt(value, 7);
    } else {
        _sb += 'Z';
        WriteHexInt(value, 8);
    }
}

namespace {

double ScaledFloat(float value)
{
    // Used by both the check and the write, so the two cannot disagree: 1.5 becomes 1500000,
    // written as 0016E360.
    const float scaled = value * 1000000.0f;
    return M3Math::RoundHalfToEven(static_cast<double>(scaled));
}

} // namespace

bool BaseReplayDataWriter::CanWriteFloat(float value)
{
    const double rounded = ScaledFloat(value);
    // Both comparisons are false for NaN, so it is refused before the integer cast, which is
    // undefined outside this range.
    return rounded >= -2147483648.0 && rounded <= 2147483647.0;
}

void BaseReplayDataWriter::WriteFloat(float value)
{
    if (!CanWriteFloat(value))
        throw std::out_of_range("value");
    WriteHexInt(static_cast<std::int32_t>(ScaledFloat(value)), 8);
}

void BaseReplayDataWriter::WriteCellPos(const GridCell& pos)
{
    // Row 3, column 18 gives 3Z12.
    WriteSmartByte(pos.row);
    WriteSmartByte(pos.col);
}

void BaseReplayDataWriter::WriteCellDir(GridDir dir)
{
    if (dir == GridDir::RIGHT)
        _sb += 'R';
    else if (dir == GridDir::DOWN)
        _sb += 'D';
    else if (dir == GridDir::LEFT)
        _sb += 'L';
    else if (dir == GridDir::UP)
        _sb += 'U';
    else
        _sb += '0';
}

void BaseReplayDataWriter::WriteCellOrient(GridOrient orient)
{
    if (orient == GridOrient::HOR)
        _sb += 'H';
    else if (orient == GridOrient::VER)
        _sb += 'V';
    else
        _sb += 'N';
}

void BaseReplayDataWriter::WriteCellEdge(const GridEdge& edge)
{
    WriteSmartByte(edge.row);
    WriteSmartByte(edge.col);
    WriteCellDir(edge.isVertical ? GridDir::DOWN : GridDir::RIGHT);
}

void BaseReplayDataWriter::WriteAdjCellPosPair(const GridCell& pos1, const GridCell& pos2)
{
    // Checked first, so a rejected pair appends nothing.
    if (!pos1.IsAdjTo(pos2))
        throw std::invalid_argument("positions must be adjacent");
    WriteCellPos(pos1);
    WriteCellDir(GridDir::FromTo(pos1, pos2));
}

} // namespace Norvellan::Match3Core
