#include "panel/unit_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using panel::UnitKind;

TEST(UnitTable, NamesAreUniqueAndParentsComeFirst) {
  std::set<std::string> seen;
  std::set<std::string> pages(panel::Pages().begin(), panel::Pages().end());
  for (const panel::UnitSpec& u : panel::Units()) {
    EXPECT_TRUE(seen.insert(u.name).second) << "duplicate " << u.name;
    std::string parent = u.parent;
    EXPECT_TRUE(parent.empty() || pages.count(parent) || seen.count(parent))
        << u.name << " is inside " << parent << ", which is not defined before it";
    EXPECT_EQ(u.kind == UnitKind::Timer, u.row < 0) << u.name;
  }
  EXPECT_EQ(panel::Pages().size(), 9u);
}

TEST(UnitTable, NameCarriesItsKind) {
  const std::pair<const char*, UnitKind> prefixes[] = {
      {"按钮", UnitKind::Button}, {"选择框", UnitKind::CheckBox}, {"单选框", UnitKind::Radio},
      {"组合框", UnitKind::Combo}, {"编辑框", UnitKind::Edit},    {"标签", UnitKind::Label},
      {"时钟", UnitKind::Timer},  {"分组框", UnitKind::GroupBox}};
  for (const panel::UnitSpec& u : panel::Units()) {
    for (auto [prefix, kind] : prefixes) {
      if (std::string(u.name).rfind(prefix, 0) == 0) {
        EXPECT_EQ(u.kind, kind) << u.name;
      }
    }
  }
}

TEST(UnitTable, CombosHoldTheirItems) {
  struct Case {
    const char* unit;
    size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"组合框2", 10, "1排1", "5排2"},      {"组合框3", 8, "1排1", "4排2"},
      {"组合框23", 10, "1排1", "5排2"},     {"组合框22", 5, "轻松训练", "地狱训练"},
      {"组合框21", 6, "1小时", "72小时"},   {"组合框30", 7, "物理攻击", "生命"},
      {"组合框32", 3, "黄矿", "红矿"},      {"组合框1", 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const panel::UnitSpec* u = panel::FindUnit(c.unit);
    ASSERT_NE(u, nullptr) << c.unit;
    ASSERT_EQ(u->items.size(), c.count) << c.unit;
    if (c.count) {
      EXPECT_STREQ(u->items.front(), c.first);
      EXPECT_STREQ(u->items.back(), c.last);
    }
  }
  int combos = 0;
  for (const panel::UnitSpec& u : panel::Units()) combos += u.kind == UnitKind::Combo;
  EXPECT_EQ(combos, 32);
}

}  // namespace
