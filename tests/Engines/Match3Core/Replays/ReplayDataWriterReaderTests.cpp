/*
 * Checks the text form of replay data from both sides: what the writer produces for each kind of
 * value, and that the reader gets the same values back. The text has no separators or type marks,
 * so the reader must be called with the same kinds of value in the same order as the writer.
 * Numbers are hex digits, either of fixed width or with a prefix letter that tells the width. The
 * writer refuses bad values with standard exceptions, whereas the reader reports bad text as a
 * ReadException.
 */
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ReplayDataWriterReaderTests {

namespace {

using namespace Norvellan::Match3Core;
using ReadException = BaseReplayDataReader::ReadException;

std::string Written(const std::function<void(BaseReplayDataWriter&)>& write)
{
    BaseReplayDataWriter writer;
    write(writer);
    return writer.GetResult();
}

BaseReplayDataReader ReaderOf(const std::string& text)
{
    BaseReplayDataReader reader;
    reader.Load(text);
    return reader;
}

TEST(ReplayDataWriterTest, NumbersTable)
{
    struct Case {
        std::function<void(BaseReplayDataWriter&)> write;
        const char* text;
    };
    // A smart byte is one digit up to 15, then Z and two digits. A smart long int is four plain
    // digits up to 65535; beyond that W, X, Y and Z announce five, six, seven and eight digits, so
    // 70000, hex 11170, becomes W11170. None of these letters is a hex digit, so a prefix cannot
    // be mistaken for a number. Negative values use their 32-bit pattern and thus the longest
    // form. Floats are stored as millionths: 0.012 gives 12000, hex 2EE0.
    const Case cases[] = {
        {[](auto& w) { w.WriteSmartByte(15); }, "F"},
        {[](auto& w) { w.WriteSmartByte(16); }, "Z10"},
        {[](auto& w) { w.WriteSmartByte(255); }, "ZFF"},
        {[](auto& w) { w.WriteSmartLongInt(300); }, "012C"},
        {[](auto& w) { w.WriteSmartLongInt(65535); }, "FFFF"},
        {[](auto& w) { w.WriteSmartLongInt(65536); }, "W10000"},
        {[](auto& w) { w.WriteSmartLongInt(70000); }, "W11170"},
        {[](auto& w) { w.WriteSmartLongInt(1048575); }, "WFFFFF"},
        {[](auto& w) { w.WriteSmartLongInt(1048576); }, "X100000"},
        {[](auto& w) { w.WriteSmartLongInt(268435455); }, "YFFFFFFF"},
        {[](auto& w) { w.WriteSmartLongInt(268435456); }, "Z10000000"},
        {[](auto& w) { w.WriteSmartLongInt(-1); }, "ZFFFFFFFF"},
        {[](auto& w) { w.WriteFloat(0.012f); }, "00002EE0"},
        {[](auto& w) { w.WriteFloat(-0.5f); }, "FFF85EE0"},
        {[](auto& w) { w.WriteFloat(0.0001f); }, "00000064"},
        {[](auto& w) { w.WriteHalfByte(10); }, "A"},
        {[](auto& w) { w.WriteByte(171); }, "AB"},
        {[](auto& w) { w.WriteWord(4660); }, "1234"},
        {[](auto& w) { w.WriteLongInt(-2); }, "FFFFFFFE"},
        {[](auto& w) { w.WriteHexInt(0xABCDE, 7); }, "00ABCDE"},
        {[](auto& w) { w.WriteBool(true), w.WriteBool(false); }, "TF"},
        {[](auto& w) { w.WriteChar('R'), w.WriteString("xyz"), w.WriteString(""); }, "Rxyz"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.write), c.text);
}

TEST(ReplayDataWriterTest, GridValues)
{
    // The second cell is stored only as a direction from the first: (2, 3) to (2, 4) is R, and (5,
    // 5) to (4, 5) is U.
    EXPECT_EQ(Written([](auto& w) { w.WriteAdjCellPosPair(GridCell(2, 3), GridCell(2, 4)); }), "23R");
    EXPECT_EQ(Written([](auto& w) { w.WriteAdjCellPosPair(GridCell(5, 5), GridCell(4, 5)); }), "55U");
    EXPECT_EQ(Written([](auto& w) { w.WriteCellEdge(GridEdge(4, 1, true)); }), "41D");
    // The coordinate 17 does not fit one digit, so it takes the prefixed form Z11 inside the edge.
    EXPECT_EQ(Written([](auto& w) { w.WriteCellEdge(GridEdge(4, 17, false)); }), "4Z11R");
    EXPECT_EQ(Written([](auto& w) { w.WriteCellPos(GridCell(16, 2)); }), "Z102");
    // The four straight directions have letters of their own. ZERO and the diagonal UP_LEFT both
    // become 0, so a diagonal cannot be told from ZERO when it is read back.
    EXPECT_EQ(Written([](auto& w) {
                  for (const GridDir dir : {GridDir::RIGHT, GridDir::DOWN, GridDir::LEFT, GridDir::UP, GridDir::ZERO, GridDir::UP_LEFT})
                      w.WriteCellDir(dir);
              }),
              "RDLU00");
    EXPECT_EQ(Written([](auto& w) {
                  w.WriteCellOrient(GridOrient::HOR), w.WriteCellOrient(GridOrient::VER), w.WriteCellOrient(GridOrient::NONE);
              }),
              "HVN");
}

TEST(ReplayDataWriterTest, FailuresKeepWhatWasWritten)
{
    BaseReplayDataWriter writer;
    writer.WriteBool(true);
    EXPECT_THROW(writer.WriteHexInt(16, 1), std::out_of_range);
    EXPECT_THROW(writer.WriteByte(-1), std::out_of_range);
    EXPECT_THROW(writer.WriteSmartByte(256), std::out_of_range);
    // In millionths this is 3000000000, more than the int maximum of 2147483647.
    EXPECT_THROW(writer.WriteFloat(3000.0f), std::out_of_range);
    try {
        writer.WriteAdjCellPosPair(GridCell(1, 1), GridCell(2, 2));
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "positions must be adjacent");
    }
    // A small collection stores its size as one hex digit, so 15 elements are the most it can
    // hold.
    const std::vector<int> sixteen(16, 1);
    try {
        writer.WriteSmallCollection(sixteen, [&writer](int v) { writer.WriteHalfByte(v); });
        FAIL();
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "collection size is too big");
    }
    // Each failing call has to check its input before it writes. Even the collection, whose
    // elements could all be written one by one, leaves nothing behind.
    EXPECT_EQ(writer.GetResult(), "T");
    writer.Clear();
    EXPECT_EQ(writer.GetResult(), "");
}

TEST(ReplayDataRoundTripTest, EverythingReadsBackInOrder)
{
    BaseReplayDataWriter writer;
    // The values sit on both sides of each change of width. The smallest int is spelled as a
    // difference because 2147483648 does not fit an int literal.
    const std::vector<int> smartInts{0, 65535, 65536, 1048575, 1048576, 16777215, 16777216, 268435455, 268435456, 2147483647, -1, -2147483647 - 1};
    for (const int value : smartInts)
        writer.WriteSmartLongInt(value);
    const std::vector<GridCell> cells{{0, 0}, {15, 16}, {255, 3}};
    writer.WriteMediumCollection(cells, [&writer](const GridCell& cell) { writer.WriteCellPos(cell); });
    writer.WriteFloat(-2147.483647f);
    writer.WriteFloat(0.0001f);
    writer.WriteAdjCellPosPair(GridCell(7, 0), GridCell(7, 1));
    writer.WriteCellEdge(GridEdge(0, 9, false));
    writer.WriteCellDir(GridDir::ZERO);
    writer.WriteCellOrient(GridOrient::NONE);
    writer.WriteLargeCollection(std::vector<bool>{true, false}, [&writer](bool value) { writer.WriteBool(value); });
    writer.WriteSmallCollection(std::vector<int>{}, [](int) {});
    writer.WriteString("end");

    BaseReplayDataReader reader = ReaderOf(writer.GetResult());
    for (const int value : smartInts)
        EXPECT_EQ(reader.ReadSmartLongInt(), value);
    // The old element must be gone afterwards, since reading a collection replaces the contents of
    // the vector.
    std::vector<GridCell> readCells{{9, 9}};
    reader.ReadMediumCollection(readCells, [&reader] { return reader.ReadCellPos(); });
    EXPECT_EQ(readCells, cells);
    // A float has 24 significant bits, so -2147483647 becomes -2147483648 before the division.
    EXPECT_EQ(reader.ReadFloat(), static_cast<float>(-2147483647) / 1000000.0f);
    EXPECT_EQ(reader.ReadFloat(), 0.0001f);
    EXPECT_EQ(reader.ReadAdjCellPosPair(), std::make_pair(GridCell(7, 0), GridCell(7, 1)));
    EXPECT_EQ(reader.ReadCellEdge(), GridEdge(0, 9, false));
    // The true argument here and in the next call permits ZERO and NONE; with false the reader
    // refuses them.
    EXPECT_EQ(reader.ReadCellDir(true), GridDir::ZERO);
    EXPECT_EQ(reader.ReadCellOrient(true), GridOrient::NONE);
    std::vector<bool> flags;
    reader.ReadLargeCollection(flags, [&reader] { return reader.ReadBool(); });
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    std::vector<int> none{1, 2};
    reader.ReadSmallCollection(none, [&reader] { return reader.ReadHalfByte(); });
    EXPECT_TRUE(none.empty());
    // A string is stored without its length, so the reader has to be told how many characters to
    // take.
    EXPECT_EQ(reader.ReadString(3), "end");
    // The text is used up exactly, so one more character is one too many.
    EXPECT_THROW(reader.ReadChar(), ReadException);
}

TEST(ReplayDataReaderTest, AcceptsWhatTheWriterNeverWrites)
{
    // Lower-case digits are accepted, and so is the long form Z05 for a value the writer puts as a
    // single 5.
    EXPECT_EQ(ReaderOf("ff").ReadByte(), 255);
    EXPECT_EQ(ReaderOf("Z05").ReadSmartByte(), 5);
    EXPECT_EQ(ReaderOf("80000000").ReadLongInt(), -2147483647 - 1);
    // U means the same edge as D, and L the same as R; the letter sets the edge's direction and
    // does not move its cell.
    EXPECT_EQ(ReaderOf("41U").ReadCellEdge(), GridEdge(4, 1, true));
    EXPECT_EQ(ReaderOf("41L").ReadCellEdge(), GridEdge(4, 1, false));
    auto reader = ReaderOf("xy");
    // A failed try consumes nothing, so x is still the next character.
    EXPECT_FALSE(reader.TryReadChar('y'));
    EXPECT_TRUE(reader.TryReadChar('x'));
    EXPECT_EQ(reader.ReadChar(), 'y');
}

TEST(ReplayDataReaderTest, EveryBadTextIsAReadException)
{
    // The texts are too short, hold a character that does not belong, or ask for something out of
    // range. An empty text makes even TryReadChar throw instead of answering false. In 230 the
    // final 0 is no direction, which a cell pair and an edge both need. Nine hex digits are more
    // than a 32-bit int can hold.
    const std::vector<std::pair<const char*, std::function<void(BaseReplayDataReader&)>>> cases = {
        {"W12", [](auto& r) { r.ReadSmartLongInt(); }}, // the prefix asks for 5 digits
        {"", [](auto& r) { r.ReadSmartLongInt(); }}, // cut off at the prefix
        {"Z", [](auto& r) { r.ReadSmartByte(); }},
        {"", [](auto& r) { r.TryReadChar('Z'); }},
        {"12", [](auto& r) { r.ReadWord(); }},
        {"0G", [](auto& r) { r.ReadByte(); }},
        {"-1", [](auto& r) { r.ReadByte(); }},
        {"X", [](auto& r) { r.ReadBool(); }},
        {"0", [](auto& r) { r.ReadCellDir(false); }},
        {"Q", [](auto& r) { r.ReadCellDir(true); }},
        {"N", [](auto& r) { r.ReadCellOrient(false); }},
        {"D", [](auto& r) { r.ReadCellOrient(true); }},
        {"230", [](auto& r) { r.ReadAdjCellPosPair(); }},
        {"230", [](auto& r) { r.ReadCellEdge(); }},
        {"abc", [](auto& r) { r.ReadString(4); }},
        {"abc", [](auto& r) { r.ReadString(-1); }},
        {"2F",
         [](auto& r) {
             // The size says two elements but only one follows, so the second ReadBool runs out of
             // text.
             std::vector<bool> out;
             r.ReadSmallCollection(out, [&r] { return r.ReadBool(); });
         }},
        {"123456789", [](auto& r) { r.ReadHexInt(9); }},
        // Floats the writer could not write back.
        {"7FFFFFFF", [](auto& r) { r.ReadFloat(); }},
        {"7FFFFFD0", [](auto& r) { r.ReadFloat(); }},
    };
    for (const auto& [text, read] : cases) {
        BaseReplayDataReader reader = ReaderOf(text);
        EXPECT_THROW(read(reader), ReadException) << text;
    }

    // Both lie at the edge of the range and still survive being written again. 7FFFFF00 is
    // 2147483392, which a float holds exactly, and 80000000 is the int minimum. The values are
    // compared, not the texts.
    for (const char* text : {"7FFFFF00", "80000000"}) {
        BaseReplayDataReader reader = ReaderOf(text);
        const float value = reader.ReadFloat();
        BaseReplayDataWriter writer;
        writer.WriteFloat(value);
        EXPECT_EQ(ReaderOf(writer.GetResult()).ReadFloat(), value) << text;
    }

    BaseReplayDataReader cleared = ReaderOf("FF");
    cleared.Clear();
    EXPECT_THROW(cleared.ReadHalfByte(), ReadException);
    // A reader that was never loaded behaves like one with empty text.
    BaseReplayDataReader never;
    EXPECT_THROW(never.ReadChar(), ReadException);
    try {
        ReaderOf("").ReadChar();
    } catch (const ReadException& error) {
        EXPECT_STREQ(error.what(), "reading error");
    }
}

} // namespace

} // namespace ReplayDataWriterReaderTests
