// Text forms and failures of the grid value types.

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Grid/GridVector.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Format.h"

#include <ostream>
#include <stdexcept>

namespace Norvellan::Match3Core {

namespace {
// Vectors, cells and nodes share this form, so the text alone does not tell them apart: a GridCell
// and a GridNode at row 3, column 4 both give "(3,4)".
std::string IntPair(int a, int b)
{
    return "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}
// The semicolon sets fractional pairs apart from the comma form of IntPair.
std::string FloatPair(float a, float b)
{
    return "(" + M3Format::Float(a) + ";" + M3Format::Float(b) + ")";
}
} // namespace

// GridRect calls this before dividing by a zero rowCount or colCount, since integer division by
// zero is undefined in C++ and throws nothing by itself.
void GridHash::ThrowDivideByZero() { throw std::domain_error("Attempted to divide by zero."); }
void GridErrors::ThrowInvalidDir() { throw std::logic_error("invalid dir"); }

// These four throw std::runtime_error, while the two above throw std::logic_error or its subclass
// std::domain_error, so a handler for one family misses the other. None is constexpr: a constant
// expression that reaches one, such as FromId(9), does not compile.
void GridDir::ThrowUnknownDirId() { throw std::runtime_error("unknown dir id"); }
void GridDir::ThrowInvalidDirections() { throw std::runtime_error("invalid directions!"); }
void GridDir::ThrowCellAndEdgeNotAdjacent() { throw std::runtime_error("cell and edge must be adjacent!"); }
void GridDir::ThrowCellAndNodeNotAdjacent() { throw std::runtime_error("cell and node must be adjacent!"); }

// The cell is handed over with the text, unlike in the failures above, whose messages carry no
// position.
void GridCell::ThrowInvalidEdgeDir() const { throw M3Exception(*this, "invalid dir"); }

std::string GridVector::ToString() const { return IntPair(deltaRow, deltaCol); }
std::string GridVectorF::ToString() const { return FloatPair(deltaRow, deltaCol); }
std::string GridPoint::ToString() const { return FloatPair(row, col); }
std::string GridCell::ToString() const { return IntPair(row, col); }
std::string GridNode::ToString() const { return IntPair(row, col); }

std::string GridEdge::ToString() const
{
    // Name() is a string_view and needs the explicit copy to join the string; row 2, column 3 with
    // HOR gives "(2,3;hor)".
    return "(" + std::to_string(row) + "," + std::to_string(col) + ";" + std::string(Orient().Name()) + ")";
}

std::string GridRect::ToString() const
{
    // The size is rows before columns: GridRect(1, 2, 3, 4) gives "(1,2;3x4)".
    return "(" + std::to_string(row) + "," + std::to_string(col) + ";" + std::to_string(rowCount) + "x" + std::to_string(colCount) + ")";
}

std::ostream& operator<<(std::ostream& out, const GridOrient& orient) { return out << orient.Name(); }
std::ostream& operator<<(std::ostream& out, const GridDir& dir) { return out << dir.Name(); }
// Inserting one finished string makes a stream width pad the whole text, not just its first
// number.
std::ostream& operator<<(std::ostream& out, const GridVector& vector) { return out << vector.ToString(); }
std::ostream& operator<<(std::ostream& out, const GridVectorF& vector) { return out << vector.ToString(); }
std::ostream& operator<<(std::ostream& out, const GridPoint& point) { return out << point.ToString(); }
std::ostream& operator<<(std::ostream& out, const GridCell& cell) { return out << cell.ToString(); }
std::ostream& operator<<(std::ostream& out, const GridNode& node) { return out << node.ToString(); }
std::ostream& operator<<(std::ostream& out, const GridEdge& edge) { return out << edge.ToString(); }
std::ostream& operator<<(std::ostream& out, const GridRect& rect) { return out << rect.ToString(); }

} // namespace Norvellan::Match3Core
