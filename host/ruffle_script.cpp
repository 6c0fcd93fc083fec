#include "host/ruffle_script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace host {

namespace {

const char kScriptName[] = "chenfan-ruffle";

// The text as a JavaScript string literal (JSON's quoting is valid JavaScript).
QString JsString(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// %1 is the base URL and %2 the device font's file name (or "") as string
// literals. The marker on the document keeps a
// second run in the same document from loading Ruffle twice; non-HTML
// documents (images, SVG, plain text) are left alone.
const char kLoader[] = R"js((function () {
  "use strict";
  if (document.__chenfanRuffle || !/html/i.test(document.contentType || "")) return;
  document.__chenfanRuffle = true;
  const base = %1;
  window.RufflePlayer = window.RufflePlayer || {};
  const deviceFont = %2;
  const defaults = {
    publicPath: base,
    polyfills: true,
    autoplay: "on",
    unmuteOverlay: "hidden",
    splashScreen: false,
    contextMenu: "off",
    letterbox: "off",
    warnOnUnsupportedContent: false
  };
  if (deviceFont) {
    defaults.fontSources = [base + deviceFont];
    defaults.defaultFonts = {sans: ["宋体"], serif: ["宋体"], typewriter: ["宋体"]};
  }
  window.RufflePlayer.config = Object.assign(defaults, window.RufflePlayer.config || {});
  // Ruffle hands a movie the keys only while it holds the page's focus: it
  // takes it from a click or a focusin event, and loses it when the
  // focus leaves. A game takes the keys posted to it whether it was clicked
  // or not, and while its window is inactive or covered. So a movie that has
  // loaded gets the focus, unless something else on the page holds it (a
  // text box the player types into), and keeps it while the focus goes
  // nowhere else on the page (the window deactivated, a click on the page's
  // background); a text box of the page clicked still takes it.
  const isMovie = function (node) { return !!node && /^RUFFLE-/.test(node.tagName || ""); };
  document.addEventListener("loadeddata", function (event) {
    const movie = event.target;
    if (!isMovie(movie)) return;
    // Ruffle sends this from inside its player, which cannot take the focus
    // event until it returns.
    setTimeout(function () {
      const active = document.activeElement;
      if (active && active !== document.body && active !== document.documentElement) return;
      movie.focus({preventScroll: true});
      // In an inactive window the browser holds the focus event back until
      // the window is activated, which for a game window may be never.
      if (!document.hasFocus()) movie.dispatchEvent(new FocusEvent("focusin"));
    }, 0);
  }, true);
  document.addEventListener("focusout", function (event) {
    if (isMovie(event.target) && !event.relatedTarget) event.stopPropagation();
  }, true);
  const load = function () {
    const script = document.createElement("script");
    script.src = base + "ruffle.js";
    (document.head || document.documentElement).appendChild(script);
  };
  if (document.documentElement) load();
  else document.addEventListener("DOMContentLoaded", load, {once: true});
})();
)js";

}  // namespace

QString RuffleLoaderScript(const QString& base_url, const QString& device_font) {
  return QString::fromUtf8(kLoader).arg(JsString(base_url), JsString(device_font));
}

void InstallRuffle(QWebEngineProfile* profile, const QString& base_url, const QString& device_font) {
  QWebEngineScriptCollection* scripts = profile->scripts();
  for (const QWebEngineScript& old : scripts->find(QString::fromLatin1(kScriptName)))
    scripts->remove(old);
  QWebEngineScript script;
  script.setName(QString::fromLatin1(kScriptName));
  script.setSourceCode(RuffleLoaderScript(base_url, device_font));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  scripts->insert(script);
}

}  // namespace host
