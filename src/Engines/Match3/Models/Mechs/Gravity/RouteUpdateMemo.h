#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Norvellan::Match3 {

class GravityCell;

// What a forced route update at a cell last did when every cell it reached
// kept its links in place by its kept plan and went no further: the cells it
// renewed, in order. While the registry's plan input version stands, nobody
// hears link changes and the route tests cannot change, the same walk renews
// the same cells again; only the order of the cell's diagonal ways out,
// which a renewal elsewhere may turn without a new version, is kept to be
// compared. A load that lays the same routes as the last one takes over
// what that one kept while its routes stood as laid.
struct RouteUpdateMemo {
    // The cell, its straight way out and its passage, four diagonal ways out,
    // the two cells beside the front cell.
    static constexpr std::size_t MAX_RENEWED = 9;
    static constexpr std::size_t MAX_DIAGONAL_DESTS = 4;
    // A straight renewal asks for two cells.
    static constexpr std::size_t MAX_STOPPER_REQUESTS = 2 * MAX_RENEWED;

    // The stopper checks the renewals ask of one cell, merged.
    struct StopperRequest {
        GravityCell* cell = nullptr;
        bool trySet = false;
        bool tryClear = false;
    };
    // The places (by enabled index) of the requested cells within one word
    // of the flagged cells' set.
    struct ListedWord {
        std::size_t word = 0;
        std::uint64_t bits = 0;
    };

    void Forget()
    {
        version = 0;
        carriedVersion = 0;
    }
    // A new load of the round: nothing stands until the routes are laid and
    // found to be the ones the last load laid.
    void Suspend()
    {
        carriedVersion = version;
        version = 0;
    }
    void Start()
    {
        version = 0;
        renewedCount = 0;
        requestsFolded = false;
        stopperRequestCount = 0;
        listedWordCount = 0;
        clearWordCount = 0;
        hasUnlistedRequest = false;
        generatorCount = 0;
        isValid = true;
        walkStarted = false;
    }
    void AddRenewed(GravityCell& cell)
    {
        if (renewedCount == MAX_RENEWED) {
            isValid = false;
            return;
        }
        renewed[renewedCount++] = &cell;
    }
    // Merged into the cell's request where it has one already.
    void AddStopperRequest(GravityCell& cell, bool trySet, bool tryClear)
    {
        for (std::size_t i = 0; i < stopperRequestCount; ++i) {
            if (stopperRequests[i].cell == &cell) {
                stopperRequests[i].trySet = stopperRequests[i].trySet || trySet;
                stopperRequests[i].tryClear = stopperRequests[i].tryClear || tryClear;
                return;
            }
        }
        stopperRequests[stopperRequestCount++] = {&cell, trySet, tryClear};
    }
    // A requested cell's place; with its clear request, also among the clear places.
    void AddListedPlace(std::size_t place, bool tryClear)
    {
        AddPlace(listedWords, listedWordCount, place);
        if (tryClear)
            AddPlace(clearWords, clearWordCount, place);
    }
    bool SameAs(const RouteUpdateMemo& other) const
    {
        if (renewedCount != other.renewedCount || diagonalDestCount != other.diagonalDestCount)
            return false;
        for (std::size_t i = 0; i < renewedCount; ++i)
            if (renewed[i] != other.renewed[i])
                return false;
        for (std::size_t i = 0; i < diagonalDestCount; ++i)
            if (diagonalDests[i] != other.diagonalDests[i])
                return false;
        if (requestsFolded != other.requestsFolded || stopperRequestCount != other.stopperRequestCount
            || listedWordCount != other.listedWordCount || clearWordCount != other.clearWordCount
            || hasUnlistedRequest != other.hasUnlistedRequest || generatorCount != other.generatorCount)
            return false;
        for (std::size_t i = 0; i < generatorCount; ++i)
            if (generators[i] != other.generators[i])
                return false;
        for (std::size_t i = 0; i < stopperRequestCount; ++i) {
            const StopperRequest& mine = stopperRequests[i];
            const StopperRequest& theirs = other.stopperRequests[i];
            if (mine.cell != theirs.cell || mine.trySet != theirs.trySet || mine.tryClear != theirs.tryClear)
                return false;
        }
        for (std::size_t i = 0; i < listedWordCount; ++i)
            if (listedWords[i].word != other.listedWords[i].word || listedWords[i].bits != other.listedWords[i].bits)
                return false;
        for (std::size_t i = 0; i < clearWordCount; ++i)
            if (clearWords[i].word != other.clearWords[i].word || clearWords[i].bits != other.clearWords[i].bits)
                return false;
        return true;
    }

    template <std::size_t N>
    static void AddPlace(std::array<ListedWord, N>& words, std::size_t& count, std::size_t place)
    {
        const std::size_t word = place / 64;
        const std::uint64_t bit = std::uint64_t{1} << (place % 64);
        for (std::size_t i = 0; i < count; ++i) {
            if (words[i].word == word) {
                words[i].bits |= bit;
                return;
            }
        }
        words[count++] = {word, bit};
    }

    // Ahead, in few lines: what the check that the memo holds and the
    // replay at a passed cell read (the counts, the diagonal ways out, the
    // places), as most steps of a fall replay one; the cells renewed and the
    // requests, read by the other replays, behind.
    // 0: nothing kept (the registry's versions start at 1).
    std::uint64_t version = 0;
    // The version it had when its load ended.
    std::uint64_t carriedVersion = 0;
    // While recording: no step of the walk went beyond a renewal in place,
    // and no other update started inside it.
    bool isValid = false;
    bool walkStarted = false;
    // Every renewal is of a straight feed or of a cell without source links
    // (a generator's): their stopper checks, merged by cell, and the places
    // of their enabled cells stand for them, as the flags are read only by
    // the coalesced pass and listing a cell twice changes nothing.
    bool requestsFolded = false;
    // A requested cell is not enabled: it has no place, so its flags are
    // raised on it.
    bool hasUnlistedRequest = false;
    std::size_t renewedCount = 0;
    std::size_t diagonalDestCount = 0;
    std::size_t stopperRequestCount = 0;
    std::size_t listedWordCount = 0;
    // The places of the enabled cells with a clear request, by which the
    // renewals at a passed cell raise their flags without touching the cells
    // (one a straight renewal: its source).
    std::size_t clearWordCount = 0;
    // The renewed cells with a generator, whose direction is read again.
    std::size_t generatorCount = 0;
    std::array<GravityCell*, MAX_DIAGONAL_DESTS> diagonalDests{};
    std::array<ListedWord, MAX_RENEWED> clearWords{};
    std::array<ListedWord, MAX_STOPPER_REQUESTS> listedWords{};
    std::array<GravityCell*, MAX_RENEWED> generators{};
    std::array<GravityCell*, MAX_RENEWED> renewed{};
    std::array<StopperRequest, MAX_STOPPER_REQUESTS> stopperRequests{};
};

} // namespace Norvellan::Match3
