#include "shell/qt/single_instance.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

namespace shell {

QString SingleInstance::NameForThisSession(const QString& profile) {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
  // A socket name is a file name: the display's ":" and "." are kept, anything else goes.
  QString safe;
  for (QChar c : display) safe += (c.isLetterOrNumber() || c == ':' || c == '.') ? c : QChar('_');
  const QString name = QStringLiteral("chenfan-%1-%2").arg(getuid()).arg(safe);
  // The display part never holds "-", so no profile's name can be taken for another display's.
  return profile.isEmpty() ? name : name + QLatin1Char('-') + profile;
}

SingleInstance::~SingleInstance() { delete server_; }

bool SingleInstance::TellRunningToShow() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(1000)) return false;
  socket.write("show\n");
  socket.waitForBytesWritten(1000);
  // The running one answers once it has shown its panel.
  socket.waitForReadyRead(2000);
  return true;
}

bool SingleInstance::Listen(std::function<void()> show) {
  server_ = new QLocalServer;
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // Left behind by a program that crashed: nobody answered on it.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) return false;
  }
  QObject::connect(server_, &QLocalServer::newConnection, server_, [this, show = std::move(show)] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer, show] {
        // Only the one word is understood; anything else is dropped.
        if (peer->readAll().startsWith("show")) {
          show();
          peer->write("shown\n");
        }
        peer->disconnectFromServer();
      });
    }
  });
  return true;
}

}  // namespace shell
