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
