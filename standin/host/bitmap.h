// Bitmaps, and the textures that a viewport makes of them.
#pragma once

#include <string>

#include "windows/types.h"

// A device-independent bitmap; opaque to a plug-in, which only hands it on.
struct BITMAPINFO;

constexpr int BMM_TRUE_32 = 6;

struct BMM_Color_64 {
    WORD r, g, b, a;
};

struct BitmapInfo {
    std::string name;
    WORD width = 0;
    WORD height = 0;
    int type = BMM_TRUE_32;
};

class Bitmap {
public:
    virtual BOOL PutPixels(int x, int y, int count, const BMM_Color_64* pixels) = 0;
    virtual void DeleteThis() = 0;

protected:
    ~Bitmap() = default;
};

class BitmapManager {
public:
    // Null when it cannot be made. The caller ends the bitmap with DeleteThis.
    Bitmap* Create(const BitmapInfo* info);
};

extern BitmapManager* const TheManager;

class TexHandle {
public:
    virtual DWORD_PTR GetHandle() = 0;
    virtual void DeleteThis() = 0;

protected:
    ~TexHandle() = default;
};

// Lent by the viewport for the length of a call.
class TexHandleMaker {
public:
    // The side of the square bitmap that it wants.
    virtual int Size() = 0;
    // The caller owns the answer.
    virtual BITMAPINFO* BitmapToDIB(Bitmap* bitmap, int symFlags, int extraFlags, int forceW, int forceH) = 0;
    // Takes the DIB over. The caller ends the handle with DeleteThis.
    virtual TexHandle* MakeHandle(BITMAPINFO* dib) = 0;

protected:
    ~TexHandleMaker() = default;
};
