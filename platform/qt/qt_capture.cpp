#include "platform/qt/qt_capture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstring>

#include "platform/qt/on_ui_thread.h"

namespace platform::qt {
namespace {

Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRect ClientOnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QRect ScreenGeometry() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect();
}

// The widget drawn with one device pixel per widget pixel: its grab, or at a
// scale factor other than 1, a second painting at 1, so a capture has the
// widget's size and the pixels it has unscaled.
QImage DrawnAtOne(QWidget* widget) {
  if (widget->devicePixelRatioF() == 1.0) return widget->grab().toImage();
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  widget->render(&image);
  return image;
}

// The surface's own pixels. The widget draws at its device pixel ratio; a
// page that draws one page pixel per device pixel (its zoom undoes the
// scale factor) comes back exactly, anything else is resampled to the
// surface's size without smoothing.
QImage DrawnSurface(QWidget* widget, const SurfacePlacement& s) {
  const QRect covering = s.box.toAlignedRect();
  const QImage grabbed = widget->grab(covering).toImage();
  if (grabbed.isNull()) return {};
  const double dpr = grabbed.devicePixelRatio();
  const QPointF origin = (s.box.topLeft() - QPointF(covering.topLeft())) * dpr;
  const QSizeF device = s.box.size() * dpr;
  const QRect wanted(QPoint(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y()))),
                     QSize(static_cast<int>(std::lround(device.width())),
                           static_cast<int>(std::lround(device.height()))));
  // At a scale factor of 1 the grab is exactly the surface: no copy of it.
  QImage part = wanted == grabbed.rect() ? grabbed : grabbed.copy(wanted);
  part.setDevicePixelRatio(1);
  const QSize size = s.Size();
  if (part.size() != size) part = part.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return part;
}

CapturedImage FromImage(const QImage& source) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  CapturedImage out;
  out.width = img.width();
  out.height = img.height();
  out.depth = 32;
  out.stride = static_cast<int32_t>(img.bytesPerLine());
  out.bytes.resize(static_cast<size_t>(out.stride) * out.height);
  if (!out.bytes.empty()) std::memcpy(out.bytes.data(), img.constBits(), out.bytes.size());
  return out;
}

}  // namespace

std::optional<WindowGeometry> QtCapture::Geometry(WindowHandle w) {
  return OnUiThread([&]() -> std::optional<WindowGeometry> {
    QWidget* widget = windows_.WidgetOf(w);
    if (!widget) return std::nullopt;
    WindowGeometry g;
    if (std::optional<SurfacePlacement> s = windows_.SurfaceOf(w)) {
      // A surface: a child window lying on its widget, measured in its own pixels.
      g.client = ToRect(QRect(widget->mapToGlobal(s->box.topLeft()).toPoint(), s->Size()));
      g.whole = g.client;
      g.parent_client = ToRect(ClientOnScreen(widget));
      g.top_client = ToRect(ClientOnScreen(widget->window()));
      return g;
    }
    g.client = ToRect(ClientOnScreen(widget));
    g.whole = widget->isWindow() ? ToRect(widget->frameGeometry()) : g.client;
    g.parent_client = widget->parentWidget() ? ToRect(ClientOnScreen(widget->parentWidget()))
                                             : ToRect(ScreenGeometry());
    g.top_client = ToRect(ClientOnScreen(widget->window()));
    return g;
  });
}

std::optional<CapturedImage> QtCapture::SelfDraw(WindowHandle w) {
  // No capture answers from the frame from before input posted to the window.
  windows_.WaitForFrameAfterInput(w);
  return OnUiThread([&]() -> std::optional<CapturedImage> {
    QWidget* widget = windows_.WidgetOf(w);
    if (!widget) return std::nullopt;
    if (std::optional<SurfacePlacement> s = windows_.SurfaceOf(w)) {
      const QImage part = DrawnSurface(widget, *s);
      if (part.isNull()) return std::nullopt;
      return FromImage(part);
    }
    const QImage client = DrawnAtOne(widget);
    if (client.isNull()) return std::nullopt;
    if (!widget->isWindow()) return FromImage(client);
    // A top-level window's frame belongs to the window manager: the image
    // has the whole window's size, the frame black, the client at its place.
    const QRect frame = widget->frameGeometry();
    const QPoint at = ClientOnScreen(widget).topLeft() - frame.topLeft();
    QImage whole(frame.size(), QImage::Format_RGB32);
    whole.fill(Qt::black);
    QPainter painter(&whole);
    painter.drawImage(at, client);
    painter.end();
    return FromImage(whole);
  });
}

std::optional<CapturedImage> QtCapture::Screen(const Rect& rect) {
  return OnUiThread([&]() -> std::optional<CapturedImage> {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || rect.width <= 0 || rect.height <= 0) return std::nullopt;
    const QPixmap shot = screen->grabWindow(0, rect.x, rect.y, rect.width, rect.height);
    if (shot.isNull()) return std::nullopt;
    // The shot has the screen's device pixels; the rectangle is in logical ones.
    QImage image = shot.toImage();
    if (image.size() != QSize(rect.width, rect.height))
      image = image.scaled(rect.width, rect.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return FromImage(image);
  });
}

int QtCapture::DisplayDepth() {
  return OnUiThread([] {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
  });
}

Rect QtCapture::ScreenRect() {
  return OnUiThread([] { return ToRect(ScreenGeometry()); });
}

}  // namespace platform::qt
