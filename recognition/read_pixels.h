// Turning a captured image into a PixelBuffer.
#pragma once

#include "platform/capture.h"
#include "recognition/pixel_buffer.h"

namespace recognition {

// 32-bit images (B, G, R, unused) and 24-bit images (B, G, R) become one
// masked pixel each; 16-bit 5-6-5 images become [height][stride / 2] pixels
// with each channel's top 5 bits (white reads 0xF8F8F8). Any other depth, or
// an image shorter than its rows, fails and leaves `out` as it was.
bool ReadPixels(const platform::CapturedImage& image, PixelBuffer* out);

}  // namespace recognition
