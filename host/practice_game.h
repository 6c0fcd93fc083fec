// The offline practice game: a page with the game's screens that the chores
// know, served from 127.0.0.1, so a player (and the tests) can watch the
// assistant work without the real game's servers. The screens are the scene
// files of assets/practice/scenes; the page's Flash movie plays them. Its address stays the
// same from start to start while its port is free.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ruffle_server.h"
#include "platform/fonts.h"

namespace host {

// A label text the game shows, and its character height in pixels.
struct PracticeLabel {
  std::string text;
  int height = 12;
};

// A stored picture the game shows; pixels of its key colour (a colour value) are clear.
struct PracticePicture {
  std::string name;
  std::optional<int32_t> key;
};

class PracticeGame {
 public:
  // Writes the page, its Flash movie, the scene files, labels.list (the ink
  // box of every label in `labels` and in the scene files, drawn in `face` by
  // `fonts` as the game draws them; for a label not 12 px high also a 1-bit
  // mask, which the game's device font cannot draw) and the `pictures` into
  // `folder` (the user's cache folder ~/.cache/chenfan/practice when empty; a
  // profile's own folder otherwise, so two programs never rewrite the pages
  // the other serves), rewritten at every start, and serves it. Empty Url()
  // when that fails; Error() then says why.
  PracticeGame(platform::Fonts& fonts, const std::string& face, const std::vector<PracticeLabel>& labels,
               const std::vector<PracticePicture>& pictures, const QString& folder = {});

  // The port the page is served from when it is free, so the address a
  // player saves stays valid from one start to the next.
  static constexpr quint16 kPort = 47231;

  // "http://127.0.0.1:47231/practice.html", or another port when kPort was taken.
  QString Url() const { return url_; }
  // Whether kPort was taken and another port is served instead.
  bool FellBack() const { return server_ && server_->Port() != kPort; }
  QString Error() const { return error_; }
  // The folder served.
  QString Folder() const { return folder_; }

 private:
  QString folder_;
  std::unique_ptr<RuffleServer> server_;
  QString url_;
  QString error_;
};

}  // namespace host
