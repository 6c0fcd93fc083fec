// One program per user, display and profile: a second start hands "show" to the one
// running (which brings its panel forward) and ends, unless it was asked for
// a second instance. The rendezvous is a local socket only this user may use.
#pragma once

#include <QString>
#include <functional>

class QLocalServer;

namespace shell {

class SingleInstance {
 public:
  // The name of the rendezvous for this user on this display, and for
  // `profile` (an accepted profile name; empty: none, today's name).
  static QString NameForThisSession(const QString& profile = {});

  explicit SingleInstance(QString name) : name_(std::move(name)) {}
  ~SingleInstance();

  // Whether another instance answers; it is told to show its panel.
  bool TellRunningToShow();
  // Becomes the instance others find; `show` runs on the UI thread for each
  // later start. False when the rendezvous cannot be made (the program runs anyway).
  bool Listen(std::function<void()> show);

 private:
  QString name_;
  QLocalServer* server_ = nullptr;
};

}  // namespace shell
