// Windows on Qt: the program's own widgets registered as windows, and posted
// Windows input messages turned into Qt mouse, wheel and key events for them.
// Events go straight to the widget that takes the window's input (for a web
// view, the engine's input widget, fetched anew for every message), so the
// real pointer never moves and no window is raised or focused on the desktop;
// it works while the window is covered or off screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_input_frames.h"
#include "platform/windows.h"

namespace platform::qt {

// Where a surface lies on its widget: `box` in the widget's coordinates, and
// how many of the surface's own pixels make one of the widget's (a page
// zoomed to 50 % puts two page pixels in one widget pixel: scale 2). The
// surface's coordinates, captures and posted points are in its own pixels.
struct SurfacePlacement {
  QRectF box;
  double scale = 1.0;
  // The surface's size in its own pixels.
  QSize Size() const;
  // A point in the surface's pixels, in the widget's coordinates.
  QPointF ToWidget(QPointF surface_point) const;
};

// One surface as its tracker sees it: `id` names the thing it shows (a Flash
// element of a page) for as long as that thing lives; it keeps its handle
// while it moves or other surfaces come and go.
struct TrackedSurface {
  std::string id;
  SurfacePlacement placement;
};

class QtWindows : public Windows {
 public:
  QtWindows() = default;
  QtWindows(const QtWindows&) = delete;
  QtWindows& operator=(const QtWindows&) = delete;

  // Makes `widget` addressable as a window; safe from any thread. The handle
  // and the surfaces on the widget end with the widget; handles are never
  // used twice.
  WindowHandle Register(QWidget* widget);
  // The widget of `w` (for a surface: the widget it lies on), or nullptr
  // when it is gone. UI thread only.
  QWidget* WidgetOf(WindowHandle w) { return Widget(w); }

  // Surfaces: areas of a widget that act as child windows of it (a Flash
  // movie inside a web view). Input to a surface goes to the widget at the
  // surface's place; a capture is the widget's drawing cut to the surface.
  // Sets the surfaces of `widget` to `surfaces`: an id seen before keeps its
  // handle, a new id gets a new one, the others end. Returns the handles in
  // the order given, which is also their order among the widget's children.
  // UI thread only.
  std::vector<WindowHandle> SetSurfaces(QWidget* widget, const std::vector<TrackedSurface>& surfaces,
                                        const std::string& class_name);
  // The place of surface `w`; nothing when `w` is no surface.
  std::optional<SurfacePlacement> SurfaceOf(WindowHandle w);

  // Called before a capture of `w` from any thread but the UI thread: when
  // input was posted to `w` (or to the widget it lies on) since the last
  // capture, waits until the widget has rendered a frame after it, at most
  // InputFrames::kBoundMs. The milliseconds waited.
  double WaitForFrameAfterInput(WindowHandle w) { return frames_.WaitForFrame(RootOf(w)); }
  InputFrames::Totals FrameWaits() const { return frames_.Waited(); }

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
  struct Surface {
    WindowHandle parent;  // the handle of the widget it lies on
    std::string id;
    SurfacePlacement placement;
    std::string class_name;
  };
  QWidget* Widget(WindowHandle w);  // UI thread only
  WindowHandle RootOf(WindowHandle w);  // the handle of the widget a surface lies on; else `w`
  WindowHandle HandleOf(QWidget* widget);  // registers on first sight
  WindowHandle FindHandleLocked(const QWidget* widget) const;  // 0 when unregistered; mu_ held
  void Forget(WindowHandle w);  // the widget of `w` is being destroyed
  void Deliver(const Delivery& d);   // UI thread only
  QWidget* DeliveredTo(WindowHandle w);  // the widget that takes w's input; UI thread only

  QObject lifetime_;  // ends the widgets' destroyed connections with this object
  std::mutex mu_;
  std::map<WindowHandle, QPointer<QWidget>> widgets_;  // registered widgets and surfaces
  std::map<WindowHandle, Surface> surfaces_;             // their widgets are in widgets_
  std::map<WindowHandle, std::vector<WindowHandle>> surfaces_of_;  // by widget handle, in order
  WindowHandle next_ = 0x10000;
  std::map<WindowHandle, uint8_t> pending_lead_byte_;  // UI thread only
  InputFrames frames_;
};

}  // namespace platform::qt
