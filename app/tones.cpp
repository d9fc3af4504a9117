/*
 * Builds each sound from its name alone, with no files and no random source, so a name gives the
 * same samples on every run. The name is hashed; the hash picks pitch, length or shape, and words
 * found in the name pick the kind of effect. The builders add tones or noise into a buffer of
 * doubles, where parts may overlap, and toPcm converts the finished mix to 16-bit samples once at
 * the end. toWav is a separate step that wraps such samples in a WAVE file.
 */
#include "app/tones.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace app {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::uint32_t hashName(std::string_view name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash from platform to platform.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

bool mentions(std::string_view name, std::initializer_list<std::string_view> words) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

// Notes of a major pentatonic scale above A3, so generated pitches never clash badly.
double scaleNote(std::uint32_t step) {
    static constexpr std::array kSemitones{0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    // Ten steps over nearly two octaves: step 5 is 12 semitones up, 440 Hz, and step 9 is 21 up,
    // about 740 Hz; step 10 starts again at 220 Hz.
    return 220.0 * std::pow(2.0, kSemitones[step % kSemitones.size()] / 12.0);
}

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(seconds * Pcm::kSampleRate);
}

// Short attack and exponential decay: no clicks at either end.
double envelope(double t, double length) {
    // The rise takes 5 ms, or a quarter of the length for sounds under 20 ms. The fade over the
    // last 10 ms is needed because the decay alone still leaves exp(-3), about 5 percent, at the
    // end.
    const double attack = std::min(0.005, length / 4);
    const double rise = t < attack ? t / attack : 1.0;
    const double tail = std::clamp((length - t) / 0.01, 0.0, 1.0);
    return rise * tail * std::exp(-3.0 * t / length);
}

void addTone(std::vector<double>& out, double start, double length, double fromHz, double toHz, double gain,
             bool square) {
    const std::size_t first = samplesFor(start);
    const std::size_t count = samplesFor(length);
    if (out.size() < first + count) {
        out.resize(first + count, 0.0);
    }
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Pcm::kSampleRate;
        const double hz = fromHz + (toHz - fromHz) * (t / length);
        // The phase is summed sample by sample so that a glide ends at toHz; the sine of kTwoPi *
        // hz * t with a changing hz would sweep past it.
        phase += kTwoPi * hz / Pcm::kSampleRate;
        const double wave = square ? (std::sin(phase) >= 0 ? 0.6 : -0.6) : std::sin(phase);
        out[first + i] += gain * wave * envelope(t, length);
    }
}

void addNoise(std::vector<double>& out, double length, double gain, std::uint32_t seed) {
    const std::size_t count = samplesFor(length);
    out.resize(std::max(out.size(), count), 0.0);
    // Xorshift never leaves zero, so the lowest bit is forced on; a state of 0 would repeat one
    // value for the whole burst.
    std::uint32_t state = seed | 1u;
    double smooth = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13; // xorshift: the same noise for the same name
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
        smooth += 0.35 * (white - smooth); // a gentle low-pass: a rustle, not a hiss
        const double t = static_cast<double>(i) / Pcm::kSampleRate;
        out[i] += gain * smooth * envelope(t, length);
    }
}

Pcm toPcm(const std::vector<double>& mix) {
    Pcm pcm;
    pcm.samples.reserve(mix.size());
    for (const double v : mix) {
        // Parts that add up beyond full scale are flattened by the clamp; scaling by 32000 then
        // stays inside the 16-bit limit of 32767.
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0)));
    }
    return pcm;
}

} // namespace

Pcm makeEffect(std::string_view name) {
    const std::uint32_t h = hashName(name);
    const double base = scaleNote(h);
    std::vector<double> mix;
    // The first group that matches wins, so the order of the tests counts: doorLocked buzzes,
    // although door appears in a later group.
    if (mentions(name, {"wrong", "error", "fail", "locked", "buzz"})) {
        addTone(mix, 0.0, 0.28, 150.0, 110.0, 0.35, true);
    } else if (mentions(name, {"win", "complete", "correct", "success", "coin", "reward", "unlock", "bonus",
                               "collect"})) {
        addTone(mix, 0.00, 0.16, base, base, 0.4, false);
        addTone(mix, 0.09, 0.16, base * 1.25, base * 1.25, 0.4, false);
        addTone(mix, 0.18, 0.30, base * 1.5, base * 1.5, 0.4, false);
    } else if (mentions(name, {"door", "open", "close", "slide", "drop", "whoosh", "pick", "paper"})) {
        addNoise(mix, 0.22 + (h % 5) * 0.03, 0.8, h);
    } else if (mentions(name, {"click", "tap", "btn", "button", "press"})) {
        addTone(mix, 0.0, 0.07, base * 2.0, base * 1.5, 0.45, false);
    } else {
        // No known word: h % 3 picks the shape while the pitch came from h % 10, so the two vary
        // independently and give 30 combinations.
        switch (h % 3) {
        case 0:
            addTone(mix, 0.0, 0.12, base, base * 0.75, 0.45, false);
            break;
        case 1:
            addTone(mix, 0.0, 0.25, base * 0.75, base * 1.5, 0.4, false);
            break;
        default:
            addTone(mix, 0.0, 0.10, base, base, 0.4, false);
            addTone(mix, 0.12, 0.10, base * 1.5, base * 1.5, 0.4, false);
            break;
        }
    }
    return toPcm(mix);
}

Pcm makeMusic(std::string_view name) {
    const std::uint32_t h = hashName(name);
    const double root = 130.81 * std::pow(2.0, static_cast<double>(h % 7) / 12.0); // C3 and a few above
    // I - vi - IV - V, four arpeggiated notes a chord, one beat each at 96 beats a minute.
    static constexpr std::array<std::array<int, 4>, 4> kChords{
        {{0, 4, 7, 12}, {9, 12, 16, 21}, {5, 9, 12, 17}, {7, 11, 14, 19}}};
    const double beat = 60.0 / 96.0;
    // A beat is 0.625 s, so 16 beats make 10 s or 220500 samples. The last note starts at 9.375 s
    // and sounds for about 0.594 s, ending near 9.97 s.
    std::vector<double> mix(samplesFor(beat * 16), 0.0);
    for (std::size_t chord = 0; chord < kChords.size(); ++chord) {
        for (std::size_t note = 0; note < 4; ++note) {
            const double hz = root * std::pow(2.0, kChords[chord][note] / 12.0);
            const double start = beat * static_cast<double>(chord * 4 + note);
            addTone(mix, start, beat * 0.95, hz, hz, 0.18, false);
        }
    }
    mix.resize(samplesFor(beat * 16)); // notes end inside the loop: the seam is silent
    return toPcm(mix);
}

std::vector<std::uint8_t> toWav(const Pcm& pcm) {
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 header bytes less 8 gives 36. One
    // second of sound has 44100 data bytes and a size of 44136.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // integer PCM
    put16(1); // mono
    put32(Pcm::kSampleRate);
    put32(Pcm::kSampleRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (const std::int16_t s : pcm.samples) {
        put16(static_cast<std::uint16_t>(s));
    }
    return out;
}

} // namespace app
