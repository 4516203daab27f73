/*
 * Draws sound recipes, JSON texts of voices or of instruments and tracks, and checks the samples,
 * WAV bytes and error texts that come of them. The sample tests go through Render, which parses a
 * recipe and returns its float samples, and then measure windows of those samples with Loudest and
 * Frame. The package fixture takes the longer way: it writes a shipped list and recipe files into
 * a temporary folder, runs the builder over them and reads the result back from disk. All of it is
 * compiled only when QM_CONTENT_PACKAGES_DIR is defined.
 */
#ifdef QM_CONTENT_PACKAGES_DIR
#include "Audio/AudioClip.h"
#include "ContentBuilder.h"
#include "SoundSynth.h"
#include "Support/TempDir.h"
#include "Support/TextFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace ContentBuilderSoundTests {

using nlohmann::json;
using Norvellan::Tools::ContentBuilder;
using Norvellan::Tools::RenderSound;
using Norvellan::Tools::SOUND_SAMPLE_RATE;

// A double, so that products with seconds and divisions by the rate keep their fractions.
constexpr double RATE = SOUND_SAMPLE_RATE;

using TestSupport::Write;
using TestSupport::ReadAll;

// Takes the recipe as JSON text. Malformed text or a refused recipe throws out of here and fails
// the calling test.
std::vector<float> Render(const std::string& recipe)
{
    return RenderSound(json::parse(recipe));
}

// The largest magnitude in the half-open window from..to, cut to the samples there are. An empty
// window, or one wholly past the end, gives 0, so a check for silence means something only where
// the window holds frames.
float Loudest(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    float loudest = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        loudest = std::max(loudest, std::abs(samples[i]));
    return loudest;
}

// Rounds to the nearest frame, since a product such as 0.3 * 22050 may land a hair under 6615 and
// truncation would then move a window by one frame. Frame(0.52) is 11466.
std::size_t Frame(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

TEST(ContentBuilderSoundTest, AnEffectStartsAndEndsSilentAtItsPeakWithoutDrift)
{
    struct Case {
        const char* recipe;
        double seconds; // the clip's length
    };
    // The first two lengths are the end of the last voice plus 0.01 s, with an attack of 0.005 s
    // and a release of 0.05 s where the recipe gives none. In the second the noise ends at 0.02 +
    // 0.01 + 0.1 = 0.13 s and the saw at 0.005 + 0.2 = 0.205 s, so the saw decides and the clip
    // lasts 0.215 s. The third sets its length itself, and the voice's early end does not shorten
    // it.
    const Case cases[] = {
        // A narrow square held a second: its mean would offset the whole clip.
        {R"({"peak": 0.6, "voices": [{"wave": "square", "pitch": 220, "duty": 0.1, "hold": 1, "lowpass": [4000, 800]}]})",
         0.005 + 1 + 0.05 + 0.01},
        {R"({"peak": 0.3, "seed": 4, "voices": [
            {"wave": "noise", "at": 0.02, "attack": 0.01, "release": 0.1, "highpass": [300, 3000], "gain": 2},
            {"wave": "saw", "pitch": [300, 900], "detune": 12, "vibrato": [6, 0.5], "release": 0.2}]})",
         0.005 + 0.2 + 0.01},
        {R"({"peak": 1, "seconds": 0.5, "voices": [{"wave": "triangle", "pitch": 500, "hold": 0.1}]})", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const auto samples = Render(c.recipe);
        const double peak = json::parse(c.recipe).at("peak").get<double>();
        // A part of a frame counts as a whole one: 0.215 s is 4740.75 frames, so the clip holds
        // 4741.
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::ceil(c.seconds * RATE)));
        // Must stop the test here, because front() and back() are undefined on an empty vector.
        ASSERT_FALSE(samples.empty());
        EXPECT_NEAR(samples.front(), 0.0f, 1e-6f);
        EXPECT_NEAR(samples.back(), 0.0f, 1e-6f);
        EXPECT_NEAR(Loudest(samples), peak, 1e-6);
        double sum = 0.0;
        for (float sample : samples)
            sum += sample;
        // The bound follows the peak: 0.012 for a peak of 0.6. A square of plus and minus 1 that
        // is high a tenth of the time averages 0.1 - 0.9 = -0.8, so an uncorrected offset would be
        // far outside it.
        EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 0.02 * peak) << "the mean drifts off zero";
    }

    // Each sounding of a repeated voice at its own time, silent between them.
    const auto repeated = Render(
        R"({"voices": [{"wave": "sine", "pitch": 440, "at": 0.1, "attack": 0.01, "hold": 0.05, "release": 0.04,
            "repeat": [3, 0.2]}]})");
    // Three soundings 0.2 s apart start at 0.1, 0.3 and 0.5 s. The last one lasts 0.01 + 0.05 +
    // 0.04 = 0.1 s, so the clip ends at 0.6 s plus the closing 0.01 s.
    EXPECT_EQ(repeated.size(), static_cast<std::size_t>(std::ceil((0.1 + 0.4 + 0.1 + 0.01) * RATE)));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double start = 0.1 + 0.2 * k;
        // The silence is compared exactly, so even a faint remainder of a filter or an envelope
        // would fail. For the second sounding the window is 0.205 to 0.3 s, just after the first
        // has ended at 0.2 s.
        EXPECT_EQ(Loudest(repeated, Frame(start - 0.095), Frame(start)), 0.0f) << "before it";
        EXPECT_GT(Loudest(repeated, Frame(start + 0.01), Frame(start + 0.06)), 0.7f) << "its hold";
        // One frame is skipped because the release may end between two frames and the rounded
        // index may still hold a trace of it.
        EXPECT_EQ(Loudest(repeated, Frame(start + 0.1) + 1, Frame(start + 0.19)), 0.0f) << "after its release";
    }
}

TEST(ContentBuilderSoundTest, AGlidingSineNeverJumpsFurtherThanItsPitchAllows)
{
    // A fast rise over the whole sounding; a sine drawn from its time rather
    // than from a turning phase would sweep far past 3 kHz and click.
    const double attack = 0.01, hold = 0.2, release = 0.04, length = attack + hold + release;
    const auto samples = Render(R"({"peak": 1, "voices": [{"wave": "sine", "pitch": [300, 3000],
        "attack": 0.01, "hold": 0.2, "release": 0.04}]})");
    // Makes sure the loop below really covers the whole sounding, and not a clip that was cut
    // short.
    ASSERT_GT(samples.size(), Frame(length));
    for (std::size_t n = 0; n + 1 < samples.size(); ++n) {
        const double t = static_cast<double>(n + 1) / RATE;
        // The glide is even in octaves, not in hertz: halfway, at 0.125 s, the pitch is 300 *
        // sqrt(10), about 949 Hz. The time is that of the later sample, where a rising pitch is
        // higher, so the bound holds for the whole step. After the sounding the pitch stays at
        // 3000 Hz.
        const double hertz = 300.0 * std::pow(10.0, std::min(t / length, 1.0));
        // The sine's own slope at that pitch, and the envelope's rise.
        const double allowed = 1.05 * 2.0 * std::numbers::pi * hertz / RATE + 2.0 / (attack * RATE);
        ASSERT_LE(std::abs(samples[n + 1] - samples[n]), allowed) << "at " << t << " s";
    }
}

TEST(ContentBuilderSoundTest, AMusicLoopJoinsItsEndToItsStartAndPlaysOnTheBeat)
{
    const auto loop = Render(R"({"tempo": 120, "beats": 4, "peak": 0.5, "instruments": {
            "pad": {"wave": "sine", "attack": 0.05, "release": 0.4},
            "bass": {"wave": "triangle", "pitch": [1.02, 1], "release": 0.1, "lowpass": 900}},
        "tracks": [{"instrument": "pad", "gain": 0.5, "notes": "C4+E4+G4/4"},
                   {"instrument": "bass", "notes": "C3/1 r/1 G2/1.5 E2/0.5"}]})");
    // A loop is exactly its beats long, with no closing silence, or it would stumble at each turn.
    // The integers work out from left to right: 240 / 120 is 2 seconds, times 22050 is 44100. With
    // 60 / 120 taken first the result would be 0.
    ASSERT_EQ(loop.size(), 4u * 60u / 120u * 22050u);
    EXPECT_NEAR(Loudest(loop), 0.5f, 1e-6f);
    float step = 0.0f;
    for (std::size_t n = 0; n + 1 < loop.size(); ++n)
        step = std::max(step, std::abs(loop[n + 1] - loop[n]));
    EXPECT_LE(std::abs(loop.front() - loop.back()), step) << "the join is no larger a step than any inside the loop";
    // The chord held to the end releases over the start: every note there is still in its attack.
    EXPECT_GT(Loudest(loop, 0, 20), 0.1f) << "the tail past the end is not wrapped to the start";

    // A note sounds from its beat, holds its beats and then releases; rests are silent.
    const auto beat = Render(R"({"tempo": 120, "beats": 4, "instruments": {"tone": {"wave": "sine", "release": 0.05}},
        "tracks": [{"instrument": "tone", "notes": "r/1 A4/1 r/2"}]})");
    // A beat is 0.5 s at this tempo. The rest fills 0 to 0.5 s, the A4 holds from 0.5 to 1.0 s and
    // its release ends at 1.05 s, which gives the windows below.
    ASSERT_EQ(beat.size(), 44100u);
    EXPECT_EQ(Loudest(beat, 0, Frame(0.5)), 0.0f);
    EXPECT_GT(Loudest(beat, Frame(0.51), Frame(0.52)), 0.7f);
    EXPECT_GT(Loudest(beat, Frame(0.99), Frame(1.0)), 0.7f);
    EXPECT_EQ(Loudest(beat, Frame(1.05) + 1, beat.size()), 0.0f);
}

TEST(ContentBuilderSoundTest, TheSameRecipeDrawsTheSameBytesAndTheSeedPicksTheNoise)
{
    const TestSupport::TempDir dir;
    const auto recipe = [](int seed) {
        return R"({"seed": )" + std::to_string(seed) + R"(, "voices": [
            {"wave": "noise", "release": 0.08, "lowpass": [5000, 500]},
            {"wave": "square", "pitch": [440, 660], "duty": 0.3, "release": 0.1}]})";
    };
    Norvellan::Tools::WriteWav(dir / "a.wav", Render(recipe(7)));
    Norvellan::Tools::WriteWav(dir / "b.wav", Render(recipe(7)));
    EXPECT_EQ(ReadAll(dir / "a.wav"), ReadAll(dir / "b.wav"));
    // A header of 44 bytes and two bytes for each 16-bit sample. The square ends last, at 0.105 s,
    // so the clip is 0.115 s or 2536 samples, and the file 5116 bytes.
    EXPECT_EQ(ReadAll(dir / "a.wav").size(), 44u + 2u * Render(recipe(7)).size());
    // Both clips have the same length, as no length depends on the seed, so the difference lies in
    // the samples.
    EXPECT_NE(Render(recipe(7)), Render(recipe(8)));
    // Without noise the seed changes nothing.
    EXPECT_EQ(Render(R"({"seed": 7, "voices": [{"wave": "saw", "pitch": 300}]})"),
              Render(R"({"seed": 8, "voices": [{"wave": "saw", "pitch": 300}]})"));
}

TEST(ContentBuilderSoundTest, AWavThatCannotReachTheDiskIsAnError)
{
    // On Linux this device can be opened but refuses what is written to it for want of space.
    // Systems without it skip the test.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no full device here";
    // A few samples stay in the stream's buffer until it closes.
    EXPECT_THROW(Norvellan::Tools::WriteWav("/dev/full", std::vector<float>(8, 0.5f)), std::runtime_error);
}

TEST(ContentBuilderSoundTest, ABadRecipeFailsNamingTheField)
{
    const std::string sine = R"({"wave": "sine", "pitch": 440})";
    // Wraps one instrument and one track into a music recipe of 4 beats. The instrument is raw
    // JSON, the notes are bare text that is quoted here, and the extra follows the notes inside
    // the track, so it has to begin with a comma.
    const auto music = [](const std::string& instrument, const std::string& notes, const std::string& extra = "") {
        return R"({"tempo": 100, "beats": 4, "instruments": {"lead": )" + instrument
               + R"(}, "tracks": [{"instrument": "lead", "notes": ")" + notes + "\"" + extra + "}]}";
    };
    // Each text is the start of the expected message: the path of the field, then what is wrong.
    // In the "seconds" case of 0.06 the first voice ends at 0.055 s and fits, while the second
    // ends at 0.065 s, so voices[1] is blamed. C8 is a valid note, but three times its 4186 Hz is
    // 12558 Hz, above half the sample rate.
    const std::pair<std::string, const char*> cases[] = {
        {"[1]", "a recipe is a JSON object"},
        {R"({"peak": 0.5})", "voices: is missing"},
        {R"({"voices": []})", "voices: "},
        {R"({"volume": 1, "voices": [)" + sine + "]}", "volume: "},
        {R"({"peak": 1.5, "voices": [)" + sine + "]}", "peak: "},
        {R"({"seed": 1.5, "voices": [)" + sine + "]}", "seed: "},
        {R"({"seconds": 40, "voices": [)" + sine + "]}", "seconds: "},
        {R"({"seconds": 0.06, "voices": [)" + sine + ", " + R"({"wave": "sine", "pitch": 440, "at": 0.01})" + "]}",
         "voices[1]: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "at": 29.99}]})", "voices: "},
        {R"({"voices": [{"wave": "sin", "pitch": 440}]})", "voices[0].wave: "},
        {R"({"voices": [{"wave": "sine"}]})", "voices[0].pitch: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "pich": 3}]})", "voices[0].pich: "},
        {R"({"voices": [{"wave": "sine", "pitch": 13000}]})", "voices[0].pitch: "},
        {R"({"voices": [{"wave": "sine", "pitch": [440, 10]}]})", "voices[0].pitch[1]: "},
        {R"({"voices": [{"wave": "sine", "pitch": []}]})", "voices[0].pitch: "},
        {R"({"voices": [{"wave": "sine", "pitch": "A4"}]})", "voices[0].pitch: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "attack": 0.001}]})", "voices[0].attack: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "release": 0}]})", "voices[0].release: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "hold": -1}]})", "voices[0].hold: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "gain": 5}]})", "voices[0].gain: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "duty": 0.3}]})", "voices[0].duty: "},
        {R"({"voices": [{"wave": "square", "pitch": 440, "duty": 0.99}]})", "voices[0].duty: "},
        {R"({"voices": [{"wave": "noise", "pitch": 440}]})", "voices[0].pitch: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "vibrato": [5]}]})", "voices[0].vibrato: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "lowpass": [100, 20000]}]})", "voices[0].lowpass[1]: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "highpass": 5}]})", "voices[0].highpass: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "repeat": [1, 0.1]}]})", "voices[0].repeat[0]: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "repeat": [2.5, 0.1]}]})", "voices[0].repeat[0]: "},
        {R"({"voices": [{"wave": "sine", "pitch": 440, "repeat": [2, 0]}]})", "voices[0].repeat[1]: "},
        {R"({"tempo": 300, "beats": 4, "instruments": {}, "tracks": []})", "tempo: "},
        {R"({"tempo": 100, "instruments": {}, "tracks": []})", "beats: "},
        {R"({"tempo": 100, "beats": 4, "voices": [], "instruments": {}, "tracks": []})", "voices: "},
        {music(R"({"wave": "sine", "hold": 1})", "C4/4"), "instruments.lead.hold: "},
        {music(R"({"wave": "sine", "pitch": [0, 1]})", "C4/4"), "instruments.lead.pitch[0]: "},
        {music(R"({"wave": "sine"})", "C4/4", R"(, "gain": 5)"), "tracks[0].gain: "},
        {music(R"({"wave": "sine"})", "C4/4", R"(, "volume": 1)"), "tracks[0].volume: "},
        {R"({"tempo": 100, "beats": 4, "instruments": {}, "tracks": [{"instrument": "lead", "notes": "C4/4"}]})",
         "tracks[0].instrument: "},
        {music(R"({"wave": "sine"})", "H4/4"), "tracks[0].notes: \"H4\""},
        {music(R"({"wave": "sine"})", "C9/4"), "tracks[0].notes: \"C9\""},
        {music(R"({"wave": "sine"})", "C4+/4"), "tracks[0].notes: \"\""},
        {music(R"({"wave": "sine"})", "C4/x"), "tracks[0].notes: "},
        {music(R"({"wave": "sine"})", "C4/0 C4/4"), "tracks[0].notes: "},
        {music(R"({"wave": "sine"})", "C4 D4"), "tracks[0].notes: "},
        {music(R"({"wave": "sine", "pitch": [3]})", "C8/4"), "tracks[0].notes: \"C8\""},
        {music(R"({"wave": "sine"})", "C4/1 D4/1"), "tracks[0].notes: fills 2 beats"},
        {music(R"({"wave": "sine"})", "C4/2 D4/2.5"), "tracks[0].notes: fills 4.5 beats"},
    };
    for (const auto& [recipe, message] : cases) {
        SCOPED_TRACE(recipe);
        try {
            // An exception of the JSON library is not a std::runtime_error, so one that leaks out
            // of here is not caught below and fails the test.
            RenderSound(json::parse(recipe));
            ADD_FAILURE() << "drawn";
        } catch (const std::runtime_error& error) {
            // Searching backwards from position 0 finds the text only at the very start, so the
            // message must open with the field.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

// Reads up to four bytes with the lowest first, by starting at the highest and shifting it up. The
// bytes 0x22 0x56 give 0x5622, which is 22050. The cast keeps bytes of 0x80 and above from turning
// negative, and at() throws if the file is too short.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

class ContentBuilderSoundPackageTest : public ::testing::Test {
protected:
    // A shipped list of one listed package: a data document, then the clip.
    int Ship(const std::string& sound)
    {
        // The sound is pasted in as raw JSON, so a caller brings its own quotes and can also pass
        // a number.
        Write(dir / "packages" / "shipped.json", R"({"bundles": [{"id": 702, "fileName": "audio/shared-00",
            "package": "audio_shared", "assets": [{"name": "SharedAudioDatabase", "type": "data", "document": {}},
            {"name": "swap", "type": "audioClip", "sound": )"
                                                     + sound + "}]}]}");
        // Drops what an earlier call in the same test wrote, so a message found afterwards belongs
        // to this build.
        errors.str({});
        // The audio folder is the art folder's sibling.
        return ContentBuilder::BuildShipped(dir / "packages" / "shipped.json", dir / "content", errors, dir / "art");
    }

    TestSupport::TempDir dir;
    std::ostringstream errors;
    const std::string recipe = R"({"peak": 0.5, "voices": [{"wave": "sine", "pitch": [660, 990], "release": 0.08}]})";
};

TEST_F(ContentBuilderSoundPackageTest, AnAudioClipAssetIsItsRecipeDrawnIntoAWav)
{
    Write(dir / "audio" / "swap.json", recipe);
    ASSERT_EQ(Ship(R"("swap")"), 0) << errors.str();
    const auto package = dir / "content" / "bundles_audio_shared";
    const json manifest = json::parse(ReadAll(package / "manifest.json"));
    // The clip is second in the list, after the data document, and its file carries that index, 1.
    EXPECT_EQ(manifest.at("assets").at(1), json::parse(R"({"name": "swap", "type": "audioClip",
        "file": "audioClips/1.wav"})"));

    const std::string wav = ReadAll(package / "audioClips" / "1.wav");
    const auto samples = Render(recipe);
    ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length. With 2095 samples the file
    // is 4234 bytes and this field 4226.
    EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(wav, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Little(wav, 22, 2), 1u) << "mono";
    EXPECT_EQ(Little(wav, 24, 4), 22050u);
    EXPECT_EQ(Little(wav, 28, 4), 44100u) << "bytes a second";
    EXPECT_EQ(Little(wav, 34, 2), 16u) << "bits";
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Little(wav, 40, 4), 2 * samples.size());

    // The game reads back what was drawn.
    const auto clip = Engine::AudioClip::LoadWav((package / "audioClips" / "1.wav").string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    ASSERT_EQ(clip->Samples().size(), samples.size());
    // One step of a 16-bit sample is about 0.00003, so the tolerance is some three steps: enough
    // for rounding, too little for a wrong scale.
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(clip->Samples()[i], samples[i], 1e-4f) << "sample " << i;
}

TEST_F(ContentBuilderSoundPackageTest, AnAudioClipNamesARecipeOfTheAudioFolderAndItsErrorsNameIt)
{
    Write(dir / "audio" / "swap.json", recipe);
    // A real recipe outside the audio folder, which "../x" would reach. The refusal must therefore
    // come from the name and not from a missing file.
    Write(dir / "x.json", recipe);
    Write(dir / "audio" / "bad.json", R"({"voices": [{"wave": "sine", "pitch": 440, "gain": 9}]})");
    // The first five are refused for the name itself. The last two have valid names and fail
    // later, on the file and on its contents, so their messages carry the recipe's full path.
    const std::pair<const char*, std::string> cases[] = {
        {R"("../x")", R"(asset "swap": sound "../x" is not the name of a recipe in the audio folder)"},
        {R"("sub/swap")", R"(asset "swap": sound "sub/swap" is not)"},
        {R"("..")", R"(asset "swap": sound ".." is not)"},
        {R"("")", R"(asset "swap": sound "" is not)"},
        {"3", R"(asset "swap": sound 3 is not)"},
        {R"("gone")", (dir / "audio" / "gone.json").string() + ": no such recipe"},
        {R"("bad")", (dir / "audio" / "bad.json").string() + ": voices[0].gain: "},
    };
    for (const auto& [sound, message] : cases) {
        SCOPED_TRACE(sound);
        EXPECT_EQ(Ship(sound), 1);
        EXPECT_NE(errors.str().find("package 702: " + message), std::string::npos) << errors.str();
        // A failed build must not leave a half-written package behind for a game to mount.
        EXPECT_FALSE(std::filesystem::exists(dir / "content" / "bundles_audio_shared"));
    }

    // One recipe alone, as --render-sound draws it.
    EXPECT_EQ(ContentBuilder::DrawSound(dir / "audio" / "swap.json", dir / "swap.wav", errors), 0);
    const auto clip = Engine::AudioClip::LoadWav((dir / "swap.wav").string());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples().size(), Render(recipe).size());
    // The last case above left the same complaint about bad.json in the stream, so without this
    // the check below could pass on old text.
    errors.str({});
    EXPECT_EQ(ContentBuilder::DrawSound(dir / "audio" / "bad.json", dir / "bad.wav", errors), 1);
    EXPECT_NE(errors.str().find("bad.json: voices[0].gain: 9 is not within 0 to 4"), std::string::npos) << errors.str();
}

} // namespace ContentBuilderSoundTests
#endif
