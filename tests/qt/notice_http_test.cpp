// The remote notice fetched for real over HTTP from a local server: the four
// good lines in GBK, wrong line counts, an empty body, no server, a server
// that never answers, redirects and a body over the limit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <map>
#include <thread>

#include "notice/remote_notice.h"
#include "platform/gbk.h"
#include "platform/memory/fake_desktop.h"
#include "platform/qt/qt_http.h"
#include "panel/memory_panel.h"

namespace {

// A tiny HTTP server on 127.0.0.1: a body or a redirect per path; "/slow" never answers.
class LocalServer {
 public:
  LocalServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
      }
    });
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  std::map<std::string, std::string> bodies;
  std::map<std::string, std::string> redirects;

 private:
  void Answer(QTcpSocket* socket) {
    const QByteArray request = socket->readAll();
    const std::string path = request.split(' ').value(1).toStdString();
    if (path == "/slow") return;
    std::string response;
    if (redirects.count(path)) {
      response = "HTTP/1.1 302 Found\r\nLocation: " + redirects[path] + "\r\nContent-Length: 0\r\n\r\n";
    } else if (bodies.count(path)) {
      response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                 std::to_string(bodies[path].size()) + "\r\n\r\n" + bodies[path];
    } else {
      response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    }
    socket->write(response.data(), static_cast<qint64>(response.size()));
    socket->disconnectFromHost();
  }
  QTcpServer server_;
};

// Runs `work` on its own thread, as the notice thread, while this thread serves.
int64_t OffThread(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  std::atomic<bool> done{false};
  std::thread t([&] { work(); done = true; });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  t.join();
  return clock.elapsed();
}

TEST(NoticeOverHttp, FourGbkLinesSetTheLinksAndAnythingElseShowsTheBox) {
  LocalServer server;
  const std::string four = platform::Utf8ToGbk("晨帆公告\r\nhttps://a.example/\r\n新版本\r\nhttp://b.example/");
  server.bodies["/four"] = four;
  server.bodies["/three"] = platform::Utf8ToGbk("一\r\n二\r\n三");
  server.bodies["/five"] = four + "\r\n五";
  server.bodies["/empty"] = "";
  server.redirects["/moved"] = "/four";
  server.redirects["/loop"] = "/loop";
  server.bodies["/big"] = std::string(200 * 1024, 'x');

  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const std::string no_server = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/n";
  closed.close();

  struct Case {
    std::string url;
    bool sets_links;
  };
  const Case cases[] = {
      {server.Url("/four"), true},   {server.Url("/moved"), true},   {server.Url("/three"), false},
      {server.Url("/five"), false},  {server.Url("/empty"), false},  {server.Url("/nothing"), false},
      {server.Url("/loop"), false},  {server.Url("/big"), false},    {no_server, false},
      {server.Url("/slow"), false},
  };
  platform::qt::QtHttp http;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    panel::MemoryPanel panel;
    platform::memory::FakeDesktop desktop;
    const int64_t ms = OffThread([&] { notice::FetchNotice(c.url, http, panel, desktop); });
    EXPECT_EQ(panel.Text("超级链接框6") == "晨帆公告", c.sets_links);
    EXPECT_EQ(desktop.Messages().size(), c.sets_links ? 0u : 1u);
    if (c.sets_links) {
      EXPECT_EQ(panel.LinkTarget("超级链接框5"), "http://b.example/");
    }
    EXPECT_LT(ms, 8000) << "the fetch gives up after a few seconds";
  }
}

TEST(NoticeOverHttp, OnlyWebAddressesAreFetched) {
  platform::qt::QtHttp http;
  for (const char* url : {"file:///etc/hostname", "data:text/plain,hi", "qrc:/x", "ftp://127.0.0.1/", ""}) {
    std::optional<std::string> body;
    OffThread([&] { body = http.Get(url, {}); });
    EXPECT_FALSE(body) << url;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
