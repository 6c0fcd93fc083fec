// System-wide hot keys on X11. A key is grabbed with and without CapsLock and
// NumLock so those locks do not block it; a grab another client already holds
// fails with BadAccess, which is caught by a temporary Xlib error handler.
#include "platform/qt/x11_hot_keys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <utility>

#include "platform/qt/on_ui_thread.h"
#include "platform/qt/vk_keysym.h"

// Last: Xlib's macros (KeyPress, None, Bool...) would clash with Qt's names.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace platform::qt {
namespace {

// The lock modifiers a grab must tolerate: none, CapsLock, NumLock, both.
constexpr unsigned kLockCombinations[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
// Modifiers that make a press something other than the bare hot key.
constexpr unsigned kRealModifiers = ShiftMask | ControlMask | Mod1Mask | Mod3Mask | Mod4Mask | Mod5Mask;

// Errors seen while our temporary handler is installed (UI thread only).
int g_grab_errors = 0;

int CountGrabError(Display*, XErrorEvent*) {
  ++g_grab_errors;
  return 0;
}

}  // namespace

class X11HotKeys::EventFilter : public QAbstractNativeEventFilter {
 public:
  explicit EventFilter(X11HotKeys* owner) : owner_(owner) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || message == nullptr) return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & ~0x80;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    return owner_->OnKeyEvent(kind == XCB_KEY_PRESS, key->detail, key->state, key->time);
  }

 private:
  X11HotKeys* owner_;
};

X11HotKeys::X11HotKeys() {
  OnUiThread([this] {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) return;
    display_ = x11->display();
    root_ = DefaultRootWindow(display_);
    filter_ = std::make_unique<EventFilter>(this);
    app->installNativeEventFilter(filter_.get());
  });
}

X11HotKeys::~X11HotKeys() {
  if (display_ == nullptr) return;
  auto release = [this] {
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(filter_.get());
    for (const Key& key : keys_) Ungrab(key.keycode);
    XFlush(display_);
  };
  ReleaseOnUiThread(release);
}

int X11HotKeys::Register(int vk, std::function<void()> callback) {
  if (display_ == nullptr || !callback) return 0;
  return OnUiThread([this, vk, cb = std::move(callback)]() mutable {
    return RegisterOnUiThread(vk, std::move(cb));
  });
}

int X11HotKeys::RegisterOnUiThread(int vk, std::function<void()> callback) {
  const unsigned long keysym = KeysymForVirtualKey(vk);
  if (keysym == NoSymbol) return 0;
  const unsigned keycode = XKeysymToKeycode(display_, keysym);
  if (keycode == 0) return 0;
  bool held = false;
  for (const Key& key : keys_) held = held || key.keycode == keycode;
  if (!held && !Grab(keycode)) return 0;
  const int id = next_id_++;
  keys_.push_back(Key{id, keycode, std::move(callback)});
  return id;
}

bool X11HotKeys::Grab(unsigned keycode) {
  // Errors of earlier requests go to whoever handled them before.
  XSync(display_, False);
  g_grab_errors = 0;
  XErrorHandler previous = XSetErrorHandler(CountGrabError);
  for (unsigned locks : kLockCombinations) {
    XGrabKey(display_, static_cast<int>(keycode), locks, root_, False, GrabModeAsync, GrabModeAsync);
  }
  XSync(display_, False);
  XSetErrorHandler(previous);
  if (g_grab_errors == 0) return true;
  // Some of the combinations may have been granted: give them back.
  Ungrab(keycode);
  XSync(display_, False);
  return false;
}

void X11HotKeys::Ungrab(unsigned keycode) {
  for (unsigned locks : kLockCombinations) {
    XUngrabKey(display_, static_cast<int>(keycode), locks, root_);
  }
}

bool X11HotKeys::OnKeyEvent(bool press, unsigned keycode, unsigned state, uint32_t time) {
  std::vector<std::function<void()>> callbacks;
  for (const Key& key : keys_) {
    if (key.keycode == keycode) callbacks.push_back(key.callback);
  }
  if (callbacks.empty()) return false;

  KeyState& key_state = states_[keycode];
  if (!press) {
    // Releases count whatever modifiers are held, so the key never stays
    // down; only the release of a press we took is kept from Qt.
    const bool ours = key_state.down;
    key_state.down = false;
    key_state.released_at = time;
    return ours;
  }
  if ((state & kRealModifiers) != 0) return false;
  // Auto-repeat arrives either as presses without releases, or as a release
  // and a press bearing the same timestamp.
  const bool repeat = key_state.down || (key_state.released_at != 0 && key_state.released_at == time);
  key_state.down = true;
  if (repeat) return true;
  // Copies are called, so a callback may register further keys safely.
  for (const auto& callback : callbacks) callback();
  return true;
}

}  // namespace platform::qt
