// Program entry: prepares the browser engine's environment, the Chinese UI
// face and the shipped pages, then shows the control panel.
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

#include "notice/remote_notice.h"
#include "platform/qt/font_setup.h"
#include "shell/user_config.h"
#include "shell/settings_file.h"

#include "shell/qt/application.h"

namespace {

// The notice address: --notice-url URL, else $CHENFAN_NOTICE_URL, else the built-in one.
std::string NoticeUrl(const QStringList& args) {
  const int at = args.indexOf(QStringLiteral("--notice-url"));
  if (at >= 0 && at + 1 < args.size()) return args[at + 1].toStdString();
  if (const char* env = std::getenv("CHENFAN_NOTICE_URL")) return env;
  return notice::kDefaultNoticeUrl;
}

shell::SettingsPaths SettingsPaths() {
  const std::string program_dir = QCoreApplication::applicationDirPath().toStdString();
  const bool writable = access(program_dir.c_str(), W_OK) == 0;
  std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  if (config.empty()) config = QDir::homePath().toStdString() + "/.config";
  const shell::SettingsPaths paths = shell::ChooseSettingsPaths(program_dir, writable, config);
  if (!writable) QDir().mkpath(QFileInfo(QString::fromStdString(paths.write)).absolutePath());
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  // The labels are drawn in the bitmap Song face the shipped font set-up provides.
  const std::filesystem::path exe_dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  platform::qt::UseShippedFontConfig((exe_dir / "assets/fonts/fonts.conf").string());
  // Chromium refuses to start its sandbox as root.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  // The engine's software scene back-end: far cheaper on the CPU for a page
  // that runs for hours, and its off-screen drawing (our captures) is fast.
  setenv("QT_QUICK_BACKEND", "software", 0);
  QApplication app(argc, argv);
  app.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
  QIcon icon;
  for (const char* file : {":/assets/icon16.png", ":/assets/icon32.png", ":/assets/icon.png"})
    icon.addFile(QString::fromUtf8(file));
  app.setWindowIcon(icon);

  const QDir pages(QCoreApplication::applicationDirPath() + QStringLiteral("/assets"));
  shell::AppOptions options;
  options.banner_page = QUrl(QStringLiteral("qrc:/assets/banner.html"));
  options.tutorial_page = QUrl::fromLocalFile(pages.absoluteFilePath(QStringLiteral("tutorial.html")));
  const shell::SettingsPaths settings_paths = SettingsPaths();
  options.settings_path = settings_paths.write;
  options.notice_url = NoticeUrl(app.arguments());
  options.timings = app.arguments().contains(QStringLiteral("--timings"));
  // The game's own Song font file, for labels exactly as the game draws them:
  // "font = FILE" in the user's chenfan.conf, or --font FILE for this start.
  if (const std::string font = shell::ReadUserConfig(shell::UserConfigPath(std::getenv("XDG_CONFIG_HOME"),
                                                                           std::getenv("HOME"))).font;
      !font.empty())
    options.label_face = font;
  if (const int at = app.arguments().indexOf(QStringLiteral("--font")); at >= 0 && at + 1 < app.arguments().size())
    options.label_face = app.arguments()[at + 1].toStdString();
  shell::Application program(options);
  program.Settings().SetFallbackPath(settings_paths.fallback);
  program.Settings().OnWriteFailure(shell::ReportOnStandardError);
  program.Start();
  // --go ADDRESS: open the game browser on ADDRESS at once, as typing it into
  // 编辑框5 and pressing "GO" would.
  if (const int at = app.arguments().indexOf(QStringLiteral("--go")); at >= 0 && at + 1 < app.arguments().size())
    program.Go(app.arguments()[at + 1].toStdString());
  // --practice: the same on the offline practice game.
  if (app.arguments().contains(QStringLiteral("--practice"))) program.Go(program.PracticeUrl());
  const int code = app.exec();
  // Chore, locator and chat threads are never joined and may still be using the
  // program's objects: the process ends here without destroying anything.
  std::fflush(nullptr);
  std::_Exit(code);
}
