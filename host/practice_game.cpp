#include "host/practice_game.h"

#include <QFile>
#include <QImage>

#include "assets/embedded_pictures.h"
#include "recognition/image_template.h"

namespace host {
namespace {

// A label as the game shows it: 1-bit ink of `colour` on a transparent ground, cut to the ink.
QImage Label(platform::Fonts& fonts, const std::string& face, const std::string& text, QRgb colour) {
  const platform::FontSpec font{face, 12};
  const auto size = fonts.Measure(font, text, 0);
  if (!size) return {};
  const auto red = fonts.Draw(font, size->width, size->height, {{text, 0, 0}}, 0);
  if (!red) return {};
  QImage image(size->width, size->height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QRect ink;
  for (int y = 0; y < size->height; ++y)
    for (int x = 0; x < size->width; ++x)
      if ((*red)[size_t(y) * size->width + x] == 0xFF0000) {
        image.setPixel(x, y, colour);
        ink |= QRect(x, y, 1, 1);
      }
  return image.copy(ink);
}

// A stored picture with its key colour transparent.
QImage Picture(const char* name, QRgb key) {
  const assets::EmbeddedFile* file = assets::FindPicture(name);
  if (!file) return {};
  auto pixels = recognition::DecodeBmp({file->data, file->size});
  if (!pixels) return {};
  QImage image(pixels->width, pixels->height, QImage::Format_ARGB32);
  const uint32_t masked_key = key & recognition::kPixelMask;
  for (int y = 0; y < pixels->height; ++y)
    for (int x = 0; x < pixels->width; ++x) {
      const uint32_t v = pixels->At(y, x);
      image.setPixel(x, y, v == masked_key ? qRgba(0, 0, 0, 0) : (0xFF000000u | v));
    }
  return image;
}

bool CopyResource(const QString& from, const QString& to) {
  QFile::remove(to);
  return QFile::copy(from, to);
}

}  // namespace

PracticeGame::PracticeGame(platform::Fonts& fonts, const std::string& face) {
  if (!dir_.isValid()) return;
  const bool ok = CopyResource(":/assets/practice/practice.html", dir_.filePath("practice.html")) &&
                  CopyResource(":/assets/practice/practice.js", dir_.filePath("practice.js")) &&
                  Label(fonts, face, "竞技冷却", qRgb(68, 255, 85)).save(dir_.filePath("label-arena-cooldown.png")) &&
                  Label(fonts, face, "我的排名", qRgb(255, 222, 0)).save(dir_.filePath("label-my-rank.png")) &&
                  Label(fonts, face, "确定", qRgb(255, 255, 255)).save(dir_.filePath("label-confirm.png")) &&
                  Picture("CloseButton", qRgb(0, 255, 0)).save(dir_.filePath("CloseButton.png"));
  if (!ok) return;
  server_ = std::make_unique<RuffleServer>(dir_.path());
  if (server_->Start()) url_ = server_->BaseUrl() + "practice.html";
}

}  // namespace host
