// The Ruffle web player served from our own loopback HTTP server: the server
// hands out the package's files and refuses everything else, and a page in a
// real web view plays a Flash movie through it, whose trace output (mouse
// events included) reaches the page console.
#include <gtest/gtest.h>

#include "screen_test_support.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <string>
#include <vector>

#include "host/ruffle_script.h"
#include "host/ruffle_server.h"

namespace {

using screen_test::WaitFor;

// The test movies, compiled by the build.
const QString kMoviesDir = screen_test::MoviePath(QString());

// Sends a request in the given pieces (each one on the wire before the next)
// and returns everything the server sent until it closed the connection.
QByteArray Exchange(quint16 port, const std::vector<QByteArray>& pieces) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!WaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000)) return {};
  QByteArray reply;
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  for (const QByteArray& piece : pieces) {
    socket.write(piece);
    WaitFor([&] { return socket.bytesToWrite() == 0; }, 5000);
  }
  WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 20000);
  reply += socket.readAll();
  return reply;
}

QByteArray Get(quint16 port, const QByteArray& method, const QByteArray& target) {
  return Exchange(port, {method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"});
}

QByteArray HeadOf(const QByteArray& reply) { return reply.left(reply.indexOf("\r\n\r\n") + 4); }
QByteArray BodyOf(const QByteArray& reply) { return reply.mid(reply.indexOf("\r\n\r\n") + 4); }

TEST(RuffleServer, AFileStillBeingMadeIsServedToTheRequestsThatWaitedForIt) {
  SCREEN_TEST_NEEDS_RUFFLE();
  host::RuffleServer server(host::RufflePackageDir());
  ASSERT_TRUE(server.Start());
  QTemporaryFile made;
  ASSERT_TRUE(made.open());
  made.write("FWS font bytes");
  made.flush();
  server.AwaitFile(QStringLiteral("font.swf"));
  // The file comes while the request waits.
  QTimer::singleShot(200, [&] { server.ServeFile(QStringLiteral("font.swf"), made.fileName()); });
  const QByteArray served = Get(server.Port(), "GET", "/font.swf");
  EXPECT_TRUE(served.startsWith("HTTP/1.1 200 OK\r\n")) << served.toStdString();
  EXPECT_EQ(BodyOf(served), "FWS font bytes");
  // One that will not come: the waiting request gets a 404.
  server.AwaitFile(QStringLiteral("other.swf"));
  QTimer::singleShot(200, [&] { server.GiveUpFile(QStringLiteral("other.swf")); });
  EXPECT_TRUE(Get(server.Port(), "GET", "/other.swf").startsWith("HTTP/1.1 404"));
}

TEST(RuffleServer, ServesPackageFilesOnly) {
  SCREEN_TEST_NEEDS_RUFFLE();
  const QString dir = host::RufflePackageDir();
  host::RuffleServer server(dir);
  ASSERT_TRUE(server.Start());
  ASSERT_NE(server.Port(), 0);
  EXPECT_EQ(server.BaseUrl(), QStringLiteral("http://127.0.0.1:%1/").arg(server.Port()));

  // The request head arrives in three pieces.
  const QByteArray js = Exchange(server.Port(), {"GET /ruf", "fle.js HTTP/1.1\r\nHost: x\r\n", "\r\n"});
  const QByteArray js_head = HeadOf(js);
  EXPECT_TRUE(js_head.startsWith("HTTP/1.1 200 OK\r\n")) << js_head.toStdString();
  EXPECT_TRUE(js_head.contains("Content-Type: text/javascript\r\n"));
  EXPECT_TRUE(js_head.contains("Access-Control-Allow-Origin: *\r\n"));
  EXPECT_TRUE(js_head.contains("Cache-Control: no-cache\r\n"));
  EXPECT_TRUE(js_head.contains("Connection: close\r\n"));
  QFile file(dir + "/ruffle.js");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(BodyOf(js), file.readAll());

  // A WebAssembly file of some 14 MB comes whole, with its type.
  QString wasm;
  for (const QFileInfo& info : QDir(dir).entryInfoList({"*.wasm"}, QDir::Files)) wasm = info.fileName();
  ASSERT_FALSE(wasm.isEmpty());
  const QByteArray big = Get(server.Port(), "GET", "/" + wasm.toLatin1());
  EXPECT_TRUE(HeadOf(big).contains("Content-Type: application/wasm\r\n"));
  EXPECT_EQ(BodyOf(big).size(), QFileInfo(dir + "/" + wasm).size());

  const QByteArray head = Get(server.Port(), "HEAD", "/ruffle.js");
  EXPECT_TRUE(head.startsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(head.contains("Content-Length: " + QByteArray::number(file.size()) + "\r\n"));
  EXPECT_TRUE(BodyOf(head).isEmpty());

  struct Refused {
    QByteArray request;
    QByteArray status;
  };
  const Refused refused[] = {
      {"GET /../etc/passwd HTTP/1.1\r\n\r\n", "404"},
      {"GET /%2e%2e/x HTTP/1.1\r\n\r\n", "404"},
      {"GET /.. HTTP/1.1\r\n\r\n", "404"},
      {"GET / HTTP/1.1\r\n\r\n", "404"},
      {"GET /missing.js HTTP/1.1\r\n\r\n", "404"},
      {"POST /ruffle.js HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi", "405"},
      {"GET ruffle.js\r\n\r\n", "400"},
      {"nonsense\r\n\r\n", "400"},
      {"GET /ruffle.js HTTP/1.1\r\nX: " + QByteArray(9000, 'a') + "\r\n\r\n", "431"},
  };
  for (const Refused& r : refused) {
    const QByteArray reply = Exchange(server.Port(), {r.request});
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 " + r.status + " ")) << r.request.left(40).toStdString()
                                                               << " -> " << reply.left(40).toStdString();
  }
}

TEST(RufflePackageDir, PrefersTheEnvironmentWhenItHoldsRuffle) {
  QTemporaryDir chosen;
  QFile script(chosen.filePath("ruffle.js"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.close();
  qputenv("CHENFAN_RUFFLE_DIR", chosen.path().toUtf8());
  EXPECT_EQ(host::RufflePackageDir(), chosen.path());
  QTemporaryDir empty;
  qputenv("CHENFAN_RUFFLE_DIR", empty.path().toUtf8());
  const QString fallback = host::RufflePackageDir();
  qunsetenv("CHENFAN_RUFFLE_DIR");
  EXPECT_EQ(fallback, host::RufflePackageDir());
  EXPECT_TRUE(fallback.isEmpty() || QFileInfo::exists(fallback + "/ruffle.js"));
}

class RecordingPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;
  std::vector<std::string> lines;
  bool Saw(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                const QString&) override {
    lines.push_back(message.toStdString());
  }
};

// Runs `script` in the page and returns its result, waiting for it.
QVariant Evaluate(QWebEnginePage& page, const QString& script) {
  QVariant result;
  bool done = false;
  page.runJavaScript(script, [&](const QVariant& v) { result = v; done = true; });
  WaitFor([&] { return done; }, 10000);
  return result;
}

void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

TEST(RufflePage, PlaysFlashMovieAndTakesClicks) {
  SCREEN_TEST_NEEDS_RUFFLE();
  SCREEN_TEST_NEEDS_MOVIE("mouse_rectangles.swf");
  const QString dir = host::RufflePackageDir();
  host::RuffleServer ruffle(dir);
  host::RuffleServer movies(kMoviesDir);
  ASSERT_TRUE(ruffle.Start());
  ASSERT_TRUE(movies.Start());

  QWebEngineProfile profile;  // off the record
  host::InstallRuffle(&profile, ruffle.BaseUrl());
  QWebEngineView view;
  auto* page = new RecordingPage(&profile, &view);
  view.setPage(page);
  view.setGeometry(50, 50, 400, 200);
  view.show();
  // Ruffle logs ActionScript trace() at the info level; the page asks for it.
  view.setHtml(QStringLiteral(
                   "<!DOCTYPE html><html><head><script>"
                   "window.RufflePlayer = window.RufflePlayer || {};"
                   "window.RufflePlayer.config = Object.assign(window.RufflePlayer.config || {},"
                   " {logLevel: 'info'});"
                   "</script></head>"
                   "<body style='margin:0'><div style='position:absolute;left:30px;top:40px'>"
                   "<embed src='mouse_rectangles.swf' width='100' height='20'></div></body></html>"),
               QUrl(movies.BaseUrl()));

  const QString state = QStringLiteral(
      "(() => { const p = document.querySelector('ruffle-embed');"
      " return p ? p.readyState : -1; })()");
  ASSERT_TRUE(WaitFor([&] { return Evaluate(*page, state).toInt() == 2; }, 60000))
      << "console: " << (page->lines.empty() ? std::string() : page->lines.back());

  QWidget* target = view.focusProxy();
  ASSERT_NE(target, nullptr);
  const QVariantList box = Evaluate(*page, QStringLiteral(
      "(() => { const r = document.querySelector('ruffle-embed').getBoundingClientRect();"
      " return [r.left, r.top, r.width, r.height]; })()")).toList();
  ASSERT_EQ(box.size(), 4);
  EXPECT_EQ(box[2].toInt(), 100);
  EXPECT_EQ(box[3].toInt(), 20);

  // The centre of rectangle A (x 0..19, y 0..19 on the stage).
  const QPoint at(box[0].toInt() + 10, box[1].toInt() + 10);
  // The first frame has run (and A listens) once A shows red on screen.
  const auto red_at_a = [&](int low, int high) {
    const QColor c = target->grab().toImage().pixelColor(at);
    return c.red() >= low && c.red() <= high && c.green() < 20 && c.blue() < 20;
  };
  ASSERT_TRUE(WaitFor([&] { return red_at_a(235, 255); }, 30000))
      << target->grab().toImage().pixelColor(at).name().toStdString();
  Send(target, QEvent::MouseMove, at, Qt::NoButton);
  Send(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
  EXPECT_TRUE(WaitFor([&] { return page->Saw("Event click at A:"); }, 20000));
  // A click darkens A (its red, 0xff, is multiplied by 0.8, to 0xcc), a
  // double click would darken it far more.
  EXPECT_TRUE(WaitFor([&] { return red_at_a(140, 215); }, 5000))
      << target->grab().toImage().pixelColor(at).name().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
