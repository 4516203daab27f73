#pragma once

#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"

#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

// A library of one bees item (id 1) and one race item (id 2) on the same grid:
// begin 1 000 000 000 s, 7 days on and 1 off, one bot of each tier with fixed
// ranges (so every draw is its bound), ten names, one avatar, gold frames 2
// to 4 and a race goal of 10. tournamentsJson replaces the tournaments list.
struct TournamentLibrary {
    static constexpr int BEGIN = 1'000'000'000;
    static constexpr int DURATION = 604'800;
    static constexpr int ITERATION = 86'400;

    static std::string Grid(long long beginMs = 1'000'000'000'000LL, int duration = DURATION, int iteration = ITERATION)
    {
        return R"("beginDate":)" + std::to_string(beginMs) + R"(,"duration":)" + std::to_string(duration)
               + R"(,"iteration":)" + std::to_string(iteration);
    }
    static std::string Item(int id, const char* kind, bool oneOff = false, const std::string& grid = Grid())
    {
        const std::string drop = R"({"id":1,"data":{"currency":[{"currencyID":2,"count":%C%}]}})";
        const auto award = [&drop](int count) {
            std::string text = drop;
            return "[" + text.replace(text.find("%C%"), 3, std::to_string(count)) + "]";
        };
        return R"({"id":)" + std::to_string(id) + R"(,"title":"t","name":"n","targeting":[],"tournamentData":{)" + grid
               + R"(,"awardsForPlaces":{"firstPlace":)" + award(30) + R"(,"secondPlace":)" + award(20)
               + R"(,"thirdPlace":)" + award(10) + R"(,"fourthTenthPlace":)" + award(5)
               + R"(},"bots":{"numberTop":1,"numberMid":1,"numberBot":1},"botsUpdateInterval":600,)"
               + R"("botUpdateDelta":{"min":100,"max":101}},"typeCompetition":{"type":")" + kind
               + R"("},"uiBundle":0,"artBundle":0,"oneOff":)" + (oneOff ? "true" : "false") + "}";
    }
    static std::string Bot(int id, const char* tier, const char* kind)
    {
        return R"({"id":)" + std::to_string(id) + R"(,"type":")" + tier + R"(","typeCompetition":")" + kind
               + R"(","coefStart":{"min":1,"max":1},"coefLag":{"min":0.5,"max":0.5},)"
               + R"("coefAdvance":{"min":3,"max":3},"botPoints":{"min":2,"max":2}})";
    }

    // Loads the sections into every library.
    void Load(const std::string& tournamentsJson = "[" + Item(1, "bees") + "," + Item(2, "race") + "]",
              const std::vector<std::string>& names = {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"})
    {
        std::string botNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            botNames += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"name":")" + names[i]
                        + "\"}";
        const std::string text
            = R"({"tournaments":)" + tournamentsJson + R"(,"bots":[)" + Bot(11, "bot", "bees") + ","
              + Bot(12, "mid", "bees") + "," + Bot(13, "top", "bees") + "," + Bot(21, "bot", "race") + ","
              + Bot(22, "mid", "race") + "," + Bot(23, "top", "race") + "," + Bot(24, "veryStrong", "race")
              + R"(],"botNames":[)" + botNames + R"(],"avatars":[{"id":7}],"bundle":[{"id":820,"title":"ui_tournaments"},)"
              + R"({"id":821,"title":"artdes_tournaments"}],)"
              + R"("control":{"client":{"hiverControls":{"goldFramesLimit":[{"key":"min","value":2},)"
              + R"({"key":"max","value":4}]},"honeyRacingControls":{"pointsToWinInHoneyRacing":10}}}})";
        documents.push_back(Norvellan::Game::LibrariesData::FromJson(text));
        for (const auto& library : Norvellan::Game::LibraryList::Instance().Items())
            library->Load(*documents.back());
    }

    // Every document loaded: objects made from an earlier one keep its items.
    std::vector<std::shared_ptr<Norvellan::Game::LibrariesData>> documents;
};

} // namespace TestSupport
