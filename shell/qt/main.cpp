// Program entry: reads the command line, checks the display, hands over to a
// program already running, prepares the browser engine's environment, the
// Chinese UI face and the shipped pages, then shows the control panel.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "notice/remote_notice.h"
#include "platform/qt/font_setup.h"
#include "shell/command_line.h"
#include "shell/process_memory.h"
#include "shell/settings_file.h"
#include "shell/user_config.h"

#include "platform/paced_time.h"
#include "shell/qt/application.h"
#include "shell/qt/display_check.h"
#include "shell/qt/single_instance.h"
#include "shell/qt/start_locations.h"

namespace {

// The notice address: --notice-url URL, else $CHENFAN_NOTICE_URL, else the built-in one.
std::string NoticeUrl(const shell::CommandLine& line) {
  if (!line.notice_url.empty()) return line.notice_url;
  if (const char* env = std::getenv("CHENFAN_NOTICE_URL")) return env;
  return notice::kDefaultNoticeUrl;
}

// The X display Qt will open: none to check when another platform plug-in is asked for.
bool UsesX11(const shell::CommandLine& line, std::string* display) {
  std::string platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
  for (size_t i = 0; i + 1 < line.qt_args.size(); ++i) {
    if (line.qt_args[i] == "-platform") platform = line.qt_args[i + 1];
    if (line.qt_args[i] == "-display") *display = line.qt_args[i + 1];
  }
  if (platform.empty() && std::getenv("WAYLAND_DISPLAY") && !std::getenv("DISPLAY")) return false;
  return platform.empty() || platform.rfind("xcb", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread starts: the captures' buffers are reused, not faulted in anew.
  shell::KeepFreedMemory();
  const std::string me = std::filesystem::path(argv[0]).filename().string();
  const shell::CommandLine line = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.action) {
    case shell::CommandLine::Action::Help:
      std::fputs(shell::UsageText(me).c_str(), stdout);
      return 0;
    case shell::CommandLine::Action::Version:
      std::printf("晨帆辅助 (%s) %s\n", me.c_str(), shell::kProgramVersion);
      return 0;
    case shell::CommandLine::Action::Error:
      std::fprintf(stderr, "%s: %s\n\n%s", me.c_str(), line.error.c_str(), shell::UsageText(me).c_str());
      return 2;
    case shell::CommandLine::Action::Run: break;
  }
  if (std::string display; UsesX11(line, &display)) {
    if (const std::string problem = shell::CheckXDisplay(display); !problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", me.c_str(), problem.c_str());
      return 1;
    }
  }

  // The labels are drawn in the bitmap Song face the shipped font set-up provides.
  const std::filesystem::path exe_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  platform::qt::UseShippedFontConfig((exe_dir / "assets/fonts/fonts.conf").string());
  // Chromium refuses to start its sandbox as root.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  // The engine's software scene back-end: far cheaper on the CPU for a page
  // that runs for hours, and its off-screen drawing (our captures) is fast.
  setenv("QT_QUICK_BACKEND", "software", 0);
  QApplication app(argc, argv);

  // A program already running on this display (for this profile) shows its panel instead.
  const std::string profile = line.profile ? line.profile->Text() : "";
  shell::SingleInstance instance(shell::SingleInstance::NameForThisSession(QString::fromStdString(profile)));
  if (!line.new_instance && instance.TellRunningToShow()) {
    if (profile.empty())
      std::printf("%s: 晨帆辅助 is already running; its panel has been brought forward "
                  "(--new-instance starts another).\n", me.c_str());
    else
      std::printf("%s: 晨帆辅助 is already running for profile \"%s\"; its panel has been brought forward "
                  "(--new-instance starts another).\n", me.c_str(), profile.c_str());
    return 0;
  }

  app.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
  QIcon icon;
  for (const char* file : {":/assets/icon16.png", ":/assets/icon32.png", ":/assets/icon.png"})
    icon.addFile(QString::fromUtf8(file));
  app.setWindowIcon(icon);

  const QDir pages(QCoreApplication::applicationDirPath() + QStringLiteral("/assets"));
  shell::AppOptions options;
  options.banner_page = QUrl(QStringLiteral("qrc:/assets/banner.html"));
  options.tutorial_page = QUrl::fromLocalFile(pages.absoluteFilePath(QStringLiteral("tutorial.html")));
  const shell::ProfileLocations where = shell::LocationsForThisStart(line);
  shell::UseLocations(line, where, &options);
  options.notice_url = NoticeUrl(line);
  options.timings = line.timings;
  options.stuck_ms = int64_t{line.stuck_minutes} * 60 * 1000;
  // The screen tests run the chores' clock faster; never set for a player.
  options.chore_pace = platform::PaceFromText(std::getenv("CHENFAN_TEST_PACE"));
  // The game's own Song font file, for labels exactly as the game draws them:
  // "font = FILE" in the user's chenfan.conf, or --font FILE for this start.
  if (const std::string font = shell::ReadUserConfig(shell::UserConfigPath(std::getenv("XDG_CONFIG_HOME"),
                                                                           std::getenv("HOME"))).font;
      !font.empty())
    options.label_face = font;
  if (!line.font.empty()) options.label_face = line.font;
  shell::Application program(options);
  program.Settings().SetFallbackPath(where.settings.fallback);
  program.Settings().OnWriteFailure([&program](const std::string& path) {
    shell::ReportOnStandardError(path);
    program.SavedLog().Write(shell::LogFile::Kind::Error, "设置文件无法保存: " + path);
  });
  if (!line.new_instance) instance.Listen([&program] { program.RaisePanel(); });
  program.Start();
  // --go ADDRESS: open the game browser on ADDRESS at once, as typing it into
  // 编辑框5 and pressing "GO" would.
  if (!line.go.empty()) program.Go(line.go);
  // --practice: the same on the offline practice game.
  if (line.practice) program.Go(program.PracticeUrl());
  const int code = app.exec();
  // Chore, locator and chat threads are never joined and may still be using the
  // program's objects: the process ends here without destroying anything.
  std::fflush(nullptr);
  std::_Exit(code);
}
