#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Norvellan::Match3Core {

// Reads back, in the same order, what BaseReplayDataWriter wrote. Every
// failure - a read past the end, bad digits, a letter the expected kind does
// not allow - is a ReadException; the caller abandons the text after it.
class BaseReplayDataReader {
public:
    class ReadException : public std::runtime_error {
    public:
        ReadException() : std::runtime_error("reading error") {}
    };

    BaseReplayDataReader() = default;
    virtual ~BaseReplayDataReader() = default;

    void Load(std::string sourceCode)
    {
        _sourceString = std::move(sourceCode);
        _readOffset = 0;
    }
    void Clear()
    {
        _sourceString.reset();
        _readOffset = 0;
    }
    std::size_t ReadOffset() const { return _readOffset; }

    // Exactly charCount (1 to 8) hexadecimal digits in either case; 8-digit
    // values above 7FFFFFFF read back as negative numbers.
    std::int32_t ReadHexInt(int charCount);
    int ReadHalfByte() { return ReadHexInt(1); }
    int ReadByte() { return ReadHexInt(2); }
    int ReadWord() { return ReadHexInt(4); }
    std::int32_t ReadLongInt() { return ReadHexInt(8); }
    int ReadSmartByte();
    std::int32_t ReadSmartLongInt();
    // The 8 digits over 1,000,000; digits whose float WriteFloat would
    // refuse (near 7FFFFFFF) fail.
    float ReadFloat();
    bool ReadBool();
    char ReadChar();
    // Consumes the next character only when it is ch. At the end of the text
    // it fails instead of answering false, so a number cut off at its prefix fails.
    bool TryReadChar(char ch);
    std::string ReadString(int length);

    GridCell ReadCellPos();
    GridDir ReadCellDir(bool zeroDirAllowed);
    GridOrient ReadCellOrient(bool noneOrientAllowed);
    // "D" or "U" give a vertical edge, "R" or "L" a horizontal one.
    GridEdge ReadCellEdge();
    std::pair<GridCell, GridCell> ReadAdjCellPosPair();

    // Empties the output, reads the count in 1, 2 or 4 digits, then adds the
    // result of itemReadFunc that many times.
    template <class TCollection, class TReadFunc>
    void ReadSmallCollection(TCollection& outputCollection, TReadFunc&& itemReadFunc)
    {
        ReadCollection(outputCollection, 1, itemReadFunc);
    }
    template <class TCollection, class TReadFunc>
    void ReadMediumCollection(TCollection& outputCollection, TReadFunc&& itemReadFunc)
    {
        ReadCollection(outputCollection, 2, itemReadFunc);
    }
    template <class TCollection, class TReadFunc>
    void ReadLargeCollection(TCollection& outputCollection, TReadFunc&& itemReadFunc)
    {
        ReadCollection(outputCollection, 4, itemReadFunc);
    }

private:
    template <class TCollection, class TReadFunc>
    void ReadCollection(TCollection& outputCollection, int countCharCount, TReadFunc& itemReadFunc)
    {
        outputCollection.clear();
        const int count = ReadHexInt(countCharCount);
        for (int i = 0; i < count; ++i)
            outputCollection.push_back(itemReadFunc());
    }

    // The remaining text; fails when fewer than count characters are left.
    std::string_view Take(std::size_t count);

    std::optional<std::string> _sourceString;
    std::size_t _readOffset = 0;
};

} // namespace Norvellan::Match3Core
