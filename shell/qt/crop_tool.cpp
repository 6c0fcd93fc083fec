#include "shell/qt/crop_tool.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "assets/embedded_pictures.h"
#include "recognition/bmp_writer.h"
#include "recognition/glyph_search.h"
#include "recognition/image_search.h"
#include "recognition/image_template.h"
#include "shell/qt/search_view.h"
#include "shell/search_words.h"
#include "screen/catalog_check.h"

namespace shell {
namespace {

QImage ImageOf(const recognition::PixelBuffer& p) {
  QImage img(p.width, p.height, QImage::Format_RGB32);
  for (int y = 0; y < p.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
    for (int x = 0; x < p.width; ++x) row[x] = 0xFF000000u | p.At(y, x);
  }
  return img;
}

const screen::CatalogPicture* CatalogEntry(const QString& name) {
  for (const screen::CatalogPicture& p : screen::CatalogPictures())
    if (name == QString::fromUtf8(p.name)) return &p;
  return nullptr;
}

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The zoom steps of "放大" / "缩小"; "适合窗口" may set any scale in between.
constexpr double kScales[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 1, 2, 3, 4, 6, 8};

}  // namespace

CaptureView::CaptureView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setObjectName(QStringLiteral("取图画面"));
}

QRect CaptureView::Scaled(QRect r) const {
  const int left = static_cast<int>(std::floor(r.x() * scale_));
  const int top = static_cast<int>(std::floor(r.y() * scale_));
  const int right = static_cast<int>(std::ceil((r.x() + r.width()) * scale_));
  const int bottom = static_cast<int>(std::ceil((r.y() + r.height()) * scale_));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void CaptureView::SetImage(const QImage& image) {
  image_ = image;
  updateGeometry();
  resize(sizeHint());
  update();
}

void CaptureView::SetCropSize(QSize size) {
  crop_.setSize(size.expandedTo({1, 1}).boundedTo(image_.isNull() ? size : image_.size()));
  SetCropAt(crop_.topLeft());
}

void CaptureView::SetCropAt(QPoint at) {
  // The rectangle stays on the capture.
  const int max_x = std::max(0, image_.width() - crop_.width());
  const int max_y = std::max(0, image_.height() - crop_.height());
  crop_.moveTopLeft({std::clamp(at.x(), 0, max_x), std::clamp(at.y(), 0, max_y)});
  match_.reset();
  update();
  if (on_crop_moved) on_crop_moved();
}

void CaptureView::SetMatch(std::optional<QPoint> at) {
  match_ = at;
  update();
}

void CaptureView::SetScale(double scale) {
  scale_ = std::clamp(scale, kScales[0], kScales[std::size(kScales) - 1]);
  updateGeometry();
  resize(sizeHint());
  update();
  if (on_scaled) on_scaled();
}

void CaptureView::ZoomIn() {
  for (double s : kScales)
    if (s > scale_ + 1e-9) return SetScale(s);
}

void CaptureView::ZoomOut() {
  for (auto it = std::rbegin(kScales); it != std::rend(kScales); ++it)
    if (*it < scale_ - 1e-9) return SetScale(*it);
}

void CaptureView::FitTo(QSize room) {
  if (image_.isNull() || room.isEmpty()) return;
  // Never enlarged by fitting: a small capture stays at one pixel per pixel.
  SetScale(std::min({1.0, static_cast<double>(room.width()) / image_.width(),
                     static_cast<double>(room.height()) / image_.height()}));
}

QSize CaptureView::sizeHint() const {
  if (image_.isNull()) return QSize(400, 300);
  return QSize(static_cast<int>(std::ceil(image_.width() * scale_)), static_cast<int>(std::ceil(image_.height() * scale_)));
}

QPoint CaptureView::ImagePoint(QPointF widget) const {
  return {static_cast<int>(std::floor(widget.x() / scale_)), static_cast<int>(std::floor(widget.y() / scale_))};
}

void CaptureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (image_.isNull()) return;
  p.drawImage(QRect(QPoint(0, 0), sizeHint()), image_);
  p.setPen(QPen(Qt::red, 1));
  p.drawRect(Scaled(crop_).adjusted(-1, -1, 0, 0));
  if (match_) {
    p.setPen(QPen(Qt::green, 2));
    const QPoint c(static_cast<int>(match_->x() * scale_), static_cast<int>(match_->y() * scale_));
    p.drawLine(c - QPoint(8, 0), c + QPoint(8, 0));
    p.drawLine(c - QPoint(0, 8), c + QPoint(0, 8));
  }
}

void CaptureView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  setFocus();
  const QPoint at = ImagePoint(e->position());
  // Pressed inside: drag from there; elsewhere: the rectangle jumps to the point.
  if (!crop_.contains(at)) SetCropAt(at);
  grab_ = at - crop_.topLeft();
}

void CaptureView::mouseMoveEvent(QMouseEvent* e) {
  if (grab_ && (e->buttons() & Qt::LeftButton)) SetCropAt(ImagePoint(e->position()) - *grab_);
}

void CaptureView::mouseReleaseEvent(QMouseEvent*) { grab_.reset(); }

bool CaptureView::ArrowKey(QKeyEvent* e) {
  // Arrows move the rectangle a pixel, Ctrl+arrows ten; Shift+arrows make it
  // a pixel wider (right), narrower (left), taller (down) or shorter (up).
  const int step = e->modifiers() & Qt::ControlModifier ? 10 : 1;
  QPoint d;
  switch (e->key()) {
    case Qt::Key_Left: d = {-step, 0}; break;
    case Qt::Key_Right: d = {step, 0}; break;
    case Qt::Key_Up: d = {0, -step}; break;
    case Qt::Key_Down: d = {0, step}; break;
    default: return false;
  }
  if (e->modifiers() & Qt::ShiftModifier) {
    SetCropSize(crop_.size() + QSize(d.x(), d.y()) / step);
  } else {
    SetCropAt(crop_.topLeft() + d);
  }
  return true;
}

void CaptureView::keyPressEvent(QKeyEvent* e) {
  if (ArrowKey(e)) return;
  switch (e->key()) {
    case Qt::Key_Plus: case Qt::Key_Equal: ZoomIn(); return;
    case Qt::Key_Minus: ZoomOut(); return;
    default: QWidget::keyPressEvent(e); return;
  }
}

CropTool::CropTool(capture::WindowCapture& capture, const game::GameWindow& game,
                   screen::GameLabelCatalog& catalog, UserPictures& pictures, const screen::SearchHistory* history,
                   QWidget* parent)
    : QWidget(parent, Qt::Window),
      capture_(capture),
      game_(game),
      catalog_(catalog),
      pictures_(pictures),
      history_(history) {
  setWindowTitle(QStringLiteral("截图工具"));
  setObjectName(QStringLiteral("取图工具"));
  view_ = new CaptureView;
  scroll_ = new QScrollArea;
  scroll_->setWidget(view_);
  scroll_->setMinimumSize(640, 420);
  names_ = new QListWidget;
  names_->setObjectName(QStringLiteral("图片列表"));
  for (const screen::CatalogPicture& p : screen::CatalogPictures()) {
    const QString name = QString::fromUtf8(p.name);
    const QSize size = PictureSize(name);
    const QString what = Q(PictureDescription(p.name));
    auto* item = new QListWidgetItem(QStringLiteral("%1  %2\n    %3×%4  %5 %6")
                                         .arg(what, name)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(p.glyph ? QStringLiteral("字形色") : QStringLiteral("透明色"))
                                         .arg(Q(ColourWords(p.colour))));
    item->setIcon(ColourSwatch(p.colour));
    item->setToolTip(what);
    item->setData(Qt::UserRole, name);
    names_->addItem(item);
  }
  results_ = new QListWidget;
  results_->setObjectName(QStringLiteral("检查结果"));
  preview_ = new QLabel;
  preview_->setObjectName(QStringLiteral("保存预览"));
  preview_->setToolTip(QStringLiteral("保存后的图片：透明色处与内置图片一样透明"));
  preview_->setMinimumHeight(80);
  stored_ = new QLabel;
  stored_->setObjectName(QStringLiteral("现有图片"));
  stored_->setToolTip(QStringLiteral("程序现在使用的图片（内置或你保存的）"));
  stored_->setMinimumHeight(80);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("取图状态"));
  status_->setWordWrap(true);

  auto button = [this](const char* caption, auto slot) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setObjectName(QString::fromUtf8(caption));
    // The keyboard stays on the capture, where the arrow keys move the rectangle.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
  };
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("截图", [this] { CaptureNow(); }));
  buttons->addWidget(button("放大", [this] { view_->ZoomIn(); }));
  buttons->addWidget(button("缩小", [this] { view_->ZoomOut(); }));
  buttons->addWidget(button("适合窗口", [this] { view_->FitTo(scroll_->viewport()->size()); }));
  buttons->addWidget(button("保存", [this] { Save(); }));
  buttons->addWidget(button("测试", [this] { Test(); }));
  buttons->addWidget(button("恢复默认", [this] { RestoreDefault(); }));
  buttons->addWidget(button("检查全部", [this] { CheckAll(); }));
  auto* right = new QVBoxLayout;
  right->addWidget(names_, 2);
  auto* beside = new QHBoxLayout;
  auto* stored_box = new QVBoxLayout;
  stored_box->addWidget(new QLabel(QStringLiteral("现有图片")));
  stored_box->addWidget(stored_);
  auto* preview_box = new QVBoxLayout;
  preview_box->addWidget(new QLabel(QStringLiteral("保存后的图片")));
  preview_box->addWidget(preview_);
  beside->addLayout(stored_box);
  beside->addLayout(preview_box);
  right->addLayout(beside);
  right->addWidget(results_, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(scroll_, 3);
  top->addLayout(right, 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(buttons);
  all->addWidget(status_);
  connect(names_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) ChoosePicture(item->data(Qt::UserRole).toString());
  });
  // A picture picked with the mouse hands the keyboard to the rectangle.
  connect(names_, &QListWidget::itemClicked, this, [this] { view_->setFocus(); });
  view_->on_crop_moved = [this] {
    const QRect r = view_->Crop();
    Say(QStringLiteral("%1 位于 %2,%3，大小 %4×%5").arg(chosen_).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    ShowPreview();
    KeepCropInSight();
  };
  view_->on_scaled = [this] { KeepCropInSight(); };
  resize(1000, 620);
  CaptureNow();
  names_->setCurrentRow(0);
  view_->setFocus();
}

void CropTool::KeepCropInSight() {
  const QRect r = view_->Scaled(view_->Crop());
  scroll_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 40, r.height() / 2 + 40);
}

QSize CropTool::PictureSize(const QString& name) const {
  // The player's crop takes the size of the picture it stands for.
  const recognition::ImageTemplate& t = catalog_.Picture(name.toStdString());
  if (!t.picture.Empty()) return {t.picture.width, t.picture.height};
  if (const assets::EmbeddedFile* f = assets::FindPicture(name.toStdString()))
    if (auto p = recognition::DecodeBmp({f->data, f->size})) return {p->width, p->height};
  return {16, 16};
}

bool CropTool::CaptureNow() {
  recognition::CaptureRegion whole{1, 1, 0, 0};
  std::optional<recognition::PixelBuffer> shot;
  if (game_.GameWindowHandle != 0) shot = capture_.CapturePixels(game_.GameWindowHandle, whole);
  if (!shot || shot->Empty()) {
    Say(QStringLiteral("游戏窗口未找到，无法截图"));
    return false;
  }
  shot_ = std::move(*shot);
  view_->SetImage(ImageOf(shot_));
  ShowPreview();
  Say(QStringLiteral("截图 %1×%2").arg(shot_.width).arg(shot_.height));
  return true;
}

bool CropTool::ChoosePicture(const QString& name) {
  if (!CatalogEntry(name)) return false;
  chosen_ = name;
  view_->SetCropSize(PictureSize(name));
  for (int i = 0; i < names_->count(); ++i)
    if (names_->item(i)->data(Qt::UserRole).toString() == name && names_->currentRow() != i) names_->setCurrentRow(i);
  const std::string origin = pictures_.Origin(name.toStdString());
  Say(QStringLiteral("%1（来源：%2）")
          .arg(name, origin == "built in" ? QStringLiteral("内置图片") : QString::fromStdString(origin)));
  ShowStored();
  ShowPreview();
  return true;
}

void CropTool::ShowStored() {
  // The picture the chores search now: the player's file where one is in use, else the drawing.
  const std::string name = chosen_.toStdString();
  const std::string origin = pictures_.Origin(name);
  QImage image;
  if (origin != "built in" && !origin.empty()) image.load(QString::fromStdString(origin), "BMP");
  if (image.isNull()) {
    if (const auto bytes = pictures_.BuiltIn(name))
      image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "BMP");
  }
  if (image.isNull()) {
    stored_->clear();
    return;
  }
  stored_->setPixmap(QPixmap::fromImage(image.scaled(image.size() * 4)));
}

void CropTool::ShowPreview() {
  if (shot_.Empty() || chosen_.isEmpty()) {
    preview_->clear();
    return;
  }
  const QRect r = view_->Crop();
  const recognition::PixelBuffer kept = pictures_.SeeThroughKept(
      chosen_.toStdString(), recognition::CutPixels(shot_, r.x(), r.y(), r.width(), r.height()));
  const QImage image = ImageOf(kept);
  preview_->setPixmap(QPixmap::fromImage(image.scaled(image.size() * 4)));
}

QPoint CropTool::CropAt() const { return view_->CropAt(); }
void CropTool::SetCropAt(QPoint at) { view_->SetCropAt(at); }

bool CropTool::Save() {
  if (shot_.Empty() || chosen_.isEmpty()) {
    Say(QStringLiteral("没有截图或没有选择图片"));
    return false;
  }
  const QRect r = view_->Crop();
  const recognition::PixelBuffer crop = recognition::CutPixels(shot_, r.x(), r.y(), r.width(), r.height());
  const std::string name = chosen_.toStdString();
  const std::string problem = PictureProblem(name, recognition::EncodeBmp24(crop));
  if (!problem.empty()) {
    Say(QStringLiteral("未保存：%1").arg(QString::fromStdString(problem)));
    return false;
  }
  std::string error;
  const auto bytes = pictures_.Save(name, crop, &error);
  if (!bytes || !catalog_.ReplacePicture(name, *bytes)) {
    Say(QStringLiteral("未保存：%1").arg(QString::fromStdString(error)));
    return false;
  }
  Say(QStringLiteral("已保存 %1，模板已更新").arg(QString::fromStdString(pictures_.Dir() + "/" + name + ".bmp")));
  ShowStored();
  return true;
}

std::optional<QPoint> CropTool::FindChosen(const recognition::PixelBuffer& pixels) const {
  const screen::CatalogPicture* p = CatalogEntry(chosen_);
  if (!p || pixels.Empty()) return std::nullopt;
  // The pixels are a capture of the window from (1, 1).
  const recognition::CaptureFrame frame = recognition::CaptureFrame::Of({1, 1, pixels.width, pixels.height});
  recognition::ResultPoint at;
  const bool found =
      p->glyph ? recognition::FindGlyphInPixels(pixels, catalog_.Glyph(p->name), -1, {}, recognition::kBottomUp, &at,
                                                frame)
               : recognition::FindImageInPixels(pixels, catalog_.Picture(p->name), frame, recognition::kBottomUp, &at);
  if (!found) return std::nullopt;
  return QPoint(at.x, at.y);
}

std::optional<QPoint> CropTool::Test() {
  if (!CatalogEntry(chosen_) || shot_.Empty()) return std::nullopt;
  // The captures the chores searched lately: a picture that matches only the
  // tool's own capture would fail the chores on every other window.
  int searched = 0, found_in = 0;
  if (history_) {
    for (const auto& kept : history_->Captures()) {
      ++searched;
      found_in += FindChosen(kept->pixels).has_value();
    }
  }
  const QString recent = searched == 0 ? QStringLiteral("；还没有最近的截图")
                                       : QStringLiteral("；最近 %1 张截图中 %2 张找到").arg(searched).arg(found_in);
  // Window coordinates, which are the capture's own pixels.
  const std::optional<QPoint> point = FindChosen(shot_);
  view_->SetMatch(point);
  if (!point) {
    Say(QStringLiteral("%1 未找到").arg(chosen_) + recent);
    return std::nullopt;
  }
  Say(QStringLiteral("%1 找到于 %2,%3").arg(chosen_).arg(point->x()).arg(point->y()) + recent);
  return point;
}

bool CropTool::RestoreDefault() {
  if (chosen_.isEmpty()) return false;
  const std::string name = chosen_.toStdString();
  std::string error;
  const auto drawing = pictures_.BuiltIn(name);
  if (!pictures_.Remove(name, &error) || !drawing || !catalog_.ReplacePicture(name, *drawing)) {
    Say(QStringLiteral("未恢复：%1").arg(QString::fromStdString(error)));
    return false;
  }
  Say(QStringLiteral("%1 已恢复为内置图片，模板已更新").arg(chosen_));
  ShowStored();
  ShowPreview();
  return true;
}

int CropTool::CheckAll() {
  results_->clear();
  if (shot_.Empty()) return 0;
  int found = 0;
  for (const screen::CheckResult& r : screen::CheckCatalog(catalog_, shot_)) {
    results_->addItem(QString::fromStdString(CheckLineInWords(r)));
    found += r.found;
  }
  Say(QStringLiteral("%1 项找到").arg(found));
  return found;
}

QString CropTool::Status() const { return status_->text(); }

void CropTool::Say(const QString& text) { status_->setText(text); }

}  // namespace shell
