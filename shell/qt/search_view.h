// The search view (识别视图): what the recogniser saw. The newest of the largest recent
// captures of the game surface with the regions of the recent searches (green where found, red
// where not) and the points found (yellow crosses), the list of the last
// searches in the player's words (colours as R,G,B with a swatch), and a button that saves the capture as a PNG
// for chenfan-probe.
#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "screen/search_history.h"

class QLabel;
class QListWidget;
class QTimer;

namespace shell {

class SearchCanvas : public QWidget {
 public:
  explicit SearchCanvas(QWidget* parent) : QWidget(parent) {}
  void Show(std::shared_ptr<const screen::SearchCapture> capture, std::vector<screen::SearchRecord> records);
  const std::shared_ptr<const screen::SearchCapture>& Capture() const { return capture_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::shared_ptr<const screen::SearchCapture> capture_;
  QImage image_;
  std::vector<screen::SearchRecord> records_;
};

class SearchView : public QWidget {
 public:
  // Saved captures go to `save_dir`.
  SearchView(const screen::SearchHistory& history, std::string save_dir);

  // Draws the history as it is now (the view also refreshes itself twice a second).
  void Refresh();
  // Saves the capture shown; the file's path, or "" when there is none or it cannot be written.
  QString SaveCapture();
  SearchCanvas* Canvas() { return canvas_; }
  QString Status() const;

  // How many searches are drawn on the capture: the most recent ones.
  static constexpr size_t kDrawn = 12;

 private:
  const screen::SearchHistory& history_;
  const std::string save_dir_;
  uint64_t shown_version_ = ~uint64_t{0};
  SearchCanvas* canvas_;
  QListWidget* list_;
  QLabel* status_;
  QTimer* timer_;
};

// A capture's pixels as an image (0x00RRGGBB each).
QImage CaptureImage(const recognition::PixelBuffer& pixels);
// A small square of a colour value (0x00BBGGRR) in a black frame.
QIcon ColourSwatch(int32_t colour);

}  // namespace shell
