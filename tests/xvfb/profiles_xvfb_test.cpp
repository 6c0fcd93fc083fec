// Two profiles on one display: two programs, each on its own practice game,
// each binds its own game window, plays a whole lap with the chore ticked in
// its own panel, and keeps its settings, saved log and practice pages in its
// own folders; the second one says F11 is taken; a third start on the first
// profile hands over to it, naming the profile.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/profile.h"
#include "platform/qt/font_setup.h"
#include "screen_test_support.h"
#include "shell/command_line.h"
#include "shell/qt/application.h"
#include "shell/qt/single_instance.h"
#include "shell/qt/start_locations.h"

namespace {

using screen_test::Exec;
using screen_test::WaitFor;

constexpr const char* kChoreBoxes[] = {"选择框2", "选择框1", "选择框3", "选择框5", "选择框12",
                                       "选择框6", "选择框13", "选择框14", "选择框15"};

// The page's practiceState() of `browser`, "" when there is none.
std::string PracticeState(host::GameBrowserWindow* browser) {
  if (!browser) return "";
  QString json;
  bool done = false;
  browser->View()->page()->runJavaScript("window.practiceState ? practiceState() : ''", [&](const QVariant& v) {
    json = v.toString();
    done = true;
  });
  WaitFor([&] { return done; }, 5000);
  return json.toStdString();
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Started with --as-profile NAME LAST UNIT=VALUE..., this test binary is the
// program on profile NAME, made as main makes it (the same command line,
// places, single-instance rendezvous and options) with its practice game
// open. Once bound it unchecks every chore, sets the units given (a check
// box to 1 or 0, a combo box to a selection), saves the settings (按钮9),
// starts the run with 按钮1 (F11 belongs to one program of the display only),
// and prints "handed over in N ms" once its log shows LAST twice (the lap's
// first line again: the lap is complete); it then stops the
// run, prints its game's state and runs until it is killed.
int RunAsProfile(const std::vector<std::string>& args) {
  if (args.size() < 2) return 2;
  const shell::CommandLine line = shell::ParseCommandLine({"--profile", args[0], "--practice"});
  if (line.action != shell::CommandLine::Action::Run) {
    std::printf("bad command line: %s\n", line.error.c_str());
    return 2;
  }
  shell::SingleInstance instance(shell::SingleInstance::NameForThisSession(QString::fromStdString(args[0])));
  if (instance.TellRunningToShow()) {
    std::printf("already running\n");
    return 0;
  }
  shell::AppOptions options;
  options.banner_page = QUrl(QStringLiteral("qrc:/assets/banner.html"));
  const shell::ProfileLocations where = shell::LocationsForThisStart(line);
  shell::UseLocations(line, where, &options);
  // Never destroyed: the program's threads are never joined (main ends with _Exit).
  auto* program = new shell::Application(options);
  program->Settings().SetFallbackPath(where.settings.fallback);
  instance.Listen([program] { program->RaisePanel(); });
  program->Start();
  shell::ControlPanelWindow& w = program->Panel();
  const std::string url = program->PracticeUrl();
  w.SetChecked("单选框1", true);
  program->Go(url);
  host::GameBrowserWindow* browser = program->Browser(1);
  const bool bound =
      WaitFor([&] { return program->Game().GameWindowHandle != 0 && w.Text("标签4") == "1000"; }, 60000) &&
      WaitFor([&] { return PracticeState(browser).find("\"ready\":true") != std::string::npos; }, 60000);
  // The bound window is a surface of this program's own browser, on its own practice page.
  std::printf("bound %d to %s, its page %s\n", bound ? 1 : 0, url.c_str(),
              browser ? browser->View()->url().toString().toUtf8().constData() : "none");
  std::fflush(stdout);
  if (!bound) return 3;

  for (const char* box : kChoreBoxes) w.SetChecked(box, false);
  for (size_t i = 2; i < args.size(); ++i) {
    const size_t eq = args[i].find('=');
    const std::string unit = args[i].substr(0, eq), value = args[i].substr(eq + 1);
    if (unit.rfind("选择框", 0) == 0) w.SetChecked(unit, value == "1");
    else w.SetSelection(unit, std::stoi(value));
  }
  w.findChild<QAbstractButton*>("按钮9")->click();

  const int lines_before = w.ItemCount("列表框1");
  auto logged = [&](const std::string& last) {
    const auto lines = w.Items("列表框1");
    int seen = 0;
    for (size_t i = lines_before; i < lines.size(); ++i)
      if (lines[i].size() >= last.size() && lines[i].compare(lines[i].size() - last.size(), last.size(), last) == 0)
        ++seen;
    return seen >= 2;
  };
  QElapsedTimer clock;
  clock.start();
  w.findChild<QAbstractButton*>("按钮1")->click();
  const bool handed_over = WaitFor([&] { return logged(args[1]); }, 300000);
  const long long elapsed = clock.elapsed();
  w.findChild<QAbstractButton*>("按钮1")->click();
  if (handed_over) std::printf("handed over in %lld ms\n", elapsed);
  else std::printf("no hand-over in %lld ms\n", elapsed);
  std::printf("game state: %s\n", PracticeState(browser).c_str());
  std::fflush(stdout);
  return QApplication::exec();
}

// One profile's program, started as a separate process, killed when the test ends.
class ProfileProgram {
 public:
  ProfileProgram(const QString& name, const QStringList& chore, const QProcessEnvironment& env) {
    process_.setProcessEnvironment(env);
    process_.start(QCoreApplication::applicationFilePath(), QStringList{"--as-profile", name} + chore);
    process_.waitForStarted();
  }
  ~ProfileProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(5000);
  }
  ProfileProgram(const ProfileProgram&) = delete;
  ProfileProgram& operator=(const ProfileProgram&) = delete;

  const std::string& Output() {
    output_ += process_.readAllStandardOutput().toStdString();
    return output_;
  }
  bool Says(const std::string& what) { return Output().find(what) != std::string::npos; }
  qint64 Pid() const { return process_.processId(); }
  // Ends the program as a closed panel does, at once.
  void End() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  // The figure after "handed over in "; -1 when there is none.
  long long HandOverMs() {
    const size_t at = Output().find("handed over in ");
    return at == std::string::npos ? -1 : std::atoll(Output().c_str() + at + 15);
  }
  // The names of its visible top-level windows.
  std::vector<std::string> WindowNames() {
    const QString ids = QString::fromStdString(
        Exec("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(Pid()), "--name", "."}));
    std::vector<std::string> out;
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) out.push_back(Exec("xdotool", {"getwindowname", id}));
    return out;
  }
  // Resident and private kB and processor seconds (user and system) of the
  // program and every process under it (the web engine's).
  struct Usage {
    long resident = 0, own = 0;
    double cpu = 0;
  };
  Usage Use() {
    Usage use;
    long& resident = use.resident;
    double& cpu = use.cpu;
    std::vector<qint64> pids{Pid()};
    for (size_t i = 0; i < pids.size(); ++i) {
      for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        std::vector<std::string> fields;
        while (rest >> field) fields.push_back(field);
        if (fields.size() > 12 && std::atoll(fields[1].c_str()) == pids[i])
          pids.push_back(std::atoll(entry.path().filename().c_str()));
        // utime and stime, the 14th and 15th fields of the line.
        if (fields.size() > 12 && entry.path().filename() == std::to_string(pids[i]))
          cpu += double(std::atoll(fields[11].c_str()) + std::atoll(fields[12].c_str())) / sysconf(_SC_CLK_TCK);
      }
      std::ifstream status("/proc/" + std::to_string(pids[i]) + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) resident += std::atol(line.c_str() + 6);
      std::ifstream rollup("/proc/" + std::to_string(pids[i]) + "/smaps_rollup");
      for (std::string line; std::getline(rollup, line);)
        if (line.rfind("Private_", 0) == 0) use.own += std::atol(line.c_str() + line.find(':') + 1);
    }
    return use;
  }

 private:
  QProcess process_;
  std::string output_;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every saved-log line of the folder's day files.
std::string SavedLog(const std::filesystem::path& dir) {
  std::string all;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".log") all += ReadFile(entry.path());
  return all;
}

struct Chore {
  QStringList args;  // LAST and the units
  const char* box;   // the chore's check box
  const char* started;  // the line its start logs
};
// A lap with the arena alone ticked ends where it began, at "启动竞技"; one
// with research alone at "跳过竞技".
const Chore kArena{{"        启动竞技", "选择框2=1"}, "选择框2", "启动竞技"};
const Chore kResearch{{"        跳过竞技", "选择框5=1", "组合框10=0", "组合框11=6", "组合框30=0"}, "选择框5", "启动科技"};

TEST(Profiles, TwoProfilesOnOneDisplayEachPlayTheirOwnGameAndKeepTheirOwnFiles) {
  SCREEN_TEST_NEEDS_PROGRAMS("xdotool");
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::filesystem::path root = home.path().toStdString();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_STATE_HOME", home.filePath("state"));
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("XDG_CACHE_HOME", home.filePath("cache"));
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  // The settings lie beside the program (this test's folder): names of this run's own, removed at the end.
  const QString tag = QString::number(QCoreApplication::applicationPid());
  const QString first = QStringLiteral("甲") + tag, second = QStringLiteral("乙-") + tag,
                alone = QStringLiteral("solo-") + tag;
  const std::filesystem::path profiles = QCoreApplication::applicationDirPath().toStdString() + "/profiles";
  struct RemovedAtEnd {
    std::vector<std::filesystem::path> folders;
    ~RemovedAtEnd() {
      std::error_code ec;
      for (const auto& f : folders) std::filesystem::remove_all(f, ec);
    }
  } cleanup{{profiles / first.toStdString(), profiles / second.toStdString(), profiles / alone.toStdString()}};

  // Measured: the arena alone first, for the figure to compare with.
  long long alone_ms = -1;
  ProfileProgram::Usage alone_use;
  if (qEnvironmentVariableIsSet("CHENFAN_MEASURE")) {
    ProfileProgram solo(alone, kArena.args, env);
    ASSERT_TRUE(WaitFor([&] { return solo.Says("game state:"); }, 420000)) << solo.Output();
    alone_ms = solo.HandOverMs();
    alone_use = solo.Use();
  }

  ProfileProgram a(first, kArena.args, env);
  ASSERT_TRUE(WaitFor([&] { return a.Says("bound "); }, 90000)) << a.Output();
  ProfileProgram b(second, kResearch.args, env);
  ASSERT_TRUE(WaitFor([&] { return b.Says("bound "); }, 90000)) << b.Output();
  std::vector<std::string> urls;
  for (ProfileProgram* p : {&a, &b}) {
    // "bound 1 to URL, its page URL": bound, and to its own page.
    const std::string out = p->Output();
    const size_t to = out.find(" to "), page = out.find(", its page ");
    ASSERT_EQ(out.rfind("bound 1", 0), 0u) << out;
    urls.push_back(out.substr(to + 4, page - to - 4));
    EXPECT_EQ(out.substr(page + 11, urls.back().size()), urls.back()) << out;
  }
  EXPECT_NE(urls[0], urls[1]) << "two practice games, each served by its own program";

  // Each window title ends with its own profile's name.
  for (auto [p, name] : {std::pair{&a, first}, std::pair{&b, second}}) {
    const std::vector<std::string> names = p->WindowNames();
    const std::string suffix = " - " + name.toStdString();
    int panel = 0, browser = 0;
    for (const std::string& n : names) {
      ASSERT_TRUE(n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) << n;
      panel += n.find("晨帆辅助系列") != std::string::npos;
      browser += n.find("晨帆辅助浏览器") != std::string::npos;
    }
    EXPECT_EQ(panel, 1) << name.toStdString();
    EXPECT_EQ(browser, 1) << name.toStdString();
  }

  // The real program started on the first profile hands over to the one running.
  if (const QString binary = qEnvironmentVariable("CHENFAN_BINARY"); !binary.isEmpty()) {
    QProcess again;
    again.setProcessEnvironment(env);
    again.start(binary, {"--profile", first});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_NE(again.readAllStandardOutput().toStdString().find("already running for profile \"" +
                                                              first.toStdString() + "\""),
              std::string::npos);
  }

  ASSERT_TRUE(WaitFor([&] { return a.Says("game state:") && b.Says("game state:"); }, 420000))
      << a.Output() << "\n" << b.Output();
  const long long a_ms = a.HandOverMs(), b_ms = b.HandOverMs();
  EXPECT_GE(a_ms, 0) << a.Output();
  EXPECT_GE(b_ms, 0) << b.Output();
  const auto a_use = a.Use(), b_use = b.Use();
  screen_test::Measure("a lap with the arena: alone %lld ms (with its web engine %ld kB resident, "
                       "%ld kB private, %.1f s processor since its start); beside the other profile's research lap "
                       "%lld ms, the research lap %lld ms; %ld / %ld kB and %ld / %ld kB resident / private, "
                       "%.1f s and %.1f s processor",
                       alone_ms, alone_use.resident, alone_use.own, alone_use.cpu, a_ms, b_ms, a_use.resident,
                       a_use.own, b_use.resident, b_use.own, a_use.cpu, b_use.cpu);
  // Each game saw only its own program's clicks: the arena played in the first one only.
  EXPECT_EQ(Count(a.Output(), " 竞技冷却\""), 1u) << a.Output();
  EXPECT_EQ(Count(b.Output(), " 竞技冷却\""), 0u) << b.Output();

  // Each profile's settings file holds its own chores, in the settings' own format.
  platform::DiskProfile ini;
  for (auto [name, mine, other] : {std::tuple{first, kArena, kResearch}, std::tuple{second, kResearch, kArena}}) {
    const std::string file = (profiles / name.toStdString() / "Tefira_rxhzw.ini").string();
    auto box = [&](const char* unit) {
      return ini.Read(file, "选择框配置文件", std::string("澜石选择框配置") + (unit + std::string("选择框").size()), "?",
                      100);
    };
    EXPECT_EQ(box(mine.box), "1") << file;
    EXPECT_EQ(box(other.box), "0") << file;
    // The saved log: its own chore's lines, none of the other's.
    const std::string log = SavedLog(root / "state/chenfan/profiles" / name.toStdString());
    EXPECT_NE(log.find(mine.started), std::string::npos) << name.toStdString() << ":\n" << log;
    EXPECT_EQ(log.find(other.started), std::string::npos) << name.toStdString() << ":\n" << log;
    EXPECT_TRUE(std::filesystem::exists(root / "cache/chenfan/profiles" / name.toStdString() / "practice/practice.html"));
  }
  // The second program found F11 taken and said so; the first holds it.
  EXPECT_EQ(SavedLog(root / "state/chenfan/profiles" / first.toStdString()).find("F11 已被其他程序占用"), std::string::npos);
  EXPECT_NE(SavedLog(root / "state/chenfan/profiles" / second.toStdString()).find("F11 已被其他程序占用"),
            std::string::npos);
  // The first program ends: the second takes its hot keys over and says so.
  a.End();
  EXPECT_TRUE(WaitFor([&] {
    return SavedLog(root / "state/chenfan/profiles" / second.toStdString()).find("热键 F11 现在由本程序使用") !=
           std::string::npos;
  }, 15000)) << SavedLog(root / "state/chenfan/profiles" / second.toStdString());
  // Nothing went to the places of a program without a profile.
  EXPECT_EQ(SavedLog(root / "state/chenfan"), "");
  EXPECT_FALSE(std::filesystem::exists(root / "cache/chenfan/practice"));
}

}  // namespace

int main(int argc, char** argv) {
  platform::qt::UseShippedFontConfig(CHENFAN_FONTS_CONF);
  QApplication app(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "--as-profile")
    return RunAsProfile(std::vector<std::string>(argv + 2, argv + argc));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
