#include "shell/qt/control_panel_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QWebEngineView>

#include "platform/qt/on_ui_thread.h"
#include "panel/activity_log.h"
#include "host/qt_number_box.h"
#include "panel/number_mark.h"
#include "panel/unit_table.h"
#include "panel/unit_values.h"

namespace shell {

using namespace panel;  // the window is built from the unit table
namespace {

using platform::qt::OnUiThread;

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// A link's caption as the label draws it: a link to its target.
QString LinkHtml(const QString& caption, const QString& target) {
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), caption.toHtmlEscaped());
}

QWidget* MakeWidget(const UnitSpec& u, QWidget* parent) {
  const QString caption = QString::fromUtf8(u.caption);
  switch (u.kind) {
    case UnitKind::GroupBox: {
      auto* box = new QGroupBox(caption, parent);
      new QGridLayout(box);
      return box;
    }
    case UnitKind::Label: {
      auto* label = new QLabel(caption, parent);
      label->setWordWrap(caption.contains('\n') || caption.size() > 24);
      return label;
    }
    case UnitKind::Button: return new QPushButton(caption, parent);
    case UnitKind::CheckBox: return new QCheckBox(caption, parent);
    case UnitKind::Radio: return new QRadioButton(caption, parent);
    case UnitKind::Combo: {
      auto* combo = new QComboBox(parent);
      for (const char* item : u.items) combo->addItem(QString::fromUtf8(item));
      combo->setCurrentIndex(-1);
      return combo;
    }
    case UnitKind::Edit: {
      auto* edit = new QLineEdit(caption, parent);
      edit->setCursorPosition(0);
      return edit;
    }
    case UnitKind::ListBox: return new QListWidget(parent);
    case UnitKind::PageControl: return new QTabWidget(parent);
    case UnitKind::PictureBox:
    case UnitKind::DrawingBoard: {
      auto* frame = new QFrame(parent);
      auto* grid = new QGridLayout(frame);
      grid->setContentsMargins(2, 2, 2, 2);
      return frame;
    }
    case UnitKind::WebView: return new QWebEngineView(parent);
    case UnitKind::Hyperlink: {
      // The built-in caption shows until the notice brings others.
      auto* link = new QLabel(LinkHtml(caption, QString()), parent);
      link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
      link->setOpenExternalLinks(false);
      link->setProperty("caption", caption);
      link->setProperty("target", QString());
      return link;
    }
    case UnitKind::Timer: break;
  }
  return nullptr;
}

}  // namespace

ControlPanelWindow::ControlPanelWindow(const QUrl& banner, std::function<void()> on_destroyed)
    : on_destroyed_(std::move(on_destroyed)) {
  setWindowTitle(QString::fromUtf8(kPanelTitle));
  setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  Build(banner);
}

void ControlPanelWindow::Build(const QUrl& banner) {
  auto* window_grid = new QGridLayout(this);
  window_grid->setContentsMargins(4, 4, 4, 4);
  window_grid->setSpacing(3);
  std::unordered_map<std::string, QWidget*> containers{{"", this}};
  std::unordered_map<std::string, QGridLayout*> grids{{"", window_grid}};

  for (const UnitSpec& u : Units()) {
    QWidget* parent = containers.at(u.parent);
    if (u.kind == UnitKind::Timer) {
      auto* timer = new QTimer(this);
      timer->setObjectName(QString::fromUtf8(u.name));
      connect(timer, &QTimer::timeout, this, [this, name = std::string(u.name)] { RunHandler(name); });
      units_[u.name] = timer;
      continue;
    }
    QWidget* w = MakeWidget(u, parent);
    w->setObjectName(QString::fromUtf8(u.name));
    if (u.width > 0) w->setFixedWidth(u.width);
    units_[u.name] = w;
    grids.at(u.parent)->addWidget(w, u.row, u.col, u.row_span, u.col_span);
    if (auto* grid = qobject_cast<QGridLayout*>(w->layout())) {
      containers[u.name] = w;
      grids[u.name] = grid;
    }
    const std::string name = u.name;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // clicked is emitted only for the player's clicks, never for values set by code.
      connect(button, &QAbstractButton::clicked, this, [this, name] { RunHandler(name); });
    }
    switch (u.kind) {
      case UnitKind::Radio: {
        QButtonGroup*& group = radio_groups_[u.parent];
        if (!group) group = new QButtonGroup(this);
        group->addButton(static_cast<QRadioButton*>(w));
        static_cast<QRadioButton*>(w)->setChecked(u.selected);
        break;
      }
      case UnitKind::Hyperlink:
        connect(static_cast<QLabel*>(w), &QLabel::linkActivated, this, [this, name] { RunHandler(name); });
        break;
      case UnitKind::PageControl: {
        auto* tabs = static_cast<QTabWidget*>(w);
        tabs->setStyleSheet("QTabBar::tab { padding: 3px 6px; }");
        for (const char* page : Pages()) {
          auto* sheet = new QWidget(tabs);
          auto* grid = new QGridLayout(sheet);
          grid->setContentsMargins(4, 4, 4, 4);
          tabs->addTab(sheet, QString::fromUtf8(page));
          containers[page] = sheet;
          grids[page] = grid;
        }
        break;
      }
      case UnitKind::WebView: static_cast<QWebEngineView*>(w)->setUrl(banner); break;
      default: break;
    }
  }

  // Everything sits at the top of its page; the activity log takes the spare height.
  for (const char* page : Pages()) grids.at(page)->setRowStretch(grids.at(page)->rowCount(), 1);
  static_cast<QWidget*>(units_.at("分组框14"))->setFixedHeight(64);
  grids.at("分组框14")->setContentsMargins(0, 0, 0, 0);
  grids.at("画板1")->setContentsMargins(0, 0, 0, 0);
  window_grid->setRowStretch(2, 1);
  status_line_ = new QLabel(this);
  status_line_->setObjectName(QStringLiteral("状态栏"));
  status_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A long line (a stuck warning, a file's path) wraps inside the panel instead of being cut.
  status_line_->setWordWrap(true);
  status_line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  window_grid->addWidget(status_line_, window_grid->rowCount(), 0, 1, window_grid->columnCount());
  setContextMenuPolicy(Qt::ActionsContextMenu);
  static_cast<QWidget*>(units_.at("高级选择夹1"))
      ->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  MarkNumberBoxes();
}

void ControlPanelWindow::MarkNumberBoxes() {
  for (const char* unit : NumberUnits())
    if (auto* edit = qobject_cast<QLineEdit*>(Find(unit))) host::MarkAsNumberBox(edit);
}

void ControlPanelWindow::SetStatusLine(const std::string& text) {
  OnUiThread([&] {
    if (status_line_) status_line_->setText(Q(text));
  });
}

QString ControlPanelWindow::StatusLine() const { return status_line_ ? status_line_->text() : QString(); }

void ControlPanelWindow::AddMenuAction(const QString& caption, const QKeySequence& key, std::function<void()> run) {
  auto* action = new QAction(caption, this);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  addAction(action);
  // The log has no menu of its own: it offers the panel's.
  if (auto* log = qobject_cast<QWidget*>(Find(kLogUnit))) {
    log->setContextMenuPolicy(Qt::ActionsContextMenu);
    log->addAction(action);
  }
}

QObject* ControlPanelWindow::Find(std::string_view unit) const {
  auto it = units_.find(std::string(unit));
  return it == units_.end() ? nullptr : it->second;
}

void ControlPanelWindow::RunHandler(const std::string& unit) {
  auto it = handlers_.find(unit);
  if (it != handlers_.end() && it->second) {
    auto handler = it->second;  // the handler may replace itself
    handler();
  }
}

bool ControlPanelWindow::Checked(std::string_view unit) {
  return OnUiThread([&] {
    auto* b = qobject_cast<QAbstractButton*>(Find(unit));
    return b && b->isCheckable() && b->isChecked();
  });
}

void ControlPanelWindow::SetChecked(std::string_view unit, bool on) {
  OnUiThread([&] {
    auto* b = qobject_cast<QAbstractButton*>(Find(unit));
    if (!b || !b->isCheckable()) return;
    QButtonGroup* group = b->group();
    // An exclusive group refuses to lose its selection; a loaded file may want none.
    if (group && !on) group->setExclusive(false);
    b->setChecked(on);
    if (group && !on) group->setExclusive(true);
  });
}

int ControlPanelWindow::Selection(std::string_view unit) {
  return OnUiThread([&] {
    QObject* o = Find(unit);
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentIndex();
    if (auto* l = qobject_cast<QListWidget*>(o)) return l->currentRow();
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->currentIndex();
    return -1;
  });
}

void ControlPanelWindow::SetSelection(std::string_view unit, int index) {
  OnUiThread([&] {
    QObject* o = Find(unit);
    if (auto* c = qobject_cast<QComboBox*>(o)) {
      c->setCurrentIndex(ClampSelection(index, c->count()));
    } else if (auto* l = qobject_cast<QListWidget*>(o)) {
      l->setCurrentRow(ClampSelection(index, l->count()));
      if (l->currentItem()) l->scrollToItem(l->currentItem());
    } else if (auto* t = qobject_cast<QTabWidget*>(o)) {
      int page = ClampSelection(index, t->count());
      if (page >= 0) t->setCurrentIndex(page);
    }
  });
}

std::vector<std::string> ControlPanelWindow::Items(std::string_view unit) {
  return OnUiThread([&] {
    std::vector<std::string> out;
    QObject* o = Find(unit);
    if (auto* c = qobject_cast<QComboBox*>(o)) {
      for (int i = 0; i < c->count(); ++i) out.push_back(S(c->itemText(i)));
    } else if (auto* l = qobject_cast<QListWidget*>(o)) {
      for (int i = 0; i < l->count(); ++i) out.push_back(S(l->item(i)->text()));
    }
    return out;
  });
}

int ControlPanelWindow::ItemCount(std::string_view unit) {
  return OnUiThread([&] {
    QObject* o = Find(unit);
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->count();
    if (auto* l = qobject_cast<QListWidget*>(o)) return l->count();
    return 0;
  });
}

void ControlPanelWindow::SetItems(std::string_view unit, const std::vector<std::string>& items) {
  OnUiThread([&] {
    QObject* o = Find(unit);
    if (auto* c = qobject_cast<QComboBox*>(o)) {
      c->clear();
      for (const std::string& item : items) c->addItem(Q(item));
      c->setCurrentIndex(-1);
    } else if (auto* l = qobject_cast<QListWidget*>(o)) {
      l->clear();
      for (const std::string& item : items) l->addItem(Q(item));
    }
  });
}

void ControlPanelWindow::AddItem(std::string_view unit, const std::string& item) {
  OnUiThread([&] {
    QObject* o = Find(unit);
    if (auto* c = qobject_cast<QComboBox*>(o)) {
      const int kept = c->currentIndex();  // adding to an empty combo would select the item
      c->addItem(Q(item));
      c->setCurrentIndex(kept);
    } else if (auto* l = qobject_cast<QListWidget*>(o)) {
      l->addItem(Q(item));
    }
  });
}

std::string ControlPanelWindow::Text(std::string_view unit) {
  return OnUiThread([&]() -> std::string {
    QObject* o = Find(unit);
    if (!o) return {};
    if (o->property("caption").isValid()) return S(o->property("caption").toString());
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return S(b->text());
    if (auto* l = qobject_cast<QLabel*>(o)) return S(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(o)) return S(e->text());
    if (auto* g = qobject_cast<QGroupBox*>(o)) return S(g->title());
    if (auto* c = qobject_cast<QComboBox*>(o)) return S(c->currentText());
    return {};
  });
}

void ControlPanelWindow::SetText(std::string_view unit, const std::string& text) {
  OnUiThread([&] {
    QObject* o = Find(unit);
    if (!o) return;
    const QString t = Q(text);
    if (o->property("caption").isValid()) {
      o->setProperty("caption", t);
      ShowLink(o);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
      b->setText(t);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
      l->setText(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
      e->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
      g->setTitle(t);
    }
  });
}

std::string ControlPanelWindow::LinkTarget(std::string_view unit) {
  return OnUiThread([&]() -> std::string {
    QObject* o = Find(unit);
    return o ? S(o->property("target").toString()) : std::string{};
  });
}

void ControlPanelWindow::SetLinkTarget(std::string_view unit, const std::string& url) {
  OnUiThread([&] {
    QObject* o = Find(unit);
    if (!o || !o->property("target").isValid()) return;
    o->setProperty("target", Q(url));
    ShowLink(o);
  });
}

void ControlPanelWindow::ShowLink(QObject* link) {
  static_cast<QLabel*>(link)->setText(
      LinkHtml(link->property("caption").toString(), link->property("target").toString()));
}

int ControlPanelWindow::TimerInterval(std::string_view unit) {
  return OnUiThread([&] {
    auto* t = qobject_cast<QTimer*>(Find(unit));
    return t && t->isActive() ? t->interval() : 0;
  });
}

void ControlPanelWindow::SetTimerInterval(std::string_view unit, int ms) {
  OnUiThread([&] {
    auto* t = qobject_cast<QTimer*>(Find(unit));
    if (!t) return;
    if (ms <= 0) {
      t->stop();
    } else {
      t->start(ms);
    }
  });
}

bool ControlPanelWindow::Enabled(std::string_view unit) {
  return OnUiThread([&] {
    auto* w = qobject_cast<QWidget*>(Find(unit));
    return w && w->isEnabled();
  });
}

void ControlPanelWindow::SetEnabled(std::string_view unit, bool on) {
  OnUiThread([&] {
    if (auto* w = qobject_cast<QWidget*>(Find(unit))) w->setEnabled(on);
  });
}

void ControlPanelWindow::OnEvent(std::string_view unit, std::function<void()> handler) {
  OnUiThread([&] {
    if (Find(unit)) handlers_[std::string(unit)] = std::move(handler);
  });
}

std::string ControlPanelWindow::WindowTitle() {
  return OnUiThread([&] { return windowTitle().toStdString(); });
}

void ControlPanelWindow::SetWindowTitle(const std::string& title) {
  OnUiThread([&] { setWindowTitle(Q(title)); });
}

void ControlPanelWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (on_destroyed_) on_destroyed_();
}

}  // namespace shell
