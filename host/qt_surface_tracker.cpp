#include "host/qt_surface_tracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <cmath>

namespace host {
namespace {

// Runs in an isolated world of the page: sees the DOM, not the page's scripts.
const char* kFindMovies = R"js((() => {
  const movies = 'embed, object, ruffle-player, ruffle-embed, ruffle-object';
  const boxes = [];
  const walk = (doc, ox, oy) => {
    for (const el of doc.querySelectorAll(movies)) {
      if (el.parentElement && el.parentElement.closest(movies)) continue;  // the outermost only
      const r = el.getBoundingClientRect();
      if (r.width >= 2 && r.height >= 2) boxes.push([ox + r.left, oy + r.top, r.width, r.height]);
    }
    for (const frame of doc.querySelectorAll('iframe, frame')) {
      let inner = null;
      try { inner = frame.contentDocument; } catch (e) {}  // other origins stay closed
      if (!inner) continue;
      const r = frame.getBoundingClientRect();
      walk(inner, ox + r.left + frame.clientLeft, oy + r.top + frame.clientTop);
    }
  };
  walk(document, 0, 0);
  return JSON.stringify(boxes);
})())js";

}  // namespace

SurfaceTracker::SurfaceTracker(QWebEngineView* view, platform::qt::QtWindows& windows)
    : QObject(view), view_(view), windows_(windows), timer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  connect(view_, &QWebEngineView::loadFinished, this, [this] { Refresh(); });
  timer_->start(500);
}

void SurfaceTracker::Refresh() {
  QPointer<SurfaceTracker> self(this);
  view_->page()->runJavaScript(QString::fromUtf8(kFindMovies), QWebEngineScript::ApplicationWorld,
                               [self](const QVariant& result) {
                                 if (self) self->Apply(result);
                               });
}

void SurfaceTracker::Apply(const QVariant& result) {
  const QJsonArray boxes = QJsonDocument::fromJson(result.toString().toUtf8()).array();
  const double zoom = view_->zoomFactor();
  std::vector<QRect> rects;
  for (const QJsonValue& b : boxes) {
    const QJsonArray r = b.toArray();
    if (r.size() != 4) continue;
    const int x = static_cast<int>(std::lround(r[0].toDouble() * zoom));
    const int y = static_cast<int>(std::lround(r[1].toDouble() * zoom));
    rects.emplace_back(x, y, static_cast<int>(std::lround(r[2].toDouble() * zoom)),
                       static_cast<int>(std::lround(r[3].toDouble() * zoom)));
  }
  windows_.SetSurfaces(view_, rects, kFlashWindowClass);
}

}  // namespace host
