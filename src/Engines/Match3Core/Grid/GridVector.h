#pragma once

#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace Norvellan::Match3Core {

class GridDir;
struct GridVectorF;

namespace GridHash {
// 32-bit hash arithmetic that wraps, on the signed values' bit patterns.
constexpr std::int32_t Shl(std::int32_t value, int shift)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << shift);
}
// The bit pattern of a float; +0 and -0 hash alike, every NaN the same.
constexpr std::int32_t OfFloat(float value)
{
    if (value == 0.0f)
        return 0;
    if (value != value)
        return 0x7F800000;
    return std::bit_cast<std::int32_t>(value);
}
// Throws the division-by-zero error of integer geometry.
[[noreturn]] void ThrowDivideByZero();

// The std::hash of a grid value: its 32-bit hash code.
template <class T>
struct Hasher {
    std::size_t operator()(const T& value) const noexcept { return static_cast<std::uint32_t>(value.GetHashCode()); }
};
} // namespace GridHash

// The operations the integer and the float vector share.
namespace GridVectorOps {
template <class TVector>
constexpr auto ManhattanMagnitude(const TVector& v)
{
    return M3Math::Abs(v.deltaRow) + M3Math::Abs(v.deltaCol);
}
template <class TVector>
constexpr auto ChessboardMagnitude(const TVector& v)
{
    return M3Math::Max(M3Math::Abs(v.deltaRow), M3Math::Abs(v.deltaCol));
}
// The components as floats, squared and summed, each step rounded to float.
template <class TVector>
float EuclideanMagnitude(const TVector& v)
{
    const float row = static_cast<float>(v.deltaRow);
    const float col = static_cast<float>(v.deltaCol);
    const float rowSquare = row * row;
    const float colSquare = col * col;
    return M3Math::Sqrt(rowSquare + colSquare);
}
// VER or HOR for a vector along one axis; NONE for the zero vector and slants.
template <class TVector>
constexpr GridOrient Orient(const TVector& v)
{
    using Component = decltype(v.deltaRow);
    if (v.deltaRow != Component{} && v.deltaCol == Component{})
        return GridOrient::VER;
    if (v.deltaRow == Component{} && v.deltaCol != Component{})
        return GridOrient::HOR;
    return GridOrient::NONE;
}
// On a tie the column part wins.
template <class TVector>
constexpr TVector MaxProjectionVector(const TVector& v)
{
    using Component = decltype(v.deltaRow);
    return M3Math::Abs(v.deltaRow) > M3Math::Abs(v.deltaCol) ? TVector(v.deltaRow, Component{}) : TVector(Component{}, v.deltaCol);
}
// The row part decides whenever it is not zero, whatever the sizes.
template <class TVector>
constexpr GridDir MainDir(const TVector& v);
} // namespace GridVectorOps

// An integer offset between cells, nodes, edges or rectangles.
struct GridVector {
    int deltaRow = 0;
    int deltaCol = 0;

    static const GridVector ZERO;

    constexpr GridVector() = default;
    constexpr GridVector(int deltaRow, int deltaCol) : deltaRow(deltaRow), deltaCol(deltaCol) {}
    // Each component truncated toward zero.
    constexpr explicit GridVector(const GridVectorF& vector);

    constexpr int ManhattanMagnitude() const { return GridVectorOps::ManhattanMagnitude(*this); }
    constexpr int ChessboardMagnitude() const { return GridVectorOps::ChessboardMagnitude(*this); }
    float EuclideanMagnitude() const { return GridVectorOps::EuclideanMagnitude(*this); }
    constexpr GridOrient Orient() const { return GridVectorOps::Orient(*this); }
    constexpr GridVector MaxProjectionVector() const { return GridVectorOps::MaxProjectionVector(*this); }
    constexpr GridDir MainDir() const;

    constexpr std::int32_t GetHashCode() const { return deltaRow ^ GridHash::Shl(deltaCol, 6); }
    std::string ToString() const;

    friend constexpr bool operator==(const GridVector& a, const GridVector& b) = default;
    friend constexpr GridVector operator+(const GridVector& a, const GridVector& b) { return {a.deltaRow + b.deltaRow, a.deltaCol + b.deltaCol}; }
    friend constexpr GridVector operator-(const GridVector& a, const GridVector& b) { return {a.deltaRow - b.deltaRow, a.deltaCol - b.deltaCol}; }
    friend constexpr GridVector operator-(const GridVector& a) { return {-a.deltaRow, -a.deltaCol}; }
    friend constexpr GridVector operator*(const GridVector& a, int k) { return {a.deltaRow * k, a.deltaCol * k}; }
    friend constexpr GridVector operator*(int k, const GridVector& a) { return {a.deltaRow * k, a.deltaCol * k}; }
    friend constexpr GridVectorF operator*(const GridVector& a, float k);
    friend constexpr GridVectorF operator*(float k, const GridVector& a);
    // Each component divided and truncated toward zero.
    friend constexpr GridVector operator/(const GridVector& a, int k)
    {
        if (k == 0)
            GridHash::ThrowDivideByZero();
        return {a.deltaRow / k, a.deltaCol / k};
    }
    friend constexpr GridVectorF operator/(const GridVector& a, float k);
};

// A fractional offset: a velocity step, a scaled vector.
struct GridVectorF {
    float deltaRow = 0.0f;
    float deltaCol = 0.0f;

    static const GridVectorF ZERO;

    constexpr GridVectorF() = default;
    constexpr GridVectorF(float deltaRow, float deltaCol) : deltaRow(deltaRow), deltaCol(deltaCol) {}
    // Exact for the engine's coordinates.
    constexpr GridVectorF(const GridVector& vector)
        : deltaRow(static_cast<float>(vector.deltaRow))
        , deltaCol(static_cast<float>(vector.deltaCol))
    {
    }

    constexpr float ManhattanMagnitude() const { return GridVectorOps::ManhattanMagnitude(*this); }
    constexpr float ChessboardMagnitude() const { return GridVectorOps::ChessboardMagnitude(*this); }
    float EuclideanMagnitude() const { return GridVectorOps::EuclideanMagnitude(*this); }
    constexpr GridOrient Orient() const { return GridVectorOps::Orient(*this); }
    constexpr GridVectorF MaxProjectionVector() const { return GridVectorOps::MaxProjectionVector(*this); }
    constexpr GridDir MainDir() const;

    constexpr std::int32_t GetHashCode() const
    {
        return GridHash::OfFloat(deltaRow) ^ GridHash::Shl(GridHash::OfFloat(deltaCol), 2);
    }
    std::string ToString() const;

    friend constexpr bool operator==(const GridVectorF& a, const GridVectorF& b)
    {
        return a.deltaRow == b.deltaRow && a.deltaCol == b.deltaCol;
    }
    friend constexpr GridVectorF operator+(const GridVectorF& a, const GridVectorF& b) { return {a.deltaRow + b.deltaRow, a.deltaCol + b.deltaCol}; }
    friend constexpr GridVectorF operator-(const GridVectorF& a, const GridVectorF& b) { return {a.deltaRow - b.deltaRow, a.deltaCol - b.deltaCol}; }
    friend constexpr GridVectorF operator-(const GridVectorF& a) { return {-a.deltaRow, -a.deltaCol}; }
    friend constexpr GridVectorF operator*(const GridVectorF& a, float k) { return {a.deltaRow * k, a.deltaCol * k}; }
    friend constexpr GridVectorF operator*(float k, const GridVectorF& a) { return {a.deltaRow * k, a.deltaCol * k}; }
    friend constexpr GridVectorF operator/(const GridVectorF& a, float k) { return {a.deltaRow / k, a.deltaCol / k}; }
};

inline constexpr GridVector GridVector::ZERO{};
inline constexpr GridVectorF GridVectorF::ZERO{};

constexpr GridVector::GridVector(const GridVectorF& vector)
    : deltaRow(M3Math::ToInt32(vector.deltaRow))
    , deltaCol(M3Math::ToInt32(vector.deltaCol))
{
}

constexpr GridVectorF operator*(const GridVector& a, float k) { return GridVectorF(a) * k; }
constexpr GridVectorF operator*(float k, const GridVector& a) { return GridVectorF(a) * k; }
constexpr GridVectorF operator/(const GridVector& a, float k) { return GridVectorF(a) / k; }

// Integer and float vectors are different values.
bool operator==(const GridVector&, const GridVectorF&) = delete;

std::ostream& operator<<(std::ostream& out, const GridVector& vector);
std::ostream& operator<<(std::ostream& out, const GridVectorF& vector);

} // namespace Norvellan::Match3Core

template <>
struct std::hash<Norvellan::Match3Core::GridVector> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridVector> {};

template <>
struct std::hash<Norvellan::Match3Core::GridVectorF> : Norvellan::Match3Core::GridHash::Hasher<Norvellan::Match3Core::GridVectorF> {};

// MainDir needs the directions.
#include "Engines/Match3Core/Grid/GridDir.h"
