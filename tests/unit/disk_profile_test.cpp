// The profile on a real disk, in a folder of its own below the temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "panel/memory_panel.h"
#include "platform/profile.h"
#include "shell/settings_file.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

class DiskProfileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (dir_.path / name).string(); }
  static void Put(const std::string& path, const std::string& bytes, fs::perms mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, mode);
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static fs::perms Mode(const std::string& path) { return fs::status(path).permissions(); }

  testing_rig::TempDir dir_;
  platform::DiskProfile profile_;
};

constexpr fs::perms k0600 = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms k0444 = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms k0664 = k0600 | fs::perms::group_read | fs::perms::group_write | fs::perms::others_read;

TEST_F(DiskProfileTest, AWriteKeepsTheFilesModeAndWritesThroughLinks) {
  Put(PathOf("private.ini"), "[s]\r\nk=0\r\n", k0600);
  Put(PathOf("shared.ini"), "[s]\r\nk=0\r\n", k0664);
  fs::create_directory(PathOf("real"));
  Put(PathOf("real/linked.ini"), "[s]\r\nk=0\r\n", k0600);
  fs::create_symlink("real/linked.ini", PathOf("relative_link.ini"));
  fs::create_symlink(PathOf("relative_link.ini"), PathOf("link_to_link.ini"));
  fs::create_symlink(PathOf("real/new.ini"), PathOf("link_to_nothing.ini"));
  struct Case {
    std::string written, file;  // the path written to and the file that must change
    fs::perms mode;
  };
  const Case cases[] = {
      {PathOf("private.ini"), PathOf("private.ini"), k0600},
      {PathOf("shared.ini"), PathOf("shared.ini"), k0664},
      {PathOf("relative_link.ini"), PathOf("real/linked.ini"), k0600},
      {PathOf("link_to_link.ini"), PathOf("real/linked.ini"), k0600},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(profile_.Write(c.written, "s", "k", "1")) << c.written;
    EXPECT_EQ(Bytes(c.file), "[s]\r\nk=1\r\n") << c.written;
    EXPECT_EQ(Mode(c.file), c.mode) << c.written;
    EXPECT_EQ(profile_.Read(c.written, "s", "k", "", 100), "1") << c.written;
  }
  EXPECT_TRUE(fs::is_symlink(PathOf("relative_link.ini")));
  EXPECT_TRUE(fs::is_symlink(PathOf("link_to_link.ini")));
  EXPECT_TRUE(profile_.Write(PathOf("link_to_nothing.ini"), "s", "k", "1"));
  EXPECT_TRUE(fs::is_symlink(PathOf("link_to_nothing.ini")));
  EXPECT_EQ(Bytes(PathOf("real/new.ini")), "[s]\r\nk=1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path), fs::directory_iterator()), 6) << "no file left over";
}

// Whatever is at the path, a read is a read of no file or of the file, a
// write succeeds or fails, and nothing throws.
TEST_F(DiskProfileTest, WhatMayNotBeWrittenIsKeptAndReportedAndNothingThrows) {
  Put(PathOf("read_only.ini"), "[s]\r\nk=0\r\n", k0444);
  fs::create_directory(PathOf("folder.ini"));
  ASSERT_EQ(mkfifo(PathOf("pipe.ini").c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string read;  // "" = no file
  };
  const Case cases[] = {
      {PathOf("read_only.ini"), "0"},
      {PathOf("folder.ini"), ""},
      {PathOf("pipe.ini"), ""},
      {PathOf("no_such_folder/x.ini"), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(profile_.Read(c.path, "s", "k", "", 100), c.read) << c.path;
    EXPECT_FALSE(profile_.Write(c.path, "s", "k", "1")) << c.path;
  }
  EXPECT_EQ(Bytes(PathOf("read_only.ini")), "[s]\r\nk=0\r\n");
  EXPECT_EQ(Mode(PathOf("read_only.ini")), k0444);

  panel::MemoryPanel panel;
  shell::SettingsFile settings(panel, profile_, PathOf("folder.ini"));
  EXPECT_NO_THROW(settings.SaveSettings());
  EXPECT_NO_THROW(settings.LoadSettings());
  EXPECT_TRUE(panel.Checked("选择框1")) << "loads as no file";
}

}  // namespace
