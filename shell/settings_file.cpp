#include "shell/settings_file.h"

#include <vector>

#include "panel/unit_values.h"

namespace shell {
namespace {

constexpr const char* kCheckSection = "选择框配置文件";
constexpr const char* kEditSection = "编辑框配置文件";
constexpr const char* kComboSection = "组合框配置文件";
constexpr size_t kReadBuffer = 10240;

// The kept units: each key is its prefix followed by the unit's number.
constexpr int kCheckBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kEditBoxes[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
constexpr int kComboBoxes[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16,
                               17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

std::string Unit(const char* kind, int n) { return kind + std::to_string(n); }
std::string CheckKey(int n) { return Unit("澜石选择框配置", n); }
std::string EditKey(int n) { return Unit("澜石配置文件", n); }
std::string ComboKey(int n) { return Unit("澜石组合框文件", n); }

constexpr int kAddressBox = 5;

}  // namespace

std::string SettingsPath(const std::string& program_dir, bool program_dir_writable,
                         const std::string& config_home) {
  if (program_dir_writable) return program_dir + "/" + kSettingsFileName;
  return config_home + "/chenfan/" + kSettingsFileName;
}

std::string SettingsFile::Read(const char* section, const std::string& key) {
  return profile_.Read(path_, section, key, "", kReadBuffer);
}

void SettingsFile::SaveSettings() {
  for (int n : kCheckBoxes)
    profile_.Write(path_, kCheckSection, CheckKey(n), panel_.Checked(Unit("选择框", n)) ? "1" : "0");
  for (int n : kEditBoxes) profile_.Write(path_, kEditSection, EditKey(n), panel_.Text(Unit("编辑框", n)));
  for (int n : kComboBoxes)
    profile_.Write(path_, kComboSection, ComboKey(n), std::to_string(panel_.Selection(Unit("组合框", n))));
}

void SettingsFile::LoadSettings() {
  std::vector<std::string> combos;
  for (int n : kComboBoxes) combos.push_back(Read(kComboSection, ComboKey(n)));
  for (int n : kCheckBoxes) panel_.SetChecked(Unit("选择框", n), Read(kCheckSection, CheckKey(n)) != "0");
  for (int n : kEditBoxes) panel_.SetText(Unit("编辑框", n), Read(kEditSection, EditKey(n)));
  for (size_t i = 0; i < combos.size(); ++i)
    panel_.SetSelection(Unit("组合框", kComboBoxes[i]), panel::TruncateToInt(panel::TextToNumber(combos[i])));
}

void SettingsFile::SaveAddress() {
  profile_.Write(path_, kEditSection, EditKey(kAddressBox), panel_.Text(Unit("编辑框", kAddressBox)));
}

void SettingsFile::LoadAddress() {
  panel_.SetText(Unit("编辑框", kAddressBox), Read(kEditSection, EditKey(kAddressBox)));
}

}  // namespace shell
