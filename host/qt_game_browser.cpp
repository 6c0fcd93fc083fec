#include "host/qt_game_browser.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "host/alarm_sounds.h"
#include "host/qt_browser_placement.h"
#include "host/qt_number_box.h"

namespace host {
namespace {

enum class Kind { Label, Edit, Button, Check };

struct Place {
  int x, y, w, h;
};

// The top bar's units, with their places in the 1024 and the 1366 layout.
struct BarUnit {
  const char* name;
  Kind kind;
  const char* caption;
  Place narrow, wide;
};

const BarUnit kBar[] = {
    {"标签1", Kind::Label, "地址：", {1, 8, 32, 24}, {1, 8, 32, 24}},
    {"编辑框1", Kind::Edit, "", {37, 8, 283, 24}, {37, 8, 552, 24}},
    {"按钮1", Kind::Button, "GO", {328, 9, 40, 24}, {592, 9, 40, 24}},
    {"按钮2", Kind::Button, "呼出辅助", {368, 9, 80, 24}, {640, 9, 80, 24}},
    {"标签2", Kind::Label, " F11开始/停止", {448, 8, 104, 24}, {728, 8, 104, 24}},
    {"标签3", Kind::Label, " F9后台 F10前台", {536, 8, 104, 24}, {840, 8, 104, 24}},
    {"选择框1", Kind::Check, "闹铃1", {640, 16, 56, 16}, {938, 15, 56, 16}},
    {"编辑框2", Kind::Edit, "", {696, 13, 24, 20}, {994, 12, 24, 20}},
    {"标签4", Kind::Label, "点", {727, 16, 16, 16}, {1025, 15, 16, 16}},
    {"编辑框3", Kind::Edit, "", {744, 13, 24, 20}, {1042, 12, 24, 20}},
    {"标签5", Kind::Label, "分", {776, 16, 16, 16}, {1074, 15, 16, 16}},
    {"选择框2", Kind::Check, "闹铃2", {806, 15, 56, 16}, {1104, 14, 56, 16}},
    {"编辑框4", Kind::Edit, "", {870, 12, 24, 20}, {1168, 11, 24, 20}},
    {"标签6", Kind::Label, "点", {901, 15, 16, 16}, {1199, 14, 16, 16}},
    {"编辑框5", Kind::Edit, "", {918, 12, 24, 20}, {1216, 11, 24, 20}},
    {"标签7", Kind::Label, "分", {942, 15, 16, 16}, {1240, 14, 16, 16}},
    {"按钮3", Kind::Button, "开启闹钟", {960, 3, 56, 24}, {1256, 10, 56, 24}},
};

QString Text(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return {};
}

}  // namespace

QString GameBrowserTitle(int kind) { return QString::fromUtf8(BrowserTitle(kind)); }

GameBrowserWindow::GameBrowserWindow(int kind, const QString& address, Services services)
    : kind_(kind), services_(std::move(services)) {
  setWindowTitle(GameBrowserTitle(kind) + services_.title_suffix);
  setAttribute(Qt::WA_DeleteOnClose);
  const int width = kind == 1 ? 1024 : 1366;
  setGeometry(50, 50, width, 760);
  Build(address);
}

GameBrowserWindow::~GameBrowserWindow() {
  if (in_tray_) services_.tray.Remove(windowTitle().toStdString());
  // The page goes first, while its view is whole. Left to go among the view's
  // children, it tells the view it is going after the view's own destructor
  // has run, and the view's answer now and then crashes the program.
  if (view_) delete view_->page();
}

QWidget* GameBrowserWindow::Unit(const char* name) const {
  return findChild<QWidget*>(QString::fromUtf8(name));
}

void GameBrowserWindow::Build(const QString& address) {
  const int width = kind_ == 1 ? 1024 : 1366;
  auto* bar = new QGroupBox(this);
  bar->setObjectName("分组框1");
  bar->setGeometry(0, -8, width, 40);
  for (const BarUnit& u : kBar) {
    QWidget* w = nullptr;
    const QString caption = QString::fromUtf8(u.caption);
    switch (u.kind) {
      case Kind::Label: w = new QLabel(caption, bar); break;
      case Kind::Edit: w = new QLineEdit(caption, bar); break;
      case Kind::Button: w = new QPushButton(caption, bar); break;
      case Kind::Check: w = new QCheckBox(caption, bar); break;
    }
    w->setObjectName(QString::fromUtf8(u.name));
    const Place& p = kind_ == 1 ? u.narrow : u.wide;
    w->setGeometry(p.x, p.y, p.w, p.h);
  }
  // The alarm's hours and minutes are read as numbers.
  for (const char* box : {"编辑框2", "编辑框3", "编辑框4", "编辑框5"})
    MarkAsNumberBox(static_cast<QLineEdit*>(Unit(box)));
  auto* alarm_timer = new QTimer(this);
  alarm_timer->setObjectName("时钟1");

  view_ = new QWebEngineView(this);
  view_->setObjectName("超文本浏览框1");
  view_->setGeometry(0, 32, width, 700);

  auto* go = static_cast<QPushButton*>(Unit("按钮1"));
  auto* bar_address = static_cast<QLineEdit*>(Unit("编辑框1"));
  // The address exactly as typed: the engine decides how to read one without a scheme.
  connect(go, &QPushButton::clicked, this, [this, bar_address] { view_->setUrl(QUrl(bar_address->text())); });
  auto* panel_button = static_cast<QPushButton*>(Unit("按钮2"));
  connect(panel_button, &QPushButton::clicked, this, [this, panel_button] {
    if (panel_button->text() == "呼出辅助") {
      if (services_.show_panel) services_.show_panel();
      panel_button->setText("隐藏辅助");
    } else {
      if (services_.hide_panel) services_.hide_panel();
      panel_button->setText("呼出辅助");
    }
  });
  auto* alarm = static_cast<QPushButton*>(Unit("按钮3"));
  connect(alarm, &QPushButton::clicked, this, [alarm, alarm_timer] {
    const AlarmSwitch next = ToggleAlarm(alarm->text().toStdString());
    alarm->setText(QString::fromStdString(next.caption));
    if (next.interval_ms > 0) {
      alarm_timer->start(next.interval_ms);
    } else {
      alarm_timer->stop();
    }
  });
  connect(alarm_timer, &QTimer::timeout, this, [this] { CheckAlarms(); });

  // The game's pages may open links in new windows (they come back to this view).
  view_->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
  QWebEnginePage* page = view_->page();
  connect(page, &QWebEnginePage::linkHovered, this,
          [this](const QString& url) { links_.OnStatusText(url.toStdString()); });
  connect(page, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
    // Never a second window: the viewer loads the link itself.
    const auto next = links_.OnNewWindowRequest(request.requestedUrl().toString().toStdString());
    view_->setUrl(QUrl(QString::fromStdString(next.navigate_to)));
  });

  view_->installEventFilter(this);
  if (view_->focusProxy()) view_->focusProxy()->installEventFilter(this);
  connect(view_, &QWebEngineView::loadStarted, this, [this] {
    // The engine's input widget can be replaced on navigation.
    if (view_->focusProxy()) view_->focusProxy()->installEventFilter(this);
  });

  links_.Created();
  view_->setUrl(QUrl(address));
  bar_address->setText(address);
}

void GameBrowserWindow::CheckAlarms() {
  // The settings are read here, on the UI thread; the check itself runs on its own thread.
  auto setting = [this](const char* box, const char* hour, const char* minute) {
    return AlarmSetting{static_cast<QCheckBox*>(Unit(box))->isChecked(), Text(Unit(hour)).toStdString(),
                        Text(Unit(minute)).toStdString()};
  };
  const AlarmSetting first = setting("选择框1", "编辑框2", "编辑框3");
  const AlarmSetting second = setting("选择框2", "编辑框4", "编辑框5");
  platform::Sound& sound = services_.sound;
  platform::TimeThreads& time = services_.time;
  time.StartThread([first, second, &sound, &time] {
    const platform::LocalTime now = time.Now();
    if (AlarmRings(first, now)) sound.PlayWav(AlarmSound(1));
    if (AlarmRings(second, now)) sound.PlayWav(AlarmSound(2));
  });
}

bool GameBrowserWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && event->spontaneous() && (isMinimized() || in_tray_)) return true;
  return QWidget::eventFilter(watched, event);
}

bool GameBrowserWindow::HideToTray() {
  if (in_tray_) return true;
  // The icon may outlive the window by a moment: it never calls a deleted one.
  const bool shown = services_.tray.Show(windowTitle().toStdString(),
                                         "晨帆辅助浏览器-双击图标打开辅助" + services_.title_suffix.toStdString(),
                                         [window = QPointer<GameBrowserWindow>(this)] {
                                           if (window) window->RestoreFromTray();
                                         });
  if (!shown) {
    showMinimized();
    return false;
  }
  // A hidden web view stops rendering (and the game with it): the window
  // stays shown to Qt but is not put on the screen.
  hide();
  setAttribute(Qt::WA_DontShowOnScreen, true);
  show();
  in_tray_ = true;
  return true;
}

void GameBrowserWindow::RestoreFromTray() {
  if (!in_tray_) return;
  in_tray_ = false;
  services_.tray.Remove(windowTitle().toStdString());
  hide();
  setAttribute(Qt::WA_DontShowOnScreen, false);
  show();
  showNormal();
}

}  // namespace host
