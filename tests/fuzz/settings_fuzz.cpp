// The settings file loaded from arbitrary file bytes (the in-memory profile),
// then saved and loaded again into a fresh panel.
//
// Properties: a load sets each kept check box unless its key reads "0", each
// kept edit box to its key's value, each kept combo box to a selection it
// has; a save then a load gives back every check box and combo box, and every
// edit text the file can hold (GBK has its characters, no blank at either
// end, not in quotes).
#include <cstdint>
#include <string>

#include "panel/memory_panel.h"
#include "platform/gbk.h"
#include "platform/memory/memory_profile.h"
#include "shell/settings_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr const char* kPath = "/game/Tefira_rxhzw.ini";
constexpr int kCheckBoxes = 14;
constexpr int kEditBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
constexpr int kComboBoxes[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16,
                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

std::string Unit(const char* kind, int n) { return kind + std::to_string(n); }

// Whether the file gives an edit box's text back: GBK has every character
// and the profile functions keep the value as it is.
bool FileHolds(const std::string& text) {
  return platform::GbkToUtf8(platform::Utf8ToGbk(text)) == text && fuzz::IniKeepsValue(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  panel::MemoryPanel first, second;
  platform::memory::MemoryProfile profile;
  profile.SetFile(kPath, std::string(reinterpret_cast<const char*>(data), size));
  shell::SettingsFile loaded(first, profile, kPath);
  loaded.LoadSettings();

  for (int n = 1; n <= kCheckBoxes; ++n) {
    const std::string raw =
        profile.Read(kPath, "选择框配置文件", Unit("澜石选择框配置", n), "", 10240);
    FUZZ_CHECK(first.Checked(Unit("选择框", n)) == (raw != "0"));
  }
  for (int n : kEditBoxes)
    FUZZ_CHECK(first.Text(Unit("编辑框", n)) ==
               profile.Read(kPath, "编辑框配置文件", Unit("澜石配置文件", n), "", 10240));
  for (int n : kComboBoxes) {
    const std::string unit = Unit("组合框", n);
    FUZZ_CHECK(first.Selection(unit) >= -1 && first.Selection(unit) < first.ItemCount(unit));
  }

  loaded.SaveSettings();
  shell::SettingsFile reloaded(second, profile, kPath);
  reloaded.LoadSettings();
  for (int n = 1; n <= kCheckBoxes; ++n)
    FUZZ_CHECK(second.Checked(Unit("选择框", n)) == first.Checked(Unit("选择框", n)));
  for (int n : kEditBoxes) {
    const std::string text = first.Text(Unit("编辑框", n));
    if (FileHolds(text)) FUZZ_CHECK(second.Text(Unit("编辑框", n)) == text);
  }
  for (int n : kComboBoxes)
    FUZZ_CHECK(second.Selection(Unit("组合框", n)) == first.Selection(Unit("组合框", n)));
  return 0;
}
