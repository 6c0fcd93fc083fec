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
#include <optional>
#include <string>
#include <vector>

#include "platform/windows.h"

namespace platform::qt {

class QtWindows : public Windows {
 public:
  // Makes `widget` addressable as a window; safe from any thread.
  WindowHandle Register(QWidget* widget);
  // The widget of `w` (for a surface: the widget it lies on), or nullptr
  // when it is gone. UI thread only.
  QWidget* WidgetOf(WindowHandle w) { return Widget(w); }

  // Surfaces: rectangles of a widget that act as child windows of it (a
  // Flash movie inside a web view). Input to a surface goes to the widget,
  // shifted by the box; a capture is the widget's drawing cut to the box.
  // Sets the surfaces of `widget` to `boxes` (widget coordinates), keeping
  // the handles of the first ones; returns the handles in order. UI thread only.
  std::vector<WindowHandle> SetSurfaces(QWidget* widget, const std::vector<QRect>& boxes,
                                        const std::string& class_name);
  // The box of surface `w` within its widget; nothing when `w` is no surface.
  std::optional<QRect> SurfaceBox(WindowHandle w);

  bool Exists(WindowHandle w) override;
  // The program's top-level windows (registered on the way), front to back
  // as the X server stacks them, and the registered widgets inside them. A
  // widget's class name is its "windowClass" property when set, else its Qt
  // class.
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
  struct Surface {
    QRect box;
    std::string class_name;
  };
  std::map<WindowHandle, Surface> surfaces_;             // their widgets are in widgets_
  std::map<QWidget*, std::vector<WindowHandle>> surfaces_of_;
  WindowHandle next_ = 0x10000;
  std::map<WindowHandle, uint8_t> pending_lead_byte_;  // UI thread only
};

}  // namespace platform::qt
