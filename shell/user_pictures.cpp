#include "shell/user_pictures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "recognition/bmp_writer.h"
#include "recognition/image_template.h"
#include "recognition/pixel_buffer.h"

namespace shell {
namespace {

constexpr std::uintmax_t kLargestPicture = 4u << 20;  // a crop of the interface is a few kilobytes

// The file's bytes; nothing when it is missing, not a plain file, too large or unreadable.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kLargestPicture) return std::vector<uint8_t>{};  // there, but not usable
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) return std::vector<uint8_t>{};
  return bytes;
}

}  // namespace

std::string UserPictureDir(const char* xdg_data_home, const char* home) {
  std::string base;
  if (xdg_data_home && *xdg_data_home) {
    base = xdg_data_home;
  } else {
    base = std::string(home ? home : "") + "/.local/share";
  }
  return base + "/chenfan/pictures";
}

std::string PictureProblem(std::string_view name, std::span<const uint8_t> bytes) {
  const std::optional<recognition::PixelBuffer> pixels = recognition::DecodeBmp(bytes);
  if (!pixels) return "不是未压缩的24位或32位BMP图片";
  for (const screen::CatalogPicture& p : screen::CatalogPictures()) {
    if (name != p.name || !p.glyph) continue;
    const uint32_t ink = recognition::ColourToPixel(p.colour);
    for (uint32_t v : pixels->pixels)
      if (v == ink) return "";
    char colour[32];
    std::snprintf(colour, sizeof colour, "RGB(%d,%d,%d)", p.colour & 0xFF, (p.colour >> 8) & 0xFF,
                  (p.colour >> 16) & 0xFF);
    return std::string("没有颜色为 ") + colour + " 的像素";
  }
  return "";
}

UserPictures::UserPictures(std::string dir, screen::PictureSource built_in, Report report)
    : dir_(std::move(dir)), built_in_(std::move(built_in)), report_(std::move(report)) {}

std::optional<std::span<const uint8_t>> UserPictures::Bytes(std::string_view name) {
  const std::string path = dir_ + "/" + std::string(name) + ".bmp";
  if (std::optional<std::vector<uint8_t>> bytes = ReadFile(path)) {
    const std::string problem = PictureProblem(name, *bytes);
    if (problem.empty()) {
      origin_[std::string(name)] = path;
      report_("图片 " + std::string(name) + " 来自 " + path);
      std::vector<uint8_t>& kept = files_[std::string(name)] = std::move(*bytes);
      return std::span<const uint8_t>(kept);
    }
    report_("图片文件 " + path + " 无法使用（" + problem + "），改用内置图片");
  }
  origin_[std::string(name)] = "built in";
  return built_in_(name);
}

std::string UserPictures::Origin(std::string_view name) const {
  auto it = origin_.find(name);
  return it == origin_.end() ? "built in" : it->second;
}

recognition::PixelBuffer UserPictures::SeeThroughKept(std::string_view name, recognition::PixelBuffer crop) const {
  const screen::CatalogPicture* entry = nullptr;
  for (const screen::CatalogPicture& p : screen::CatalogPictures())
    if (name == p.name) entry = &p;
  if (!entry || entry->glyph) return crop;
  const auto drawing_bytes = built_in_(name);
  if (!drawing_bytes) return crop;
  const std::optional<recognition::PixelBuffer> drawing = recognition::DecodeBmp(*drawing_bytes);
  if (!drawing || drawing->width != crop.width || drawing->height != crop.height) return crop;
  // Decoded pixels are masked; the file gets the key colour itself.
  const uint32_t key = recognition::ColourToPixel(entry->colour);
  const auto c = static_cast<uint32_t>(entry->colour);
  const uint32_t key_pixel = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  for (size_t i = 0; i < crop.pixels.size(); ++i)
    if (drawing->pixels[i] == key) crop.pixels[i] = key_pixel;
  return crop;
}

std::optional<std::vector<uint8_t>> UserPictures::Save(std::string_view name, const recognition::PixelBuffer& pixels,
                                                       std::string* error) {
  std::vector<uint8_t> bytes = recognition::EncodeBmp24(SeeThroughKept(name, pixels));
  if (bytes.empty()) {
    *error = "nothing to save";
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  const std::string path = dir_ + "/" + std::string(name) + ".bmp";
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      *error = "cannot write " + part;
      std::filesystem::remove(part, ec);
      return std::nullopt;
    }
  }
  std::filesystem::rename(part, path, ec);
  if (ec) {
    *error = "cannot write " + path + ": " + ec.message();
    std::filesystem::remove(part, ec);
    return std::nullopt;
  }
  origin_[std::string(name)] = path;
  files_[std::string(name)] = bytes;
  return bytes;
}

bool UserPictures::Remove(std::string_view name, std::string* error) {
  const std::string path = dir_ + "/" + std::string(name) + ".bmp";
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) {
    *error = "cannot remove " + path + ": " + ec.message();
    return false;
  }
  origin_[std::string(name)] = "built in";
  files_.erase(std::string(name));
  return true;
}

std::vector<std::string> UserPictures::InUse() const {
  std::vector<std::string> out;
  for (const auto& [name, origin] : origin_)
    if (origin != "built in") out.push_back(name + ": " + origin);
  return out;
}

}  // namespace shell
