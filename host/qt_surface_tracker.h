// Keeps the Flash movies of a web view's page registered as child windows of
// class "MacromediaFlashPlayerActiveX": every half second it asks the page
// for the boxes of its <embed> / <object> elements and of the Ruffle players
// that replaced them, in the page and its same-origin frames, and updates the
// windows (zoom included) as the page loads, scrolls and resizes. A movie
// keeps its window for its lifetime, wherever it moves in the page, and
// through its replacement by the web player.
//
// The view draws one page pixel per device pixel: its zoom undoes the
// display's scale factor, so a movie is captured and clicked in its own
// pixels, exactly as unscaled.
#pragma once

#include <QObject>
#include <QRect>
#include <vector>

#include "platform/qt/qt_windows.h"

class QWebEngineView;
class QTimer;

namespace host {

inline constexpr const char* kFlashWindowClass = "MacromediaFlashPlayerActiveX";

class SurfaceTracker : public QObject {
 public:
  // Lives as a child of `view`; `windows` must outlive it.
  SurfaceTracker(QWebEngineView* view, platform::qt::QtWindows& windows);

  // Asks the page now instead of at the next half second.
  void Refresh();

 private:
  void KeepZoom();
  void Apply(const QVariant& result);

  QWebEngineView* view_;
  platform::qt::QtWindows& windows_;
  QTimer* timer_;
};

}  // namespace host
