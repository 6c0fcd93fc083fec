#include "shell/user_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/embedded_pictures.h"
#include "composed_game.h"
#include "recognition/bmp_writer.h"
#include "recognition/image_search.h"
#include "recognition/image_template.h"
#include "rig.h"
#include "screen/catalog_check.h"
#include "temp_dir.h"
#include "chores/ring_table.h"

namespace {

std::optional<std::span<const uint8_t>> BuiltIn(std::string_view name) {
  const assets::EmbeddedFile* f = assets::FindPicture(name);
  if (!f) return std::nullopt;
  return std::span<const uint8_t>(f->data, f->size);
}

// The player's pictures folder of a test.
struct TempDir : testing_rig::TempDir {
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(path / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
};

// A 12 x 8 picture of its own: a frame of one colour round another.
recognition::PixelBuffer OwnPicture() {
  recognition::PixelBuffer p{12, 8, std::vector<uint32_t>(96, 0x3050A0)};
  for (int32_t c = 0; c < 12; ++c) p.pixels[c] = p.pixels[7 * 12 + c] = 0xF8D000;
  for (int32_t r = 0; r < 8; ++r) p.pixels[r * 12] = 0x80F800;
  return p;
}

TEST(UserPictures, FolderFromTheEnvironment) {
  EXPECT_EQ(shell::UserPictureDir("/data", "/home/p"), "/data/chenfan/pictures");
  EXPECT_EQ(shell::UserPictureDir("", "/home/p"), "/home/p/.local/share/chenfan/pictures");
  EXPECT_EQ(shell::UserPictureDir(nullptr, "/home/p"), "/home/p/.local/share/chenfan/pictures");
}

TEST(UserPictures, TheirOwnFileReplacesTheDrawingADamagedOneFallsBack) {
  TempDir dir;
  const std::vector<uint8_t> own = recognition::EncodeBmp24(OwnPicture());
  dir.Write("CloseButton.bmp", own);
  dir.Write("CloseMark1.bmp", {'B', 'M', 1, 2, 3});                            // damaged
  dir.Write("TimerMarkZero.bmp", recognition::EncodeBmp24(OwnPicture()));      // no pixel of its colour
  std::filesystem::create_directories(dir.path / "CloseMark2.bmp");            // a folder, not a file
  std::vector<std::string> lines;
  shell::UserPictures pictures(dir.path.string(), BuiltIn, [&](const std::string& l) { lines.push_back(l); });

  auto bytes = pictures.Bytes("CloseButton");
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(std::equal(bytes->begin(), bytes->end(), own.begin(), own.end()));
  EXPECT_EQ(pictures.Origin("CloseButton"), (dir.path / "CloseButton.bmp").string());
  for (const char* name : {"CloseMark1", "TimerMarkZero", "CloseMark2", "CloseMark3"}) {
    auto b = pictures.Bytes(name);
    ASSERT_TRUE(b) << name;
    EXPECT_EQ(b->data(), BuiltIn(name)->data()) << name << " falls back to the drawing";
    EXPECT_EQ(pictures.Origin(name), "built in");
  }
  ASSERT_EQ(lines.size(), 3u) << "one line for the file taken, one for each refused";
  EXPECT_NE(lines[0].find("CloseButton"), std::string::npos);
  EXPECT_NE(lines[1].find("CloseMark1.bmp"), std::string::npos);
  EXPECT_NE(lines[1].find("BMP"), std::string::npos);
  EXPECT_NE(lines[2].find("RGB(0,168,255)"), std::string::npos) << lines[2];
}

TEST(UserPictures, ASavedCropIsFoundAtOnceAndNextTime) {
  TempDir dir;
  testing_rig::RigOf<scenes::ComposedGame> rig(std::vector<std::string>{"main", "arena"});
  rig.game.Show("arena");
  const recognition::PixelBuffer frame = rig.game.Frame();
  // The player's crop of the ranking header's corner, 16 x 14 from (596, 427).
  const recognition::PixelBuffer crop = recognition::CutPixels(frame, 596, 427, 16, 14);
  std::vector<std::string> lines;
  shell::UserPictures pictures(dir.path.string(), BuiltIn, [&](const std::string& l) { lines.push_back(l); });
  std::string error;
  const auto saved = pictures.Save("CloseMark4", crop, &error);
  ASSERT_TRUE(saved) << error;

  screen::GameLabelCatalog catalog;
  platform::memory::PatternFonts fonts;
  catalog.Build(fonts, "Patterns", tasks::CatalogLabels(), BuiltIn);
  const recognition::ImageTemplate& before = catalog.Picture("CloseMark4");
  recognition::ResultPoint at;
  const recognition::CaptureRegion whole{1, 1, frame.width, frame.height};
  EXPECT_FALSE(recognition::FindImageInPixels(frame, before, whole, 2, &at)) << "the drawing is not on screen";
  EXPECT_FALSE(catalog.ReplacePicture("CloseMark4", std::vector<uint8_t>{'B', 'M'}));
  EXPECT_FALSE(catalog.ReplacePicture("NoSuchPicture", *saved));
  ASSERT_TRUE(catalog.ReplacePicture("CloseMark4", *saved));
  EXPECT_TRUE(recognition::FindImageInPixels(frame, catalog.Picture("CloseMark4"), whole, 2, &at));
  EXPECT_TRUE(before.runs.size() > 0) << "a template handed out earlier stays valid";

  // The next start builds from the saved file.
  shell::UserPictures next(dir.path.string(), BuiltIn, [](const std::string&) {});
  screen::GameLabelCatalog rebuilt;
  rebuilt.Build(fonts, "Patterns", tasks::CatalogLabels(), next.Source());
  EXPECT_TRUE(recognition::FindImageInPixels(frame, rebuilt.Picture("CloseMark4"), whole, 2, &at));
  EXPECT_EQ(next.Origin("CloseMark4"), (dir.path / "CloseMark4.bmp").string());
}

TEST(UserPictures, ACropKeepsTheDrawingsSeeThroughPartsAndIsFoundOnOtherWindows) {
  // The close button cropped on the arena window (brown behind it), then
  // searched on the enhancement window (another ground).
  TempDir dir;
  testing_rig::RigOf<scenes::ComposedGame> rig(std::vector<std::string>{"main", "arena", "enhancement"});
  rig.game.Show("arena");
  const auto drawing = recognition::DecodeBmp(*BuiltIn("CloseButton"));
  ASSERT_TRUE(drawing);
  const recognition::PixelBuffer crop =
      recognition::CutPixels(rig.game.Frame(), 848, 70, drawing->width, drawing->height);
  shell::UserPictures pictures(dir.path.string(), BuiltIn, [](const std::string&) {});
  const recognition::PixelBuffer kept = pictures.SeeThroughKept("CloseButton", crop);
  const uint32_t key = recognition::ColourToPixel(recognition::Rgb(0, 255, 0));
  size_t see_through = 0;
  for (size_t i = 0; i < kept.pixels.size(); ++i) {
    if (drawing->pixels[i] == key) {
      ++see_through;
      EXPECT_EQ(kept.pixels[i], 0x00FF00u) << "pixel " << i;
    } else {
      EXPECT_EQ(kept.pixels[i], crop.pixels[i]) << "pixel " << i;
    }
  }
  ASSERT_GT(see_through, 0u);
  std::string error;
  const auto saved = pictures.Save("CloseButton", crop, &error);
  ASSERT_TRUE(saved) << error;
  screen::GameLabelCatalog catalog;
  platform::memory::PatternFonts fonts;
  catalog.Build(fonts, "Patterns", tasks::CatalogLabels(), pictures.Source());
  rig.game.Show("enhance");
  const recognition::PixelBuffer other = rig.game.Frame();
  recognition::ResultPoint at;
  EXPECT_TRUE(recognition::FindImageInPixels(other, catalog.Picture("CloseButton"), {1, 1, other.width, other.height},
                                             2, &at))
      << "found on another window's ground";
  EXPECT_EQ(pictures.InUse(), std::vector<std::string>{"CloseButton: " + (dir.path / "CloseButton.bmp").string()});

  // A glyph picture is saved as cropped: its search reads only its ink.
  EXPECT_EQ(pictures.SeeThroughKept("TimerMarkZero", crop).pixels, crop.pixels);

  // Back to the drawing.
  ASSERT_TRUE(pictures.Remove("CloseButton", &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(dir.path / "CloseButton.bmp"));
  EXPECT_EQ(pictures.Origin("CloseButton"), "built in");
  EXPECT_TRUE(pictures.InUse().empty());
  EXPECT_TRUE(pictures.Remove("CloseButton", &error)) << "nothing to remove is no fault";
}

TEST(CatalogCheck, ListsWhatIsFoundOnAScreen) {
  testing_rig::RigOf<scenes::ComposedGame> rig(std::vector<std::string>{"main", "arena"});
  rig.game.Show("result");
  const auto results = screen::CheckCatalog(scenes::ComposedGame::Catalog(), rig.game.Frame());
  std::vector<std::string> found;
  for (const screen::CheckResult& r : results)
    if (r.found) found.push_back(r.name);
  EXPECT_EQ(found, (std::vector<std::string>{"我的排名", "确定", "CloseButton"}));
  EXPECT_EQ(results.size(), tasks::CatalogLabels().size() + screen::CatalogPictures().size());
  auto named = [&results](const char* name) {
    return *std::find_if(results.begin(), results.end(), [name](const auto& r) { return r.name == name; });
  };
  EXPECT_EQ(screen::CheckLine(named("确定")).rfind("label 确定 found at ", 0), 0u) << screen::CheckLine(named("确定"));
  EXPECT_EQ(screen::CheckLine(named("添加好友")), "label 添加好友 not found");
}

}  // namespace
