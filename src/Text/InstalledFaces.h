#pragma once

#include <memory>
#include <vector>

#include <QByteArray>

namespace glimark::terminal_cells {

// One glyph as FreeType draws it antialiased: coverage rows top to bottom, placed from the pen's
// origin on the baseline (`left` columns right of it, `top` rows above it).
struct GlyphDrawing
{
    std::vector<unsigned char> coverage;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// A face installed on this machine whose printable ASCII glyphs all share one advance: the faces a
// terminal of this machine may draw with.
struct MonospacedFace
{
    QByteArray file;
    int index = 0;
    double advance = 0; // of a character, in ems
};

// The monospaced faces installed, found once per process.
const std::vector<MonospacedFace> &monospacedFaces();

// Character `c` of `face` at `pixelSize`, its pen's origin `eighth` eighths of a pixel right of a
// pixel's edge, hinted as terminals hint outline fonts (vertically only). Drawings are kept, up to a
// few screens' worth; null where the face has no such glyph.
std::shared_ptr<const GlyphDrawing> drawingOf(const MonospacedFace &face, double pixelSize, int eighth, char32_t c);

} // namespace glimark::terminal_cells
