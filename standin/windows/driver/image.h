#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows/types.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): Cairo's own name.

namespace standin {

struct CairoDeleter {
    void operator()(cairo_t* context) const;
};
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;

// An opaque picture, with (0, 0) at its top left. Different pixels may be set from different threads.
class Image {
public:
    Image() = default;
    Image(int width, int height, COLORREF background);

    int Width() const { return width; }
    int Height() const { return height; }
    COLORREF Pixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    // Copies another picture to (x, y), leaving out what does not fit.
    void Paste(const Image& other, int x, int y);

    // A context that draws straight into the pixels. It must not outlive them.
    CairoContext Draw();
    // The bytes of a PNG file.
    std::string EncodePng() const;

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // Row by row, in Cairo's 0xffrrggbb.
};

}  // namespace standin
