#include "panel/memory_panel.h"

#include <gtest/gtest.h>

#include "panel/unit_values.h"

namespace {

TEST(MemoryPanel, StartsAsTheWindowDoes) {
  panel::MemoryPanel p;
  EXPECT_EQ(p.Text("按钮1"), "开始");
  EXPECT_TRUE(p.Checked("单选框1"));
  EXPECT_FALSE(p.Checked("单选框2"));
  EXPECT_TRUE(p.Checked("单选框4"));
  EXPECT_TRUE(p.Checked("单选框5"));
  EXPECT_TRUE(p.Checked("单选框7"));
  EXPECT_FALSE(p.Checked("选择框2"));
  EXPECT_EQ(p.Selection("组合框2"), -1);
  EXPECT_EQ(p.Text("编辑框1"), "晨帆辅助—成就免费的好辅助");
  EXPECT_EQ(p.Text("编辑框5"), "");
  EXPECT_EQ(p.TimerInterval("时钟5"), 0);
  EXPECT_EQ(p.Selection("高级选择夹1"), 0);
}

TEST(MemoryPanel, ComboSelectionFollowsTheConventions) {
  panel::MemoryPanel p;
  const std::pair<int, int> cases[] = {{3, 3}, {9, 9}, {10, 9}, {500, 9}, {-1, -1}, {-7, -1}, {0, 0}};
  for (auto [set, expect] : cases) {
    p.SetSelection("组合框2", set);
    EXPECT_EQ(p.Selection("组合框2"), expect) << "set " << set;
  }
  p.SetSelection("组合框2", 4);
  EXPECT_EQ(p.Text("组合框2"), "3排1");
  p.SetSelection("组合框1", 0);  // filled at run time, empty now
  EXPECT_EQ(p.Selection("组合框1"), -1);
}

TEST(MemoryPanel, RadioGroupsAndUnknownUnits) {
  panel::MemoryPanel p;
  p.Click("单选框8");
  EXPECT_TRUE(p.Checked("单选框8"));
  EXPECT_FALSE(p.Checked("单选框7"));
  EXPECT_TRUE(p.Checked("单选框1")) << "another group is untouched";
  p.SetChecked("单选框8", false);  // a loaded file may leave neither selected
  EXPECT_FALSE(p.Checked("单选框7") || p.Checked("单选框8"));

  EXPECT_FALSE(p.Checked("选择框99"));
  EXPECT_EQ(p.Selection("组合框99"), -1);
  EXPECT_EQ(p.Text("按钮99"), "");
  p.SetText("按钮99", "x");
  EXPECT_EQ(p.Text("按钮99"), "");
}

TEST(UnitValues, TextToNumberTakesTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},    {"abc", 0},  {"3", 3},       {"12abc", 12}, {" 7", 7},
      {"-4", -4}, {"2.5x", 2.5}, {"0.0000001", 0.0000001}, {"+9", 9}, {"1 2", 1}};
  for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(panel::TextToNumber(text), value) << text;
  EXPECT_EQ(panel::TruncateToInt(-2.9), -2);
  EXPECT_EQ(panel::TruncateToInt(2.9), 2);
  EXPECT_EQ(panel::TruncateToInt(1e20), INT32_MAX);
}

}  // namespace
