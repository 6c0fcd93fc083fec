#include "shell/qt/search_view.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/search_words.h"

namespace shell {

// Overlay colours: pure, so a picture of the view can be checked for them.
const QColor kFoundRegion(0, 255, 0);
const QColor kMissedRegion(255, 0, 0);
const QColor kFoundPoint(255, 255, 0);

QImage CaptureImage(const recognition::PixelBuffer& pixels) {
  if (pixels.Empty()) return {};
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  for (int y = 0; y < pixels.height; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < pixels.width; ++x) line[x] = 0xFF000000u | pixels.At(y, x);
  }
  return image;
}

QIcon ColourSwatch(int32_t colour) {
  QPixmap swatch(14, 14);
  swatch.fill(Qt::black);
  QPainter p(&swatch);
  p.fillRect(1, 1, 12, 12, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  return QIcon(swatch);
}

void SearchCanvas::Show(std::shared_ptr<const screen::SearchCapture> capture,
                        std::vector<screen::SearchRecord> records) {
  if (capture != capture_) image_ = capture ? CaptureImage(capture->pixels) : QImage();
  capture_ = std::move(capture);
  records_ = std::move(records);
  setFixedSize(image_.isNull() ? QSize(320, 200) : image_.size());
  update();
}

QSize SearchCanvas::sizeHint() const { return image_.isNull() ? QSize(320, 200) : image_.size(); }

void SearchCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_.isNull()) {
    p.fillRect(rect(), Qt::darkGray);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("还没有识别过游戏画面"));
    return;
  }
  p.drawImage(0, 0, image_);
  // Window client coordinates into the capture's.
  const QPoint origin(capture_->left, capture_->top);
  for (const screen::SearchRecord& r : records_) {
    const int width = r.region.width > 0 ? r.region.width : image_.width();
    const int height = r.region.height > 0 ? r.region.height : image_.height();
    const QRect region = QRect(r.region.x - 1, r.region.y - 1, width, height).translated(-origin);
    p.setPen(QPen(r.found ? kFoundRegion : kMissedRegion, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(region.adjusted(0, 0, -1, -1));
    if (!r.found) continue;
    const QPoint at = QPoint(r.found->x, r.found->y) - origin;
    p.setPen(QPen(kFoundPoint, 1));
    p.drawLine(at - QPoint(6, 0), at + QPoint(6, 0));
    p.drawLine(at - QPoint(0, 6), at + QPoint(0, 6));
    p.drawText(at + QPoint(8, -4), QString::fromStdString(r.name));
  }
}

SearchView::SearchView(const screen::SearchHistory& history, std::string save_dir)
    : history_(history), save_dir_(std::move(save_dir)) {
  setWindowTitle(QStringLiteral("识别视图"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  canvas_ = new SearchCanvas(scroll);
  canvas_->setObjectName(QStringLiteral("识别画面"));
  scroll->setWidget(canvas_);
  layout->addWidget(scroll, 3);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("识别记录"));
  layout->addWidget(list_, 1);
  auto* row = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("识别状态"));
  auto* save = new QPushButton(QStringLiteral("保存截图"), this);
  save->setObjectName(QStringLiteral("保存截图"));
  row->addWidget(status_, 1);
  row->addWidget(save);
  layout->addLayout(row);
  connect(save, &QPushButton::clicked, this, [this] {
    const QString file = SaveCapture();
    status_->setText(file.isEmpty() ? QStringLiteral("没有可保存的截图") : QStringLiteral("已保存 ") + file);
  });
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  timer_->start(500);
  resize(1040, 820);
  Refresh();
}

void SearchView::Refresh() {
  const uint64_t version = history_.Version();
  if (version == shown_version_) return;
  shown_version_ = version;
  std::vector<screen::SearchRecord> records = history_.Records();
  list_->clear();
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    auto* item = new QListWidgetItem(QString::fromStdString(DescribeSearchInWords(*it)));
    // A fixed colour gets a swatch of itself; a picture says what it is in the game.
    if (it->colour >= 0 && it->kind != "picture") item->setIcon(ColourSwatch(it->colour));
    if (const std::string_view what = PictureDescription(it->name); !what.empty())
      item->setToolTip(QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size())));
    list_->addItem(item);
  }
  if (records.size() > kDrawn) records.erase(records.begin(), records.end() - kDrawn);
  // Searches of a small part capture only that part: the view shows the
  // newest of the largest captures kept, with every recent region on it.
  std::shared_ptr<const screen::SearchCapture> shown;
  for (const auto& capture : history_.Captures()) {
    const auto area = [](const auto& c) { return int64_t{c->pixels.width} * c->pixels.height; };
    if (!shown || area(capture) >= area(shown)) shown = capture;
  }
  canvas_->Show(std::move(shown), std::move(records));
}

QString SearchView::SaveCapture() {
  const auto& capture = canvas_->Capture();
  if (!capture || capture->pixels.Empty()) return {};
  QDir().mkpath(QString::fromStdString(save_dir_));
  const QString file = QDir(QString::fromStdString(save_dir_))
                           .filePath(QStringLiteral("capture-%1.png")
                                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
  return CaptureImage(capture->pixels).save(file, "PNG") ? file : QString();
}

QString SearchView::Status() const { return status_->text(); }

}  // namespace shell
