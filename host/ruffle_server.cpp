#include "host/ruffle_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace host {

namespace {

// A request head longer than this is refused; real ones are a few hundred bytes.
constexpr qsizetype kMaxHead = 8 * 1024;
// A client that has not sent a whole request head by then is dropped.
constexpr int kHeadTimeoutMs = 30000;

struct Extension {
  const char* suffix;
  const char* type;
};
constexpr Extension kTypes[] = {
    {".js", "text/javascript"},
    {".wasm", "application/wasm"},
    {".map", "application/json"},
    {".json", "application/json"},
    // Also pages and movies, for serving a local game page the same way.
    {".html", "text/html; charset=utf-8"},
    {".swf", "application/x-shockwave-flash"},
    {".png", "image/png"},
};

QByteArray ContentType(const QString& name) {
  for (const Extension& e : kTypes)
    if (name.endsWith(QLatin1String(e.suffix), Qt::CaseInsensitive)) return e.type;
  return "application/octet-stream";
}

QByteArray Head(const QByteArray& status, const QByteArray& type, qint64 length,
                const QByteArray& extra = {}) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + QByteArray::number(length) +
         "\r\nAccess-Control-Allow-Origin: *\r\nCache-Control: no-cache\r\n" + extra +
         "Connection: close\r\n\r\n";
}

// A short plain-text reply for a refused request.
QByteArray Refusal(const QByteArray& status, const QByteArray& extra = {}) {
  const QByteArray body = status + "\n";
  return Head(status, "text/plain; charset=utf-8", body.size(), extra) + body;
}

bool IsPlainName(const QString& name) {
  static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9._-]+$"));
  return name != QLatin1String(".") && name != QLatin1String("..") &&
         kName.match(name).hasMatch();
}

}  // namespace

struct RuffleServer::Connection {
  QByteArray request;
  bool replied = false;
  qint64 unwritten = 0;
};

RuffleServer::RuffleServer(const QString& directory) : directory_(directory) {}

bool RuffleServer::Start(quint16 port) {
  // The port asked for when it is free, else any free one.
  if (!(port != 0 && server_.listen(QHostAddress::LocalHost, port)) && !server_.listen(QHostAddress::LocalHost, 0))
    return false;
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
  return true;
}

quint16 RuffleServer::Port() const { return server_.isListening() ? server_.serverPort() : 0; }

QString RuffleServer::BaseUrl() const {
  return QStringLiteral("http://127.0.0.1:%1/").arg(Port());
}

void RuffleServer::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    // The socket is a child of the server, so it goes with it; the state
    // lives as long as the lambdas holding it, which die with the socket.
    auto connection = std::make_shared<Connection>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                     [this, socket, connection] { Read(socket, *connection); });
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                     [socket, connection](qint64 written) {
                       connection->unwritten -= written;
                       if (connection->replied && connection->unwritten <= 0)
                         socket->disconnectFromHost();
                     });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    QTimer::singleShot(kHeadTimeoutMs, socket, [socket, connection] {
      if (!connection->replied) socket->abort();
    });
    // Bytes may have arrived before the signals were connected.
    if (socket->bytesAvailable() > 0) Read(socket, *connection);
  }
}

void RuffleServer::Read(QTcpSocket* socket, Connection& connection) {
  if (connection.replied) {
    socket->readAll();  // one request per connection; the rest is ignored
    return;
  }
  connection.request += socket->readAll();
  const qsizetype end = connection.request.indexOf("\r\n\r\n");
  if (end < 0) {
    if (connection.request.size() > kMaxHead)
      Reply(socket, connection, Refusal("431 Request Header Fields Too Large"));
    return;
  }
  if (end > kMaxHead) {
    Reply(socket, connection, Refusal("431 Request Header Fields Too Large"));
    return;
  }

  // Request line: METHOD SP target SP HTTP/x.y
  const QByteArray line = connection.request.left(connection.request.indexOf("\r\n"));
  const QList<QByteArray> parts = line.split(' ');
  if (parts.size() != 3 || parts[0].isEmpty() || !parts[1].startsWith('/') ||
      !parts[2].startsWith("HTTP/1.")) {
    Reply(socket, connection, Refusal("400 Bad Request"));
    return;
  }
  const QByteArray& method = parts[0];
  const bool head_only = method == "HEAD";
  if (method == "OPTIONS") {
    // The browser's check before a page from the network reads from this
    // machine: allow reading these files, nothing else.
    Reply(socket, connection,
          "HTTP/1.1 204 No Content\r\nAccess-Control-Allow-Origin: *\r\n"
          "Access-Control-Allow-Methods: GET, HEAD\r\nAccess-Control-Allow-Private-Network: true\r\n"
          "Content-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  if (method != "GET" && !head_only) {
    Reply(socket, connection, Refusal("405 Method Not Allowed", "Allow: GET, HEAD\r\n"));
    return;
  }
  QByteArray target = parts[1];
  const qsizetype query = target.indexOf('?');
  if (query >= 0) target.truncate(query);
  // Only "/" + a plain name; escapes, slashes and dot names never match.
  const QString name = QString::fromLatin1(target.mid(1));
  if (IsPlainName(name) && awaited_.contains(name)) {
    awaited_[name].append({socket, &connection, head_only});
    return;
  }
  Answer(name, socket, connection, head_only);
}

void RuffleServer::Answer(const QString& name, QTcpSocket* socket, Connection& connection, bool head_only) {
  const QByteArray* body = IsPlainName(name) ? File(name) : nullptr;
  if (!body) {
    Reply(socket, connection, Refusal("404 Not Found"));
    return;
  }
  const QByteArray head = Head("200 OK", ContentType(name), body->size());
  Reply(socket, connection, head_only ? head : head + *body);
}

void RuffleServer::AwaitFile(const QString& name) {
  if (!awaited_.contains(name)) awaited_.insert(name, {});
}

void RuffleServer::GiveUpFile(const QString& name) {
  const QList<Held> held = awaited_.take(name);
  for (const Held& h : held)
    if (h.socket && !h.connection->replied) Answer(name, h.socket, *h.connection, h.head_only);
}

void RuffleServer::Reply(QTcpSocket* socket, Connection& connection, const QByteArray& bytes) {
  connection.replied = true;
  connection.request.clear();
  // QTcpSocket keeps all of it in its write buffer and sends it piece by
  // piece; the connection is closed once bytesWritten has counted it all.
  connection.unwritten = bytes.size();
  if (socket->write(bytes) != bytes.size()) {
    socket->abort();
    return;
  }
  // Hands the kernel what it takes now: a client that half-closes its side
  // after the request makes Qt drop the socket with whatever is still queued.
  socket->flush();
}

void RuffleServer::ServeFile(const QString& name, const QString& path) {
  extra_files_.insert(name, path);
  cache_.remove(name);
  GiveUpFile(name);  // the requests that waited for it get it now
}

const QByteArray* RuffleServer::File(const QString& name) {
  auto cached = cache_.constFind(name);
  if (cached != cache_.constEnd()) return &cached.value();
  const auto extra = extra_files_.constFind(name);
  const QFileInfo info = extra != extra_files_.constEnd() ? QFileInfo(extra.value()) : QFileInfo(directory_, name);
  if (!info.isFile()) return nullptr;
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return &cache_.insert(name, file.readAll()).value();
}

QString RufflePackageDir() {
  QStringList candidates;
  const QString from_env = qEnvironmentVariable("CHENFAN_RUFFLE_DIR");
  if (!from_env.isEmpty()) candidates << from_env;
  candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/ruffle");
#ifdef CHENFAN_SOURCE_DIR
  candidates << QStringLiteral(CHENFAN_SOURCE_DIR "/host/ruffle/node_modules/@ruffle-rs/ruffle");
#endif
  for (const QString& dir : candidates)
    if (QFileInfo(QDir(dir), QStringLiteral("ruffle.js")).isFile()) return QDir(dir).absolutePath();
  return {};
}

}  // namespace host
