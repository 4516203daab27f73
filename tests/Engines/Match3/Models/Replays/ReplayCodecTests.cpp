/*
 * Checks replay texts from both sides: the encoder's exact output for known replays, and the
 * decoder's outcome for good, old, broken and randomly edited texts. The fixture supplies one
 * hand-built replay and helpers that encode, decode and check an outcome; the tests change that
 * replay or splice its text. The fields carry no names, so their order and width are the format,
 * and moving one shifts the offsets that several tests cut at. Round trips compare a second
 * encoding with the first.
 */
#include "ReplayTestKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/DoubleJetBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace ReplayCodecTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::BaseReplay;
using Norvellan::Match3Core::BaseReplayDecoder;
using Norvellan::Match3Core::GridCell;
using DecodeErrorType = BaseReplayDecoder::DecodeErrorType;
using ::testing::HasSubstr;

// The example replay: level 7 of the ordinary library, seed 12345, engine
// 84.7, one swap of (2,3) and (2,4) at 1500 ms, swap 300, gravity 0.012 and
// 0.0001, everything else empty or 0.
constexpr const char* EXAMPLE_TEXT = "R" "QLM" "02" "0054" "0007" "00003039" "0001" "05DC" "1" "23R" "03" "0" "0" "0" "00"
                                     "012C" "00002EE0" "00000064" "0000" "0000" "0000" "0000" "0007" "1";

class ReplayCodecTest : public ::testing::Test {
protected:
    // The echo switch lies outside the fixture, so TearDown has to turn it on again for later
    // tests; googletest runs TearDown even after a failed ASSERT.
    void SetUp() override { ::Engine::Log::SetEcho(false); }
    void TearDown() override { ::Engine::Log::SetEcho(true); }

    // Builds a new replay on each call, so a test may change its own freely. The fields have to
    // stay in step with EXAMPLE_TEXT, where 84 is written 0054, 12345 is 00003039, 1500 is 05DC
    // and 300 is 012C.
    static std::unique_ptr<Replay> Example()
    {
        auto owned = std::make_unique<Replay>();
        Replay& replay = *owned;
        replay.version = 84;
        replay.minorVersion = 7;
        replay.randomSeed = 12345;
        // A swap is written as its start cell and a direction: (2,3) to (2,4) is one column to the
        // right, hence 23R after the action id 1.
        replay.inputActionLogItems.push_back({1500, std::make_shared<SwapTestAction>(GridCell{2, 3}, GridCell{2, 4})});
        replay.swapDuration = 300;
        // Both gravity values travel as whole millionths: 0.012 becomes 12000, hex 2EE0, and
        // 0.0001 becomes 100, hex 64.
        replay.gravityMaxVel = 0.012f;
        replay.gravityAcc = 0.0001f;
        replay.levelId = 7;
        replay.levelLib = 1;
        return owned;
    }

    std::string Encode(const BaseReplay& replay) const { return engine.ReplayEncoder().EncodeReplay(replay); }

    // Decodes into a fresh replay; the outcome goes to errorType.
    std::unique_ptr<Replay> Decode(std::string_view text, DecodeErrorType& errorType, bool& ok) const
    {
        std::unique_ptr<BaseReplay> replay;
        ok = engine.ReplayDecoder().TryCreateReplayFromString(text, replay, errorType);
        return std::unique_ptr<Replay>(dynamic_cast<Replay*>(replay.release()));
    }

    // Checks two rules on the way to the outcome: the bool result and the error code must agree,
    // and a failure must still hand back a replay object, since its fields are read here.
    DecodeErrorType Outcome(std::string_view text) const
    {
        DecodeErrorType errorType = DecodeErrorType::None;
        bool ok = false;
        const auto replay = Decode(text, errorType, ok);
        EXPECT_EQ(ok, errorType == DecodeErrorType::None) << text;
        if (!ok) {
            // A failed decoding leaves an empty replay, never a partly filled one.
            EXPECT_EQ(replay->randomSeed, 0) << text;
            EXPECT_TRUE(replay->inputActionLogItems.empty()) << text;
            EXPECT_EQ(replay->levelId, 0) << text;
        }
        return errorType;
    }

    ReplayTestEngine engine;
};

TEST_F(ReplayCodecTest, ExampleIsWrittenExactlyAndReadBack)
{
    EXPECT_EQ(Encode(*Example()), EXAMPLE_TEXT);

    // The field-by-field form with spaces and tabs between the fields.
    const std::string spaced =
        "R QLM 02 0054 0007 00003039 0001 05DC 1 23R 03 0 0 0 00 012C\t00002EE0 00000064 0000 0000 0000 0000 0007 1";
    for (const std::string& text : {std::string(EXAMPLE_TEXT), spaced}) {
        // Starts from a wrong value, so that None below shows the decoder has written the outcome
        // itself.
        DecodeErrorType errorType = DecodeErrorType::ReadError;
        bool ok = false;
        const auto replay = Decode(text, errorType, ok);
        ASSERT_TRUE(ok) << text;
        EXPECT_EQ(errorType, DecodeErrorType::None);
        EXPECT_EQ(replay->version, 84);
        EXPECT_EQ(replay->minorVersion, 7);
        EXPECT_EQ(replay->randomSeed, 12345);
        ASSERT_EQ(replay->inputActionLogItems.size(), 1u);
        EXPECT_EQ(replay->inputActionLogItems[0].time, 1500);
        const auto* swap = dynamic_cast<SwapTestAction*>(replay->inputActionLogItems[0].action.get());
        ASSERT_NE(swap, nullptr);
        EXPECT_EQ(swap->from, (GridCell{2, 3}));
        EXPECT_EQ(swap->to, (GridCell{2, 4}));
        EXPECT_EQ(replay->swapDuration, 300);
        // Exact comparison is intended: the stored millionths must turn back into the very same
        // float, not just a near one.
        EXPECT_EQ(replay->gravityMaxVel, 0.012f);
        EXPECT_EQ(replay->gravityAcc, 0.0001f);
        EXPECT_EQ(replay->levelId, 7);
        EXPECT_EQ(replay->levelLib, 1);
        EXPECT_EQ(Encode(*replay), EXAMPLE_TEXT);
    }
}

TEST_F(ReplayCodecTest, EveryMalformedTextEndsInItsOutcome)
{
    const std::string example = EXAMPLE_TEXT;
    struct Case {
        std::string text;
        DecodeErrorType outcome;
    };
    // The splices rely on offsets in the example: marker at 0, project tag at 1, format version at
    // 4, engine versions at 6 and 10, seed at 14, action count at 22, action id at 30, extra
    // version at 34, boost count at 36 and bonus count at 37. So the line break at 11 falls inside
    // the minor version 0007, and 100 put at 37 means one bonus, its type 0, and one more digit.
    const Case cases[] = {
        {"", DecodeErrorType::NotReplay},
        {" \t  \t", DecodeErrorType::NotReplay},
        {"Q" + example.substr(1), DecodeErrorType::NotReplay},
        {"R", DecodeErrorType::ReadError},
        {"RQLM", DecodeErrorType::ReadError},
        {example.substr(0, example.size() - 1), DecodeErrorType::ReadError},
        // A line break is kept, so it breaks the number it stands in.
        {example.substr(0, 11) + "\n" + example.substr(11), DecodeErrorType::ReadError},
        {"RQLN" + example.substr(4), DecodeErrorType::UnknownProject},
        {"Rqlm" + example.substr(4), DecodeErrorType::UnknownProject},
        {"RQLM03" + example.substr(6), DecodeErrorType::UnknownVersion},
        {"RQLM00" + example.substr(6), DecodeErrorType::UnknownVersion},
        // The extra data's version stands after the action log.
        {example.substr(0, 34) + "04" + example.substr(36), DecodeErrorType::UnknownVersion},
        // Action id 13 is not a kind the factory knows.
        {example.substr(0, 30) + "D" + example.substr(31), DecodeErrorType::NotSupportedData},
        // Win-streak bonus types 0 and 4 have no bonus.
        {example.substr(0, 37) + "100" + example.substr(38), DecodeErrorType::NotSupportedData},
        {example.substr(0, 37) + "140" + example.substr(38), DecodeErrorType::NotSupportedData},
        // Characters after the level library are not looked at.
        {example + "ZZZ garbage", DecodeErrorType::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome(c.text), c.outcome) << "text: " << c.text;
}

TEST_F(ReplayCodecTest, OlderFormatVersionsLeaveTheMissingFieldsAtZero)
{
    // Base format 1: no engine versions.
    DecodeErrorType errorType;
    bool ok = false;
    auto replay = Decode("RQLM01" "00003039" "0000" "01" "0" "0" "0007" "1", errorType, ok);
    ASSERT_TRUE(ok);
    // In order, the text holds base version 1, the seed, no actions, extra version 1, two empty
    // collections, level id 7 and library 1. The engine versions stay 0, which the debug text
    // shows as unknown.
    EXPECT_EQ(replay->version, 0);
    EXPECT_EQ(replay->minorVersion, 0);
    EXPECT_EQ(replay->randomSeed, 12345);
    EXPECT_EQ(replay->levelId, 7);
    EXPECT_THAT(replay->GetDebugInfo(), HasSubstr("version: unknown\n"));

    // Extra format 2: overrides and the turn count override, no tuning.
    replay = Decode("RQLM02" "0054" "0007" "00003039" "0000" "02" "0" "0" "1" "3" "Z00000000" "19" "0102" "2",
                    errorType, ok);
    ASSERT_TRUE(ok) << static_cast<int>(errorType);
    // After two empty collections comes one override, colour 3 with Z00000000 for weight 0. Then
    // 19 is the turn count, 25 in decimal, and the level id 0102 follows at once, with no tuning
    // fields between them.
    ASSERT_EQ(replay->genColorWeightOverrides.size(), 1u);
    EXPECT_EQ(replay->genColorWeightOverrides[0], (GenColorWeightOverride{3, 0}));
    EXPECT_EQ(replay->turnCountOverride, 25);
    EXPECT_EQ(replay->swapDuration, 0);
    EXPECT_EQ(replay->levelId, 0x102);
    EXPECT_EQ(replay->levelLib, 2);
}

TEST_F(ReplayCodecTest, FullReplayRoundTripsWithFreeBoostsAndBonuses)
{
    const auto example = Example();
    Replay& replay = *example;
    replay.inputActionLogItems.push_back({1500, std::make_shared<TapTestAction>(GridCell{17, 3})});
    // The log keeps its own order even when a stamp is earlier than the one before it, so the
    // encoder must cope with negative time differences.
    replay.inputActionLogItems.push_back({1200, std::make_shared<TapTestAction>(GridCell{0, 0})});
    replay.inputActionLogItems.push_back({70000, std::make_shared<SwapTestAction>(GridCell{5, 5}, GridCell{4, 5})});
    replay.startBoostsInfos = {{StartAndFailBoostsType::ColorBomb, false}, {StartAndFailBoostsType::BombAndRocket, true}};
    replay.winStreakStartBonuses.push_back(std::make_shared<BoostTileSpawnBonus>(44, StartBonusEventType::Paints, false));
    replay.winStreakStartBonuses.push_back(std::make_shared<DoubleJetBonus>(StartBonusEventType::Garden, false));
    replay.winStreakStartBonuses.push_back(std::make_shared<ExtraTurnsBonus>(5, StartBonusEventType::None, false));
    replay.genColorWeightOverrides = {{2, 250}, {6, -1}};
    replay.turnCountOverride = 30;
    replay.jetFlightDurationCoef1 = 11;
    replay.jetFlightDurationCoef2 = 22;
    replay.jetFlightMaxTotalDuration1 = 333;
    replay.jetFlightMaxTotalDuration2 = 65535;
    replay.levelLib = 2;

    // Worked from the stamps: 1200 - 1500 is -300, written as the 32-bit value FFFFFED4, and 70000
    // - 1200 is 68800, hex 10CC0. Row 17 does not fit one digit and becomes Z11, while row 0 stays
    // a plain 0.
    const std::string text = Encode(replay);
    // Same stamp: difference 0; a step back: the "Z" prefix; a long gap: "W".
    EXPECT_THAT(text, HasSubstr("0004" "05DC" "123R" "0000" "2Z113" "ZFFFFFED4" "200" "W10CC0" "155U"));
    DecodeErrorType errorType;
    bool ok = false;
    const auto decoded = Decode(text, errorType, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(decoded->inputActionLogItems.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(decoded->inputActionLogItems[i].time, replay.inputActionLogItems[i].time);
        EXPECT_EQ(decoded->inputActionLogItems[i].action->ToString(), replay.inputActionLogItems[i].action->ToString());
    }
    ASSERT_EQ(decoded->startBoostsInfos.size(), 2u);
    // The free flag is not part of the text: ColorBomb went in with false and comes back with
    // true, and so do the bonuses checked below.
    EXPECT_EQ(decoded->startBoostsInfos[0], (StartAndFailBoostsInfo{StartAndFailBoostsType::ColorBomb, true}));
    EXPECT_EQ(decoded->startBoostsInfos[1].Type(), StartAndFailBoostsType::BombAndRocket);
    ASSERT_EQ(decoded->winStreakStartBonuses.size(), 3u);
    for (const auto& bonus : decoded->winStreakStartBonuses)
        EXPECT_TRUE(bonus->isFree);
    EXPECT_EQ(decoded->winStreakStartBonuses[0]->eventType, StartBonusEventType::Paints);
    EXPECT_EQ(decoded->winStreakStartBonuses[1]->ToString(), "DoubleJet");
    EXPECT_EQ(decoded->winStreakStartBonuses[2]->ToString(), "ExtraTurns(5)");
    EXPECT_EQ(decoded->genColorWeightOverrides, replay.genColorWeightOverrides);
    EXPECT_EQ(decoded->turnCountOverride, 30);
    EXPECT_EQ(decoded->jetFlightMaxTotalDuration2, 65535);
    EXPECT_EQ(decoded->levelLib, 2);
    EXPECT_EQ(Encode(*decoded), text);

    // Weights are held in hundredths, so 250 prints as 2.50 and -1 as -0.01. Stamps print as
    // absolute times, not as the differences in the text.
    EXPECT_EQ(decoded->GetDebugInfo(),
              "version: 84.7\n"
              "random seed: 12345\n"
              "actions (count = 4):\n"
              " @1500: swap (2,3)->(2,4)\n"
              " @1500: tap (17,3)\n"
              " @1200: tap (0,0)\n"
              " @70000: swap (5,5)->(4,5)\n"
              "level id: 7\n"
              "level lib: 2\n"
              "start boosts (count = 2):\n"
              " +ColorBomb\n"
              " +BombAndRocket\n"
              "win streak start bonuses (count = 3):\n"
              " +SpawnTile(44)\n"
              " +DoubleJet\n"
              " +ExtraTurns(5)\n"
              "gen color weight overrides (count = 2):\n"
              " clr2 -> 2.50\n"
              " clr6 -> -0.01\n"
              "turn count override: 30\n"
              "swap duration: 300\n"
              "gravity maxVel: 0.012000\n"
              "gravity acc: 0.000100\n"
              "jet flight dur coef1: 11\n"
              "jet flight dur coef2: 22\n"
              "jet flight maxTotalDur1: 333\n"
              "jet flight maxTotalDur2: 65535");
}

TEST_F(ReplayCodecTest, LongLogsAreCutAndValuesOutsideTheFormatProduceNoText)
{
    const auto example = Example();
    Replay& replay = *example;
    replay.inputActionLogItems.clear();
    const auto tap = std::make_shared<TapTestAction>(GridCell{1, 1});
    // The entries share one tap object and differ only in their stamps, so the last stamp read
    // back tells where the log was cut.
    for (int i = 0; i < 70000; ++i)
        replay.inputActionLogItems.push_back({i, tap});
    const std::string text = Encode(replay);
    // Offset 22 holds the four-digit action count, which ends at FFFF, or 65535. The first 65535
    // of the 70000 entries are kept; stamps start at 0, so the last one kept is 65534. A long log
    // is cut without an error, unlike the values below.
    EXPECT_EQ(text.substr(22, 4), "FFFF");
    DecodeErrorType errorType;
    bool ok = false;
    const auto decoded = Decode(text, errorType, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(decoded->inputActionLogItems.size(), 65535u);
    EXPECT_EQ(decoded->inputActionLogItems.back().time, 65534);

    struct Case {
        const char* what;
        std::function<void(Replay&)> change;
    };
    // Each change breaks one field's limit: 70000 needs more than four hex digits, 256 more than
    // two, and 16 more than the single digit of library, colour id and boost count. A duration of
    // -1 is refused instead of wrapping round. The swap from (1,1) to (3,3) is no step to a
    // neighbour, so no direction letter can express it.
    const Case cases[] = {
        {"level id", [](Replay& r) { r.levelId = 70000; }},
        {"negative swap duration", [](Replay& r) { r.swapDuration = -1; }},
        {"level library", [](Replay& r) { r.levelLib = 16; }},
        {"turn count override", [](Replay& r) { r.turnCountOverride = 256; }},
        {"colour id", [](Replay& r) { r.genColorWeightOverrides = {{16, 1}}; }},
        {"start boost count",
         [](Replay& r) { r.startBoostsInfos.assign(16, {StartAndFailBoostsType::ColorBomb, true}); }},
        {"action parameter",
         [](Replay& r) { r.inputActionLogItems = {{0, std::make_shared<SwapTestAction>(GridCell{1, 1}, GridCell{3, 3})}}; }},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh example; otherwise an earlier bad value could cause the throw
        // and hide a field that is no longer checked.
        const auto bad = Example();
        c.change(*bad);
        EXPECT_ANY_THROW(Encode(*bad)) << c.what;
    }
    // The start boost count case above already requires the throw; this block pins the message.
    try {
        const auto bad = Example();
        bad->startBoostsInfos.assign(16, {StartAndFailBoostsType::ColorBomb, true});
        Encode(*bad);
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "collection size is too big");
    }
}

TEST_F(ReplayCodecTest, OutcomeTextsAndNames)
{
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(DecodeErrorType::None), "");
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(DecodeErrorType::NotReplay), "Реплей не обнаружен");
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(DecodeErrorType::ReadError), "Ошибка чтения данных");
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(DecodeErrorType::UnknownVersion), "Неизвестная версия данных");
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(DecodeErrorType::UnknownProject), "Данные из другого проекта");
    EXPECT_EQ(BaseReplayDecoder::ErrorToDebugString(DecodeErrorType::NotSupportedData),
              "Обнаружены неподдерживаемые данные");
    // A value without a text must throw; an empty string would look the same as None.
    EXPECT_THROW(BaseReplayDecoder::ErrorToDebugString(static_cast<DecodeErrorType>(6)), std::out_of_range);
    EXPECT_STREQ(BaseReplayDecoder::BaseReplayDecoderException(DecodeErrorType::ReadError).what(),
                 "decode error: ReadError");
    // None is an error here, not an empty bonus: it raises the same exception type as a value the
    // factory does not know.
    EXPECT_THROW(StartBonusFactory::CreateStartBonus(StartBonusType::None), std::invalid_argument);
    try {
        StartBonusFactory::CreateStartBonus(static_cast<StartBonusType>(9));
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "unknown type: 9");
    }
}

// Replay texts come from outside: whatever a text holds, decoding ends in an
// outcome, and what decodes encodes again to a text that decodes the same.
TEST_F(ReplayCodecTest, MutatedTextsNeverBreakTheDecoder)
{
    const auto richReplay = Example();
    Replay& rich = *richReplay;
    // The second seed fills collections that are empty in the example, so edits also land in
    // bonus, boost and override fields. Row 200 below needs more than one digit and takes the
    // prefixed form, as row 17 does in the full replay.
    rich.winStreakStartBonuses.push_back(std::make_shared<ExtraTurnsBonus>(3, StartBonusEventType::None, true));
    rich.startBoostsInfos = {{StartAndFailBoostsType::DoubleJet, true}};
    rich.genColorWeightOverrides = {{1, 70000}};
    rich.inputActionLogItems.push_back({3000, std::make_shared<TapTestAction>(GridCell{200, 3})});
    const std::vector<std::string> seeds{EXAMPLE_TEXT, Encode(rich)};
    const std::string alphabet = "0123456789ABCDEFabcdefRQLMWXYZTFNHVDUL \t\n-";

    // The fixed seed yields the same texts on each run, so a failure can be repeated.
    std::mt19937 random(20240601u);
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text = seeds[random() % seeds.size()];
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing the last character or cutting at 0 leaves an empty text. The loop must stop
        // then, because random() % text.size() would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            case 2: text.erase(at, 1); break;
            default: text.resize(at); break;
            }
        }
        DecodeErrorType errorType = DecodeErrorType::None;
        bool ok = false;
        std::unique_ptr<Replay> replay;
        ASSERT_NO_THROW(replay = Decode(text, errorType, ok)) << text;
        ASSERT_EQ(ok, errorType == DecodeErrorType::None) << text;
        if (!ok)
            continue;
        ++decoded;
        // Encoding must not throw here, so whatever the decoder accepts has to lie within the
        // encoder's limits. The result is not compared with the edited input, which may hold
        // blanks or trailing characters that the encoder does not write; it has to reproduce
        // itself after another decoding.
        const std::string again = Encode(*replay);
        const auto second = Decode(again, errorType, ok);
        ASSERT_TRUE(ok) << text;
        EXPECT_EQ(Encode(*second), again) << text;
    }
    // The loop reaches the decoder's far fields, not only its first checks.
    EXPECT_GT(decoded, 100);
}

} // namespace

} // namespace ReplayCodecTests
