/*
 * Plays a match-three game on a 9 by 9 board with uniformly drawn random moves and totals the
 * tiles cleared. The starting board is filled without matches; each move then lists the neighbour
 * swaps that would form a line, picks one, and lets the cascade settle. One generator feeds the
 * fill, the choice of swap and the refills, so the order of draws is part of the result: the same
 * seed and move count replay the same round.
 */
#include "BarePlayout.h"

#include <array>
#include <utility>

namespace Norvellan::Bench {

namespace {

constexpr int SIZE = 9;
constexpr int COLOURS = 6;
constexpr int EMPTY = -1;

using Board = std::array<std::array<int, SIZE>, SIZE>; // [row][column], row 0 on top

class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    // Steps the state by a fixed odd constant and mixes a copy of it (SplitMix64), then reduces it
    // to 0..bound-1. The bound must be positive, since zero would divide by zero.
    int Next(int bound)
    {
        _state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = _state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<int>(z % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t _state;
};

// A colour that makes no line of three with the tiles left and above it, so
// the starting board holds no match.
int StartColour(const Board& board, int row, int column, Random& random)
{
    // Retrying ends because the two checks rule out at most two of the six colours.
    for (;;) {
        const int colour = random.Next(COLOURS);
        const bool left = column >= 2 && board[row][column - 1] == colour && board[row][column - 2] == colour;
        const bool up = row >= 2 && board[row - 1][column] == colour && board[row - 2][column] == colour;
        if (!left && !up)
            return colour;
    }
}

using Marks = std::array<std::array<bool, SIZE>, SIZE>;

// Marks every tile in a run of three or more along rows (or, transposed,
// along columns).
void MarkRuns(const Board& board, Marks& marked, bool transposed)
{
    const auto at = [&](int line, int i) -> int { return transposed ? board[i][line] : board[line][i]; };
    for (int line = 0; line < SIZE; ++line)
        for (int i = 0; i < SIZE;) {
            // Half-open run: equal tiles at 2, 3, 4 and 5 give end = 6 and length 4, and the scan
            // resumes at 6.
            int end = i + 1;
            while (end < SIZE && at(line, end) == at(line, i))
                ++end;
            if (at(line, i) != EMPTY && end - i >= 3)
                for (int k = i; k < end; ++k)
                    (transposed ? marked[k][line] : marked[line][k]) = true;
            i = end;
        }
}

int MarkMatches(const Board& board, Marks& marked)
{
    for (auto& row : marked)
        row.fill(false);
    // Both passes add to the same marks, so a tile where a row and a column run cross counts once:
    // two runs of three sharing a corner give 5.
    MarkRuns(board, marked, false);
    MarkRuns(board, marked, true);
    int count = 0;
    for (const auto& row : marked)
        for (const bool cell : row)
            count += cell ? 1 : 0;
    return count;
}

bool MakesMatchAt(const Board& board, int row, int column)
{
    const int colour = board[row][column];
    int run = 1;
    for (int c = column - 1; c >= 0 && board[row][c] == colour; --c)
        ++run;
    for (int c = column + 1; c < SIZE && board[row][c] == colour; ++c)
        ++run;
    if (run >= 3)
        return true;
    run = 1;
    for (int r = row - 1; r >= 0 && board[r][column] == colour; --r)
        ++run;
    for (int r = row + 1; r < SIZE && board[r][column] == colour; ++r)
        ++run;
    return run >= 3;
}

struct Swap {
    int row, column, toRow, toColumn;
};

// Tries the swap in place and undoes it, so the board is unchanged on return.
bool SwapMatches(Board& board, const Swap& swap)
{
    std::swap(board[swap.row][swap.column], board[swap.toRow][swap.toColumn]);
    const bool matches = MakesMatchAt(board, swap.row, swap.column) || MakesMatchAt(board, swap.toRow, swap.toColumn);
    std::swap(board[swap.row][swap.column], board[swap.toRow][swap.toColumn]);
    return matches;
}

// Clears, drops and refills until no match is left.
int Cascade(Board& board, Random& random)
{
    int cleared = 0;
    Marks marked{};
    while (const int count = MarkMatches(board, marked)) {
        cleared += count;
        for (int column = 0; column < SIZE; ++column) {
            // Survivors are copied from the bottom up. The write row is never above the row being
            // read, so no unread tile is overwritten. With rows 4 to 6 marked, rows 3 to 0 land on
            // 6 to 3 and rows 2 to 0 get new colours, which may match again.
            int write = SIZE - 1;
            for (int row = SIZE - 1; row >= 0; --row)
                if (!marked[row][column])
                    board[write--][column] = board[row][column];
            while (write >= 0)
                board[write--][column] = random.Next(COLOURS);
        }
    }
    return cleared;
}

void Reshuffle(Board& board, Random& random)
{
    // Row by row from the top left, because StartColour reads the tiles to the left and above,
    // which must already be new.
    for (int row = 0; row < SIZE; ++row)
        for (int column = 0; column < SIZE; ++column)
            board[row][column] = StartColour(board, row, column, random);
}

} // namespace

BarePlayoutResult PlayBareRound(std::uint64_t seed, int moves)
{
    Random random(seed);
    Board board{};
    Reshuffle(board, random);
    BarePlayoutResult result;
    // Room for every neighbour pair: 9 * 8 across plus 9 * 8 down, 144 in all.
    std::array<Swap, 2 * SIZE * (SIZE - 1)> valid{};
    for (int move = 0; move < moves; ++move) {
        int validCount = 0;
        for (int row = 0; row < SIZE; ++row)
            for (int column = 0; column < SIZE; ++column) {
                // Looking only right and down tests each pair once.
                if (column + 1 < SIZE && SwapMatches(board, {row, column, row, column + 1}))
                    valid[static_cast<std::size_t>(validCount++)] = {row, column, row, column + 1};
                if (row + 1 < SIZE && SwapMatches(board, {row, column, row + 1, column}))
                    valid[static_cast<std::size_t>(validCount++)] = {row, column, row + 1, column};
            }
        if (validCount == 0) {
            Reshuffle(board, random);
            // Cancels the loop's increment, so a reshuffle doesn't use up a move.
            --move;
            continue;
        }
        const Swap& swap = valid[static_cast<std::size_t>(random.Next(validCount))];
        std::swap(board[swap.row][swap.column], board[swap.toRow][swap.toColumn]);
        result.tilesCleared += Cascade(board, random);
        ++result.movesMade;
    }
    return result;
}

} // namespace Norvellan::Bench
