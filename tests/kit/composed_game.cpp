#include "composed_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/embedded_pictures.h"
#include "chores/ring_table.h"
#include "recognition/image_template.h"

namespace scenes {

std::string SceneDir() { return std::string(CHENFAN_SOURCE_DIR) + "/assets/practice/scenes"; }

namespace {

constexpr const char* kFace = "Patterns";

// One face for every game, living as long as the catalog that renders texts
// outside it on the spot.
platform::memory::PatternFonts& TestFonts() {
  static platform::memory::PatternFonts fonts;
  return fonts;
}

std::string KeyName(uint64_t vk) {
  switch (vk) {
    case 27: return "Escape";
    case 13: return "Enter";
    case 8: return "Backspace";
    case 9: return "Tab";
    case 32: return "Space";
  }
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, static_cast<char>(vk));
  return "vk" + std::to_string(vk);
}

}  // namespace

// The recording windows, also telling the game what reached it.
class ComposedGame::Windows : public platform::memory::RecordingWindows {
 public:
  Windows(platform::TimeThreads* time, ComposedGame* game) : RecordingWindows(time), game_(game) {}
  void Post(platform::WindowHandle w, uint32_t message, uint64_t wparam, int64_t lparam) override {
    RecordingWindows::Post(w, message, wparam, lparam);
    if (w == kWindow) game_->Received(message, wparam, lparam);
  }

 private:
  ComposedGame* game_;
};

ComposedGame::ComposedGame(platform::TimeThreads& time, const std::vector<std::string>& files,
                           const std::string& extra, int width, int height)
    : width_(width), height_(height) {
  windows_ = std::make_unique<Windows>(&time, this);
  windows_->AddWindow(kWindow, {100, 100}, 0, "", "MacromediaFlashPlayerActiveX");
  input_ = std::make_unique<input::BackgroundInput>(*windows_, time);
  screen_ = std::make_unique<screen::GameScreen>(capture_, Catalog(), *input_, window_);
  window_.GameWindowHandle = kWindow;
  window_.SetRect({100, 100, width, height});
  SceneBook book;
  std::string error;
  EXPECT_TRUE(ReadSceneFiles(SceneDir(), files, &book, &error)) << error;
  EXPECT_TRUE(ReadScenes(extra, &book, &error)) << error;
  play_ = std::make_unique<ScenePlay>(std::move(book));
}

ComposedGame::~ComposedGame() = default;

const screen::GameLabelCatalog& ComposedGame::Catalog() {
  static const screen::GameLabelCatalog catalog = [] {
    screen::GameLabelCatalog c;
    c.Build(TestFonts(), kFace, tasks::CatalogLabels(), [](std::string_view name) -> std::optional<std::span<const uint8_t>> {
      const assets::EmbeddedFile* f = assets::FindPicture(name);
      if (!f) return std::nullopt;
      return std::span<const uint8_t>(f->data, f->size);
    });
    return c;
  }();
  return catalog;
}

const ComposedGame::Ink& ComposedGame::InkOf(const std::string& text) {
  auto it = inks_.find(text);
  if (it != inks_.end()) return it->second;
  int height = 12;
  for (const screen::CatalogLabel& l : tasks::CatalogLabels())
    if (text == l.text) height = l.height;
  Ink ink;
  const platform::FontSpec font{kFace, height};
  if (auto size = TestFonts().Measure(font, text, 0)) {
    if (auto red = TestFonts().Draw(font, size->width, size->height, {{text, 0, 0}}, 0)) {
      int left = size->width, top = size->height, right = -1, bottom = -1;
      for (int y = 0; y < size->height; ++y)
        for (int x = 0; x < size->width; ++x)
          if ((*red)[size_t(y) * size->width + x] == 0xFF0000) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
          }
      if (right >= 0) {
        ink.width = right - left + 1;
        ink.height = bottom - top + 1;
        for (int y = top; y <= bottom; ++y)
          for (int x = left; x <= right; ++x)
            ink.on.push_back((*red)[size_t(y) * size->width + x] == 0xFF0000);
      }
    }
  }
  return inks_[text] = ink;
}

const recognition::PixelBuffer* ComposedGame::PictureOf(const std::string& name) {
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return &it->second;
  const assets::EmbeddedFile* f = assets::FindPicture(name);
  if (!f) return nullptr;
  auto pixels = recognition::DecodeBmp({f->data, f->size});
  if (!pixels) return nullptr;
  return &(pictures_[name] = *pixels);
}

Box ComposedGame::SizeOf(const Item& item) {
  switch (item.kind) {
    case Item::Fill: return {item.x, item.y, item.width, item.height};
    case Item::Label: {
      const Ink& ink = InkOf(item.text);
      return {item.x, item.y, ink.width, ink.height};
    }
    case Item::Picture: {
      const recognition::PixelBuffer* p = PictureOf(item.text);
      return {item.x, item.y, p ? p->width : 0, p ? p->height : 0};
    }
  }
  return {};
}

void ComposedGame::DrawIfStale() {
  std::lock_guard lock(mu_);
  if (!stale_) return;
  stale_ = false;
  std::vector<uint32_t> frame(size_t(width_) * height_, 0);
  auto put = [&](int x, int y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) frame[size_t(y) * width_ + x] = rgb;
  };
  for (const Item* item : play_->Visible()) {
    if (item->kind == Item::Fill) {
      // A row of the fill at a time, cut to the frame.
      const int left = std::max(item->x, 0), right = std::min(item->x + item->width, width_);
      const int bottom = std::min(item->y + item->height, height_);
      for (int y = std::max(item->y, 0); left < right && y < bottom; ++y)
        std::fill_n(frame.begin() + size_t(y) * width_ + left, right - left, item->rgb);
    } else if (item->kind == Item::Label) {
      const Ink& ink = InkOf(item->text);
      for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
          if (ink.on[size_t(y) * ink.width + x]) put(item->x + x, item->y + y, item->rgb);
    } else if (const recognition::PixelBuffer* p = PictureOf(item->text)) {
      // A picture's key colour shows what lies beneath, as in the game.
      std::optional<uint32_t> key;
      for (const screen::CatalogPicture& c : screen::CatalogPictures())
        if (item->text == c.name && !c.glyph) key = recognition::ColourToPixel(c.colour);
      for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x)
          if (!key || p->At(y, x) != *key) put(item->x + x, item->y + y, p->At(y, x));
    }
  }
  const platform::Rect whole{100, 100, width_, height_};
  capture_platform_.SetWindow(kWindow, {{whole, whole, whole, whole}, std::move(frame), true});
}

void ComposedGame::Received(uint32_t message, uint64_t wparam, int64_t lparam) {
  std::lock_guard lock(mu_);
  const int x = static_cast<int16_t>(lparam & 0xFFFF), y = static_cast<int16_t>((lparam >> 16) & 0xFFFF);
  auto size_of = [this](const Item& item) { return SizeOf(item); };
  if (message == platform::kLButtonDown) {
    play_->Click(x, y, false, size_of);
  } else if (message == platform::kLButtonDblClk) {
    play_->Click(x, y, false, size_of);
    play_->Click(x, y, true, size_of);
  } else if (message == platform::kKeyDown) {
    play_->Key(KeyName(wparam));
  } else if (message == platform::kChar) {
    // A typed character arrives in the page as a key of that name.
    if (wparam >= 0x21 && wparam < 0x7F) {
      play_->Key(std::string(1, static_cast<char>(wparam)));
    } else {
      play_->Note("char " + std::to_string(wparam));
      return;
    }
  } else {
    return;
  }
  stale_ = true;
}

std::optional<game::GamePoint> ComposedGame::FindLabel(std::string_view text, game::Colour colour,
                                                       const game::SearchRegion& region, game::ScanOrder order) {
  {
    std::lock_guard lock(mu_);
    searches_.push_back("label " + std::string(text));
  }
  DrawIfStale();
  return screen_->FindLabel(text, colour, region, order);
}

std::optional<game::GamePoint> ComposedGame::FindText(std::string_view text, game::Colour colour,
                                                      const game::SearchRegion& region, game::ScanOrder order) {
  {
    std::lock_guard lock(mu_);
    searches_.push_back("text " + std::string(text));
  }
  DrawIfStale();
  return screen_->FindText(text, colour, region, order);
}

std::optional<game::GamePoint> ComposedGame::FindPicture(std::string_view name,
                                                         const game::SearchRegion& region, game::ScanOrder order) {
  {
    std::lock_guard lock(mu_);
    searches_.push_back("picture " + std::string(name));
  }
  DrawIfStale();
  return screen_->FindPicture(name, region, order);
}

std::optional<game::GlyphHit> ComposedGame::FindFirstGlyphInOneCapture(
    const game::SearchRegion& region, std::span<const game::GlyphSearch> searches) {
  {
    std::lock_guard lock(mu_);
    std::string names;
    for (const game::GlyphSearch& s : searches) names += (names.empty() ? "" : "+") + std::string(s.name);
    searches_.push_back("glyphs " + names);
  }
  DrawIfStale();
  return screen_->FindFirstGlyphInOneCapture(region, searches);
}

void ComposedGame::Show(const std::string& screen) {
  std::lock_guard lock(mu_);
  play_->Show(screen);
  stale_ = true;
}

std::string ComposedGame::Shown() {
  std::lock_guard lock(mu_);
  return play_->Shown();
}

int ComposedGame::Counter(const std::string& name) {
  std::lock_guard lock(mu_);
  return play_->Counter(name);
}

std::string ComposedGame::BoxText(const std::string& box) {
  std::lock_guard lock(mu_);
  return play_->BoxText(box);
}

void ComposedGame::SetCounter(const std::string& name, int value) {
  std::lock_guard lock(mu_);
  play_->SetCounter(name, value);
  stale_ = true;
}

std::vector<std::string> ComposedGame::Log() {
  std::lock_guard lock(mu_);
  return play_->Log();
}

std::vector<std::string> ComposedGame::Clicks() {
  std::vector<std::string> out;
  for (const std::string& line : Log())
    if (line.rfind("click ", 0) == 0 || line.rfind("double ", 0) == 0) out.push_back(line);
  return out;
}

recognition::PixelBuffer ComposedGame::Frame() {
  DrawIfStale();
  recognition::CaptureRegion whole{1, 1, width_, height_};
  return capture_.CapturePixels(kWindow, whole).value_or(recognition::PixelBuffer{});
}

std::vector<std::string> ComposedGame::Hits() {
  std::vector<std::string> out;
  for (const std::string& click : Clicks()) out.push_back(click.substr(click.rfind(' ') + 1));
  return out;
}

std::vector<std::string> ComposedGame::Searches() {
  std::lock_guard lock(mu_);
  return searches_;
}

void ComposedGame::ForgetRecords() {
  std::lock_guard lock(mu_);
  searches_.clear();
  play_->ClearLog();
  windows_->ClearPosted();
}

}  // namespace scenes
