#include "shell/settings_file.h"

#include <cstdio>

#include "panel/unit_values.h"

namespace shell {
namespace {

constexpr const char* kCheckSection = "选择框配置文件";
constexpr const char* kEditSection = "编辑框配置文件";
constexpr const char* kComboSection = "组合框配置文件";
constexpr size_t kReadBuffer = 10240;
// A default no INI value can hold (a line ends at a newline): tells a missing key from an empty one.
constexpr const char* kMissing = "\n";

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

SettingsPaths ChooseSettingsPaths(const std::string& program_dir, bool program_dir_writable,
                                  const std::string& config_home) {
  const std::string beside = program_dir + "/" + kSettingsFileName;
  if (program_dir_writable) return {beside, ""};
  return {config_home + "/chenfan/" + kSettingsFileName, beside};
}

void ReportOnStandardError(const std::string& path) {
  std::fprintf(stderr, "晨帆辅助: 无法写入设置文件 %s\n", path.c_str());
}

std::string SettingsFile::Read(const std::string& path, const char* section, const std::string& key) {
  return profile_.Read(path, section, key, "", kReadBuffer);
}

std::string SettingsFile::LoadPath() {
  return fallback_.empty() || profile_.Exists(path_) ? path_ : fallback_;
}

bool SettingsFile::Save(const std::vector<std::array<std::string, 3>>& values) {
  if (LoadPath() != path_) profile_.Copy(fallback_, path_);
  bool written = true;
  for (const auto& [section, key, value] : values) written = profile_.Write(path_, section, key, value) && written;
  if (!written && report_) report_(path_);
  return written;
}

SettingsOutcome SettingsFile::SaveSettings() {
  std::vector<std::array<std::string, 3>> values;
  for (int n : kCheckBoxes)
    values.push_back({kCheckSection, CheckKey(n), panel_.Checked(Unit("选择框", n)) ? "1" : "0"});
  for (int n : kEditBoxes) values.push_back({kEditSection, EditKey(n), panel_.Text(Unit("编辑框", n))});
  for (int n : kComboBoxes)
    values.push_back({kComboSection, ComboKey(n), std::to_string(panel_.Selection(Unit("组合框", n)))});
  const bool written = Save(values);
  return {path_, values.size(), written};
}

SettingsOutcome SettingsFile::LoadSettings() {
  const std::string path = LoadPath();
  SettingsOutcome outcome{path, 0, profile_.Exists(path)};
  // A missing key reads as "", as before; it is only not counted.
  auto read = [&](const char* section, const std::string& key) {
    std::string value = profile_.Read(path, section, key, kMissing, kReadBuffer);
    if (value == kMissing) return std::string();
    ++outcome.count;
    return value;
  };
  std::vector<std::string> combos;
  for (int n : kComboBoxes) combos.push_back(read(kComboSection, ComboKey(n)));
  for (int n : kCheckBoxes) panel_.SetChecked(Unit("选择框", n), read(kCheckSection, CheckKey(n)) != "0");
  for (int n : kEditBoxes) panel_.SetText(Unit("编辑框", n), read(kEditSection, EditKey(n)));
  for (size_t i = 0; i < combos.size(); ++i)
    panel_.SetSelection(Unit("组合框", kComboBoxes[i]), panel::TruncateToInt(panel::TextToNumber(combos[i])));
  return outcome;
}

void SettingsFile::SaveAddress() {
  Save({{kEditSection, EditKey(kAddressBox), panel_.Text(Unit("编辑框", kAddressBox))}});
}

void SettingsFile::LoadAddress() {
  panel_.SetText(Unit("编辑框", kAddressBox), Read(LoadPath(), kEditSection, EditKey(kAddressBox)));
}

}  // namespace shell
