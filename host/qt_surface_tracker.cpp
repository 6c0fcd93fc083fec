#include "host/qt_surface_tracker.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <cmath>

namespace host {
namespace {

// Runs in an isolated world of the page: sees the DOM, not the page's
// scripts, and keeps its own globals for as long as the document lives.
//
// Every movie element gets an id for its lifetime, kept in a WeakMap. The id
// is also written on the element as an attribute, so an element made to
// replace it takes its id over: the web player replaces <embed> / <object>
// with an element of its own carrying the same attributes. The ids start
// with a token of the document, so a new page never repeats an old page's.
//
// Returns {"dpr": the page's device pixel ratio, "movies": [[id, x, y,
// width, height], ...]} in the page's CSS pixels, in document order.
const char* kFindMovies = R"js((() => {
  const movies = 'embed, object, ruffle-player, ruffle-embed, ruffle-object';
  const mark = 'data-chenfan-surface';
  const state = globalThis.__chenfanSurfaces || (globalThis.__chenfanSurfaces = {
    ids: new WeakMap(), next: 1,
    page: Date.now().toString(36) + Math.random().toString(36).slice(2) + ':'});
  const found = [];
  const walk = (doc, ox, oy) => {
    for (const el of doc.querySelectorAll(movies)) {
      if (el.parentElement && el.parentElement.closest(movies)) continue;  // the outermost only
      const r = el.getBoundingClientRect();
      if (r.width >= 2 && r.height >= 2) found.push({el, box: [ox + r.left, oy + r.top, r.width, r.height]});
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
  const taken = new Set();
  for (const f of found) {
    const id = state.ids.get(f.el);
    if (id && !taken.has(id)) { f.id = id; taken.add(id); }
  }
  for (const f of found) {
    if (f.id) continue;
    let id = f.el.getAttribute(mark);
    if (!id || !id.startsWith(state.page) || taken.has(id)) id = state.page + state.next++;
    f.id = id;
    taken.add(id);
    state.ids.set(f.el, id);
  }
  for (const f of found) if (f.el.getAttribute(mark) !== f.id) f.el.setAttribute(mark, f.id);
  return JSON.stringify({dpr: window.devicePixelRatio, movies: found.map(f => [f.id, ...f.box])});
})())js";

}  // namespace

SurfaceTracker::SurfaceTracker(QWebEngineView* view, platform::qt::QtWindows& windows)
    : QObject(view), view_(view), windows_(windows), timer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  connect(view_, &QWebEngineView::loadFinished, this, [this] { Refresh(); });
  timer_->start(500);
  KeepZoom();
}

void SurfaceTracker::KeepZoom() {
  const double zoom = 1.0 / view_->devicePixelRatioF();
  if (std::abs(view_->zoomFactor() - zoom) > 1e-6) view_->setZoomFactor(zoom);
}

void SurfaceTracker::Refresh() {
  KeepZoom();
  QPointer<SurfaceTracker> self(this);
  view_->page()->runJavaScript(QString::fromUtf8(kFindMovies), QWebEngineScript::ApplicationWorld,
                               [self](const QVariant& result) {
                                 if (self) self->Apply(result);
                               });
}

void SurfaceTracker::Apply(const QVariant& result) {
  const QJsonObject found = QJsonDocument::fromJson(result.toString().toUtf8()).object();
  // Widget pixels per page pixel, as the page measured its boxes.
  const double page_dpr = found.value("dpr").toDouble(0);
  const double zoom = page_dpr > 0 ? page_dpr / view_->devicePixelRatioF() : view_->zoomFactor();
  std::vector<platform::qt::TrackedSurface> surfaces;
  for (const QJsonValue& movie : found.value("movies").toArray()) {
    const QJsonArray m = movie.toArray();
    if (m.size() != 5) continue;
    platform::qt::TrackedSurface s;
    s.id = m[0].toString().toStdString();
    s.placement.box = QRectF(m[1].toDouble() * zoom, m[2].toDouble() * zoom, m[3].toDouble() * zoom,
                             m[4].toDouble() * zoom);
    s.placement.scale = 1.0 / zoom;
    surfaces.push_back(std::move(s));
  }
  windows_.SetSurfaces(view_, surfaces, kFlashWindowClass);
}

}  // namespace host
