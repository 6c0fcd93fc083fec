#include "host/practice_game.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <set>

#include "assets/embedded_pictures.h"
#include "recognition/image_template.h"
#include "recognition/pixel_buffer.h"

namespace host {
namespace {

const QString kScenes = QStringLiteral(":/assets/practice/scenes");

// A label's 1-bit ink in white on a clear ground, cut to the ink; `ink` gets
// the ink's box within the text's glyph box.
QImage LabelMask(platform::Fonts& fonts, const std::string& face, const PracticeLabel& label, QRect* ink) {
  const platform::FontSpec font{face, label.height};
  const auto size = fonts.Measure(font, label.text, 0);
  if (!size) return {};
  const auto red = fonts.Draw(font, size->width, size->height, {{label.text, 0, 0}}, 0);
  if (!red) return {};
  QImage image(size->width, size->height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  *ink = QRect();
  for (int y = 0; y < size->height; ++y)
    for (int x = 0; x < size->width; ++x)
      if ((*red)[size_t(y) * size->width + x] == 0xFF0000) {
        image.setPixel(x, y, qRgb(255, 255, 255));
        *ink |= QRect(x, y, 1, 1);
      }
  return ink->isEmpty() ? QImage() : image.copy(*ink);
}

// A stored picture with its key colour clear.
QImage Picture(const PracticePicture& p) {
  const assets::EmbeddedFile* file = assets::FindPicture(p.name);
  if (!file) return {};
  auto pixels = recognition::DecodeBmp({file->data, file->size});
  if (!pixels) return {};
  QImage image(pixels->width, pixels->height, QImage::Format_ARGB32);
  const bool keyed = p.key.has_value();
  const uint32_t key = keyed ? recognition::ColourToPixel(*p.key) : 0;
  for (int y = 0; y < pixels->height; ++y)
    for (int x = 0; x < pixels->width; ++x) {
      const uint32_t v = pixels->At(y, x);
      image.setPixel(x, y, keyed && v == key ? qRgba(0, 0, 0, 0) : (0xFF000000u | v));
    }
  return image;
}

// Replaces `name` in `dir` whole, so a second program starting at the same
// moment never serves half a file.
bool Write(const QDir& dir, const QString& name, const QByteArray& bytes) {
  QSaveFile file(dir.filePath(name));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WriteImage(const QDir& dir, const QString& name, const QImage& image) {
  QSaveFile file(dir.filePath(name));
  return !image.isNull() && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

QByteArray Resource(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The scene files, main.scene first (it explains the lines and holds the sea).
QStringList SceneFiles() {
  QStringList files = QDir(kScenes).entryList({QStringLiteral("*.scene")}, QDir::Files, QDir::Name);
  files.removeAll(QStringLiteral("main.scene"));
  files.prepend(QStringLiteral("main.scene"));
  return files;
}

// The texts of the scene files' label lines.
std::set<std::string> SceneLabels(const QByteArray& scene) {
  std::set<std::string> out;
  for (const QByteArray& raw : scene.split('\n')) {
    const QList<QByteArray> words = raw.left(raw.indexOf('#') < 0 ? raw.size() : raw.indexOf('#')).simplified().split(' ');
    if (words.size() >= 2 && words[0] == "label") out.insert(words[1].toStdString());
  }
  return out;
}

}  // namespace

PracticeGame::PracticeGame(platform::Fonts& fonts, const std::string& face,
                           const std::vector<PracticeLabel>& labels,
                           const std::vector<PracticePicture>& pictures, const QString& folder) {
  folder_ = !folder.isEmpty() ? folder
                              : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                    QStringLiteral("/chenfan/practice");
  QDir dir(folder_);
  if (!dir.mkpath(QStringLiteral("."))) {
    error_ = QStringLiteral("cannot make the folder ") + folder_;
    return;
  }
  bool ok = Write(dir, QStringLiteral("practice.html"), Resource(QStringLiteral(":/assets/practice/practice.html"))) &&
            Write(dir, QStringLiteral("practice.swf"), Resource(QStringLiteral(":/assets/practice/practice.swf")));
  QFile::remove(dir.filePath(QStringLiteral("practice.js")));  // the page of earlier versions

  std::vector<PracticeLabel> all = labels;
  std::set<std::string> known;
  for (const PracticeLabel& l : labels) known.insert(l.text);
  const QStringList scene_files = SceneFiles();
  for (const QString& name : scene_files) {
    const QByteArray scene = Resource(kScenes + QLatin1Char('/') + name);
    ok = ok && !scene.isEmpty() && Write(dir, name, scene);
    for (const std::string& text : SceneLabels(scene))
      if (known.insert(text).second) all.push_back({text, 12});
  }
  ok = ok && Write(dir, QStringLiteral("scenes.list"), scene_files.join(QLatin1Char('\n')).toUtf8());

  // Each label's ink box; the movie draws 12-px labels as device text and
  // shows the program's own drawing of the others.
  QByteArray label_list;
  for (size_t i = 0; ok && i < all.size(); ++i) {
    QRect ink;
    const QImage mask = LabelMask(fonts, face, all[i], &ink);
    if (mask.isNull()) continue;  // a text the face cannot draw is left out, not fatal
    label_list += QByteArray::fromStdString(all[i].text) + '\t' + QByteArray::number(all[i].height) + '\t' +
                  QStringLiteral("%1,%2,%3,%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height()).toUtf8();
    if (all[i].height != 12) {
      const QString file = QStringLiteral("label-%1.png").arg(i);
      ok = WriteImage(dir, file, mask);
      label_list += '\t' + file.toUtf8();
    }
    label_list += '\n';
  }
  ok = ok && Write(dir, QStringLiteral("labels.list"), label_list);
  for (const PracticePicture& p : pictures)
    ok = ok && WriteImage(dir, QString::fromStdString(p.name) + QStringLiteral(".png"), Picture(p));
  if (!ok) {
    error_ = QStringLiteral("cannot write the practice game into ") + folder_;
    return;
  }
  server_ = std::make_unique<RuffleServer>(folder_);
  if (server_->Start(kPort)) {
    url_ = server_->BaseUrl() + QStringLiteral("practice.html");
  } else {
    error_ = QStringLiteral("cannot serve the practice game");
  }
}

}  // namespace host
