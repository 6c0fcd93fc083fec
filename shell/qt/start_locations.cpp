#include "shell/qt/start_locations.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "shell/log_file.h"

namespace shell {
namespace {

BaseLocations BaseForThisStart(const CommandLine& line) {
  BaseLocations base;
  base.program_dir = QCoreApplication::applicationDirPath().toStdString();
  base.program_dir_writable = access(base.program_dir.c_str(), W_OK) == 0;
  base.config_home = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  if (base.config_home.empty()) base.config_home = QDir::homePath().toStdString() + "/.config";
  base.state_dir = line.state_dir.empty() ? StateDir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))
                                          : line.state_dir;
  base.cache_home = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString();
  return base;
}

}  // namespace

ProfileLocations LocationsForThisStart(const CommandLine& line) {
  const BaseLocations base = BaseForThisStart(line);
  const ProfileLocations where = LocationsFor(line.profile, base);
  // A save needs its folder: the per-user one, or the profile's own.
  if (!base.program_dir_writable || line.profile)
    QDir().mkpath(QFileInfo(QString::fromStdString(where.settings.write)).absolutePath());
  return where;
}

void UseLocations(const CommandLine& line, const ProfileLocations& where, AppOptions* options) {
  options->settings_path = where.settings.write;
  options->state_dir = where.state_dir;
  options->practice_dir = where.practice_dir;
  options->profile = line.profile ? line.profile->Text() : "";
  options->title_suffix = where.title_suffix;
  options->profiles_dir = ProfilesStateDir(BaseForThisStart(line));
  options->state_dir_given = line.state_dir;
}

}  // namespace shell
