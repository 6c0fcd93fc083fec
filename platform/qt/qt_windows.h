// Windows on Qt: the program's own widgets registered as windows, and posted
// Windows input messages turned into Qt mouse, wheel and key events for them.
// Events go straight to the widget that takes the window's input (for a web
// view, the engine's input widget, fetched anew for every message), so the
// real pointer never moves and no window is raised or focused on the desktop;
// it works while the window is covered or off screen.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <mutex>

#include "platform/windows.h"

namespace platform::qt {

class QtWindows : public Windows {
 public:
  // Makes `widget` addressable as a window; safe from any thread.
  WindowHandle Register(QWidget* widget);
  // The widget of `w`, or nullptr when it is gone. UI thread only.
  QWidget* WidgetOf(WindowHandle w) { return Widget(w); }

  bool Exists(WindowHandle w) override;
  // The program's top-level windows (registered on the way) and the
  // registered widgets inside them. A widget's class name is its
  // "windowClass" property when set, else its Qt class.
  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> Descendants(WindowHandle w) override;
  std::string Title(WindowHandle w) override;
  std::string ClassName(WindowHandle w) override;
  WindowHandle Parent(WindowHandle w) override;
  void Post(WindowHandle w, uint32_t message, uint64_t wparam, int64_t lparam) override;
  bool JoinInput(WindowHandle w) override;
  void PartInput(WindowHandle w) override;
  KeyStateTable KeyState() override;
  void SetKeyState(const KeyStateTable& table) override;
  uint8_t ScanCode(uint32_t vk) override;
  Point CursorPosition(WindowHandle w) override;
  void SetCursorPosition(Point screen) override;
  void SetClipboardText(const std::string& utf8) override;

 private:
  struct Delivery;
  QWidget* Widget(WindowHandle w);  // UI thread only
  WindowHandle HandleOf(QWidget* widget);  // registers on first sight
  void Deliver(const Delivery& d);   // UI thread only

  std::mutex mu_;
  std::map<WindowHandle, QPointer<QWidget>> widgets_;
  WindowHandle next_ = 0x10000;
  std::map<WindowHandle, uint8_t> pending_lead_byte_;  // UI thread only
};

}  // namespace platform::qt
