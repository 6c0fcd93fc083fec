#include <gtest/gtest.h>

#include <vector>

#include "platform/gbk.h"
#include "platform/memory/memory_profile.h"
#include "panel/memory_panel.h"
#include "shell/settings_file.h"

namespace {

using platform::Utf8ToGbk;

// A settings file as a Windows installation writes and a player edits it:
// GBK, CR LF, comments, an unknown section, odd spacing and letter case.
std::string WindowsFile() {
  return Utf8ToGbk(
      "; saved by 晨帆辅助 on Windows\r\n"
      "[Window]\r\n"
      "Left=50\r\n"
      "\r\n"
      "[选择框配置文件]\r\n"
      "澜石选择框配置1=1\r\n"
      "澜石选择框配置2 = 0\r\n"
      "澜石选择框配置3=yes\r\n"
      "澜石选择框配置4=\r\n"
      ";澜石选择框配置5=0\r\n"
      "[编辑框配置文件]\r\n"
      "澜石配置文件1=\"  加入我们  \"\r\n"
      "澜石配置文件5=http://game.example/s1\r\n"
      "澜石配置文件10=3\r\n"
      "[组合框配置文件]\r\n"
      "澜石组合框文件2=-1\r\n"
      "澜石组合框文件3=4\r\n"
      "澜石组合框文件12=abc\r\n"
      "澜石组合框文件13=99\r\n"
      "Extra=kept\r\n");
}

struct SettingsRig {
  panel::MemoryPanel panel;
  platform::memory::MemoryProfile profile;
  shell::SettingsFile settings{panel, profile, "/game/Tefira_rxhzw.ini"};
};

TEST(SettingsFile, SaveThenLoadRestoresEveryKeptUnit) {
  SettingsRig a;
  a.panel.SetChecked("选择框2", true);
  a.panel.SetChecked("选择框14", true);
  a.panel.SetText("编辑框1", "出海啦！第一句");
  a.panel.SetText("编辑框5", "http://game.example/login?id=7");
  a.panel.SetText("编辑框16", "21");
  a.panel.SetSelection("组合框2", 9);
  a.panel.SetSelection("组合框29", 3);
  a.settings.SaveSettings();

  const std::string file = *a.profile.File("/game/Tefira_rxhzw.ini");
  EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1) << "CR LF lines";
  EXPECT_NE(file.find(Utf8ToGbk("澜石配置文件1=出海啦！第一句")), std::string::npos) << "GBK";
  EXPECT_NE(file.find(Utf8ToGbk("澜石组合框文件3=-1")), std::string::npos);
  EXPECT_EQ(file.find(Utf8ToGbk("澜石配置文件9=")), std::string::npos) << "there is no key 9";
  size_t lines = 0;
  for (char c : file) lines += c == '\n';
  EXPECT_EQ(lines, 56u + 3u) << "56 keys in three sections";

  SettingsRig b;
  b.profile.SetFile("/game/Tefira_rxhzw.ini", file);
  b.panel.SetSelection("组合框3", 2);  // must go back to none
  b.settings.LoadSettings();
  for (int n = 1; n <= 14; ++n) {
    const std::string unit = "选择框" + std::to_string(n);
    EXPECT_EQ(b.panel.Checked(unit), a.panel.Checked(unit)) << unit;
  }
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}) {
    const std::string unit = "编辑框" + std::to_string(n);
    EXPECT_EQ(b.panel.Text(unit), a.panel.Text(unit)) << unit;
  }
  for (int n = 2; n <= 29; ++n) {
    if (n == 11) continue;
    const std::string unit = "组合框" + std::to_string(n);
    EXPECT_EQ(b.panel.Selection(unit), a.panel.Selection(unit)) << unit;
  }
}

TEST(SettingsFile, LoadingAFreshInstallationTurnsEveryChoreOn) {
  SettingsRig rig;
  rig.settings.LoadSettings();
  for (int n = 1; n <= 14; ++n) EXPECT_TRUE(rig.panel.Checked("选择框" + std::to_string(n))) << n;
  EXPECT_EQ(rig.panel.Text("编辑框1"), "") << "even the chat texts are emptied";
  EXPECT_EQ(rig.panel.Text("编辑框5"), "");
  EXPECT_EQ(rig.panel.Selection("组合框2"), 0);
  EXPECT_EQ(rig.panel.Selection("组合框21"), 0);
  EXPECT_EQ(rig.panel.Selection("组合框31"), -1) << "not kept";
  EXPECT_FALSE(rig.panel.Checked("选择框15")) << "not kept";
}

TEST(SettingsFile, LoadsAFileWrittenOnWindowsAndKeepsItsForeignLines) {
  SettingsRig rig;
  rig.profile.SetFile("/game/Tefira_rxhzw.ini", WindowsFile());
  bool clicked = false;
  rig.panel.OnEvent("选择框4", [&] { clicked = true; });
  rig.settings.LoadSettings();
  EXPECT_TRUE(rig.panel.Checked("选择框1"));
  EXPECT_FALSE(rig.panel.Checked("选择框2")) << "\" 0\" is 0 once trimmed";
  EXPECT_TRUE(rig.panel.Checked("选择框3")) << "anything but 0 checks";
  EXPECT_TRUE(rig.panel.Checked("选择框4")) << "an empty value checks";
  EXPECT_TRUE(rig.panel.Checked("选择框5")) << "a commented-out key is missing";
  EXPECT_FALSE(clicked) << "loading runs no click handler";
  EXPECT_EQ(rig.panel.Text("编辑框1"), "  加入我们  ");
  EXPECT_EQ(rig.panel.Text("编辑框10"), "3");
  EXPECT_EQ(rig.panel.Selection("组合框2"), -1);
  EXPECT_EQ(rig.panel.Selection("组合框3"), 4);
  EXPECT_EQ(rig.panel.Selection("组合框12"), 0) << "non-numeric selects the first item";
  EXPECT_EQ(rig.panel.Selection("组合框13"), 9) << "past the end selects the last";

  rig.panel.SetText("编辑框5", "http://game.example/s2");
  rig.settings.SaveAddress();
  std::string expected = WindowsFile();
  const std::string old_line = Utf8ToGbk("澜石配置文件5=http://game.example/s1");
  expected.replace(expected.find(old_line), old_line.size(), Utf8ToGbk("澜石配置文件5=http://game.example/s2"));
  EXPECT_EQ(*rig.profile.File("/game/Tefira_rxhzw.ini"), expected) << "every other byte kept";
  rig.settings.SaveSettings();
  const std::string saved = *rig.profile.File("/game/Tefira_rxhzw.ini");
  for (const char* kept : {"; saved by 晨帆辅助 on Windows\r\n", "[Window]\r\nLeft=50\r\n", "Extra=kept\r\n"})
    EXPECT_NE(saved.find(Utf8ToGbk(kept)), std::string::npos) << kept;
}

TEST(SettingsFile, AddressAloneAndDamagedOrUnwritableFiles) {
  SettingsRig rig;
  rig.panel.SetText("编辑框5", "typed");
  rig.settings.LoadAddress();
  EXPECT_EQ(rig.panel.Text("编辑框5"), "") << "no saved address empties the box";

  // Broken lines, bytes that are not GBK, a value over the read buffer.
  std::string damaged = "\xFF\xFE garbage\r\n[" + Utf8ToGbk("编辑框配置文件") + "\r\n[" +
                        Utf8ToGbk("编辑框配置文件") + "]\nno equals sign\n" +
                        Utf8ToGbk("澜石配置文件2=") + "a\xFF" "b\n" + Utf8ToGbk("澜石配置文件3=") +
                        std::string(20000, 'x') + "\n" + Utf8ToGbk("澜石配置文件4=") +
                        std::string(10238, 'y') + Utf8ToGbk("海") + "\n\x00\x01";
  rig.profile.SetFile("/game/Tefira_rxhzw.ini", damaged);
  rig.settings.LoadSettings();
  EXPECT_EQ(rig.panel.Text("编辑框2"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(rig.panel.Text("编辑框3"), std::string(10239, 'x'));
  EXPECT_EQ(rig.panel.Text("编辑框4"), std::string(10238, 'y')) << "never half a character";

  SettingsRig locked;
  locked.profile.MakeReadOnly("/game/Tefira_rxhzw.ini");
  locked.settings.SaveSettings();
  locked.settings.SaveAddress();
  EXPECT_FALSE(locked.profile.File("/game/Tefira_rxhzw.ini"));
}

// A file saved with CR CR LF lines, a user-defined character and a pair that
// is no character: a load then a save keeps the lines and the characters.
TEST(SettingsFile, LoadThenSaveKeepsOddLineBreaksAndEveryCharacter) {
  SettingsRig rig;
  std::string file = Utf8ToGbk("[选择框配置文件]\r\n");
  for (int n = 1; n <= 4; ++n) file += Utf8ToGbk("澜石选择框配置" + std::to_string(n) + "=0") + "\r\r\n";
  file += Utf8ToGbk("[编辑框配置文件]\r\n澜石配置文件1=") + "\xAA\xA1" + Utf8ToGbk("出海啦\r\n") +
          Utf8ToGbk("澜石配置文件2=") + "\xA2\xAB" + Utf8ToGbk("出海啦\r\n");
  rig.profile.SetFile("/game/Tefira_rxhzw.ini", file);
  rig.settings.LoadSettings();
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(rig.panel.Checked("选择框" + std::to_string(n))) << n;
  EXPECT_EQ(rig.panel.Text("编辑框1"), "\uE000出海啦");
  EXPECT_EQ(rig.panel.Text("编辑框2"), "\uFFFD出海啦");

  rig.settings.SaveSettings();
  const std::string saved = *rig.profile.File("/game/Tefira_rxhzw.ini");
  EXPECT_EQ(saved.substr(0, file.find(Utf8ToGbk("[编辑框"))), file.substr(0, file.find(Utf8ToGbk("[编辑框"))));
  EXPECT_NE(saved.find(Utf8ToGbk("澜石配置文件1=") + "\xAA\xA1" + Utf8ToGbk("出海啦\r\n")), std::string::npos);
  EXPECT_NE(saved.find(Utf8ToGbk("澜石配置文件2=?出海啦\r\n")), std::string::npos);
}

TEST(SettingsFile, LivesBesideTheProgramOnlyWhenThatFolderIsWritable) {
  struct Case {
    bool writable;
    const char* write;
    const char* fallback;
  };
  const Case cases[] = {
      {true, "/opt/chenfan/Tefira_rxhzw.ini", ""},
      {false, "/root/.config/chenfan/Tefira_rxhzw.ini", "/opt/chenfan/Tefira_rxhzw.ini"},
  };
  for (const Case& c : cases) {
    const shell::SettingsPaths paths = shell::ChooseSettingsPaths("/opt/chenfan", c.writable, "/root/.config");
    EXPECT_EQ(paths.write, c.write);
    EXPECT_EQ(paths.fallback, c.fallback);
  }
}

// A read-only program folder: the file beside the program is read until the
// first save makes the user's copy, which keeps its lines and is read from then on.
TEST(SettingsFile, TheFileBesideAReadOnlyProgramIsReadUntilTheUsersCopyExists) {
  const std::string beside = "/opt/chenfan/Tefira_rxhzw.ini", own = "/home/p/.config/chenfan/Tefira_rxhzw.ini";
  SettingsRig rig;
  shell::SettingsFile settings(rig.panel, rig.profile, own);
  settings.SetFallbackPath(beside);
  rig.profile.SetFile(beside, WindowsFile());
  settings.LoadSettings();
  EXPECT_FALSE(rig.panel.Checked("选择框2"));
  EXPECT_EQ(rig.panel.Text("编辑框10"), "3");
  settings.LoadAddress();
  EXPECT_EQ(rig.panel.Text("编辑框5"), "http://game.example/s1");

  rig.panel.SetText("编辑框5", "http://game.example/s2");
  settings.SaveAddress();
  std::string expected = WindowsFile();
  const std::string old_line = Utf8ToGbk("澜石配置文件5=http://game.example/s1");
  expected.replace(expected.find(old_line), old_line.size(), Utf8ToGbk("澜石配置文件5=http://game.example/s2"));
  EXPECT_EQ(rig.profile.File(own), expected);
  EXPECT_EQ(rig.profile.File(beside), WindowsFile());

  rig.panel.SetText("编辑框5", "");
  settings.LoadAddress();
  EXPECT_EQ(rig.panel.Text("编辑框5"), "http://game.example/s2") << "the user's copy is read now";
}

TEST(SettingsFile, ASaveThatCannotBeWrittenIsReportedOnceNamingTheFile) {
  SettingsRig rig;
  std::vector<std::string> reports;
  rig.settings.OnWriteFailure([&](const std::string& path) { reports.push_back(path); });
  rig.settings.SaveSettings();
  rig.settings.SaveAddress();
  EXPECT_TRUE(reports.empty());
  rig.profile.MakeReadOnly("/game/Tefira_rxhzw.ini");
  rig.settings.SaveSettings();
  rig.settings.SaveAddress();
  EXPECT_EQ(reports, (std::vector<std::string>{"/game/Tefira_rxhzw.ini", "/game/Tefira_rxhzw.ini"}));

  // Neither the program's folder nor the user's may be written.
  reports.clear();
  shell::SettingsFile settings(rig.panel, rig.profile, "/home/p/chenfan/Tefira_rxhzw.ini");
  settings.SetFallbackPath("/game/Tefira_rxhzw.ini");
  settings.OnWriteFailure([&](const std::string& path) { reports.push_back(path); });
  rig.profile.MakeReadOnly("/home/p/chenfan/Tefira_rxhzw.ini");
  settings.SaveSettings();
  EXPECT_EQ(reports, std::vector<std::string>{"/home/p/chenfan/Tefira_rxhzw.ini"});
}

}  // namespace
