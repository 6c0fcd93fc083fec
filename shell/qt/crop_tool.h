// The crop tool (截图工具): the player makes the stored pictures from their
// own game. It shows a capture of the game surface (zoomed in, or out to fit),
// the catalog's pictures with what each is in the game, their sizes and key
// colours (R,G,B and a swatch), the picture in use now, and a rectangle of the
// chosen picture's size that the mouse drags, the arrow keys move and
// Shift+arrows size; "保存" writes the crop as the
// player's picture and rebuilds its template at once (the drawing's
// see-through parts kept, shown beside the list as the picture to be saved),
// "测试" runs the picture's search on the capture and on the recent captures
// of the chores' searches, "恢复默认" goes back to the built-in drawing,
// "检查全部" runs every catalog search.
#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <QWidget>

#include "game/game_window.h"
#include "recognition/pixel_buffer.h"
#include "capture/window_capture.h"
#include "shell/user_pictures.h"
#include "screen/label_catalog.h"
#include "screen/search_history.h"

class QLabel;
class QListWidget;
class QScrollArea;

namespace shell {

class CaptureView;

class CropTool : public QWidget {
 public:
  // `history` (may be null) holds the recent captures "测试" also searches.
  CropTool(capture::WindowCapture& capture, const game::GameWindow& game, screen::GameLabelCatalog& catalog,
           UserPictures& pictures, const screen::SearchHistory* history, QWidget* parent = nullptr);

  // A fresh capture of the game surface; false when there is none.
  bool CaptureNow();
  // Chooses the catalog picture `name`: the rectangle takes its size.
  bool ChoosePicture(const QString& name);
  // The crop's top-left corner in capture pixels.
  QPoint CropAt() const;
  void SetCropAt(QPoint at);
  // Writes the crop as the player's picture and rebuilds its template.
  bool Save();
  // Runs the chosen picture's search on the capture (where it matched) and on
  // the recent captures of the history (how many of them show it, on the status line).
  std::optional<QPoint> Test();
  // Removes the player's picture of the chosen name: the drawing is used again.
  bool RestoreDefault();
  // Every catalog search on the capture, listed; how many were found.
  int CheckAll();

  QString Status() const;
  CaptureView* View() const { return view_; }

 private:
  QSize PictureSize(const QString& name) const;
  // Where the chosen picture's search finds it in `pixels`, in the buffer's own pixels.
  std::optional<QPoint> FindChosen(const recognition::PixelBuffer& pixels) const;
  // The crop as "保存" would write it, drawn beside the list.
  void ShowPreview();
  // The chosen picture as the chores search it now, beside the preview.
  void ShowStored();
  // Scrolls the capture so the rectangle is in view.
  void KeepCropInSight();
  void Say(const QString& text);

  capture::WindowCapture& capture_;
  const game::GameWindow& game_;
  screen::GameLabelCatalog& catalog_;
  UserPictures& pictures_;
  const screen::SearchHistory* history_;
  recognition::PixelBuffer shot_;
  QString chosen_;
  CaptureView* view_;
  QScrollArea* scroll_;
  QListWidget* names_;
  QListWidget* results_;
  QLabel* preview_;
  QLabel* stored_;
  QLabel* status_;
};

// The capture, zoomed, with the crop rectangle and the last match drawn on it.
class CaptureView : public QWidget {
 public:
  explicit CaptureView(QWidget* parent = nullptr);
  void SetImage(const QImage& image);
  void SetCropSize(QSize size);
  void SetCropAt(QPoint at);
  QPoint CropAt() const { return crop_.topLeft(); }
  QRect Crop() const { return crop_; }
  void SetMatch(std::optional<QPoint> at);
  // Capture pixels per screen pixel: 1/4 to 8.
  void SetScale(double scale);
  double Scale() const { return scale_; }
  void ZoomIn();   // the next larger step
  void ZoomOut();  // the next smaller step
  // The largest scale, at most 1, at which the whole capture fits `room`.
  void FitTo(QSize room);
  // A rectangle of capture pixels in the view's own pixels.
  QRect Scaled(QRect r) const;
  // An arrow key moves or (with Shift) sizes the rectangle; false for other keys.
  bool ArrowKey(QKeyEvent* e);

  // Called whenever the rectangle moves or changes size.
  std::function<void()> on_crop_moved;
  // Called whenever the scale changes.
  std::function<void()> on_scaled;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  QSize sizeHint() const override;

 private:
  QPoint ImagePoint(QPointF widget) const;

  QImage image_;
  QRect crop_{0, 0, 16, 16};
  std::optional<QPoint> match_;
  std::optional<QPoint> grab_;  // where in the crop the mouse holds it
  double scale_ = 2;
};

}  // namespace shell
