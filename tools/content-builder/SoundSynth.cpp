/*
 * Draws a JSON recipe into mono samples and writes samples out as a 16-bit WAV file. RenderSound
 * takes the music path when the recipe has a "tempo" and the effect path otherwise; both read
 * their voices with ReadVoice, render each sounding with Sound and add it into one buffer of
 * doubles, which is scaled to the wanted peak at the end. An effect is cut at its clip's length,
 * while music wraps its tails round to the loop's start. Each sounding has its own oscillators,
 * filters and noise, so soundings may overlap in the mix without disturbing one another. A recipe
 * that breaks a rule ends in a std::runtime_error naming the field.
 */
#include "SoundSynth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Norvellan::Tools {

using nlohmann::json;

namespace {

constexpr double RATE = SOUND_SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double MIN_HERTZ = 20.0;
constexpr double MAX_HERTZ = 10000.0;
constexpr double MAX_SECONDS = 30.0;
// Not a bound of the format: a guard against a typo that would fill the memory.
constexpr double MAX_LOOP_SECONDS = 600.0;

// Being noreturn, it lets callers go on using what they have just checked, as Required does when
// it dereferences its pointer.
[[noreturn]] void Fail(const std::string& field, const std::string& reason)
{
    throw std::runtime_error(field + ": " + reason);
}

// Keeps the stream's default six significant digits, so messages show 0.3 and 10000 rather than
// the fixed six decimals of std::to_string.
std::string Text(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// An empty `where` is the recipe itself: "" and "tempo" give "tempo", while "voices[0]" and "wave"
// give "voices[0].wave".
std::string Field(const std::string& where, std::string_view key)
{
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string Indexed(const std::string& field, std::size_t index)
{
    return field + "[" + std::to_string(index) + "]";
}

// Null when the key is absent. A key holding JSON null is found, so it fails its type check
// instead of taking the default. The pointer leads into `object` and lasts only as long as that
// does.
const json* Find(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json& Required(const json& object, const std::string& where, const char* key)
{
    const json* value = Find(object, key);
    if (!value)
        Fail(Field(where, key), "is missing");
    return *value;
}

double Number(const json& value, const std::string& field, double low, double high)
{
    if (!value.is_number())
        Fail(field, value.dump() + " is not a number");
    const double number = value.get<double>();
    // Written as a negated test so that NaN, which compares false with everything, is refused too.
    if (!(number >= low && number <= high))
        Fail(field, Text(number) + " is not within " + Text(low) + " to " + Text(high));
    return number;
}

// The range given to Number includes 0, so zero needs the second check; a negative value is
// already refused by the first.
double Positive(const json& value, const std::string& field)
{
    const double number = Number(value, field, 0.0, std::numeric_limits<double>::max());
    if (number <= 0.0)
        Fail(field, Text(number) + " is not positive");
    return number;
}

// Only a given value is checked against the range; the fallback is returned as it is.
double NumberOr(const json& object, const std::string& where, const char* key, double fallback, double low, double high)
{
    const json* value = Find(object, key);
    return value ? Number(*value, Field(where, key), low, high) : fallback;
}

// Refuses unknown keys, so a misspelt optional field is an error rather than a silent default.
void CheckFields(const json& object, const std::string& where, std::initializer_list<std::string_view> known,
                 const char* kind)
{
    if (!object.is_object())
        Fail(where, "is not an object");
    for (const auto& item : object.items())
        if (std::find(known.begin(), known.end(), item.key()) == known.end())
            Fail(Field(where, item.key()), std::string("is not a field of ") + kind);
}

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Hertz, fixed or gliding exponentially from one to the other over the voice.
struct Sweep {
    double from = 0.0;
    double to = 0.0;
    // ReadCutoff accepts nothing below MIN_HERTZ, so a `from` of 0 can only mean that no cutoff
    // was given.
    bool IsSet() const { return from > 0.0; }
    // `share` runs from 0 at the start to 1 at the end: 200 to 800 Hz passes 400 at 0.5, an equal
    // musical interval in each half. Call it only when IsSet, since an unset sweep would divide 0
    // by 0.
    double At(double share) const { return from * std::pow(to / from, share); }
};

// Times are in seconds. For an instrument `at`, `hold`, `count` and `every` keep their defaults,
// because ReadVoice refuses those fields there; RenderMusic takes start and hold from the notes.
struct Voice {
    Wave wave = Wave::Sine;
    double at = 0.0;
    double attack = 0.005;
    double hold = 0.0;
    double release = 0.05;
    double gain = 1.0;
    // The share of a square's period spent at the high level.
    double duty = 0.5;
    std::vector<double> pitch; // hertz; an instrument's: ratios to the note's pitch
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0; // semitones
    // Kept apart from the amount because a detune of 0 cents still adds the second oscillator,
    // which doubles the voice's level.
    bool detuned = false;
    double detune = 0.0; // cents
    Sweep lowpass;
    Sweep highpass;
    // The voice sounds `count` times, its starts `every` seconds apart.
    int count = 1;
    double every = 0.0;
};

// A single number becomes a sweep with equal ends, for which Sweep::At returns the same cutoff
// throughout.
Sweep ReadCutoff(const json& value, const std::string& field)
{
    if (!value.is_array()) {
        const double hertz = Number(value, field, MIN_HERTZ, MAX_HERTZ);
        return {hertz, hertz};
    }
    if (value.size() != 2)
        Fail(field, "is hertz or [from, to]");
    return {Number(value[0], Indexed(field, 0), MIN_HERTZ, MAX_HERTZ),
            Number(value[1], Indexed(field, 1), MIN_HERTZ, MAX_HERTZ)};
}

// A pair of numbers [first, second].
const json& Pair(const json& value, const std::string& field, const char* shape)
{
    if (!value.is_array() || value.size() != 2)
        Fail(field, std::string("is ") + shape);
    return value;
}

// `instrument` changes two things: which fields are allowed, and whether pitches are ratios to a
// note or hertz. The wave is read before the rest because the rules for pitch and duty depend on
// it.
Voice ReadVoice(const json& object, const std::string& where, bool instrument)
{
    if (instrument)
        CheckFields(object, where,
                    {"wave", "attack", "release", "gain", "pitch", "duty", "vibrato", "detune", "lowpass", "highpass"},
                    "an instrument");
    else
        CheckFields(object, where,
                    {"wave", "at", "attack", "hold", "release", "gain", "pitch", "duty", "vibrato", "detune", "lowpass",
                     "highpass", "repeat"},
                    "a voice");
    Voice voice;
    static constexpr std::array<std::pair<std::string_view, Wave>, 5> WAVES{{{"sine", Wave::Sine},
                                                                             {"triangle", Wave::Triangle},
                                                                             {"square", Wave::Square},
                                                                             {"saw", Wave::Saw},
                                                                             {"noise", Wave::Noise}}};
    const json& wave = Required(object, where, "wave");
    // The type is tested before the text is fetched, so a wave that is not a string gets the
    // message below instead of the JSON library's own exception.
    const auto named = std::find_if(WAVES.begin(), WAVES.end(), [&](const auto& entry) {
        return wave.is_string() && entry.first == wave.get<std::string>();
    });
    if (named == WAVES.end())
        Fail(Field(where, "wave"), wave.dump() + " is not sine, triangle, square, saw or noise");
    voice.wave = named->second;
    const bool noise = voice.wave == Wave::Noise;
    voice.at = NumberOr(object, where, "at", 0.0, 0.0, MAX_SECONDS);
    // The lower bound of 2 ms here and on the release keeps Envelope from dividing by zero and
    // gives each end a short ramp instead of a click.
    voice.attack = NumberOr(object, where, "attack", 0.005, 0.002, MAX_SECONDS);
    voice.hold = NumberOr(object, where, "hold", 0.0, 0.0, MAX_SECONDS);
    voice.release = NumberOr(object, where, "release", 0.05, 0.002, MAX_SECONDS);
    voice.gain = NumberOr(object, where, "gain", 1.0, 0.0, 4.0);
    // What shapes a pitch means nothing to noise: a recipe giving it has a mistake.
    for (const char* key : {"pitch", "vibrato", "detune"})
        if (noise && object.contains(key))
            Fail(Field(where, key), "noise has no pitch");
    if (const json* duty = Find(object, "duty")) {
        if (voice.wave != Wave::Square)
            Fail(Field(where, "duty"), "only a square has a duty");
        voice.duty = Number(*duty, Field(where, "duty"), 0.05, 0.95);
    }
    if (const json* pitch = Find(object, "pitch")) {
        const std::string field = Field(where, "pitch");
        const bool list = pitch->is_array();
        if (list && pitch->empty())
            Fail(field, "lists no pitch");
        // A lone pitch is read as a list of one, but its error names the field without an index.
        for (std::size_t i = 0; i < (list ? pitch->size() : 1); ++i) {
            const json& value = list ? (*pitch)[i] : *pitch;
            const std::string name = list ? Indexed(field, i) : field;
            // A ratio has no range of its own here: the resulting hertz depend on the note, so
            // RenderMusic checks them there.
            voice.pitch.push_back(instrument ? Positive(value, name) : Number(value, name, MIN_HERTZ, MAX_HERTZ));
        }
    } else if (instrument) {
        // A ratio of 1 plays the note as written. Noise instruments get it as well, where it has
        // no effect on the sound.
        voice.pitch = {1.0};
    } else if (!noise) {
        // A noise voice of an effect passes with an empty pitch list, which is fine because Sound
        // calls GlideAt only for pitched waves.
        Fail(Field(where, "pitch"), "is missing");
    }
    if (const json* vibrato = Find(object, "vibrato")) {
        const std::string field = Field(where, "vibrato");
        Pair(*vibrato, field, "[rate in hertz, depth in semitones]");
        voice.vibratoRate = Positive((*vibrato)[0], Indexed(field, 0));
        voice.vibratoDepth = Number((*vibrato)[1], Indexed(field, 1), 0.0, std::numeric_limits<double>::max());
    }
    if (const json* detune = Find(object, "detune")) {
        // Set even when the given amount is 0; see the field.
        voice.detuned = true;
        voice.detune = Number(*detune, Field(where, "detune"), std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::max());
    }
    if (const json* lowpass = Find(object, "lowpass"))
        voice.lowpass = ReadCutoff(*lowpass, Field(where, "lowpass"));
    if (const json* highpass = Find(object, "highpass"))
        voice.highpass = ReadCutoff(*highpass, Field(where, "highpass"));
    if (const json* repeat = Find(object, "repeat")) {
        const std::string field = Field(where, "repeat");
        Pair(*repeat, field, "[count, every]");
        // Checked before the cast to int, which would quietly turn 2.5 into 2.
        if (!(*repeat)[0].is_number_integer())
            Fail(Indexed(field, 0), (*repeat)[0].dump() + " is not a whole count");
        voice.count = static_cast<int>(Number((*repeat)[0], Indexed(field, 0), 2, 64));
        voice.every = Positive((*repeat)[1], Indexed(field, 1));
    }
    return voice;
}

// White noise from a small generator (SplitMix64): the same samples on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed) {}
    double Next()
    {
        // The state only steps by a fixed odd constant; the lines below scramble a copy of it, so
        // the scrambling never feeds back into the sequence.
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits fill a double's precision exactly. Times 2^-52 they lie in 0 up to just
        // below 2, so the result is at least -1 and always less than 1.
        return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
    }

private:
    std::uint64_t _state;
};

// Each sounding draws noise of its own, so that changing one voice leaves the others' noise as it was.
std::uint64_t NoiseSeed(std::int64_t seed, std::size_t first, std::size_t second, std::size_t third = 0)
{
    // Effects pass voice and repetition; music passes track, token and place in the chord. Seeds
    // follow positions, so inserting or reordering voices, tracks or notes does change the noise
    // of those that move. Unsigned arithmetic wraps, so a negative recipe seed works too.
    return static_cast<std::uint64_t>(seed) * 0xD1B54A32D192ED03ull ^ first * 0xABC98388FB8FAC03ull
           ^ second * 0x8CB92BA72F3D8DD7ull ^ third * 0x9E3779B97F4A7C15ull;
}

// The correction rounding off a naive wave's step at phase 0 (polyBLEP); dt: the phase a sample moves.
double Blep(double phase, double dt)
{
    // Just after the step the correction climbs from -1 at phase 0 to 0 at dt. With dt 0.01 and
    // phase 0.005, x is 0.5 and the result -0.25, so a square's 1 becomes 0.75.
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    // Just before the step it climbs from 0 to 1, so a rise from -1 to 1 is met halfway, at 0,
    // from both sides.
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// A phase-accumulating oscillator: a gliding pitch changes how fast the phase
// turns, never the phase itself, so a glide never clicks.
class Oscillator {
public:
    double Next(Wave wave, double hertz, double duty)
    {
        // The cap at half a turn keeps Blep's two windows, after and before the step, from
        // overlapping. Only the correction uses it; the phase below advances by the true pitch.
        const double dt = std::min(hertz / RATE, 0.5);
        const double p = _phase;
        double out = 0.0;
        switch (wave) {
        case Wave::Sine:
            out = std::sin(TWO_PI * p);
            break;
        case Wave::Triangle:
            // Starts at 0, peaks at 1 a quarter of the way and reaches -1 at three quarters. It
            // has corners but no jumps, so it takes no Blep.
            out = p < 0.25 ? 4.0 * p : p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0;
            break;
        case Wave::Square: {
            // The phase counted from the falling edge, wrapped into 0..1: with a duty of 0.25, p =
            // 0.1 gives 0.85 and p = 0.25 gives 0. That edge goes down, so its correction is
            // subtracted.
            const double fall = p < duty ? p - duty + 1.0 : p - duty;
            out = (p < duty ? 1.0 : -1.0) + Blep(p, dt) - Blep(fall, dt);
            break;
        }
        case Wave::Saw:
            // The saw drops from 1 to -1 at the wrap, hence the minus sign.
            out = 2.0 * p - 1.0 - Blep(p, dt);
            break;
        // Sound draws noise from the Noise class, so this case only completes the switch.
        case Wave::Noise:
            break;
        }
        _phase += hertz / RATE;
        // floor rather than a single subtraction of 1, so the phase returns to 0..1 even after a
        // step longer than a turn.
        _phase -= std::floor(_phase);
        return out;
    }

private:
    double _phase = 0.0;
};

// An RBJ two-pole filter, Q 0.707, in direct form I: its state stays sound while the cutoff glides.
class Biquad {
public:
    // Replaces only the coefficients and leaves the past samples alone, so it can be called in the
    // middle of a sounding.
    void Tune(bool highPass, double hertz)
    {
        // Near the Nyquist frequency the coefficients degenerate.
        const double w = TWO_PI * std::min(hertz, 0.45 * RATE) / RATE;
        const double c = std::cos(w);
        // The usual sin(w) / (2Q): with Q at 1/sqrt(2), 2Q is sqrt(2).
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double a0 = 1.0 + alpha;
        // All coefficients are divided by a0 here, so that Run needs no division.
        const double side = (highPass ? 1.0 + c : 1.0 - c) / 2.0 / a0;
        _b0 = side;
        _b1 = highPass ? -2.0 * side : 2.0 * side;
        _b2 = side;
        _a1 = -2.0 * c / a0;
        _a2 = (1.0 - alpha) / a0;
    }
    double Run(double x)
    {
        // Each call moves the history on by one sample, so it must run exactly once a sample, in
        // order.
        const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    // Until Tune is called these pass the input through unchanged.
    double _b0 = 1.0, _b1 = 0.0, _b2 = 0.0, _a1 = 0.0, _a2 = 0.0;
    double _x1 = 0.0, _x2 = 0.0, _y1 = 0.0, _y2 = 0.0;
};

// A one-pole high-pass at 20 Hz: what an uneven square (or a filter) leaves of its mean never offsets the mix.
class DcBlock {
public:
    double Run(double x)
    {
        static const double POLE = std::exp(-TWO_PI * 20.0 / RATE);
        // A constant input cancels in x - _x1, so what is left of an offset shrinks by POLE at
        // each sample.
        const double y = x - _x1 + POLE * _y1;
        _x1 = x;
        _y1 = y;
        return y;
    }

private:
    double _x1 = 0.0, _y1 = 0.0;
};

// The pitch t seconds into a sounding of `length`: exponential glides between evenly spaced points.
double GlideAt(const std::vector<double>& hertz, double length, double t)
{
    // One point has no segment to glide along, and size() - 2 below would wrap round.
    if (hertz.size() == 1)
        return hertz[0];
    // For points 200, 400, 100 over 1 s, t = 0.25 gives position 0.5: segment 0, halfway, so 200 *
    // 2^0.5, about 283 Hz.
    const double position = std::clamp(t / length, 0.0, 1.0) * static_cast<double>(hertz.size() - 1);
    // At the very end the position equals the last index; staying on the last segment gives a
    // fraction of 1, which is the last point.
    const std::size_t i = std::min(static_cast<std::size_t>(position), hertz.size() - 2);
    return hertz[i] * std::pow(hertz[i + 1] / hertz[i], position - static_cast<double>(i));
}

// A linear attack, a level hold, then a squared fall. With attack 0.005, hold 0 and release 0.05,
// t = 0.03 is halfway down the release and gives 0.5 squared, 0.25. `hold` is passed in because a
// note's depends on its beats, not on the voice.
double Envelope(const Voice& voice, double hold, double t)
{
    if (t < voice.attack)
        return t / voice.attack;
    t -= voice.attack;
    if (t < hold)
        return 1.0;
    const double fall = 1.0 - (t - hold) / voice.release;
    // Past the end `fall` is negative and its square would rise again, hence the test.
    return fall > 0.0 ? fall * fall : 0.0;
}

// One sounding of a voice, `hold` seconds at full level, its pitch points in
// hertz: the samples from its start, silent at both ends.
std::vector<double> Sound(const Voice& voice, double hold, const std::vector<double>& hertz, std::uint64_t seed)
{
    const double length = voice.attack + hold + voice.release;
    // The extra sample reaches the end of the release, or less than a sample short of it.
    std::vector<double> out(static_cast<std::size_t>(length * RATE) + 1);
    Oscillator first;
    Oscillator second;
    Noise noise(seed);
    Biquad low;
    Biquad high;
    DcBlock dc;
    // 1200 cents make an octave: 1200 doubles the pitch and 7 gives a ratio of about 1.004.
    const double detune = std::exp2(voice.detune / 1200.0);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / RATE;
        // The cutoffs glide a block at a time: their cosines cost more than the rest of a sample.
        if (n % 32 == 0) {
            // Sample 0 begins a block, so a filter in use is tuned before its first Run.
            if (voice.lowpass.IsSet())
                low.Tune(false, voice.lowpass.At(t / length));
            if (voice.highpass.IsSet())
                high.Tune(true, voice.highpass.At(t / length));
        }
        double x = 0.0;
        if (voice.wave == Wave::Noise) {
            x = noise.Next();
        } else {
            // The glide spans the whole sounding, attack and release included.
            double f = GlideAt(hertz, length, t);
            // Swings the pitch evenly in semitones: a depth of 12 goes an octave up and an octave
            // down.
            if (voice.vibratoDepth > 0.0)
                f *= std::exp2(voice.vibratoDepth / 12.0 * std::sin(TWO_PI * voice.vibratoRate * t));
            x = first.Next(voice.wave, f, voice.duty);
            // The two oscillators are added, not averaged, so detuning makes a voice louder
            // against the others in the mix.
            if (voice.detuned)
                x += second.Next(voice.wave, f * detune, voice.duty);
        }
        if (voice.lowpass.IsSet())
            x = low.Run(x);
        if (voice.highpass.IsSet())
            x = high.Run(x);
        // The envelope comes last: whatever the filters ring, the voice starts and ends silent.
        out[n] = dc.Run(x) * voice.gain * Envelope(voice, hold, t);
    }
    return out;
}

std::vector<double> RenderEffect(const json& recipe, std::int64_t seed)
{
    const json& list = Required(recipe, "", "voices");
    if (!list.is_array() || list.empty())
        Fail("voices", "lists no voice");
    std::vector<Voice> voices;
    std::vector<double> ends;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Voice& voice = voices.emplace_back(ReadVoice(list[i], Indexed("voices", i), false));
        // When the last repetition falls silent: at 0.1, count 3, every 0.2, attack 0.005, hold 0
        // and release 0.05 give 0.1 + 0.4 + 0.055 = 0.555 s.
        ends.push_back(voice.at + (voice.count - 1) * voice.every + voice.attack + voice.hold + voice.release);
    }
    double seconds = 0.0;
    if (const json* given = Find(recipe, "seconds")) {
        seconds = Number(*given, "seconds", 0.02, MAX_SECONDS);
        // The small allowance lets a voice end exactly at `seconds` although the sum above may
        // round slightly over it.
        for (std::size_t i = 0; i < ends.size(); ++i)
            if (ends[i] > seconds + 1e-9)
                Fail(Indexed("voices", i),
                     "sounds until " + Text(ends[i]) + " s, past seconds (" + Text(seconds) + ")");
    } else {
        // Without a given length the clip ends 10 ms after the last voice. That tail counts
        // towards MAX_SECONDS, while the message below leaves it out.
        seconds = *std::max_element(ends.begin(), ends.end()) + 0.01;
        if (seconds > MAX_SECONDS)
            Fail("voices",
                 "sound until " + Text(seconds - 0.01) + " s: a clip lasts at most " + Text(MAX_SECONDS) + " s");
    }
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(seconds * RATE)));
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const Voice& voice = voices[i];
        for (int k = 0; k < voice.count; ++k) {
            // Rendered afresh for each repetition, because the noise seed includes k.
            const std::vector<double> sound = Sound(voice, voice.hold, voice.pitch, NoiseSeed(seed, i, k));
            const auto start = static_cast<std::size_t>(std::lround((voice.at + k * voice.every) * RATE));
            // The rounded start and the extra sample of Sound may reach just past the mix; those
            // samples are dropped.
            for (std::size_t j = 0; j < sound.size() && start + j < mix.size(); ++j)
                mix[start + j] += sound[j];
        }
    }
    return mix;
}

// "C4", "F#3", "Bb5" in hertz (A4 = 440, equal temperament); 0 for what names no note.
double NoteHertz(std::string_view name)
{
    // Semitones above C, since octave numbers change at C and not at A.
    static constexpr int STEPS[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G')
        return 0.0;
    int semitone = STEPS[name[0] - 'A'];
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b')
            return 0.0;
        // May leave the octave's 0..11, which the sum below carries over: Cb4 is the same pitch as
        // B3.
        semitone += name[1] == '#' ? 1 : -1;
    }
    const char octave = name.back();
    if (octave < '0' || octave > '8')
        return 0.0;
    // C4 becomes 60 and A4 69. Bb5 gives 12 * 6 + 10 = 82, 13 semitones above A4, about 932 Hz.
    const int midi = 12 * (octave - '0' + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<double> RenderMusic(const json& recipe, std::int64_t seed)
{
    const double tempo = Number(Required(recipe, "", "tempo"), "tempo", 40.0, 240.0);
    const double beats = Positive(Required(recipe, "", "beats"), "beats");
    const double beatSeconds = 60.0 / tempo;
    // Checked before the loop's buffer is allocated.
    if (beats * beatSeconds > MAX_LOOP_SECONDS)
        Fail("beats", Text(beats) + " beats last " + Text(beats * beatSeconds) + " s, longer than a loop may ("
                          + Text(MAX_LOOP_SECONDS) + " s)");
    std::map<std::string, Voice> instruments;
    const json& named = Required(recipe, "", "instruments");
    if (!named.is_object())
        Fail("instruments", "is not an object of instruments by name");
    // Instruments that no track plays are read too, so their mistakes are also reported.
    for (const auto& item : named.items())
        instruments.emplace(item.key(), ReadVoice(item.value(), Field("instruments", item.key()), true));
    const json& tracks = Required(recipe, "", "tracks");
    if (!tracks.is_array() || tracks.empty())
        Fail("tracks", "lists no track");

    // At least one frame, because positions in the loop are taken modulo this count.
    const auto frames = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(beats * beatSeconds * RATE)));
    std::vector<double> loop(frames);
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const std::string where = Indexed("tracks", t);
        const json& track = tracks[t];
        CheckFields(track, where, {"instrument", "gain", "notes"}, "a track");
        const json& name = Required(track, where, "instrument");
        const auto instrument = name.is_string() ? instruments.find(name.get<std::string>()) : instruments.end();
        if (instrument == instruments.end())
            Fail(Field(where, "instrument"), name.dump() + " is not one of the instruments");
        const Voice& voice = instrument->second;
        const double gain = NumberOr(track, where, "gain", 1.0, 0.0, 4.0);
        const std::string field = Field(where, "notes");
        const json& notes = Required(track, where, "notes");
        if (!notes.is_string())
            Fail(field, "is not a text of notes");
        // Tokens are separated by white space: "C4+E4/2 r/1" is a chord of two beats and then a
        // rest of one.
        std::istringstream tokens(notes.get<std::string>());
        double beat = 0.0;
        std::size_t index = 0;
        for (std::string token; tokens >> token; ++index) {
            const std::size_t slash = token.find('/');
            if (slash == std::string::npos)
                Fail(field, "\"" + token + "\" is not PITCHES/BEATS");
            const std::string_view length = std::string_view(token).substr(slash + 1);
            double noteBeats = 0.0;
            const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), noteBeats);
            // The whole text after the slash must be used up, so "1x" is refused along with zero
            // and negative lengths.
            if (error != std::errc() || end != length.data() + length.size() || !(noteBeats > 0.0))
                Fail(field, "\"" + token + "\": \"" + std::string(length) + "\" is not a positive number of beats");
            const std::string pitches = token.substr(0, slash);
            // A note holds for its beats (its attack included), then releases over what follows.
            const double hold = std::max(0.0, noteBeats * beatSeconds - voice.attack);
            // Computed from the running beat rather than by adding up rounded lengths, so rounding
            // errors do not pile up along the track.
            const auto start = static_cast<std::size_t>(std::lround(beat * beatSeconds * RATE));
            std::size_t from = 0;
            // "r" skips the loop and only lets time pass. The <= matters: after "C4+", `from`
            // equals the size, so one more empty name is read and refused, as it is for "/1".
            // After the last name `from` is size + 1, which ends the loop.
            for (std::size_t chord = 0; pitches != "r" && from <= pitches.size(); ++chord) {
                const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                const std::string note = pitches.substr(from, plus - from);
                from = plus + 1;
                const double hertz = NoteHertz(note);
                if (hertz == 0.0)
                    Fail(field, "\"" + note + "\" is no note (a letter A-G, an optional # or b, an octave 0-8) nor r");
                std::vector<double> glide;
                // Turns the instrument's ratios into hertz: A4 with ratios [2, 1] glides from 880
                // to 440.
                for (double ratio : voice.pitch) {
                    glide.push_back(hertz * ratio);
                    if (voice.wave != Wave::Noise && !(glide.back() >= MIN_HERTZ && glide.back() <= MAX_HERTZ))
                        Fail(field, "\"" + note + "\" on \"" + instrument->first + "\" (pitch ratio " + Text(ratio)
                                        + ") is " + Text(glide.back()) + " Hz, not within " + Text(MIN_HERTZ) + " to "
                                        + Text(MAX_HERTZ));
                }
                const std::vector<double> sound = Sound(voice, hold, glide, NoiseSeed(seed, t, index, chord));
                // What sounds past the loop's end joins its start.
                for (std::size_t j = 0; j < sound.size(); ++j)
                    loop[(start + j) % frames] += gain * sound[j];
            }
            // Moves on once for the whole token, so the notes of a chord start together.
            beat += noteBeats;
        }
        // Each track must fill the loop exactly, rests included. The tolerance forgives decimal
        // fractions: three notes of 0.3333333 beats pass for 1.
        if (std::abs(beat - beats) > 1e-6)
            Fail(field, "fills " + Text(beat) + " beats, not the loop's " + Text(beats));
    }
    return loop;
}

} // namespace

std::vector<float> RenderSound(const json& recipe)
{
    if (!recipe.is_object())
        throw std::runtime_error("a recipe is a JSON object");
    // The presence of "tempo" alone decides, so an effect with a stray "tempo" is checked as music
    // and its "voices" are refused.
    const bool music = recipe.contains("tempo");
    if (music)
        CheckFields(recipe, "", {"tempo", "beats", "peak", "seed", "instruments", "tracks"}, "a piece of music");
    else
        CheckFields(recipe, "", {"peak", "seed", "voices", "seconds"}, "a sound effect");
    const double peak = NumberOr(recipe, "", "peak", 0.8, 0.05, 1.0);
    std::int64_t seed = 1;
    if (const json* given = Find(recipe, "seed")) {
        if (!given->is_number_integer())
            Fail("seed", given->dump() + " is not a whole number");
        seed = given->get<std::int64_t>();
    }
    const std::vector<double> mix = music ? RenderMusic(recipe, seed) : RenderEffect(recipe, seed);
    double loudest = 0.0;
    for (double sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // Gains therefore only balance voices against each other: a lone voice sounds the same at 0.5
    // as at 1. A mix whose loudest sample is 1.6 is halved for a peak of 0.8, and a silent one
    // stays silent instead of dividing by zero.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

// The file is put together in memory first, because the header states sizes that come before the
// samples.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate)
{
    std::string bytes;
    bytes.reserve(44 + 2 * samples.size());
    // Little-endian whatever the machine.
    const auto put = [&bytes](std::uint32_t value, int size) {
        // Lowest byte first: 0x1234 in two bytes becomes 34 12.
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    };
    const auto data = static_cast<std::uint32_t>(2 * samples.size());
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    bytes += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header,
    // then the samples.
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    // The length of the format chunk's body, the six fields up to the bits a sample.
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4); // bytes a second
    put(2, 2); // bytes a frame
    put(16, 2); // bits a sample
    bytes += "data";
    put(data, 4);
    for (float sample : samples) {
        // Clamped first, since a value out of range would not fit 16 bits. Scaling by 32767 keeps
        // both sides alike: 1 gives 32767, -1 gives -32767 and 0.5 rounds to 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(value), 2);
    }
    // A failed open is not tested here: the stream stays in its failed state through write and
    // close, and the check at the end reports it.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close(); // a short file is written only as it closes
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace Norvellan::Tools
