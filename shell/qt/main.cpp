// Program entry: prepares the browser engine's environment, the Chinese UI
// face and the shipped pages, then shows the control panel.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QUrl>
#include <cstdlib>

#include "shell/qt/application.h"

int main(int argc, char** argv) {
  // Chromium refuses to start its sandbox as root.
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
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
  shell::Application program(options);
  program.Start();
  return app.exec();
}
