/*
 * Checks generated sound by its samples alone, with no audio device: effects are repeatable,
 * distinct and loud enough, music can loop, and the WAV bytes match the samples they wrap.
 */
#include "app/tones.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(Tones, EachNameHasItsOwnShortAudibleSound) {
    const auto click = app::makeEffect("click");
    const auto door = app::makeEffect("doorOpen");
    EXPECT_EQ(click.samples, app::makeEffect("click").samples); // the same every start
    EXPECT_NE(click.samples, door.samples);
    for (const auto* pcm : {&click, &door}) {
        ASSERT_FALSE(pcm->samples.empty());
        EXPECT_LT(pcm->samples.size(), static_cast<std::size_t>(app::Pcm::kSampleRate)); // under a second
        // Compares magnitudes, so a peak below zero counts as much as one above it.
        const auto peak = std::max_element(pcm->samples.begin(), pcm->samples.end(),
                                           [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*peak), 3000);
    }
}

TEST(Tones, MusicLoopsWithoutAClickAtTheSeam) {
    const auto music = app::makeMusic("bgMusic");
    // Longer than four seconds.
    ASSERT_GT(music.samples.size(), static_cast<std::size_t>(app::Pcm::kSampleRate * 4));
    // With both ends under 200, the jump from the last sample back to the first stays under 400.
    EXPECT_LT(std::abs(music.samples.front()), 200);
    EXPECT_LT(std::abs(music.samples.back()), 200);
}

TEST(Tones, WavHeaderDescribesTheSamples) {
    app::Pcm pcm;
    pcm.samples = {0, 1000, -1000};
    const auto wav = app::toWav(pcm);
    // A 44-byte header, then three samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav[40], 6); // data size
    // The second sample, low byte first: 232 + 3 * 256 = 1000.
    EXPECT_EQ(wav[46] | (wav[47] << 8), 1000);
}

} // namespace
