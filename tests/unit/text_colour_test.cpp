// Label colours as the game's Flash player draws them, through the program's
// own searches on composed frames; and colours typed for the tools.
#include "recognition/text_colour.h"

#include <gtest/gtest.h>

#include "composed_game.h"
#include "platform/memory/virtual_time.h"
#include "shell/colour_text.h"

namespace {

using recognition::Rgb;

TEST(TextColour, TheFlashPlayerDrawsEveryChannelFrom1To254OneLower) {
  EXPECT_EQ(recognition::FlashTextColour(Rgb(0, 128, 255)), Rgb(0, 127, 255));
  EXPECT_EQ(recognition::FlashTextColour(Rgb(1, 254, 136)), Rgb(0, 253, 135));
  EXPECT_EQ(recognition::LabelColours(-1).count, 1);
  EXPECT_EQ(recognition::LabelColours(Rgb(255, 255, 137)).count, 1) << "the mask cannot tell 137 from 136";
  ASSERT_EQ(recognition::LabelColours(Rgb(255, 237, 136)).count, 2);
  EXPECT_EQ(recognition::LabelColours(Rgb(255, 237, 136)).colours[1], Rgb(255, 236, 135));
}

TEST(TextColour, ALabelIsFoundInItsColourAndInTheOneTheFlashPlayerDrawsButNoOther) {
  struct Case {
    const char* drawn;  // the label's colour in the frame
    int32_t asked;      // the colour searched
    bool found;
  };
  const Case cases[] = {
      {"255,237,136", Rgb(255, 237, 136), true},   // exact
      {"255,236,135", Rgb(255, 237, 136), true},   // one lower: 136 drops into the bucket below
      {"255,237,144", Rgb(255, 237, 136), false},  // the bucket above
      {"255,229,136", Rgb(255, 237, 136), false},  // another channel's bucket below
      {"255,254,136", Rgb(255, 255, 137), true},   // one lower, in the same bucket
      {"255,253,135", Rgb(255, 255, 137), false},  // two lower
      {"68,255,85", Rgb(68, 255, 85), true},
      {"67,255,84", Rgb(68, 255, 85), true},
      {"67,255,84", -1, true},
  };
  platform::memory::VirtualTimeThreads time;
  for (const Case& c : cases) {
    scenes::ComposedGame game(time, {"main"},
                              std::string("screen plain over=sea\nlabel 确定 colour=") + c.drawn + " at=200,150\n");
    game.Show("plain");
    const auto at = game.FindLabel("确定", game::Colour{c.asked}, game.WindowRegion(), game::ScanOrder::kTopDown);
    const game::GlyphSearch one[] = {{"确定", game::Colour{c.asked}, {}, game::ScanOrder::kTopDown}};
    const auto hit = game.FindFirstGlyphInOneCapture(game.WindowRegion(), one);
    EXPECT_EQ(at.has_value(), c.found) << c.drawn << " asked " << c.asked;
    EXPECT_EQ(hit.has_value(), c.found) << c.drawn << " asked " << c.asked << ", in one capture";
    if (at && hit) {
      EXPECT_EQ(at->x, hit->at.x);
    }
  }
}

TEST(ColourText, ThreeChannelsFrom0To255OrAnyColour) {
  struct Case {
    const char* text;
    std::optional<int32_t> colour;
  };
  const Case cases[] = {
      {"-1", -1},           {"68,255,85", Rgb(68, 255, 85)}, {" 0, 0 ,255 ", Rgb(0, 0, 255)},
      {"red", std::nullopt}, {"abc", std::nullopt},           {"1,2", std::nullopt},
      {"300,0,0", std::nullopt}, {"1,2,3,4", std::nullopt},   {"", std::nullopt},
      {"-2", std::nullopt},  {"1,,3", std::nullopt},          {"1,-2,3", std::nullopt},
      {"0x10,0,0", std::nullopt}, {"1000,0,0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::ParseColourText(c.text), c.colour) << '"' << c.text << '"';
}

}  // namespace
