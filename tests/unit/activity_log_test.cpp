#include "panel/activity_log.h"

#include <gtest/gtest.h>

#include "platform/memory/virtual_time.h"
#include "panel/memory_panel.h"

namespace {

TEST(TimeText, DropsZeroTailsAndLeadingZeros) {
  struct Case {
    platform::LocalTime t;
    const char* text;
  };
  const Case cases[] = {
      {{2011, 5, 3, 10, 4, 5}, "2011年5月3日10时4分5秒"},
      {{2011, 5, 3, 10, 4, 0}, "2011年5月3日10时4分"},
      {{2011, 5, 3, 0, 0, 0}, "2011年5月3日"},
      {{2011, 5, 3, 10, 0, 0}, "2011年5月3日10时"},
      {{2011, 5, 3, 0, 0, 7}, "2011年5月3日0时0分7秒"},
      {{2026, 12, 31, 0, 30, 0}, "2026年12月31日0时30分"},
  };
  for (const Case& c : cases) EXPECT_EQ(panel::TimeText(c.t), c.text);
}

TEST(ActivityLog, SelectionFollowsNewLinesUpTo1001) {
  panel::MemoryPanel panel;
  platform::memory::VirtualTimeThreads time({2011, 5, 3, 10, 4, 5});
  panel::ActivityLog log(panel, time);
  log.Log("        启动竞技");
  EXPECT_EQ(panel.Items("列表框1").front(), "2011年5月3日10时4分5秒        启动竞技");
  EXPECT_EQ(panel.Selection("列表框1"), 0);
  for (int i = 1; i < 1001; ++i) log.Log("        x");
  EXPECT_EQ(panel.Selection("列表框1"), 1000) << "line 1001 is the newest";
  log.Log("        y");
  EXPECT_EQ(panel.ItemCount("列表框1"), 1002);
  EXPECT_EQ(panel.Selection("列表框1"), 1000) << "the selection stays on line 1001";
  log.LogQuiet("        quiet");
  EXPECT_EQ(panel.Selection("列表框1"), 1000);

  panel::MemoryPanel fresh;
  panel::ActivityLog quiet(fresh, time);
  quiet.LogQuiet("        q");
  EXPECT_EQ(fresh.Selection("列表框1"), -1);
}

}  // namespace
