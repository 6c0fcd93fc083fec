// A minimal static HTTP server on 127.0.0.1 that hands the Ruffle web player's
// files (its script and WebAssembly) to the pages of the game browser. Custom
// URL schemes cannot serve the WebAssembly to fetch() in Qt 6.4, plain HTTP can.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace host {

// Serves the regular files lying directly in one directory (the Ruffle
// package; also the practice game), by GET and HEAD
// only, to anyone on the loopback interface. Lives on the UI thread; replies
// are written from the event loop. Every connection carries one request and
// is closed once the reply has been written. Clients must keep their sending
// side open until they have read the reply (browsers do): QTcpSocket treats a
// half-close as a full one.
class RuffleServer {
 public:
  explicit RuffleServer(const QString& directory);
  RuffleServer(const RuffleServer&) = delete;
  RuffleServer& operator=(const RuffleServer&) = delete;

  // Starts listening on 127.0.0.1 at `port`, or at a free port when `port`
  // is 0 or taken; false when no port could be taken. Call once.
  bool Start(quint16 port = 0);
  // The port listened on; 0 before a successful Start().
  quint16 Port() const;
  // "http://127.0.0.1:PORT/", the URL of the directory being served.
  QString BaseUrl() const;
  // Serves the file at `path` as `name` too (a plain name, which wins over a
  // file of that name in the directory); its bytes are read at the first request.
  void ServeFile(const QString& name, const QString& path);
  // A file that is still being made: requests for `name` wait (at most the
  // server's 30-s request limit) until ServeFile provides it or GiveUpFile
  // says it will not come (404).
  void AwaitFile(const QString& name);
  void GiveUpFile(const QString& name);

 private:
  struct Connection;
  void Accept();
  void Read(QTcpSocket* socket, Connection& connection);
  void Reply(QTcpSocket* socket, Connection& connection, const QByteArray& head);
  // The file's bytes, read once and kept; null when no such plain file exists.
  const QByteArray* File(const QString& name);

  QDir directory_;
  QHash<QString, QString> extra_files_;  // name -> path
  QHash<QString, QByteArray> cache_;
  struct Held {
    QPointer<QTcpSocket> socket;
    Connection* connection;  // lives as long as its socket
    bool head_only;
  };
  QHash<QString, QList<Held>> awaited_;  // name -> requests waiting for it
  void Answer(const QString& name, QTcpSocket* socket, Connection& connection, bool head_only);
  // Last, so its sockets (and their handlers) go before the rest.
  QTcpServer server_;
};

// The directory holding Ruffle's files (ruffle.js and its companions), looked
// for in this order: the CHENFAN_RUFFLE_DIR environment variable,
// <executable dir>/ruffle, then the npm package in the source tree. The first
// that holds ruffle.js wins; empty when none does.
QString RufflePackageDir();

}  // namespace host
