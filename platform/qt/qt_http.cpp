#include "platform/qt/qt_http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform::qt {

std::optional<std::string> QtHttp::Get(const std::string& url, const HttpLimits& limits) {
  const QUrl address(QString::fromStdString(url));
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty())
    return std::nullopt;

  // The manager, the reply and the loop all live on the calling thread.
  QNetworkAccessManager manager;
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits.max_redirects);
  request.setTransferTimeout(limits.timeout_ms);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  bool refused = false;
  const auto limit = static_cast<qint64>(limits.max_body_bytes);
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
    if (received > limit || total > limit) {
      refused = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    refused = true;
    reply->abort();
  });
  deadline.start(limits.timeout_ms);
  if (!reply->isFinished()) loop.exec();

  std::optional<std::string> body;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!refused && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
    const QByteArray bytes = reply->readAll();
    if (bytes.size() <= limit) body = bytes.toStdString();
  }
  delete reply;
  return body;
}

}  // namespace platform::qt
