// The offline practice game: a page with the game's screens that the chores
// know, served from 127.0.0.1, so a player (and the tests) can watch the
// assistant work without the real game's servers.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "host/ruffle_server.h"
#include "platform/fonts.h"

namespace host {

class PracticeGame {
 public:
  // Writes the page, its script and its pictures (the labels drawn in `face`
  // by `fonts`, as the game draws them) into a folder of its own and serves
  // it. Empty Url() when that fails.
  PracticeGame(platform::Fonts& fonts, const std::string& face);

  // "http://127.0.0.1:PORT/practice.html".
  QString Url() const { return url_; }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<RuffleServer> server_;
  QString url_;
};

}  // namespace host
