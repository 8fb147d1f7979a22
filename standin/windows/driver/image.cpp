/*
 * Holds a picture as one array of 32-bit pixels and lends that memory to Cairo for drawing and for
 * writing PNG, without a copy. Colours are converted on the way in and out, because a COLORREF has
 * red in its lowest byte and Cairo's pixel has blue there.
 */
#include "windows/driver/image.h"

#include <algorithm>
#include <cassert>

#include <cairo.h>

namespace standin {
namespace {

// RGB(1, 2, 3), which is 0x030201, becomes 0xFF010203.
std::uint32_t ToCairo(COLORREF color) {
    return 0xFF000000 | GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels and does not free them. The const_cast serves EncodePng, which
// only reads through it.
Surface SurfaceOver(const std::uint32_t* pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    const int stride = width * static_cast<int>(sizeof *pixels);
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_RGB24, width, height, stride),
            cairo_surface_destroy};
}

}  // namespace

void CairoDeleter::operator()(cairo_t* context) const { cairo_destroy(context); }

Image::Image(int width, int height, COLORREF background)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, ToCairo(background)) {}

COLORREF Image::Pixel(int x, int y) const {
    assert(x >= 0 && x < width && y >= 0 && y < height);
    const std::uint32_t pixel = pixels[y * width + x];
    return RGB(pixel >> 16, pixel >> 8, pixel);
}

void Image::SetPixel(int x, int y, COLORREF color) {
    assert(x >= 0 && x < width && y >= 0 && y < height);
    pixels[y * width + x] = ToCairo(color);
}

void Image::Paste(const Image& other, int x, int y) {
    // Pasting at x = -3 starts at column 0 here and reads column 3 of the other picture.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            SetPixel(column, row, other.Pixel(column - x, row - y));
        }
    }
}

// The context holds its own reference to the surface, so the local one may go at the end of this
// statement.
CairoContext Image::Draw() { return CairoContext(cairo_create(SurfaceOver(pixels.data(), width, height).get())); }

std::string Image::EncodePng() const {
    std::string png;
    const auto append = [](void* out, const unsigned char* bytes, unsigned int count) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOver(pixels.data(), width, height).get(), append, &png);
    return png;
}

}  // namespace standin
