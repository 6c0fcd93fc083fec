#include "shell/user_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_dir.h"

namespace {

TEST(UserConfig, PathAndFontChoice) {
  EXPECT_EQ(shell::UserConfigPath("/cfg", "/home/p"), "/cfg/chenfan/chenfan.conf");
  EXPECT_EQ(shell::UserConfigPath(nullptr, "/home/p"), "/home/p/.config/chenfan/chenfan.conf");
  const testing_rig::TempDir dir;  // a folder of its own: tests run side by side under ctest -j
  const auto path = dir.path / "chenfan.conf";
  struct Case {
    const char* text;
    const char* font;
  };
  const Case cases[] = {
      {"font = /usr/share/fonts/simsun.ttc\n", "/usr/share/fonts/simsun.ttc"},
      {"# the game's face\r\n  font=宋体  # as installed\r\n", "宋体"},
      {"colour = red\nfont\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::ofstream(path) << c.text;
    EXPECT_EQ(shell::ReadUserConfig(path.string()).font, c.font) << c.text;
  }
  std::filesystem::remove(path);
  EXPECT_EQ(shell::ReadUserConfig(path.string()).font, "") << "no file";
  EXPECT_EQ(shell::ReadUserConfig(dir.path.string()).font, "") << "a folder";
}

}  // namespace
