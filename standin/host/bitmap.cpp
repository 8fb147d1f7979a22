/*
 * Keeps bitmaps in memory and makes viewport textures of them. Create answers a black bitmap,
 * PutPixels fills it in runs, BitmapToDIB makes a resized copy, and MakeHandle wraps that copy in
 * a Texture that owns it. Bitmap and texture share no pixels, so either can be ended first.
 */
#include "host/bitmap.h"

#include <memory>

#include "host/driver/texture_maker.h"

struct BITMAPINFO {
    standin::Image image;
};

namespace {

// Eight bits a channel, and opaque.
class MemoryBitmap final : public Bitmap {
public:
    standin::Image image;

    MemoryBitmap(int width, int height) : image(width, height, RGB(0, 0, 0)) {}

    BOOL PutPixels(int x, int y, int count, const BMM_Color_64* pixels) override {
        // A run that would leave the image is refused whole, before a pixel is written.
        // Subtracting x, rather than adding it to count, cannot overflow.
        if (x < 0 || y < 0 || count > image.Width() - x || y >= image.Height()) return FALSE;
        for (int i = 0; i < count; ++i) {
            image.SetPixel(x + i, y, RGB(pixels[i].r >> 8, pixels[i].g >> 8, pixels[i].b >> 8));
        }
        return TRUE;
    }

    void DeleteThis() override { delete this; }
};

class Texture final : public TexHandle {
public:
    Texture(BITMAPINFO* dib, int& census) : dib(dib), census(census) { ++census; }
    ~Texture() { --census; }

    // Points into the DIB that this texture owns, so it is valid only until DeleteThis.
    DWORD_PTR GetHandle() override { return reinterpret_cast<DWORD_PTR>(&dib->image); }
    void DeleteThis() override { delete this; }

private:
    std::unique_ptr<BITMAPINFO> dib;
    int& census;
};

standin::Image Resized(const standin::Image& source, int width, int height) {
    standin::Image image(width, height, RGB(0, 0, 0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the nearest source pixel towards the top left: from 4 wide to 2, columns 0 and
            // 1 read 0 and 2.
            image.SetPixel(x, y, source.Pixel(x * source.Width() / width, y * source.Height() / height));
        }
    }
    return image;
}

BitmapManager manager;

}  // namespace

BitmapManager* const TheManager = &manager;

Bitmap* BitmapManager::Create(const BitmapInfo* info) {
    if (info->type != BMM_TRUE_32 || info->width == 0 || info->height == 0) return nullptr;
    return new MemoryBitmap(info->width, info->height);
}

namespace standin {

BITMAPINFO* TextureMaker::BitmapToDIB(Bitmap* bitmap, int /*symFlags*/, int /*extraFlags*/, int forceW, int forceH) {
    // The cast is unchecked, so the bitmap must be one that Create made.
    const Image& source = static_cast<MemoryBitmap*>(bitmap)->image;
    return new BITMAPINFO{Resized(source, forceW > 0 ? forceW : size, forceH > 0 ? forceH : size)};
}

TexHandle* TextureMaker::MakeHandle(BITMAPINFO* dib) { return new Texture(dib, livingHandles); }

}  // namespace standin
