#include "capture/window_capture.h"

#include <algorithm>
#include <cstring>

#include "recognition/read_pixels.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace capture {

using recognition::CaptureRegion;
using recognition::PixelBuffer;
using recognition::ReadPixels;

#if defined(__GLIBC__)
namespace {
// Every malloc heap (arena) keeps the freed memory KeepFreedMemory asks for,
// and a thread of its own heap keeps it, so all threads share one heap: set
// before main, while the process has no other thread. With a heap for each of
// up to 8 threads a core, the practice game's program held 408 MB instead of 223.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
}  // namespace
#endif

void KeepFreedMemory() {
#if defined(__GLIBC__)
  static const bool kept = [] {
    // Buffers below 32 MiB come from the heap (not a mapping of their own,
    // unmapped at free), and the heap is trimmed only past 64 MiB free.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    return true;
  }();
  (void)kept;
#endif
}

WindowCapture::WindowCapture(platform::Capture& capture) : capture_(capture) { KeepFreedMemory(); }

std::optional<platform::Rect> WindowCapture::WindowRect(platform::WindowHandle w, int mode) {
  const int space = mode & 3;
  if (space == 3) return std::nullopt;
  std::optional<platform::WindowGeometry> g = capture_.Geometry(w);
  if (!g) return std::nullopt;
  const platform::Rect& r = (mode & 4) ? g->client : g->whole;
  platform::Rect out = r;
  if (space == 0) {
    out.x = r.x - g->parent_client.x;
    out.y = r.y - g->parent_client.y;
  } else if (space == 2) {
    out.x = r.x - g->top_client.x;
    out.y = r.y - g->top_client.y;
  }
  return out;
}

platform::CapturedImage CutOut(const platform::CapturedImage& image, int32_t x, int32_t y,
                               int32_t width, int32_t height) {
  platform::CapturedImage out;
  out.width = std::max(width, 0);
  out.height = std::max(height, 0);
  out.depth = image.depth;
  const int bytes = image.depth / 8;
  out.stride = (out.width * bytes + 3) & ~3;
  out.bytes.assign(static_cast<size_t>(out.stride) * out.height, 0);
  for (int32_t r = 0; r < out.height; ++r) {
    const int32_t sr = y + r;
    if (sr < 0 || sr >= image.height) continue;
    const int32_t from = std::max(0, -x);
    const int32_t to = std::min(out.width, image.width - x);
    if (to <= from) continue;
    std::memcpy(out.bytes.data() + static_cast<size_t>(r) * out.stride + from * bytes,
                image.bytes.data() + static_cast<size_t>(sr) * image.stride + (x + from) * bytes,
                static_cast<size_t>(to - from) * bytes);
  }
  return out;
}

std::optional<platform::CapturedImage> WindowCapture::CaptureWindow(platform::WindowHandle w,
                                                                    CaptureRegion& region,
                                                                    bool whole_window,
                                                                    bool self_draw) {
  if (region.width == 0 || region.height == 0) {
    platform::Rect size;
    if (w == 0) {
      size = capture_.ScreenRect();
    } else {
      std::optional<platform::Rect> r = WindowRect(w, whole_window ? 0 : 4);
      if (!r) return std::nullopt;
      size = *r;
    }
    region = {0, 0, size.width, size.height};
  } else {
    whole_window = false;
  }

  if (w != 0 && self_draw) {
    // No lock may be held here: drawing may wait for the thread that owns
    // the window, which may be capturing too. The drawing has the whole
    // window's size, so the window's rectangles (one more wait for that
    // thread) are asked for only when a part of it must be cut out.
    std::optional<platform::CapturedImage> image = capture_.SelfDraw(w);
    if (image && (whole_window || image->width <= region.width || image->height <= region.height))
      return image;
    std::optional<platform::WindowGeometry> g;
    if (image) g = capture_.Geometry(w);
    if (g) {
      const platform::Rect& wr = g->whole;
      const platform::Rect& c = g->client;
      return CutOut(*image, c.x - wr.x + region.x, c.y - wr.y + region.y, region.width, region.height);
    }
  }

  // Copy what the screen shows.
  platform::Rect source{region.x, region.y, region.width, region.height};
  if (w != 0) {
    std::optional<platform::WindowGeometry> g = capture_.Geometry(w);
    if (!g) return std::nullopt;
    const platform::Rect& origin = whole_window ? g->whole : g->client;
    source.x += origin.x;
    source.y += origin.y;
  }
  return capture_.Screen(source);
}

std::optional<PixelBuffer> WindowCapture::CapturePixels(platform::WindowHandle w,
                                                        CaptureRegion& region) {
  std::optional<platform::CapturedImage> image = CaptureWindow(w, region, false, true);
  if (!image) return std::nullopt;
  PixelBuffer pixels;
  ReadPixels(*image, &pixels);
  return pixels;
}

}  // namespace capture
