#include "platform/qt/qt_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <xcb/xcb.h>

#include "platform/gbk.h"
#include "platform/qt/on_ui_thread.h"
#include "platform/qt/qt_key_map.h"
#include "platform/us_scan_codes.h"

namespace platform::qt {
namespace {

// Each thread's key-state table and the window its input is joined to.
thread_local KeyStateTable tls_keys{};
thread_local WindowHandle tls_joined = 0;

Qt::KeyboardModifiers ModifiersOf(const KeyStateTable& t) {
  Qt::KeyboardModifiers m;
  if (t[0x10] & 0x80) m |= Qt::ShiftModifier;
  if (t[0x11] & 0x80) m |= Qt::ControlModifier;
  if (t[0x12] & 0x80) m |= Qt::AltModifier;
  return m;
}

// The X key code of a set-1 scan code: the evdev code plus 8; extended keys
// have evdev codes of their own.
quint32 XKeyCode(uint8_t scan, bool extended) {
  if (scan == 0) return 0;
  if (extended) {
    switch (scan) {
      case 0x1C: return 96 + 8;   // keypad Enter
      case 0x1D: return 97 + 8;   // right Ctrl
      case 0x35: return 98 + 8;   // keypad /
      case 0x38: return 100 + 8;  // right Alt
      case 0x47: return 102 + 8;  // Home
      case 0x48: return 103 + 8;  // Up
      case 0x49: return 104 + 8;  // Page Up
      case 0x4B: return 105 + 8;  // Left
      case 0x4D: return 106 + 8;  // Right
      case 0x4F: return 107 + 8;  // End
      case 0x50: return 108 + 8;  // Down
      case 0x51: return 109 + 8;  // Page Down
      case 0x52: return 110 + 8;  // Insert
      case 0x53: return 111 + 8;  // Delete
      case 0x45: return 69 + 8;   // Num Lock
      case 0x5B: return 125 + 8;  // left Windows key
      case 0x5C: return 126 + 8;  // right Windows key
      case 0x5D: return 127 + 8;  // menu key
      default: break;
    }
  }
  return scan + 8u;
}

Qt::MouseButtons HeldButtons(uint64_t wparam) {
  Qt::MouseButtons b;
  if (wparam & 0x0001) b |= Qt::LeftButton;
  if (wparam & 0x0002) b |= Qt::RightButton;
  if (wparam & 0x0010) b |= Qt::MiddleButton;
  return b;
}

void SendKey(QWidget* receiver, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
             quint32 scan, quint32 vk, const QString& text, unsigned long timestamp) {
  QKeyEvent ev(type, key, mods, scan, vk, 0, text);
  ev.setTimestamp(timestamp);
  QCoreApplication::sendEvent(receiver, &ev);
}

// The X server's stacking order of our top-level windows: each one's place
// among the root window's children (bottom to top), through the child of the
// root that holds it (the window manager's frame, or the window itself).
class XStacking {
 public:
  XStacking() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    connection_ = x11 ? x11->connection() : nullptr;
  }

  // The place of `window` from the bottom; -1 when it is not on the X server.
  int Rank(xcb_window_t window) {
    if (connection_ == nullptr) return -1;
    for (int hops = 0; window != XCB_WINDOW_NONE && hops < 16; ++hops) {
      const Reply tree = Tree(window);
      if (!tree) return -1;
      if (tree->parent == tree->root) {
        const std::vector<xcb_window_t>& stack = RootChildren(tree->root);
        auto it = std::find(stack.begin(), stack.end(), window);
        return it == stack.end() ? -1 : static_cast<int>(it - stack.begin());
      }
      window = tree->parent;
    }
    return -1;
  }

 private:
  using Reply = std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>;
  // A window that is gone comes back as an error reply, not as an error of
  // the whole connection.
  Reply Tree(xcb_window_t window) {
    xcb_generic_error_t* error = nullptr;
    Reply reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), &error), &std::free);
    std::free(error);
    return reply;
  }
  // Read once per root, so every window is ranked in the same snapshot.
  const std::vector<xcb_window_t>& RootChildren(xcb_window_t root) {
    auto [it, fresh] = stacks_.try_emplace(root);
    if (fresh) {
      if (const Reply tree = Tree(root)) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        it->second.assign(children, children + xcb_query_tree_children_length(tree.get()));
      }
    }
    return it->second;
  }

  xcb_connection_t* connection_ = nullptr;
  std::map<xcb_window_t, std::vector<xcb_window_t>> stacks_;  // bottom to top, by root
};

}  // namespace

QSize SurfacePlacement::Size() const {
  return QSize(static_cast<int>(std::lround(box.width() * scale)),
               static_cast<int>(std::lround(box.height() * scale)));
}

QPointF SurfacePlacement::ToWidget(QPointF surface_point) const {
  return box.topLeft() + surface_point / scale;
}

struct QtWindows::Delivery {
  WindowHandle w;
  uint32_t message;
  uint64_t wparam;
  int64_t lparam;
  Qt::KeyboardModifiers modifiers;
  unsigned long timestamp;
};

namespace {

// Event times are taken when a message is posted, as a window system stamps
// its messages, and strictly increase: two presses at one instant would
// count as a double click, and a busy UI thread must not stretch a real
// double click past the double-click interval.
unsigned long PostTime() {
  static const auto start = std::chrono::steady_clock::now();
  static std::atomic<unsigned long> last{0};
  const auto now = static_cast<unsigned long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - start).count());
  unsigned long prev = last.load();
  unsigned long next;
  do {
    next = std::max(now, prev + 1);
  } while (!last.compare_exchange_weak(prev, next));
  return next;
}

}  // namespace

WindowHandle QtWindows::Register(QWidget* widget) {
  WindowHandle h;
  {
    std::lock_guard lock(mu_);
    h = next_++;
    widgets_[h] = widget;
  }
  // A later widget may be made at this one's address: nothing of this one
  // may outlive it.
  QObject::connect(widget, &QObject::destroyed, &lifetime_, [this, h] { Forget(h); });
  return h;
}

void QtWindows::Forget(WindowHandle w) {
  std::lock_guard lock(mu_);
  widgets_.erase(w);
  auto it = surfaces_of_.find(w);
  if (it == surfaces_of_.end()) return;
  for (WindowHandle s : it->second) {
    widgets_.erase(s);
    surfaces_.erase(s);
  }
  surfaces_of_.erase(it);
}

WindowHandle QtWindows::FindHandleLocked(const QWidget* widget) const {
  for (const auto& [h, w] : widgets_)
    if (w.data() == widget && !surfaces_.count(h)) return h;
  return 0;
}

WindowHandle QtWindows::HandleOf(QWidget* widget) {
  {
    std::lock_guard lock(mu_);
    if (WindowHandle h = FindHandleLocked(widget)) return h;
  }
  return Register(widget);
}

std::vector<WindowHandle> QtWindows::SetSurfaces(QWidget* widget,
                                                 const std::vector<TrackedSurface>& surfaces,
                                                 const std::string& class_name) {
  const WindowHandle parent = HandleOf(widget);  // the surfaces' parent window
  std::lock_guard lock(mu_);
  std::map<std::string, WindowHandle> old;
  for (WindowHandle h : surfaces_of_[parent]) old[surfaces_.at(h).id] = h;
  std::vector<WindowHandle> handles;
  for (const TrackedSurface& s : surfaces) {
    auto it = old.find(s.id);
    WindowHandle h;
    if (it != old.end()) {
      h = it->second;
      old.erase(it);
    } else if (std::any_of(handles.begin(), handles.end(),
                           [&](WindowHandle taken) { return surfaces_.at(taken).id == s.id; })) {
      continue;  // one id, one surface
    } else {
      h = next_++;
      widgets_[h] = widget;
    }
    surfaces_[h] = {parent, s.id, s.placement, class_name};
    handles.push_back(h);
  }
  for (const auto& [id, h] : old) {
    widgets_.erase(h);
    surfaces_.erase(h);
  }
  surfaces_of_[parent] = handles;
  return handles;
}

std::optional<SurfacePlacement> QtWindows::SurfaceOf(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = surfaces_.find(w);
  if (it == surfaces_.end()) return std::nullopt;
  return it->second.placement;
}

std::vector<WindowHandle> QtWindows::TopLevelWindows() {
  return OnUiThread([&] {
    XStacking stacking;
    struct Top {
      WindowHandle handle;
      int rank;  // from the bottom; -1: not on the X server (never shown)
    };
    std::vector<Top> tops;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Desktop) continue;
      // internalWinId: winId() would make a native window for one never shown.
      tops.push_back({HandleOf(w), stacking.Rank(static_cast<xcb_window_t>(w->internalWinId()))});
    }
    std::stable_sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) { return a.rank > b.rank; });
    std::vector<WindowHandle> out;
    for (const Top& t : tops) out.push_back(t.handle);
    return out;
  });
}

std::vector<WindowHandle> QtWindows::Descendants(WindowHandle w) {
  return OnUiThread([&] {
    std::vector<WindowHandle> out;
    QWidget* top = Widget(w);
    if (!top) return out;
    std::lock_guard lock(mu_);
    auto add_surfaces = [&](WindowHandle parent) {
      auto it = surfaces_of_.find(parent);
      if (it != surfaces_of_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    };
    for (const auto& [h, widget] : widgets_) {
      if (!widget || surfaces_.count(h)) continue;
      if (widget == top) {
        add_surfaces(h);
      } else if (top->isAncestorOf(widget)) {
        out.push_back(h);
        add_surfaces(h);
      }
    }
    return out;
  });
}

std::string QtWindows::Title(WindowHandle w) {
  if (SurfaceOf(w)) return {};
  return OnUiThread([&] {
    QWidget* widget = Widget(w);
    return widget ? widget->windowTitle().toStdString() : std::string();
  });
}

std::string QtWindows::ClassName(WindowHandle w) {
  {
    std::lock_guard lock(mu_);
    auto it = surfaces_.find(w);
    if (it != surfaces_.end()) return it->second.class_name;
  }
  return OnUiThread([&] {
    QWidget* widget = Widget(w);
    if (!widget) return std::string();
    const QVariant cls = widget->property("windowClass");
    return cls.isValid() ? cls.toString().toStdString() : std::string(widget->metaObject()->className());
  });
}

WindowHandle QtWindows::Parent(WindowHandle w) {
  {
    std::lock_guard lock(mu_);
    auto it = surfaces_.find(w);
    if (it != surfaces_.end()) return it->second.parent;
  }
  return OnUiThread([&]() -> WindowHandle {
    QWidget* widget = Widget(w);
    if (!widget || widget->isWindow()) return 0;
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
      std::lock_guard lock(mu_);
      if (WindowHandle h = FindHandleLocked(p)) return h;
      if (p->isWindow()) break;
    }
    return 0;
  });
}

WindowHandle QtWindows::RootOf(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = surfaces_.find(w);
  return it == surfaces_.end() ? w : it->second.parent;
}

QWidget* QtWindows::Widget(WindowHandle w) {
  std::lock_guard lock(mu_);
  auto it = widgets_.find(w);
  return it == widgets_.end() ? nullptr : it->second.data();
}

bool QtWindows::Exists(WindowHandle w) {
  if (w == 0) return false;
  return OnUiThread([&] { return Widget(w) != nullptr; });
}

void QtWindows::Post(WindowHandle w, uint32_t message, uint64_t wparam, int64_t lparam) {
  QCoreApplication* app = QCoreApplication::instance();
  if (w == 0 || app == nullptr) return;
  // The target sees the poster's keyboard state while their input is joined,
  // and its own when the poster is the thread that owns it.
  const Qt::KeyboardModifiers mods =
      (tls_joined == w || IsUiThread()) ? ModifiersOf(tls_keys) : Qt::KeyboardModifiers();
  const Delivery d{w, message, wparam, lparam, mods, PostTime()};
  const WindowHandle root = RootOf(w);
  frames_.Posted(root);
  QMetaObject::invokeMethod(app, [this, d, root] {
    Deliver(d);
    frames_.Delivered(root, DeliveredTo(d.w));
  }, Qt::QueuedConnection);
}

bool QtWindows::JoinInput(WindowHandle w) {
  // Every registered window belongs to the UI thread: nothing to join there.
  if (w == 0 || IsUiThread() || !Exists(w)) return false;
  tls_joined = w;
  return true;
}

void QtWindows::PartInput(WindowHandle w) {
  if (tls_joined == w) tls_joined = 0;
}

KeyStateTable QtWindows::KeyState() { return tls_keys; }
void QtWindows::SetKeyState(const KeyStateTable& table) { tls_keys = table; }
uint8_t QtWindows::ScanCode(uint32_t vk) { return UsScanCode(vk); }

Point QtWindows::CursorPosition(WindowHandle w) {
  return OnUiThread([&] {
    QPointF p = QCursor::pos();
    if (QWidget* widget = w ? Widget(w) : nullptr) {
      p = widget->mapFromGlobal(p);
      if (const std::optional<SurfacePlacement> s = SurfaceOf(w)) p = (p - s->box.topLeft()) * s->scale;
    }
    return Point{static_cast<int32_t>(std::floor(p.x())), static_cast<int32_t>(std::floor(p.y()))};
  });
}

void QtWindows::SetCursorPosition(Point screen) {
  OnUiThread([&] { QCursor::setPos(screen.x, screen.y); });
}

void QtWindows::SetClipboardText(const std::string& utf8) {
  OnUiThread([&] {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
      clipboard->setText(QString::fromStdString(utf8));
  });
}

QWidget* QtWindows::DeliveredTo(WindowHandle w) {
  QWidget* window = Widget(w);
  if (!window) return nullptr;
  // A web view takes its input through the engine's own widget, which
  // changes on navigation: fetch it for every message.
  const bool web = window->inherits("QWebEngineView");
  return web && window->focusProxy() ? window->focusProxy() : window;
}

void QtWindows::Deliver(const Delivery& d) {
  QWidget* window = Widget(d.w);
  if (!window) return;
  const bool web = window->inherits("QWebEngineView");
  QWidget* receiver = DeliveredTo(d.w);
  const SurfacePlacement place = SurfaceOf(d.w).value_or(SurfacePlacement{});

  const unsigned long ts = d.timestamp;

  const uint32_t m = d.message;
  if (m >= kMouseMove && m <= kMouseWheel) {
    const QPointF at = place.ToWidget(QPointF(static_cast<int16_t>(d.lparam & 0xFFFF),
                                              static_cast<int16_t>((d.lparam >> 16) & 0xFFFF)));
    const QPointF local = receiver->mapFrom(window, at);
    const QPointF scene = receiver->mapTo(receiver->window(), local);
    const QPointF global = window->mapToGlobal(at);
    if (m == kMouseWheel) {
      const int16_t delta = static_cast<int16_t>((d.wparam >> 16) & 0xFFFF);
      QWheelEvent ev(local, global, QPoint(), QPoint(0, delta), HeldButtons(d.wparam), d.modifiers,
                     Qt::NoScrollPhase, false);
      ev.setTimestamp(ts);
      QCoreApplication::sendEvent(receiver, &ev);
      return;
    }
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (m) {
      case kLButtonDown: case kLButtonUp: case kLButtonDblClk: button = Qt::LeftButton; break;
      case kRButtonDown: case kRButtonUp: case kRButtonDblClk: button = Qt::RightButton; break;
      case kMButtonDown: case kMButtonUp: case kMButtonDblClk: button = Qt::MiddleButton; break;
      default: break;
    }
    switch (m) {
      case kLButtonDown: case kRButtonDown: case kMButtonDown: type = QEvent::MouseButtonPress; break;
      case kLButtonUp: case kRButtonUp: case kMButtonUp: type = QEvent::MouseButtonRelease; break;
      case kLButtonDblClk: case kRButtonDblClk: case kMButtonDblClk:
        // The web engine counts clicks from press times itself and ignores
        // Qt's double-click events; plain widgets want the double-click event.
        type = web ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick;
        break;
      default: break;
    }
    QMouseEvent ev(type, local, scene, global, button, HeldButtons(d.wparam), d.modifiers);
    ev.setTimestamp(ts);
    QCoreApplication::sendEvent(receiver, &ev);
    return;
  }

  if (m == kKeyDown || m == kKeyUp || m == kSysKeyDown || m == kSysKeyUp) {
    const uint32_t vk = static_cast<uint32_t>(d.wparam);
    const bool extended = (d.lparam >> 24) & 1;
    const uint8_t scan = static_cast<uint8_t>((d.lparam >> 16) & 0xFF);
    const bool keypad = (vk == 0x0D && extended) || (vk >= 0x60 && vk <= 0x6F);
    Qt::KeyboardModifiers mods = d.modifiers;
    if (m == kSysKeyDown || m == kSysKeyUp) mods |= Qt::AltModifier;
    if (keypad) mods |= Qt::KeypadModifier;
    const QtKey key = QtKeyFor(vk, mods & Qt::ShiftModifier, keypad);
    const bool down = m == kKeyDown || m == kSysKeyDown;
    SendKey(receiver, down ? QEvent::KeyPress : QEvent::KeyRelease, key.key, mods,
            XKeyCode(scan, extended), vk, key.text, ts);
    return;
  }

  if (m == kChar) {
    const auto byte = static_cast<uint8_t>(d.wparam & 0xFF);
    uint8_t& lead = pending_lead_byte_[d.w];
    QString text;
    if (lead != 0) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(byte)};
      text = QString::fromStdString(GbkToUtf8(std::string_view(pair, 2)));
      lead = 0;
    } else if (byte >= 0x81 && byte <= 0xFE) {
      lead = byte;  // the first half of a two-byte GBK character
      return;
    } else {
      text = QString(QChar(char16_t(byte)));
    }
    int key = 0;
    if (text.size() == 1 && text[0].unicode() < 0x80) {
      const char16_t c = text[0].unicode();
      switch (c) {
        case '\r': key = Qt::Key_Return; break;
        case '\b': key = Qt::Key_Backspace; break;
        case '\t': key = Qt::Key_Tab; break;
        case 0x1B: key = Qt::Key_Escape; break;
        default: key = c >= 'a' && c <= 'z' ? c - 0x20 : (c >= 0x20 ? c : 0); break;
      }
    }
    SendKey(receiver, QEvent::KeyPress, key, d.modifiers, 0, 0, text, ts);
    SendKey(receiver, QEvent::KeyRelease, key, d.modifiers, 0, 0, text, ts);
    return;
  }

  if (m == kSetSelection || m == kPaste) {
    // Select all and paste, as the editing shortcuts every text field knows.
    const int key = m == kPaste ? Qt::Key_V : Qt::Key_A;
    const QString text = m == kPaste ? QStringLiteral("\x16") : QStringLiteral("\x01");
    SendKey(receiver, QEvent::KeyPress, key, Qt::ControlModifier, 0, 0, text, ts);
    SendKey(receiver, QEvent::KeyRelease, key, Qt::ControlModifier, 0, 0, text, ts);
  }
}

}  // namespace platform::qt
