#include "shell/command_line.h"

#include <charconv>
#include <cstring>

namespace shell {
namespace {

// Qt's own options that take a value, passed through to Qt untouched.
constexpr const char* kQtValueOptions[] = {"-platform", "-display", "-style", "-stylesheet", "-qwindowgeometry",
                                           "-qwindowtitle", "-qwindowicon", "-platformpluginpath",
                                           "-platformtheme"};
constexpr const char* kQtFlags[] = {"-reverse", "-nograb", "-dograb", "-sync"};

bool IsOneOf(const std::string& arg, const auto& list) {
  for (const char* item : list)
    if (arg == item) return true;
  return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine out;
  auto fail = [&out](std::string message) {
    out.action = CommandLine::Action::Error;
    out.error = std::move(message);
    return out;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (arg == "--help" || arg == "-h") {
      out.action = CommandLine::Action::Help;
      return out;
    }
    if (arg == "--version" || arg == "-v") {
      out.action = CommandLine::Action::Version;
      return out;
    }
    if (IsOneOf(arg, kQtFlags)) {
      out.qt_args.push_back(arg);
      continue;
    }
    if (IsOneOf(arg, kQtValueOptions)) {
      if (i + 1 >= args.size()) return fail("option " + arg + " needs a value");
      out.qt_args.push_back(arg);
      out.qt_args.push_back(args[++i]);
      continue;
    }
    std::string value;
    bool has_value = false;
    if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg.resize(eq);
      has_value = true;
    }
    auto flag = [&](bool& field) {
      if (has_value) return false;
      field = true;
      return true;
    };
    auto take = [&](std::string& field) {
      if (!has_value) {
        if (i + 1 >= args.size()) return false;
        value = args[++i];
      }
      field = value;
      return true;
    };
    bool ok = true;
    if (arg == "--practice") ok = flag(out.practice);
    else if (arg == "--timings") ok = flag(out.timings);
    else if (arg == "--new-instance") ok = flag(out.new_instance);
    else if (arg == "--notice-url") ok = take(out.notice_url);
    else if (arg == "--font") ok = take(out.font);
    else if (arg == "--go") ok = take(out.go);
    else if (arg == "--state-dir") ok = take(out.state_dir);
    else if (arg == "--profile") {
      std::string text, problem;
      if (!take(text)) return fail("option --profile needs a profile name");
      out.profile = ProfileName::Parse(text, &problem);
      if (!out.profile) return fail("option --profile: " + problem);
      continue;
    } else if (arg == "--stuck-minutes") {
      std::string text;
      if (!take(text)) return fail("option --stuck-minutes needs a number of minutes");
      int minutes = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), minutes);
      if (ec != std::errc() || end != text.data() + text.size() || minutes < 1 || minutes > 1440)
        return fail("option --stuck-minutes wants whole minutes from 1 to 1440, not \"" + text + "\"");
      out.stuck_minutes = minutes;
      continue;
    } else {
      return fail("unknown option \"" + args[i] + "\"");
    }
    if (!ok) return fail(has_value ? "option " + arg + " takes no value" : "option " + arg + " needs a value");
  }
  return out;
}

std::string UsageText(const std::string& program) {
  return "Usage: " + program + " [options]\n"
         "晨帆辅助: plays the daily chores of the game in a browser window of its own.\n"
         "\n"
         "Options:\n"
         "  --go ADDRESS         open the game browser on ADDRESS at once\n"
         "  --practice           open the offline practice game at once\n"
         "  --font FILE          draw the labels in this font file (the game's own Song face)\n"
         "  --notice-url URL     fetch the start-up notice from URL (http or https)\n"
         "  --stuck-minutes N    warn when a running chore has not moved for N minutes (default 5)\n"
         "  --state-dir DIR      keep the saved log and stuck reports in DIR\n"
         "                       (default $XDG_STATE_HOME/chenfan, else ~/.local/state/chenfan)\n"
         "  --profile NAME       one game account of several: its own settings file, saved log\n"
         "                       and stuck reports, and NAME at the end of the window titles\n"
         "  --timings            print every search's time to standard error\n"
         "  --new-instance       start even when the program is already running\n"
         "  -h, --help           print this help and exit\n"
         "  -v, --version        print the version and exit\n"
         "\n"
         "Qt's -platform NAME and -display NAME are passed on to Qt.\n"
         "Exit status: 0 done, 1 cannot start (no display), 2 bad command line.\n";
}

}  // namespace shell
