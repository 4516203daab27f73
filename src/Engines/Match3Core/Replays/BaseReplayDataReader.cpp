/*
 * Decodes replay text from front to back, with one offset as the only reading position. Take and
 * TryReadChar are the two places that move it, and the other reads are built on them. Numbers are
 * hexadecimal digits, some led by a letter that gives their length; directions, orientations and
 * booleans are single letters. A failed read does not put the offset back, so the text cannot be
 * resumed from there.
 */
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"

#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3Core {

std::string_view BaseReplayDataReader::Take(std::size_t count)
{
    // The offset never passes the end, so the subtraction cannot wrap, whereas adding a huge count
    // to the offset could.
    if (!_sourceString || _sourceString->size() - _readOffset < count)
        throw ReadException();
    const std::string_view taken = std::string_view(*_sourceString).substr(_readOffset, count);
    _readOffset += count;
    return taken;
}

std::int32_t BaseReplayDataReader::ReadHexInt(int charCount)
{
    // Eight digits fill the 32 bits exactly; a ninth would push the first one out.
    if (charCount < 1 || charCount > 8)
        throw ReadException();
    std::uint32_t value = 0;
    for (const char ch : Take(static_cast<std::size_t>(charCount))) {
        std::uint32_t digit;
        if (ch >= '0' && ch <= '9')
            digit = static_cast<std::uint32_t>(ch - '0');
        else if (ch >= 'A' && ch <= 'F')
            digit = static_cast<std::uint32_t>(ch - 'A' + 10);
        else if (ch >= 'a' && ch <= 'f')
            digit = static_cast<std::uint32_t>(ch - 'a' + 10);
        else
            throw ReadException();
        // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 16 + 15 = 31. The
        // value is unsigned so that a set top bit is no problem while shifting.
        value = (value << 4) | digit;
    }
    return static_cast<std::int32_t>(value);
}

// Z is no hexadecimal digit, so the prefix cannot be taken for a value: "7" reads as 7 and "Z1F"
// as 31.
int BaseReplayDataReader::ReadSmartByte() { return TryReadChar('Z') ? ReadHexInt(2) : ReadHexInt(1); }

std::int32_t BaseReplayDataReader::ReadSmartLongInt()
{
    // The prefix tells the digit count, from W for five up to Z for eight; without one there are
    // four. "W12345" reads as 12345 hexadecimal, "0012" as 18.
    if (TryReadChar('Z'))
        return ReadHexInt(8);
    if (TryReadChar('Y'))
        return ReadHexInt(7);
    if (TryReadChar('X'))
        return ReadHexInt(6);
    if (TryReadChar('W'))
        return ReadHexInt(5);
    return ReadHexInt(4);
}

float BaseReplayDataReader::ReadFloat()
{
    // Six decimal places in fixed point: "000F4240" is 1,000,000 and reads as 1.0.
    const float value = static_cast<float>(ReadHexInt(8)) / 1000000.0f;
    // Digits within some 100 of the 32-bit ends give a float that the
    // writer cannot write back: no replay holds one, and the round's own
    // replay of it could not be written.
    if (!BaseReplayDataWriter::CanWriteFloat(value))
        throw ReadException();
    return value;
}

bool BaseReplayDataReader::ReadBool()
{
    const char ch = ReadChar();
    if (ch == 'T')
        return true;
    if (ch == 'F')
        return false;
    throw ReadException();
}

char BaseReplayDataReader::ReadChar() { return Take(1)[0]; }

bool BaseReplayDataReader::TryReadChar(char ch)
{
    if (!_sourceString || _readOffset >= _sourceString->size())
        throw ReadException();
    if ((*_sourceString)[_readOffset] != ch)
        return false;
    ++_readOffset;
    return true;
}

std::string BaseReplayDataReader::ReadString(int length)
{
    // A negative length would turn into a huge count in the cast.
    if (length < 0)
        throw ReadException();
    return std::string(Take(static_cast<std::size_t>(length)));
}

GridCell BaseReplayDataReader::ReadCellPos()
{
    const int row = ReadSmartByte();
    const int col = ReadSmartByte();
    return {row, col};
}

GridDir BaseReplayDataReader::ReadCellDir(bool zeroDirAllowed)
{
    switch (ReadChar()) {
    case 'R': return GridDir::RIGHT;
    case 'D': return GridDir::DOWN;
    case 'L': return GridDir::LEFT;
    case 'U': return GridDir::UP;
    case '0':
        // A zero direction that is not allowed leaves the switch and fails like an unknown letter.
        if (zeroDirAllowed)
            return GridDir::ZERO;
        break;
    default: break;
    }
    throw ReadException();
}

GridOrient BaseReplayDataReader::ReadCellOrient(bool noneOrientAllowed)
{
    switch (ReadChar()) {
    case 'H': return GridOrient::HOR;
    case 'V': return GridOrient::VER;
    case 'N':
        if (noneOrientAllowed)
            return GridOrient::NONE;
        break;
    default: break;
    }
    throw ReadException();
}

GridEdge BaseReplayDataReader::ReadCellEdge()
{
    const GridCell pos = ReadCellPos();
    const GridDir dir = ReadCellDir(false);
    return {pos.row, pos.col, dir.Orient() == GridOrient::VER};
}

std::pair<GridCell, GridCell> BaseReplayDataReader::ReadAdjCellPosPair()
{
    const GridCell pos1 = ReadCellPos();
    const GridDir dir = ReadCellDir(false);
    // The text holds just the first cell and a direction; the second cell is worked out from them.
    return {pos1, pos1.GetAdjCell(dir)};
}

} // namespace Norvellan::Match3Core
