#include "shell/qt/application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWebEngineProfile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "assets/embedded_pictures.h"
#include "host/device_font.h"
#include "host/device_font_cache.h"
#include "host/qt_browser_placement.h"
#include "host/qt_surface_tracker.h"
#include "host/ruffle_script.h"
#include "notice/remote_notice.h"
#include "panel/unit_table.h"
#include "platform/qt/on_ui_thread.h"
#include "shell/command_line.h"
#include "shell/player_profile.h"
#include "shell/run_notes.h"
#include "shell/web_links.h"
#include "chores/banquet.h"
#include "chores/map_grinding.h"
#include "chores/timed_events.h"
#include "chores/ring_table.h"

namespace shell {
namespace {

// The activity-log line when a window is minimised because the desktop has no tray.
constexpr const char* kNoTrayLine = "        桌面没有系统托盘，窗口已最小化到任务栏";
// The name the game pages' player fetches the label face's device font by.
constexpr const char* kDeviceFontName = "device-font.swf";

// Closing the panel ends the process at once, whatever drivers and steps are
// still running; nothing is saved.
void EndProcess() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace

Application::Application(AppOptions options)
    : options_(std::move(options)),
      panel_(std::make_unique<ControlPanelWindow>(options_.banner_page,
                                                  [this] {
                                                    log_file_.Write(LogFile::Kind::Note, kQuitNote);
                                                    EndProcess();
                                                  })),
      log_(*panel_, time_),
      ring_(tasks::TaskContext{*panel_, chore_time_, log_, states_, game_, tasks::ChoreRing()}),
      placement_(std::make_unique<host::QtBrowserPlacement>()),
      run_(*panel_, ring_, sound_, open_browser_, *placement_),
      settings_(*panel_, profile_, options_.settings_path),
      log_file_(options_.state_dir.empty() ? StateDir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))
                                           : options_.state_dir,
                time_),
      monitor_(*panel_, chore_time_, ring_, states_, game_window_, log_file_, tray_, &history_, options_.stuck_ms),
      chat_(*panel_, time_, input_, game_window_) {
  // Only closing the panel ends the program: a game browser or a message box
  // closed while the panel is in the tray is not the program's last window.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Two clicks of a chore one tick apart must stay two clicks: with the
  // chores' clock running faster, the web engine's double-click window
  // (within which it counts a second press as a double click) shrinks alike.
  if (options_.chore_pace > 1) {
    QStyleHints* hints = QGuiApplication::styleHints();
    hints->setMouseDoubleClickInterval(std::max(1, hints->mouseDoubleClickInterval() / options_.chore_pace));
  }
  game_.SetTimings(options_.timings);
  locator_.SetTitleSuffix(options_.title_suffix);
  panel_->SetWindowTitle(panel::kPanelTitle + options_.title_suffix);
  game_.SetHistory(&history_);
  // Every activity line also goes to the saved log.
  log_.SetSink([this](std::string_view action) { log_file_.Write(LogFile::Kind::Activity, action); });
  panel_->OnEvent("按钮1", [this] { run_.OnRunButton(); });
  panel_->OnEvent("按钮2", [this] { OnGo(); });
  panel_->OnEvent("按钮9", [this] {
    const SettingsOutcome saved = settings_.SaveSettings();
    Confirm(saved.ok ? LogFile::Kind::Note : LogFile::Kind::Error, SettingsSavedNote(saved));
  });
  panel_->OnEvent("按钮10", [this] {
    const SettingsOutcome loaded = settings_.LoadSettings();
    Confirm(loaded.ok ? LogFile::Kind::Note : LogFile::Kind::Warning, SettingsLoadedNote(loaded));
  });
  run_.OnToggled([this](bool started) {
    log_file_.Write(LogFile::Kind::Note,
                    started ? RunStartedNote(*panel_, ring_.Table())
                            : RunStoppedNote(*panel_, ring_.Table(), ring_.Now().laps));
  });
  panel_->OnEvent("按钮18", [this] { settings_.LoadAddress(); });
  panel_->OnEvent("按钮6", [this] { chat_.OnButton(); });
  panel_->OnEvent("按钮7", [this] { HideBrowserToTray(1); });
  panel_->OnEvent("按钮8", [this] { HideBrowserToTray(2); });
  panel_->OnEvent("按钮12", [this] { OnBackgroundButton(); });
  panel_->OnEvent("按钮5", [this] { locator_.OnReactivate(); });
  panel_->OnEvent("按钮4", [this] { HidePanelToTray("晨帆系列辅助-双击图标打开辅助"); });
  panel_->OnEvent("选择框4", [this] { OnScreenSaverGuard(); });
  panel_->OnEvent("按钮3", [this] { locator_.OnBindingTest(); });
  panel_->OnEvent("时钟2", [this] { chat_.OnTick(); });
  // The timed events and map grinding run beside the ring, on the same panel, game and states.
  const tasks::TaskContext beside_ring{*panel_, chore_time_, log_, states_, game_, tasks::ChoreRing()};
  panel_->OnEvent("按钮11", [beside_ring] { tasks::OnEventsButton(beside_ring); });
  panel_->OnEvent("时钟5", [beside_ring] { tasks::OnTimeCheckTick(beside_ring); });
  panel_->OnEvent("时钟3", [beside_ring] { tasks::OnBanquetTimer(beside_ring); });
  panel_->OnEvent("按钮14", [beside_ring] { tasks::OnMapGrindButton(beside_ring); });
  panel_->OnEvent("按钮13", [this] {
    const std::string page = options_.tutorial_page.toString().toStdString();
    if (OpenLink(desktop_, page, page)) return;
    // No browser took it: the player can still open the page by hand.
    const QUrl& url = options_.tutorial_page;
    Confirm(LogFile::Kind::Warning,
            TutorialNotOpenedNote((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString()));
  });
  for (const char* link : {"超级链接框5", "超级链接框6"}) {
    panel_->OnEvent(link, [this, link] { OpenLink(desktop_, panel_->LinkTarget(link)); });
  }
}

void Application::Start() {
  // Every page gets the Ruffle web player, served from this machine, so its Flash movies play.
  const QString ruffle_dir = host::RufflePackageDir();
  if (!ruffle_dir.isEmpty()) {
    ruffle_ = std::make_unique<host::RuffleServer>(ruffle_dir);
    if (ruffle_->Start()) host::InstallRuffle(QWebEngineProfile::defaultProfile(), ruffle_->BaseUrl());
  } else {
    std::fprintf(stderr, "The Ruffle web player was not found: Flash movies will not play.\n");
  }
  panel_->show();
  OnCreated();
}

void Application::OnCreated() {
  log_file_.Write(LogFile::Kind::Note, std::string("晨帆辅助 ") + kProgramVersion + " 启动");
  panel_->SetSelection("高级选择夹1", 0);
  UseUsableLabelFace();
  StartDeviceFont();
  time_.StartThread([this] { notice::FetchNotice(options_.notice_url, http_, *panel_, desktop_); });
  locator_.Start();
  BuildCatalog();
  run_.RegisterHotKeys(hot_keys_);
  // A key another program holds (a second profile's program, most often)
  // does nothing here: the log says so instead of the key failing silently,
  // the status line shows it, and the key is taken over once that program ends.
  for (size_t i = 0; i < run_.HotKeyResults().size(); ++i) {
    if (run_.HotKeyResults()[i] != 0) continue;
    const std::string line = std::string("热键 ") + RunSwitch::kHotKeyNames[i] + " 已被其他程序占用，请用面板上的按钮";
    log_.Log("        " + line);
    log_file_.Write(LogFile::Kind::Warning, line);
  }
  panel_->AddMenuAction(QStringLiteral("识别视图"), QKeySequence(QStringLiteral("Ctrl+Shift+V")),
                        [this] { OpenSearchView(); });
  panel_->AddMenuAction(QStringLiteral("截图工具"), QKeySequence(QStringLiteral("Ctrl+Shift+T")),
                        [this] { OpenCropTool(); });
  tray_.SetMenu({{"打开辅助", [this] { RaisePanel(); }},
                 {"识别视图", [this] { OpenSearchView(); }},
                 {"截图工具", [this] { OpenCropTool(); }},
                 {"启动其他账号", [this] { StartOtherProfile(); }}});
  // The status line, once a second; hot keys another program held are taken
  // over once it has let them go.
  auto* status = new QTimer(panel_.get());
  QObject::connect(status, &QTimer::timeout, [this] {
    if (!run_.HotKeysElsewhere().empty()) {
      for (const std::string& key : run_.RegisterHotKeys(hot_keys_)) {
        const std::string line = "热键 " + key + " 现在由本程序使用";
        log_.Log("        " + line);
        log_file_.Write(LogFile::Kind::Note, line);
      }
    }
    ShowStatus();
  });
  status->start(1000);
  ShowStatus();
}

void Application::ShowStatus() {
  std::string line = monitor_.Poll();
  if (const std::string keys = run_.HotKeysElsewhere(); !keys.empty()) line += " | " + keys;
  panel_->SetStatusLine(line);
}

void Application::Confirm(LogFile::Kind kind, const std::string& text) {
  log_file_.Write(kind, text);
  monitor_.Tell(text);
  ShowStatus();
}

SearchView* Application::OpenSearchView() {
  if (!search_view_) search_view_ = new SearchView(history_, log_file_.Dir());
  search_view_->Refresh();
  search_view_->show();
  search_view_->raise();
  return search_view_;
}

void Application::RaisePanel() {
  tray_.Remove(panel::kPanelTitle);
  panel_->showNormal();
  panel_->show();
  panel_->raise();
  panel_->activateWindow();
}

void Application::StartOtherProfile() {
  // The profiles started before, for picking; a new name may be typed.
  QStringList known;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(options_.profiles_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory(ec) && name != options_.profile && ProfileName::Parse(name))
      known << QString::fromStdString(name);
  }
  known.sort();
  bool ok = false;
  const QString typed = QInputDialog::getItem(panel_.get(), QStringLiteral("启动其他账号"),
                                              QStringLiteral("账号名称（字母、数字、汉字、-、_、.）:"), known, 0,
                                              true, &ok);
  if (!ok) return;
  std::string problem;
  const std::optional<ProfileName> name = ProfileName::Parse(typed.trimmed().toStdString(), &problem);
  if (!name) {
    QMessageBox::warning(panel_.get(), QStringLiteral("启动其他账号"),
                         QStringLiteral("账号名称不可用：") + QString::fromStdString(problem));
    return;
  }
  // The name goes to the new program as one argument of its own, never through a shell.
  QStringList args{QStringLiteral("--profile"), QString::fromStdString(name->Text())};
  // Its files go under the same state folder as this program's.
  if (!options_.state_dir_given.empty())
    args << QStringLiteral("--state-dir") << QString::fromStdString(options_.state_dir_given);
  if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), args)) {
    QMessageBox::warning(panel_.get(), QStringLiteral("启动其他账号"), QStringLiteral("程序无法启动"));
    return;
  }
  log_file_.Write(LogFile::Kind::Note, "启动账号 " + name->Text());
}

void Application::UseUsableLabelFace() {
  // A face name always resolves to some face; a font file that cannot be read
  // would leave no label templates (and no practice game): the stand-in face it is.
  const std::string stand_in = AppOptions{}.label_face;
  const std::string& face = options_.label_face;
  if (face == stand_in || fonts_.Measure({face, 12}, "确定", 0)) return;
  const bool exists = std::filesystem::exists(face);
  const std::string line = std::string(exists ? "字体文件无法读取：" : "字体文件不存在：") + face + "，改用" + stand_in;
  log_.Log("        " + line);
  log_file_.Write(LogFile::Kind::Error, line);
  std::fprintf(stderr, "%s (%s %s: the labels are drawn in %s)\n", line.c_str(),
               exists ? "cannot read the font file" : "no such font file", face.c_str(), stand_in.c_str());
  options_.label_face = stand_in;
}

void Application::StartDeviceFont() {
  if (!ruffle_ || ruffle_->Port() == 0) return;
  // Every label the chores search for, whatever the character set holds.
  std::string labels;
  for (const screen::CatalogLabel& label : tasks::CatalogLabels()) labels += label.text;
  const platform::FontSpec font{.face = options_.label_face, .pixel_height = 12};
  const std::filesystem::path dir = host::DeviceFontCacheDir(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
  // Every page's player asks for the font at once; the server holds those
  // requests until it is ready (the first start builds it, about 2 s), so a
  // game page opened at start draws its text too.
  ruffle_->AwaitFile(QString::fromUtf8(kDeviceFontName));
  host::InstallRuffle(QWebEngineProfile::defaultProfile(), ruffle_->BaseUrl(), QString::fromUtf8(kDeviceFontName));
  // Even finding the cached file asks fontconfig and walks the character set:
  // all of it off the UI thread.
  time_.StartThread([this, labels, font, dir] {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<char32_t> codes = host::DeviceFontCodePoints(labels);
    std::string error;
    const std::optional<std::string> name = host::DeviceFontFileName(fonts_, font, codes, &error);
    const bool cached = name && std::filesystem::is_regular_file(dir / *name);
    const bool ready = cached || (name && host::BuildDeviceFontFile(fonts_, font, codes, dir, *name, &error));
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    platform::qt::OnUiThread([&] {
      const std::string where = name ? (dir / *name).string() : std::string();
      const std::string line =
          !ready  ? "Ruffle 没有宋体设备字体：" + error
          : cached ? "Ruffle 宋体设备字体（已缓存，" + std::to_string(ms.count()) + " 毫秒）：" + where
                   : "Ruffle 宋体设备字体已生成（" + std::to_string(codes.size()) + " 字，" +
                         std::to_string(ms.count()) + " 毫秒）：" + where;
      log_file_.Write(ready ? LogFile::Kind::Note : LogFile::Kind::Warning, line);
      std::fprintf(stderr, "晨帆辅助: %s\n", line.c_str());
      if (ready) {
        UseDeviceFont(dir / *name);
      } else {
        ruffle_->GiveUpFile(QString::fromUtf8(kDeviceFontName));
      }
    });
  });
}

void Application::UseDeviceFont(const std::filesystem::path& file) {
  ruffle_->ServeFile(QString::fromUtf8(kDeviceFontName), QString::fromStdString(file.string()));
}

void Application::BuildCatalog() {
  // The player's own crops in place of our drawings, where there are any.
  pictures_ = std::make_unique<UserPictures>(
      UserPictureDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
      [](std::string_view name) -> std::optional<std::span<const uint8_t>> {
        const assets::EmbeddedFile* file = assets::FindPicture(name);
        if (!file) return std::nullopt;
        return std::span<const uint8_t>(file->data, file->size);
      },
      [](const std::string& line) { std::fprintf(stderr, "晨帆辅助: %s\n", line.c_str()); });
  catalog_.Build(fonts_, options_.label_face, tasks::CatalogLabels(), pictures_->Source());
  // A player's picture that no longer matches the game breaks a chore without
  // a word: the saved log says at every start which ones are in use.
  for (const std::string& in_use : pictures_->InUse())
    log_file_.Write(LogFile::Kind::Note, "使用自己的图片 " + in_use);
  // Which face the labels were drawn in: the player checks it is the game's.
  for (int height : {12, 14}) {
    const platform::FaceReport face = fonts_.Describe({options_.label_face, height});
    std::fprintf(stderr, "晨帆辅助: 标签字体 %s，%d像素%s%s\n", face.family.c_str(), height,
                 face.bitmap ? "点阵" : "（不是点阵）", face.song ? "宋体" : "（不是宋体）");
  }
  // Templates drawn in a stand-in face would silently never match: say so.
  for (int height : {12, 14}) {
    const std::string warning =
        platform::qt::FontWarning(fonts_.Describe({options_.label_face, height}), height);
    if (!warning.empty()) {
      log_.Log("        " + warning);
      log_file_.Write(LogFile::Kind::Warning, warning);
      std::fprintf(stderr, "%s\n", warning.c_str());
      break;
    }
  }
}

CropTool* Application::OpenCropTool() {
  if (!crop_tool_) crop_tool_ = new CropTool(capture_, game_window_, catalog_, *pictures_, &history_);
  crop_tool_->CaptureNow();
  crop_tool_->show();
  crop_tool_->raise();
  return crop_tool_;
}

std::string Application::PracticeUrl() {
  if (!practice_) {
    // Every catalogued label and picture, so each chore's screens can show them.
    std::vector<host::PracticeLabel> labels;
    for (const screen::CatalogLabel& l : tasks::CatalogLabels()) labels.push_back({std::string(l.text), l.height});
    std::vector<host::PracticePicture> pictures;
    for (const screen::CatalogPicture& p : screen::CatalogPictures())
      pictures.push_back({p.name, p.glyph ? std::nullopt : std::optional<int32_t>(p.colour)});
    practice_ = std::make_unique<host::PracticeGame>(fonts_, options_.label_face, labels, pictures,
                                                     QString::fromStdString(options_.practice_dir));
    if (practice_->Url().isEmpty()) {
      std::fprintf(stderr, "晨帆辅助: the practice game cannot start: %s\n", practice_->Error().toUtf8().constData());
    } else if (practice_->FellBack()) {
      // A saved practice address names the usual port: say why it does not answer this time.
      log_file_.Write(LogFile::Kind::Warning, "练习游戏的端口 " + std::to_string(host::PracticeGame::kPort) +
                                                  " 已被占用，这次改用 " + practice_->Url().toStdString());
    } else {
      log_file_.Write(LogFile::Kind::Note, "练习游戏地址 " + practice_->Url().toStdString());
    }
  }
  return practice_->Url().toStdString();
}

void Application::Go(const std::string& address) {
  panel_->SetText("编辑框5", address);
  OnGo();
}

void Application::OnGo() {
  if (panel_->Checked("单选框1")) OpenBrowser(1);
  if (panel_->Checked("单选框2")) OpenBrowser(2);
  if (panel_->Checked("选择框19")) settings_.SaveAddress();
}

void Application::OpenBrowser(int kind) {
  const QString address = QString::fromStdString(panel_->Text("编辑框5"));
  // A window closed by the player is gone even while Qt has yet to delete it.
  if (browsers_[kind] && browsers_[kind]->isVisible()) {
    browsers_[kind]->show();
    browsers_[kind]->raise();
    return;
  }
  auto* browser = new host::GameBrowserWindow(
      kind, address,
      {sound_, time_, tray_, [this] { ShowPanelCentredOnTop(); }, [this] { HidePanelToTray("晨帆辅助系列"); },
       QString::fromStdString(options_.title_suffix)});
  browsers_[kind] = browser;
  new host::SurfaceTracker(browser->View(), windows_);
  browser->show();
  open_browser_.OpenBrowserKind = kind;
}

void Application::OnBackgroundButton() {
  // Off screen and back, for the window created last; the caption turns either way.
  const int kind = open_browser_.OpenBrowserKind;
  if (panel_->Text("按钮12") == "将游戏窗口后台化") {
    if (kind != 0) placement_->Move(kind, -2000, -2000);
    panel_->SetText("按钮12", "将游戏窗口前台化");
  } else {
    if (kind != 0) placement_->Centre(kind);
    panel_->SetText("按钮12", "将游戏窗口后台化");
  }
}

void Application::OnScreenSaverGuard() {
  if (panel_->Checked("选择框4")) {
    desktop_.SetScreenSaverActive(false);
    log_.LogQuiet("        成功开启屏幕保护拦截");
  } else {
    desktop_.SetScreenSaverActive(true);
    log_.LogQuiet("        已经关闭屏幕保护拦截");
  }
}

void Application::HidePanelToTray(const char* tip) {
  // The panel keeps working while hidden: drivers read and write its units.
  const bool in_tray = tray_.Show(panel::kPanelTitle, tip + options_.title_suffix, [this] {
    tray_.Remove(panel::kPanelTitle);
    panel_->show();
    panel_->showNormal();
  });
  panel_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  if (in_tray) {
    panel_->hide();
  } else {
    // Hidden without an icon to bring it back, the panel would be lost.
    panel_->showMinimized();
    log_.Log(kNoTrayLine);
  }
}

void Application::HideBrowserToTray(int kind) {
  if (browsers_[kind] && !browsers_[kind]->HideToTray()) log_.Log(kNoTrayLine);
}

void Application::ShowPanelCentredOnTop() {
  panel_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  QRect frame = panel_->frameGeometry();
  if (QScreen* screen = QGuiApplication::primaryScreen()) frame.moveCenter(screen->availableGeometry().center());
  panel_->move(frame.topLeft());
  // showNormal, not show: a panel minimised on a desktop without a tray
  // stays minimised under show(), and without a task bar it would be lost.
  tray_.Remove(panel::kPanelTitle);
  panel_->showNormal();
  panel_->raise();
  panel_->activateWindow();
}

}  // namespace shell
