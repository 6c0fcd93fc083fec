#include "host/device_font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "platform/gbk.h"

#ifdef CHENFAN_HAVE_ZLIB
#include <zlib.h>
#endif

namespace host {
namespace {

constexpr uint16_t kTagEnd = 0, kTagShowFrame = 1, kTagFileAttributes = 69, kTagDefineFont3 = 75;
constexpr uint8_t kSwfVersion = 10;  // names are UTF-8 from version 6 on
constexpr uint8_t kLanguageSimplifiedChinese = 4;
constexpr uint8_t kFlagHasLayout = 0x80, kFlagWideOffsets = 0x08, kFlagWideCodes = 0x04;

// The code points of a UTF-8 text; a malformed byte is skipped.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) {
      ++i;
      continue;
    }
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    bool ok = true;
    for (size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      ok = ok && (b & 0xC0) == 0x80;
      c = (c << 6) | (b & 0x3F);
    }
    if (ok) out.push_back(c);
    i += ok ? n : 1;
  }
  return out;
}

std::string EncodeUtf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

bool Carried(char32_t c) {
  const bool private_use = c >= 0xE000 && c <= 0xF8FF;
  return c >= 0x20 && c != 0x7F && c <= 0xFFFF && !private_use && c != 0xFFFD &&
         !(c >= 0xD800 && c <= 0xDFFF);
}

// Little-endian bytes, and SWF's bit fields (most significant bit first).
class Writer {
 public:
  void U8(uint32_t v) { Align(), bytes_.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) { U8(v & 0xFF), U8((v >> 8) & 0xFF); }
  void U32(uint32_t v) { U16(v & 0xFFFF), U16(v >> 16); }
  void Bytes(std::span<const uint8_t> b) { Align(), bytes_.insert(bytes_.end(), b.begin(), b.end()); }
  void Bits(uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      if (bit_ == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= static_cast<uint8_t>(0x80 >> bit_);
      bit_ = (bit_ + 1) % 8;
    }
  }
  void SignedBits(int32_t value, int count) { Bits(static_cast<uint32_t>(value) & ((1u << count) - 1), count); }
  void Align() { bit_ = 0; }
  // A RECT: the coordinates in the fewest signed bits that hold them all.
  void Rect(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax) {
    Align();
    const int n = std::max({SignedWidth(xmin), SignedWidth(xmax), SignedWidth(ymin), SignedWidth(ymax)});
    Bits(static_cast<uint32_t>(n), 5);
    for (int32_t v : {xmin, xmax, ymin, ymax}) SignedBits(v, n);
    Align();
  }
  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t>& Data() { return bytes_; }

  // Bits a signed field needs to hold `v` (at least 1).
  static int SignedWidth(int32_t v) {
    int n = 1;
    while (v < -(1 << (n - 1)) || v > (1 << (n - 1)) - 1) ++n;
    return n;
  }

 private:
  std::vector<uint8_t> bytes_;
  int bit_ = 0;
};

void Tag(Writer& out, uint16_t code, std::span<const uint8_t> body) {
  out.U16(static_cast<uint32_t>(code << 6) | 0x3F);  // always the long form
  out.U32(static_cast<uint32_t>(body.size()));
  out.Bytes(body);
}

// A straight edge by (dx, dy), one of them zero.
void Edge(Writer& w, int32_t dx, int32_t dy) {
  const int n = std::max(2, Writer::SignedWidth(dx != 0 ? dx : dy));
  w.Bits(1, 1);  // edge record
  w.Bits(1, 1);  // straight
  w.Bits(static_cast<uint32_t>(n - 2), 4);
  w.Bits(0, 1);  // not a general line
  w.Bits(dx == 0 ? 1 : 0, 1);
  w.SignedBits(dx != 0 ? dx : dy, n);
}

// The glyph's SHAPE: fill style 0 is the font's one fill; each rectangle is a
// move and four edges, counter-clockwise on screen so the fill lies on the left.
std::vector<uint8_t> GlyphShape(const std::vector<PixelRect>& rects, int32_t pixel_height) {
  Writer w;
  w.Bits(1, 4);  // fill bits
  w.Bits(0, 4);  // line bits
  bool first = true;
  for (const PixelRect& r : rects) {
    const int32_t x0 = PixelsToUnits(r.x, pixel_height), x1 = PixelsToUnits(r.x + r.width, pixel_height);
    const int32_t y0 = PixelsToUnits(r.y, pixel_height), y1 = PixelsToUnits(r.y + r.height, pixel_height);
    w.Bits(0, 1);      // style change record
    w.Bits(0, 1);      // no new styles
    w.Bits(0, 1);      // no line style
    w.Bits(0, 1);      // no fill style 1
    w.Bits(first ? 1 : 0, 1);  // fill style 0, on the first record
    w.Bits(1, 1);      // move to
    const int n = std::max(Writer::SignedWidth(x0), Writer::SignedWidth(y0));
    w.Bits(static_cast<uint32_t>(n), 5);
    w.SignedBits(x0, n);
    w.SignedBits(y0, n);
    if (first) w.Bits(1, 1);
    first = false;
    Edge(w, 0, y1 - y0);
    Edge(w, x1 - x0, 0);
    Edge(w, 0, y0 - y1);
    Edge(w, x0 - x1, 0);
  }
  w.Bits(0, 6);  // end of shape
  w.Align();
  return std::move(w.Data());
}

template <class T>
bool Fits(int64_t v) {
  return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

}  // namespace

int32_t PixelsToUnits(int32_t pixels, int32_t pixel_height) {
  return static_cast<int32_t>(std::floor(static_cast<double>(pixels) * kUnitsPerEm / pixel_height + 0.5));
}

int32_t PixelsToUnitsUp(int32_t pixels, int32_t pixel_height) {
  const int64_t product = static_cast<int64_t>(pixels) * kUnitsPerEm;
  return static_cast<int32_t>(product >= 0 ? (product + pixel_height - 1) / pixel_height : product / pixel_height);
}

std::vector<char32_t> DeviceFontCodePoints(std::string_view extra_utf8) {
  std::set<char32_t> codes;
  for (char32_t c = 0x20; c <= 0x7E; ++c) codes.insert(c);
  // GB2312: symbol rows A1-A9 and the hanzi rows B0-F7, cells A1-FE.
  for (int lead = 0xA1; lead <= 0xF7; ++lead) {
    if (lead > 0xA9 && lead < 0xB0) continue;
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::vector<char32_t> decoded = DecodeUtf8(platform::GbkToUtf8(std::string_view(pair, 2)));
      if (decoded.size() == 1 && Carried(decoded[0])) codes.insert(decoded[0]);
    }
  }
  for (char32_t c : DecodeUtf8(extra_utf8))
    if (Carried(c)) codes.insert(c);
  return {codes.begin(), codes.end()};
}

std::vector<PixelRect> PixelRuns(const std::vector<uint32_t>& pixels, int32_t width, int32_t height,
                                 int32_t origin_x, int32_t origin_y) {
  std::vector<PixelRect> done;
  // Runs of the row above still growing downwards, by their columns.
  std::map<std::pair<int32_t, int32_t>, PixelRect> open;
  for (int32_t y = 0; y <= height; ++y) {
    std::map<std::pair<int32_t, int32_t>, PixelRect> next;
    for (int32_t x = 0; y < height && x < width;) {
      if (pixels[static_cast<size_t>(y) * width + x] == 0) {
        ++x;
        continue;
      }
      const int32_t start = x;
      while (x < width && pixels[static_cast<size_t>(y) * width + x] != 0) ++x;
      const std::pair<int32_t, int32_t> key{start, x};
      auto above = open.find(key);
      if (above != open.end()) {
        PixelRect grown = above->second;
        ++grown.height;
        next.emplace(key, grown);
        open.erase(above);
      } else {
        next.emplace(key, PixelRect{start - origin_x, y - origin_y, x - start, 1});
      }
    }
    for (auto& [key, rect] : open) done.push_back(rect);
    open = std::move(next);
  }
  std::sort(done.begin(), done.end(), [](const PixelRect& a, const PixelRect& b) {
    return std::pair(a.y, a.x) < std::pair(b.y, b.x);
  });
  return done;
}

std::optional<Strike> ReadStrike(platform::Fonts& fonts, const platform::FontSpec& font,
                                 std::span<const char32_t> codes, std::string* error) {
  const std::optional<int32_t> ascent = fonts.Ascent(font);
  const std::optional<platform::TextSize> line = fonts.Measure(font, "A", 0);
  if (!ascent || !line) {
    *error = "the face \"" + font.face + "\" cannot be resolved";
    return std::nullopt;
  }
  Strike strike;
  strike.pixel_height = font.pixel_height;
  strike.ascent = *ascent;
  strike.descent = std::max(0, line->height - *ascent);
  // Room around the advance box for pixels drawn outside it.
  const int32_t pad = std::max(4, font.pixel_height);
  for (char32_t code : codes) {
    const std::string text = EncodeUtf8(code);
    const std::optional<platform::TextSize> size = fonts.Measure(font, text, 0);
    if (!size) {
      *error = "the face \"" + font.face + "\" cannot be measured";
      return std::nullopt;
    }
    const int32_t width = size->width + 2 * pad, height = size->height + 2 * pad;
    const auto pixels = fonts.Draw(font, width, height, {{text, pad, pad}}, 0);
    if (!pixels || pixels->size() != static_cast<size_t>(width) * height) {
      *error = "the face \"" + font.face + "\" cannot be drawn";
      return std::nullopt;
    }
    strike.glyphs.push_back({code, size->width, PixelRuns(*pixels, width, height, pad, pad + *ascent)});
  }
  std::sort(strike.glyphs.begin(), strike.glyphs.end(),
            [](const StrikeGlyph& a, const StrikeGlyph& b) { return a.code < b.code; });
  return strike;
}

std::optional<std::vector<uint8_t>> BuildDeviceFontSwf(const Strike& strike,
                                                       std::span<const char* const> names,
                                                       bool compress, std::string* error) {
  const int32_t h = strike.pixel_height;
  if (h <= 0) {
    *error = "the strike has no pixel height";
    return std::nullopt;
  }
  const size_t count = strike.glyphs.size();
  if (count > 0xFFFF) {
    *error = "too many glyphs for one font (" + std::to_string(count) + ")";
    return std::nullopt;
  }
  const int64_t ascent = PixelsToUnitsUp(strike.ascent, h), descent = PixelsToUnitsUp(strike.descent, h);
  if (!Fits<uint16_t>(ascent) || !Fits<uint16_t>(descent)) {
    *error = "the ascent or descent does not fit a font's 16 bits";
    return std::nullopt;
  }

  // Everything after the font's name is the same for every name: built once.
  std::vector<std::vector<uint8_t>> shapes;
  shapes.reserve(count);
  for (const StrikeGlyph& g : strike.glyphs) shapes.push_back(GlyphShape(g.rects, h));
  Writer body;
  body.U16(static_cast<uint32_t>(count));
  // Offsets count from the start of the offset table: count offsets and the
  // code table's offset, four bytes each.
  uint32_t offset = static_cast<uint32_t>(4 * (count + 1));
  for (const auto& shape : shapes) {
    body.U32(offset);
    offset += static_cast<uint32_t>(shape.size());
  }
  body.U32(offset);
  for (const auto& shape : shapes) body.Bytes(shape);
  for (const StrikeGlyph& g : strike.glyphs) {
    if (g.code > 0xFFFF) {
      *error = "a character outside 16 bits cannot be a font code";
      return std::nullopt;
    }
    body.U16(static_cast<uint32_t>(g.code));
  }
  body.U16(static_cast<uint32_t>(ascent));
  body.U16(static_cast<uint32_t>(descent));
  body.U16(0);  // leading
  for (const StrikeGlyph& g : strike.glyphs) {
    const int64_t advance = PixelsToUnitsUp(g.advance, h);
    if (!Fits<int16_t>(advance)) {
      *error = "an advance of " + std::to_string(g.advance) + " pixels does not fit a font's 16 bits";
      return std::nullopt;
    }
    body.U16(static_cast<uint16_t>(static_cast<int16_t>(advance)));
  }
  for (const StrikeGlyph& g : strike.glyphs) {
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t i = 0; i < g.rects.size(); ++i) {
      const PixelRect& r = g.rects[i];
      x0 = i == 0 ? r.x : std::min(x0, r.x);
      y0 = i == 0 ? r.y : std::min(y0, r.y);
      x1 = i == 0 ? r.x + r.width : std::max(x1, r.x + r.width);
      y1 = i == 0 ? r.y + r.height : std::max(y1, r.y + r.height);
    }
    body.Rect(PixelsToUnits(x0, h), PixelsToUnits(x1, h), PixelsToUnits(y0, h), PixelsToUnits(y1, h));
  }
  body.U16(0);  // no kerning pairs

  Writer tags;
  const uint8_t attributes[4] = {0, 0, 0, 0};
  Tag(tags, kTagFileAttributes, attributes);
  uint16_t id = 1;
  for (const char* name : names) {
    const std::string_view n(name);
    if (n.empty() || n.size() > 255) {
      *error = "a font name must be 1 to 255 bytes";
      return std::nullopt;
    }
    Writer head;
    head.U16(id++);
    head.U8(kFlagHasLayout | kFlagWideOffsets | kFlagWideCodes);
    head.U8(kLanguageSimplifiedChinese);
    head.U8(static_cast<uint32_t>(n.size()));
    head.Bytes(std::span(reinterpret_cast<const uint8_t*>(n.data()), n.size()));
    tags.U16(static_cast<uint32_t>(kTagDefineFont3 << 6) | 0x3F);
    tags.U32(static_cast<uint32_t>(head.Size() + body.Size()));
    tags.Bytes(head.Data());
    tags.Bytes(body.Data());
  }
  Tag(tags, kTagShowFrame, {});
  Tag(tags, kTagEnd, {});

  // After the 8-byte header: a 1 x 1 pixel stage, 24 frames a second, one frame.
  Writer movie;
  movie.Rect(0, 20, 0, 20);
  movie.U16(24 << 8);
  movie.U16(1);
  movie.Bytes(tags.Data());

  Writer file;
  const uint64_t length = 8 + movie.Size();
  if (length > std::numeric_limits<uint32_t>::max()) {
    *error = "the font file would exceed 4 GB";
    return std::nullopt;
  }
  bool compressed = false;
#ifdef CHENFAN_HAVE_ZLIB
  std::vector<uint8_t> packed;
  if (compress) {
    uLongf size = compressBound(static_cast<uLong>(movie.Size()));
    packed.resize(size);
    compressed = compress2(packed.data(), &size, movie.Data().data(), static_cast<uLong>(movie.Size()),
                           Z_BEST_COMPRESSION) == Z_OK;
    packed.resize(size);
  }
#else
  (void)compress;
#endif
  file.Bytes(std::span(reinterpret_cast<const uint8_t*>(compressed ? "CWS" : "FWS"), 3));
  file.U8(kSwfVersion);
  file.U32(static_cast<uint32_t>(length));
#ifdef CHENFAN_HAVE_ZLIB
  if (compressed) {
    file.Bytes(packed);
    return std::move(file.Data());
  }
#endif
  file.Bytes(movie.Data());
  return std::move(file.Data());
}

}  // namespace host
