#include "capture/window_capture.h"

#include <algorithm>
#include <cstring>

#include "recognition/read_pixels.h"

namespace capture {

using recognition::CaptureRegion;
using recognition::PixelBuffer;
using recognition::ReadPixels;

std::optional<platform::Rect> WindowCapture::WindowRect(platform::WindowHandle w, Part part, From from) {
  std::optional<platform::WindowGeometry> g = capture_.Geometry(w);
  if (!g) return std::nullopt;
  platform::Rect out = part == Part::kClient ? g->client : g->whole;
  switch (from) {
    case From::kScreen: break;
    case From::kParentClient:
      out.x -= g->parent_client.x;
      out.y -= g->parent_client.y;
      break;
    case From::kTopClient:
      out.x -= g->top_client.x;
      out.y -= g->top_client.y;
      break;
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

std::optional<platform::CapturedImage> WindowCapture::SelfDrawCapture(platform::WindowHandle w,
                                                                      const CaptureRegion& region) {
  if (w == 0) return std::nullopt;
  // No lock may be held here: drawing may wait for the thread that owns the
  // window, which may be capturing too. The drawing has the whole window's
  // size, so the window's rectangles (one more wait for that thread) are
  // asked for only when a part of it must be cut out.
  std::optional<platform::CapturedImage> image = capture_.SelfDraw(w);
  if (!image || image->width <= region.width || image->height <= region.height) return image;
  const std::optional<platform::WindowGeometry> g = capture_.Geometry(w);
  if (!g) return std::nullopt;
  const platform::Rect& wr = g->whole;
  const platform::Rect& c = g->client;
  return CutOut(*image, c.x - wr.x + region.x, c.y - wr.y + region.y, region.width, region.height);
}

std::optional<platform::CapturedImage> WindowCapture::ScreenCapture(platform::WindowHandle w,
                                                                    const CaptureRegion& region) {
  platform::Rect source{region.x, region.y, region.width, region.height};
  if (w != 0) {
    const std::optional<platform::WindowGeometry> g = capture_.Geometry(w);
    if (!g) return std::nullopt;
    source.x += g->client.x;
    source.y += g->client.y;
  }
  return capture_.Screen(source);
}

std::optional<platform::CapturedImage> WindowCapture::CaptureBy(Method method, platform::WindowHandle w,
                                                                const CaptureRegion& region) {
  switch (method) {
    case Method::kSelfDraw: return SelfDrawCapture(w, region);
    case Method::kScreen: return ScreenCapture(w, region);
  }
  return std::nullopt;
}

std::optional<platform::CapturedImage> WindowCapture::CaptureWindow(platform::WindowHandle w, CaptureRegion& region) {
  if (region.width == 0 || region.height == 0) {
    std::optional<platform::Rect> size = w == 0 ? capture_.ScreenRect() : WindowRect(w, Part::kClient, From::kScreen);
    if (!size) return std::nullopt;
    region = {0, 0, size->width, size->height};
  }
  for (const Method method : kFallbackOrder) {
    if (std::optional<platform::CapturedImage> image = CaptureBy(method, w, region)) return image;
  }
  return std::nullopt;
}

std::optional<PixelBuffer> WindowCapture::CapturePixels(platform::WindowHandle w,
                                                        CaptureRegion& region) {
  std::optional<platform::CapturedImage> image = CaptureWindow(w, region);
  if (!image) return std::nullopt;
  PixelBuffer pixels;
  ReadPixels(*image, &pixels);
  return pixels;
}

}  // namespace capture
