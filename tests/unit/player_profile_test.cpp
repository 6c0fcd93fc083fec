// Profile names and where each profile's files go: a name either passes the
// rule and becomes exactly one folder, or is refused with the reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/command_line.h"
#include "shell/player_profile.h"

namespace {

using shell::ProfileName;

TEST(ProfileName, TheRuleByATableOfNames) {
  struct Case {
    std::string name;
    const char* problem;  // part of the message; "" = accepted
  };
  const Case cases[] = {
      {"main", ""},
      {"alt-2", ""},
      {"A_b.c", ""},
      {"大号", ""},
      {"小号2", ""},
      {"a.", ""},
      {std::string(32, 'x'), ""},
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二", ""},  // 32 characters, 96 bytes
      {"", "is empty"},
      {std::string(33, 'x'), "longer than 32 characters"},
      {"a/b", "may not contain \"/\""},
      {"/etc", "may not contain \"/\""},
      {"..", "may not start with \".\""},
      {".", "may not start with \".\""},
      {".hidden", "may not start with \".\""},
      {"-x", "may not start with \"-\""},
      {"--practice", "may not start with \"-\""},
      {"a\\b", "may not contain \"\\\""},
      {"a b", "may not contain U+0020"},
      {"tab\there", "may not contain U+0009"},
      {"new\nline", "may not contain U+000A"},
      {std::string("nul\0x", 5), "may not contain U+0000"},
      {"esc\x1b[31m", "may not contain U+001B"},
      {"del\x7f", "may not contain U+007F"},
      {"a*b", "may not contain \"*\""},
      {"$HOME", "may not contain \"$\""},
      {"~", "may not contain \"~\""},
      {"名字，", "may not contain U+FF0C"},
      {"x\u202ey", "may not contain U+202E"},  // turns the text after it around on screen
      {"\xff", "not valid UTF-8"},
      {"\xc0\xaf", "not valid UTF-8"},           // "/" written overlong
      {"\xe5\xa4", "not valid UTF-8"},           // cut short
      {"\xed\xa0\x80", "not valid UTF-8"},       // a surrogate
  };
  for (const Case& c : cases) {
    std::string problem;
    const auto name = ProfileName::Parse(c.name, &problem);
    if (*c.problem == 0) {
      ASSERT_TRUE(name) << c.name << ": " << problem;
      EXPECT_EQ(name->Text(), c.name);
      EXPECT_EQ(std::filesystem::path(c.name).filename().string(), c.name) << "one whole folder name";
    } else {
      EXPECT_FALSE(name) << c.name;
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
      EXPECT_NE(problem.find("a profile name is 1 to 32 letters"), std::string::npos) << problem;
    }
  }
}

TEST(ProfileName, OnTheCommandLineABadNameIsAnErrorAndAGoodOneIsKept) {
  using Action = shell::CommandLine::Action;
  struct Case {
    std::vector<std::string> args;
    Action action;
    const char* error;  // the start of the message
  };
  const Case cases[] = {
      {{"--profile", "小号"}, Action::Run, ""},
      {{"--profile=alt", "--practice"}, Action::Run, ""},
      {{"--profile"}, Action::Error, "option --profile needs a profile name"},
      {{"--profile="}, Action::Error, "option --profile: the profile name is empty"},
      {{"--profile", "../x"}, Action::Error, "option --profile: the profile name may not contain \"/\""},
      {{"--profile", ".."}, Action::Error, "option --profile: the profile name \"..\" may not start"},
      {{"--profile", "--practice"}, Action::Error, "option --profile: the profile name \"--practice\" may not"},
  };
  for (const Case& c : cases) {
    const shell::CommandLine line = shell::ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << c.args.back();
    EXPECT_EQ(line.error.rfind(c.error, 0), 0u) << c.args.back() << ": " << line.error;
    EXPECT_EQ(line.profile.has_value(), c.action == Action::Run) << c.args.back();
  }
  EXPECT_EQ(shell::ParseCommandLine({"--profile", "小号"}).profile->Text(), "小号");
  EXPECT_FALSE(shell::ParseCommandLine({"--practice"}).profile);
  EXPECT_NE(shell::UsageText("chenfan").find("--profile NAME"), std::string::npos);
}

TEST(ProfileLocations, EachProfileInAFolderOfItsOwnAndWithoutOneTodaysPlaces) {
  const shell::BaseLocations writable{"/opt/cf", true, "/h/.config", "/h/.local/state/chenfan", "/h/.cache"};
  shell::BaseLocations read_only = writable;
  read_only.program_dir_writable = false;
  struct Case {
    const char* profile;  // "" = none
    const shell::BaseLocations* base;
    shell::ProfileLocations want;
  };
  const Case cases[] = {
      {"", &writable,
       {{"/opt/cf/Tefira_rxhzw.ini", ""}, "/h/.local/state/chenfan", "/h/.cache/chenfan/practice", ""}},
      {"", &read_only,
       {{"/h/.config/chenfan/Tefira_rxhzw.ini", "/opt/cf/Tefira_rxhzw.ini"}, "/h/.local/state/chenfan",
        "/h/.cache/chenfan/practice", ""}},
      {"alt", &writable,
       {{"/opt/cf/profiles/alt/Tefira_rxhzw.ini", ""}, "/h/.local/state/chenfan/profiles/alt",
        "/h/.cache/chenfan/profiles/alt/practice", " - alt"}},
      {"小号", &read_only,
       {{"/h/.config/chenfan/profiles/小号/Tefira_rxhzw.ini", "/opt/cf/profiles/小号/Tefira_rxhzw.ini"},
        "/h/.local/state/chenfan/profiles/小号", "/h/.cache/chenfan/profiles/小号/practice", " - 小号"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    const auto name = *c.profile ? ProfileName::Parse(c.profile) : std::nullopt;
    const shell::ProfileLocations got = shell::LocationsFor(name, *c.base);
    EXPECT_EQ(got.settings.write, c.want.settings.write);
    EXPECT_EQ(got.settings.fallback, c.want.settings.fallback);
    EXPECT_EQ(got.state_dir, c.want.state_dir);
    EXPECT_EQ(got.practice_dir, c.want.practice_dir);
    EXPECT_EQ(got.title_suffix, c.want.title_suffix);
  }
  EXPECT_EQ(shell::ProfilesStateDir(writable), "/h/.local/state/chenfan/profiles");
}

}  // namespace
