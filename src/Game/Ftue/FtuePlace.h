#pragma once

#include <cstdint>
#include <string_view>

namespace Norvellan::Game {

// The milestones of the player's first-time experience, in the order the FTUE
// library section numbers them ("place").
enum class FtuePlace : std::int32_t {
    None = 0,
    PlayButtonClick = 1,
    ShowPhone = 2,
    AnswerSelected = 3,
    TapToContinueClosedPhone = 4,
    Dialogue_1_1 = 5,
    Dialogue_1_2 = 6,
    Dialogue_1_3 = 7,
    Dialogue_1_4 = 8,
    CutsceneWithDog = 9,
    Dialogue_1_5 = 10,
    CutsceneWithFall = 11,
    Dialogue_1_6 = 12,
    Dialogue_1_7 = 13,
    StartDownloadFirstCoreLevel = 14,
    FinishDownloadFirstCoreLevel = 15,
    StartTutorial_1_1 = 16,
    TutorialDone = 17,
    LevelCompleteStartFireworks = 18,
    ShowWindowWellDone = 19,
    ClosedWindowWellDone = 20,
    MetaDownloadDone = 21,
    StartTutorial_2_1 = 22,
    StartTutorial_2_2 = 23,
    SignboardSelected = 24,
    Dialogue_2_1 = 25,
    Dialogue_2_2 = 26,
    CutsceneWithHugging = 27,
    Dialogue_2_3 = 28,
    Dialogue_2_4 = 29,
    Dialogue_2_5 = 30,
    Dialogue_2_6 = 31,
    CutsceneWithHouseEntering = 32,
    Dialogue_2_7 = 33,
    Dialogue_2_8 = 34,
    StartTutorial_3_1 = 35,
    SecondLevelStart = 36,
    SecondLevelDone = 37,
    SecondQuestDone = 38,
    ThirdLevelDone = 39,
    GotMail = 40,
    FourthLevelDone = 41,
    ShowDailyReward = 42,
    ShowCustomizeOffer = 43,
    ThirdQuestDone = 44,
    FourthQuestDone = 45,
    FifthLevelDone = 46,
    FifthQuestDone = 47,
    SixthLevelDone = 48,
    ShowRewardedVideoEvent = 49,
    SixthQuestDone = 50,
    Dialogue_1_8 = 51,
};

inline constexpr int FTUE_PLACE_COUNT = 52;

// The milestone's name as the logs and analytics show it; empty for a value
// outside the list.
std::string_view FtuePlaceName(FtuePlace place);

} // namespace Norvellan::Game
