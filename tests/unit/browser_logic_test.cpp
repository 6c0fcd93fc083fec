#include <gtest/gtest.h>

#include "host/alarm_sounds.h"
#include "host/browser_logic.h"
#include "platform/wav_image.h"

namespace {

TEST(BrowserLinks, RemembersWebLinksOnlyOnceCreatedAndRedirectsNewWindows) {
  host::BrowserLinks links;
  links.OnStatusText("http://early.example/");
  EXPECT_EQ(links.LastLink(), "") << "not before the window exists";
  EXPECT_FALSE(links.OnNewWindowRequest("").refused);
  links.Created();
  links.OnStatusText("http://game.example/s1");
  links.OnStatusText("javascript:void(0)");
  EXPECT_EQ(links.LastLink(), "http://game.example/s1");
  links.OnStatusText("https://game.example/s2");
  EXPECT_EQ(links.LastLink(), "https://game.example/s2") << "https too";
  auto fallback = links.OnNewWindowRequest("");
  EXPECT_EQ(fallback.navigate_to, "https://game.example/s2");
  EXPECT_TRUE(fallback.refused);
  EXPECT_EQ(links.OnNewWindowRequest("http://pay.example/").navigate_to, "http://pay.example/")
      << "a request with an address loads that address";
}

TEST(Alarm, RingsOnlyInItsMinute) {
  const host::AlarmSetting alarm{true, "8", "30"};
  struct Case {
    int hour, minute;
    bool rings;
  };
  const Case cases[] = {{8, 30, true}, {8, 29, false}, {8, 31, false}, {20, 30, false}};
  for (const Case& c : cases)
    EXPECT_EQ(host::AlarmRings(alarm, {2026, 12, 12, c.hour, c.minute, 45}), c.rings) << c.hour << ":" << c.minute;
  EXPECT_FALSE(host::AlarmRings({false, "8", "30"}, {2026, 12, 12, 8, 30, 0}));
  EXPECT_TRUE(host::AlarmRings({true, "", "abc"}, {2026, 12, 12, 0, 0, 0})) << "empty boxes ring at 0:00";
  EXPECT_EQ(host::ToggleAlarm("开启闹钟").interval_ms, 17000);
  EXPECT_EQ(host::ToggleAlarm("关闭闹钟").caption, "开启闹钟");
}

TEST(Alarm, SoundsAreStereo16kHz8BitOfTheirLength) {
  for (auto [which, seconds] : {std::pair{1, 15.1}, std::pair{2, 16.7}}) {
    auto pcm = platform::qt::ReadWavImage(host::AlarmSound(which));
    ASSERT_TRUE(pcm) << which;
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->sample_rate, 16000);
    EXPECT_EQ(pcm->bits_per_sample, 8);
    EXPECT_NEAR(pcm->samples.size() / 2.0 / 16000, seconds, 0.01);
    int loud = 0;
    for (uint8_t s : pcm->samples) loud += s > 170 || s < 86;
    EXPECT_GT(loud, 1000) << "audible";
  }
}

}  // namespace
