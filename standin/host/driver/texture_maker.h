#pragma once

#include "host/bitmap.h"
#include "windows/driver/image.h"

namespace standin {

// Makes viewport textures, which are pictures in memory. It must outlive its handles.
class TextureMaker final : public TexHandleMaker {
public:
    explicit TextureMaker(int size) : size(size) {}

    int Size() override { return size; }
    BITMAPINFO* BitmapToDIB(Bitmap* bitmap, int symFlags, int extraFlags, int forceW, int forceH) override;
    TexHandle* MakeHandle(BITMAPINFO* dib) override;

    // What the value of a living handle stands for.
    static const Image& Picture(DWORD_PTR handle) { return *reinterpret_cast<const Image*>(handle); }
    int LivingHandles() const { return livingHandles; }

private:
    int size;
    int livingHandles = 0;
};

}  // namespace standin
