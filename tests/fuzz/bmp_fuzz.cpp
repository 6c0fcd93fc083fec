// The BMP decoder and the picture-template builder on arbitrary file bytes.
//
// Properties: a picture decodes to exactly width x height masked pixels of
// the size its header gives, and encoding it again as a 24-bit BMP decodes to
// the same pixels; a template is built exactly when the picture decodes, for
// any key colour, with its content box inside the picture, at most 14 runs of
// the box's width (height for columns), most varied first.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "recognition/bmp_writer.h"
#include "recognition/image_template.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using recognition::ImageTemplate;
using recognition::PixelBuffer;

int32_t HeaderInt(const uint8_t* data, size_t at) {
  return static_cast<int32_t>(data[at] | (uint32_t{data[at + 1]} << 8) | (uint32_t{data[at + 2]} << 16) |
                              (uint32_t{data[at + 3]} << 24));
}

void CheckTemplate(const ImageTemplate& t, const PixelBuffer& picture) {
  const recognition::Box& box = t.content;
  FUZZ_CHECK(t.picture.pixels == picture.pixels);
  FUZZ_CHECK(t.runs.size() <= 14);
  FUZZ_CHECK(t.tolerance >= 8 && t.tolerance <= 80 && t.tolerance % 8 == 0);
  if (t.runs.empty() && box.width == 0) return;  // nothing but the key colour
  FUZZ_CHECK(box.left >= 1 && box.top >= 1 && box.width >= 1 && box.height >= 1);
  FUZZ_CHECK(box.left + box.width - 1 <= picture.width && box.top + box.height - 1 <= picture.height);
  FUZZ_CHECK(t.cx == box.width / 2 && t.cy == box.height / 2);
  FUZZ_CHECK(t.vertical == (box.width < box.height));
  const int32_t across = t.vertical ? box.height : box.width;
  const int32_t runs = t.vertical ? box.width : box.height;
  for (size_t i = 0; i < t.runs.size(); ++i) {
    const recognition::ImageRun& run = t.runs[i];
    FUZZ_CHECK(run.index >= 1 && run.index <= runs);
    FUZZ_CHECK(static_cast<int32_t>(run.colours.size()) == across);
    FUZZ_CHECK(run.changes > 0);
    FUZZ_CHECK(run.first >= 0 && run.span >= 0 && run.first + run.span - 1 <= across);
    if (i > 0) FUZZ_CHECK(t.runs[i - 1].changes >= run.changes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const std::optional<PixelBuffer> picture = recognition::DecodeBmp(bytes);

  // Keys: the picture's corner (how stored pictures name it), magenta, black.
  int32_t corner = 0;
  if (picture && !picture->Empty()) {
    const uint32_t p = picture->At(0, 0);
    corner = recognition::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  for (int32_t key : {corner, recognition::Rgb(255, 0, 255), 0}) {
    ImageTemplate t;
    FUZZ_CHECK(recognition::BuildImageTemplate(&t, bytes, key, static_cast<int>(size % 13)) ==
               picture.has_value());
    if (picture) CheckTemplate(t, *picture);
    else FUZZ_CHECK(t.runs.empty() && t.picture.Empty());
  }
  if (!picture) return 0;

  FUZZ_CHECK(picture->width == HeaderInt(data, 18));
  FUZZ_CHECK(picture->height == std::abs(HeaderInt(data, 22)));
  FUZZ_CHECK(picture->pixels.size() == static_cast<size_t>(picture->width) * picture->height);
  FUZZ_CHECK(std::all_of(picture->pixels.begin(), picture->pixels.end(),
                         [](uint32_t p) { return (p & ~recognition::kPixelMask) == 0; }));
  const std::vector<uint8_t> encoded = recognition::EncodeBmp24(*picture);
  const std::optional<PixelBuffer> again = recognition::DecodeBmp(encoded);
  FUZZ_CHECK(again && again->width == picture->width && again->height == picture->height &&
             again->pixels == picture->pixels);
  return 0;
}
