// The player's own crops of the game's interface: NAME.bmp in a folder of
// their own replaces the built-in drawing of that name, without a rebuild.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recognition/pixel_buffer.h"
#include "screen/label_catalog.h"

namespace shell {

// $XDG_DATA_HOME/chenfan/pictures, or HOME/.local/share/chenfan/pictures
// when XDG_DATA_HOME is unset or empty (either may be null).
std::string UserPictureDir(const char* xdg_data_home, const char* home);

// Why `bytes` cannot stand for the catalog picture `name` ("" when it can):
// not a 24- or 32-bit BMP, or a glyph picture without a pixel of its colour.
std::string PictureProblem(std::string_view name, std::span<const uint8_t> bytes);

class UserPictures {
 public:
  using Report = std::function<void(const std::string& line)>;

  // Pictures from `dir`, else from `built_in`; `report` gets a line for each
  // picture taken from the folder or refused there.
  UserPictures(std::string dir, screen::PictureSource built_in, Report report);

  // A picture's bytes for the catalog build: the player's file when there is
  // a usable one, else the built-in drawing. Valid while this object lives.
  std::optional<std::span<const uint8_t>> Bytes(std::string_view name);
  // Where `name` came from at the last Bytes(): the file's path or "built in".
  std::string Origin(std::string_view name) const;
  // A picture source on this object (which must outlive its use).
  screen::PictureSource Source() {
    return [this](std::string_view name) { return Bytes(name); };
  }

  // Writes `pixels` as the player's NAME.bmp (making the folder; the old file
  // is replaced whole); the bytes written, or nothing with `error` set. Where
  // the built-in drawing is see-through (its key colour), the file gets the
  // key colour too (see SeeThroughKept), so a crop taken on one window's
  // background is still found on another's.
  std::optional<std::vector<uint8_t>> Save(std::string_view name, const recognition::PixelBuffer& pixels,
                                           std::string* error);
  // `crop` as Save writes it for `name`: the built-in drawing's see-through
  // pixels set to the key colour. Unchanged for a glyph picture (its search
  // reads only its ink colour) or when the drawing's size differs.
  recognition::PixelBuffer SeeThroughKept(std::string_view name, recognition::PixelBuffer crop) const;
  // Removes the player's NAME.bmp, so the built-in drawing is used again;
  // false with `error` set when the file exists and cannot be removed.
  bool Remove(std::string_view name, std::string* error);
  // The built-in drawing's bytes.
  std::optional<std::span<const uint8_t>> BuiltIn(std::string_view name) const { return built_in_(name); }
  // The pictures taken from the player's folder at the last Bytes() or Save(),
  // each as "NAME: path", sorted by name.
  std::vector<std::string> InUse() const;

  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_;
  screen::PictureSource built_in_;
  Report report_;
  std::map<std::string, std::vector<uint8_t>, std::less<>> files_;
  std::map<std::string, std::string, std::less<>> origin_;
};

}  // namespace shell
