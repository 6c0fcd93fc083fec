// What the player is told where the panel itself is silent: the mark on a
// number box, the chores' steps in words, the notes on the run and the
// settings (saved log and status line), the searches in the player's words.
#include <gtest/gtest.h>

#include <string>

#include "panel/memory_panel.h"
#include "panel/number_mark.h"
#include "panel/unit_values.h"
#include "platform/gbk.h"
#include "platform/memory/memory_profile.h"
#include "platform/memory/virtual_time.h"
#include "shell/run_notes.h"
#include "shell/search_words.h"
#include "shell/settings_file.h"
#include "screen/label_catalog.h"
#include "chores/arena.h"
#include "chores/cabin.h"
#include "chores/gold_mine.h"
#include "chores/research.h"
#include "chores/ring_table.h"

namespace {

TEST(NumberMark, SaysHowTheRuleReadsWhatWasNotTypedAsAWholeNumber) {
  struct Case {
    const char* typed;
    const char* mark;  // "" = no mark
  };
  const Case cases[] = {
      {"abc", "不是数字，读作 0"},
      {"-5", "负数，读作 -5"},
      {"99999999999", "数字太大（超过 2147483647），读作 99999999999"},
      {"ten", "不是数字，读作 0"},
      {"3.5", "不是整数，读作 3.5"},
      {"3abc", "只读前面的数字，读作 3"},
      {"１２", "不是数字，读作 0"},
      {"2147483647", ""},
      {"12", ""},
      {" 7 ", ""},
      {"+5", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel::NumberMark(c.typed), c.mark) << '"' << c.typed << '"';
    // The mark names exactly the number the panel goes on reading.
    const std::string mark = panel::NumberMark(c.typed);
    if (!mark.empty()) {
      const std::string reads = "读作 " + panel::NumberText(panel::TextToNumber(c.typed));
      EXPECT_EQ(mark.substr(mark.size() - reads.size()), reads) << c.typed;
    }
  }
  EXPECT_EQ(panel::TextToNumber("ten"), 0) << "the rule itself is unchanged";
  EXPECT_EQ(panel::TextToNumber("3.5"), 3.5);
}

TEST(StateNames, EveryStateOfEveryDriverHasANameWithoutNumbers) {
  for (const tasks::DriverSpec* driver : tasks::ChoreRing().Drivers()) {
    for (const tasks::StateEntry& entry : driver->states) {
      const std::string_view name = tasks::StateName(*driver, entry.state);
      EXPECT_NE(name, "未知步骤") << driver->name << " state " << entry.state;
      EXPECT_FALSE(name.empty());
      EXPECT_EQ(name.find_first_of("0123456789"), std::string_view::npos) << name;
    }
  }
  struct Case {
    const tasks::DriverSpec& driver;
    int32_t state;
    const char* name;
  };
  const Case cases[] = {
      {tasks::kGoldMineChore.drivers[0], 1, "打开金矿地图"},  {tasks::kGoldMineChore.drivers[0], 10, "寻找红矿"},
      {tasks::kCabinChore.drivers[0], 14, "空闲"},           {tasks::kArenaChore.drivers[0], 5, "交给下一个任务"},
      {tasks::kResearchChore.drivers[0], 7, "研究第二优先"}, {tasks::kCabinChore.drivers[0], 4, "升级第三个船舱"},
      {tasks::kArenaChore.drivers[0], 0, "未开始"},          {tasks::kArenaChore.drivers[0], 99, "未知步骤"},
  };
  for (const Case& c : cases) EXPECT_EQ(tasks::StateName(c.driver, c.state), c.name) << c.name;
}

TEST(RunNotes, TheRunAndTheSettingsFileAreConfirmedInWords) {
  panel::MemoryPanel panel;
  const tasks::RingTable& ring = tasks::ChoreRing();
  EXPECT_EQ(shell::RunStartedNote(panel, ring), "开始运行，勾选的任务：无");
  panel.SetChecked("选择框14", true);
  panel.SetChecked("选择框2", true);
  EXPECT_EQ(shell::RunStartedNote(panel, ring), "开始运行，勾选的任务：竞技、金矿");
  EXPECT_EQ(shell::RunStoppedNote(panel, ring, 3), "停止运行，已完成 3 圈，勾选的任务：竞技、金矿");

  platform::memory::MemoryProfile profile;
  shell::SettingsFile settings{panel, profile, "/game/Tefira_rxhzw.ini"};
  EXPECT_EQ(shell::SettingsLoadedNote(settings.LoadSettings()), "没有找到设置文件 /game/Tefira_rxhzw.ini，未读取到设置");
  EXPECT_EQ(shell::SettingsSavedNote(settings.SaveSettings()), "已保存 56 项设置到 /game/Tefira_rxhzw.ini");
  EXPECT_EQ(shell::SettingsLoadedNote(settings.LoadSettings()), "已从 /game/Tefira_rxhzw.ini 读取 56 项设置");
  // A file with keys missing: only the keys there are counted; the load itself is as before.
  profile.SetFile("/game/Tefira_rxhzw.ini", platform::Utf8ToGbk("[选择框配置文件]\r\n澜石选择框配置2=0\r\n"));
  EXPECT_EQ(shell::SettingsLoadedNote(settings.LoadSettings()), "已从 /game/Tefira_rxhzw.ini 读取 1 项设置");
  EXPECT_FALSE(panel.Checked("选择框2"));
  EXPECT_TRUE(panel.Checked("选择框14")) << "a missing key still checks its box";
  profile.MakeReadOnly("/game/Tefira_rxhzw.ini");
  EXPECT_EQ(shell::SettingsSavedNote(settings.SaveSettings()), "设置未能写入 /game/Tefira_rxhzw.ini");
}

TEST(SearchWords, ARecordInThePlayersWordsAndEveryPictureDescribed) {
  screen::SearchRecord r{.when = {2026, 12, 13, 10, 4, 5}, .kind = "label", .name = "竞技冷却",
                        .colour = recognition::Rgb(68, 255, 85), .region = {1, 1, 1000, 600}, .order = 2,
                        .found = game::GamePoint{56, 49}, .took_ms = 2.1, .capture_id = 3};
  EXPECT_EQ(shell::DescribeSearchInWords(r),
            "10:04:05 文字 竞技冷却 颜色 68,255,85 区域 1,1 1000×600 从下往上 找到于 56,49 2.10 毫秒");
  r.kind = "picture";
  r.name = "CloseButton";
  r.found.reset();
  r.capture_id = 0;
  r.order = 5;
  EXPECT_EQ(shell::DescribeSearchInWords(r),
            "10:04:05 图片 CloseButton 区域 1,1 1000×600 由外向内 未找到 2.10 毫秒（没有截图）");
  EXPECT_EQ(shell::ColourWords(-1), "任意单色");
  for (const screen::CatalogPicture& p : screen::CatalogPictures())
    EXPECT_FALSE(shell::PictureDescription(p.name).empty()) << p.name;
}

}  // namespace
