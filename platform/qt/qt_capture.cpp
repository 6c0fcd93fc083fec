#include "platform/qt/qt_capture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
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
    if (std::optional<QRect> box = windows_.SurfaceBox(w)) {
      // A surface: a child window lying on its widget.
      g.client = ToRect(QRect(widget->mapToGlobal(box->topLeft()), box->size()));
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
  return OnUiThread([&]() -> std::optional<CapturedImage> {
    QWidget* widget = windows_.WidgetOf(w);
    if (!widget) return std::nullopt;
    if (std::optional<QRect> box = windows_.SurfaceBox(w)) {
      const QImage part = widget->grab(*box).toImage();
      if (part.isNull()) return std::nullopt;
      return FromImage(part);
    }
    const QImage client = widget->grab().toImage();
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
    return FromImage(shot.toImage());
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
