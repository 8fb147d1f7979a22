#include "windows/gdi.h"

#include <string>

#include <gtest/gtest.h>

#include "windows/driver/desktop.h"
#include "windows/user.h"

using namespace standin;

namespace {

constexpr COLORREF kInk = RGB(10, 20, 30);
constexpr COLORREF kFill = RGB(200, 100, 50);

class Gdi : public testing::Test {
protected:
    Gdi() {
        PumpMessages();
        SetDCPenColor(dc, kInk);
        SetDCBrushColor(dc, kFill);
    }

    ~Gdi() override {
        ReleaseDC(window, dc);
        DestroyWindow(window);
        EXPECT_EQ(LiveGdiObjects(), 0);
    }

    // The top left corner, a row to a word: '#' for the ink and 'o' for the fill.
    std::string Corner(int width, int height) const {
        const Image picture = Screenshot(window);
        std::string rows;
        for (int y = 0; y < height; ++y) {
            if (y > 0) rows += ' ';
            for (int x = 0; x < width; ++x) {
                const COLORREF pixel = picture.Pixel(x, y);
                rows += pixel == kInk ? '#' : pixel == kFill ? 'o' : '.';
            }
        }
        return rows;
    }

    HWND window = CreateWindowA("Static", "", 0, 0, 0, 80, 20, nullptr, 0);
    HDC dc = GetDC(window);
};

TEST_F(Gdi, LinesLeaveOutTheirLastPixel) {
    MoveToEx(dc, 0, 2, nullptr);
    LineTo(dc, 0, 0);
    LineTo(dc, 3, 0);
    MoveToEx(dc, 4, 4, nullptr);
    LineTo(dc, 4, -1);
    EXPECT_EQ(Corner(6, 4), "###.#. #...#. #...#. ....#.");
}

TEST_F(Gdi, RectanglesLeaveOutTheirRightAndBottomSides) {
    Rectangle(dc, 1, 0, 5, 3);
    EXPECT_EQ(Corner(6, 4), ".####. .#oo#. .####. ......");
}

TEST_F(Gdi, RegionsCoverWholePixels) {
    const POINT triangle[] = {{0, 0}, {8, 0}, {4, 8}};
    HRGN region = CreatePolygonRgn(triangle, 3, ALTERNATE);
    FillRgn(dc, region, GetStockObject(DC_BRUSH));
    DeleteObject(region);
    EXPECT_EQ(Corner(9, 4), "oooooooo. .oooooo.. .oooooo.. ..oooo...");
}

TEST_F(Gdi, ASelectedObjectCannotBeDeleted) {
    HPEN pen = CreatePen(PS_SOLID, 1, kFill);
    HGDIOBJ previous = SelectObject(dc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(dc, previous);
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(Gdi, TextOutFillsTheBoxThatItsTextMeasures) {
    RECT box;
    DrawTextA(dc, "90°", -1, &box, DT_CALCRECT);
    SetBkColor(dc, kFill);
    TextOutA(dc, 0, 0, "90° and more", 4);
    const Image picture = Screenshot(window);
    EXPECT_EQ(picture.Pixel(box.right - 1, box.bottom - 1), kFill);
    EXPECT_NE(picture.Pixel(box.right, box.bottom - 1), kFill);
    EXPECT_NE(picture.Pixel(box.right - 1, box.bottom), kFill);
}

}  // namespace
