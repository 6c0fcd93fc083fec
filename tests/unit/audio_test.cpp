#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/sine_tone.h"
#include "platform/wav_image.h"

namespace {

// The loudest sample among `count` samples from `first`.
int Peak(const std::vector<int16_t>& tone, size_t first, size_t count) {
  int peak = 0;
  for (size_t i = first; i < first + count && i < tone.size(); ++i) peak = std::max(peak, std::abs(int{tone[i]}));
  return peak;
}

TEST(SineTone, HasThePitchAndLengthAsked) {
  for (int hz : {200, 400}) {
    auto tone = platform::qt::SineTone(hz, 200, 22050);
    ASSERT_EQ(tone.size(), 22050u / 5) << hz;
    int crossings = 0;
    for (size_t i = 1; i < tone.size(); ++i) crossings += (tone[i - 1] < 0) != (tone[i] < 0);
    EXPECT_NEAR(crossings, 2 * hz / 5, 3) << hz << " Hz over 200 ms";
    // The first and last millisecond (22 samples, over a quarter of a wave at
    // these pitches) stay far below the full loudness of the middle.
    const int full = Peak(tone, tone.size() / 2, 200);
    EXPECT_GT(full, 10000) << hz;
    EXPECT_LT(Peak(tone, 0, 22), full / 4) << hz << " Hz fades in";
    EXPECT_LT(Peak(tone, tone.size() - 22, 22), full / 4) << hz << " Hz fades out";
  }
}

std::vector<uint8_t> Wav(int channels, int bits, int rate, std::vector<uint8_t> data, int format = 1) {
  auto u32 = [](std::vector<uint8_t>& v, uint32_t x) { for (int i = 0; i < 4; ++i) v.push_back(x >> (8 * i)); };
  auto u16 = [](std::vector<uint8_t>& v, uint16_t x) { v.push_back(x); v.push_back(x >> 8); };
  std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
  u32(w, 36 + data.size());
  for (char c : std::string("WAVEfmt ")) w.push_back(c);
  u32(w, 16);
  u16(w, format);
  u16(w, channels);
  u32(w, rate);
  u32(w, rate * channels * bits / 8);
  u16(w, channels * bits / 8);
  u16(w, bits);
  for (char c : std::string("data")) w.push_back(c);
  u32(w, data.size());
  w.insert(w.end(), data.begin(), data.end());
  return w;
}

TEST(WavImage, ReadsPcmAndRefusesTheRest) {
  // The alarm sounds' layout: 2 channels, 16000 per second, 8 bits.
  auto alarm = platform::qt::ReadWavImage(Wav(2, 8, 16000, {128, 128, 200, 50}));
  ASSERT_TRUE(alarm);
  EXPECT_EQ(alarm->channels, 2);
  EXPECT_EQ(alarm->sample_rate, 16000);
  EXPECT_EQ(alarm->bits_per_sample, 8);
  EXPECT_EQ(alarm->samples.size(), 4u);

  EXPECT_FALSE(platform::qt::ReadWavImage({}));
  EXPECT_FALSE(platform::qt::ReadWavImage({'R', 'I', 'F', 'F', 0, 0}));
  EXPECT_FALSE(platform::qt::ReadWavImage(Wav(1, 16, 8000, {1, 2}, /*format=*/3))) << "float";
  // A file cut short in its data plays the whole frames that are there.
  auto truncated = Wav(1, 16, 8000, {1, 2, 3, 4, 5, 6});
  truncated.resize(truncated.size() - 3);
  auto cut = platform::qt::ReadWavImage(truncated);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples, (std::vector<uint8_t>{1, 2})) << "only whole frames";
  auto no_frame = Wav(1, 16, 8000, {1, 2});
  no_frame.resize(no_frame.size() - 1);
  EXPECT_FALSE(platform::qt::ReadWavImage(no_frame)) << "no whole frame";
}

}  // namespace
