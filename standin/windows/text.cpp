// Text in the one font: DejaVu Sans, narrowed to the widths that dialog templates allow for.

#include <cmath>
#include <memory>
#include <string>

#include <cairo-ft.h>

#include "windows/device.h"

namespace {

constexpr double kEmHeight = 11;
constexpr double kEmWidth = 9.4;
constexpr int kLineHeight = 13;
constexpr int kBaseline = 10;

// Cairo's caches hold on to a face after its last user has let go, so it is Cairo that closes FreeType.
cairo_font_face_t* LoadFace() {
    static constexpr cairo_user_data_key_t kLibraryKey{};
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, DIALOG_FONT, 0, &face) != 0) {
        FT_Done_FreeType(library);
        return nullptr;
    }
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_font_face_set_user_data(font, &kLibraryKey, library,
                                  [](void* data) { FT_Done_FreeType(static_cast<FT_Library>(data)); });
    return font;
}

// Null until the first text. Should the file be gone it stays null, for which Cairo takes its default font.
std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> dialogFace(nullptr, cairo_font_face_destroy);

void SelectFont(cairo_t* context) {
    if (!dialogFace) dialogFace.reset(LoadFace());
    cairo_set_font_face(context, dialogFace.get());
    const cairo_matrix_t size{kEmWidth, 0, 0, kEmHeight, 0, 0};
    cairo_set_font_matrix(context, &size);

    // Heights snap to whole pixels, which keeps small letters sharp; widths do not, which keeps their spacing even.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// One line of text, measured and ready to be drawn in the device's text colour.
class Line {
public:
    Line(HDC dc, const char* characters, int length)
        : context(windows::DrawIn(dc, dc->textColor)),
          text(length < 0 ? std::string(characters) : std::string(characters, length)) {
        SelectFont(context.get());
    }

    int Width() const {
        cairo_text_extents_t extents;
        cairo_text_extents(context.get(), text.c_str(), &extents);
        return static_cast<int>(std::ceil(extents.x_advance));
    }

    // As outlines, because Cairo would move each cached glyph to a whole pixel.
    void Draw(int left, int top, const RECT& clip) const {
        windows::AddRectangle(context.get(), clip);
        cairo_clip(context.get());
        cairo_move_to(context.get(), left, top + kBaseline);
        cairo_text_path(context.get(), text.c_str());
        cairo_fill(context.get());
    }

private:
    standin::CairoContext context;
    std::string text;
};

}  // namespace

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length) {
    const Line line(dc, text, length);
    const RECT box{x, y, x + line.Width(), y + kLineHeight};
    windows::Fill(dc, box, dc->backgroundColor);
    line.Draw(x, y, box);
    return TRUE;
}

int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format) {
    const Line line(dc, text, length);
    if (format & DT_CALCRECT) {
        *rect = {rect->left, rect->top, rect->left + line.Width(), rect->top + kLineHeight};
        return kLineHeight;
    }
    const int spareWidth = rect->right - rect->left - line.Width();
    const int spareHeight = rect->bottom - rect->top - kLineHeight;
    const int indent = format & DT_CENTER ? spareWidth / 2 : 0;
    line.Draw(rect->left + indent, rect->top + (format & DT_VCENTER ? spareHeight / 2 : 0), *rect);
    return kLineHeight;
}
