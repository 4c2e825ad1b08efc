#include "Text/InstalledFaces.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace glimark::terminal_cells {

namespace {

// FreeType's objects are not to be used from two threads at once, and recognitions may run side
// by side: every use of them holds this.
std::mutex &freeTypeMutex()
{
    static std::mutex mutex;
    return mutex;
}

FT_Library library()
{
    static FT_Library shared = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return shared;
}

// The face's advance of printable ASCII in ems, or 0 when its glyphs do not share one.
double sharedAdvance(FT_Face face)
{
    FT_Pos advance = -1;
    for (FT_ULong c = 0x20; c <= 0x7e; ++c) {
        if (FT_Get_Char_Index(face, c) == 0 || FT_Load_Char(face, c, FT_LOAD_NO_SCALE) != 0)
            return 0;
        if (advance >= 0 && face->glyph->advance.x != advance)
            return 0;
        advance = face->glyph->advance.x;
    }
    return advance > 0 && face->units_per_EM > 0 ? double(advance) / face->units_per_EM : 0;
}

std::vector<MonospacedFace> findFaces()
{
    std::vector<MonospacedFace> faces;
    if (!library() || !FcInit())
        return faces;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_SPACING, FC_FAMILY, FC_STYLE, FC_FONTFORMAT, nullptr);
    FcFontSet *set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (!set)
        return faces;
    // One file of each face: the same face is often installed as OpenType and as Type 1 (Nimbus
    // Mono PS), which draw alike, and Type 1 files take several times as long to open.
    struct File
    {
        std::string path;
        int index = 0;
        bool typeOne = false;
    };
    std::map<std::string, File> chosen;
    for (int i = 0; i < set->nfont; ++i) {
        const FcPattern *font = set->fonts[i];
        int spacing = 0;
        FcChar8 *file = nullptr;
        FcChar8 *family = nullptr;
        FcChar8 *style = nullptr;
        FcChar8 *format = nullptr;
        int index = 0;
        // Dual-width faces (NanumGothicCoding) hold monospaced ASCII beside wide ideographs.
        if (FcPatternGetInteger(font, FC_SPACING, 0, &spacing) != FcResultMatch
            || (spacing != FC_MONO && spacing != FC_DUAL && spacing != FC_CHARCELL)
            || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetString(font, FC_FAMILY, 0, &family);
        FcPatternGetString(font, FC_STYLE, 0, &style);
        const bool typeOne = FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch
            && QByteArray(reinterpret_cast<const char *>(format)) == "Type 1";
        const std::string name = std::string(family ? reinterpret_cast<const char *>(family) : "") + '/'
            + std::string(style ? reinterpret_cast<const char *>(style) : "");
        const auto found = chosen.find(name);
        if (found == chosen.end() || (!typeOne && found->second.typeOne))
            chosen[name] = { reinterpret_cast<const char *>(file), index, typeOne };
    }
    FcFontSetDestroy(set);
    for (const auto &[name, file] : chosen) {
        FT_Face face = nullptr;
        if (FT_New_Face(library(), file.path.c_str(), file.index, &face) != 0)
            continue;
        if (FT_IS_SCALABLE(face)) {
            if (const double advance = sharedAdvance(face); advance > 0)
                faces.push_back({ QByteArray(file.path.c_str()), file.index, advance });
        }
        FT_Done_Face(face);
    }
    return faces;
}

struct OpenFace
{
    FT_Face face = nullptr;
    FT_F26Dot6 size = -1;
};

using DrawingKey = std::tuple<QByteArray, int, FT_F26Dot6, int, char32_t>;

} // namespace

const std::vector<MonospacedFace> &monospacedFaces()
{
    static const std::vector<MonospacedFace> faces = [] {
        const std::lock_guard lock(freeTypeMutex());
        return findFaces();
    }();
    return faces;
}

std::shared_ptr<const GlyphDrawing> drawingOf(const MonospacedFace &face, double pixelSize, int eighth, char32_t c)
{
    static std::map<std::pair<QByteArray, int>, OpenFace> open;
    static std::map<DrawingKey, std::shared_ptr<const GlyphDrawing>> drawn;
    const FT_F26Dot6 size = FT_F26Dot6(std::lround(pixelSize * 64));
    const std::lock_guard lock(freeTypeMutex());
    const DrawingKey key { face.file, face.index, size, eighth, c };
    if (const auto found = drawn.find(key); found != drawn.end())
        return found->second;
    // The size comes from cells measured on the screens read: a long session of ever new sizes
    // keeps a few screens' worth of drawings, not every size it has met.
    constexpr size_t mostDrawings = 5000;
    if (drawn.size() >= mostDrawings)
        drawn.clear();
    std::shared_ptr<const GlyphDrawing> result;
    OpenFace &opened = open[{ face.file, face.index }];
    if (!opened.face && library())
        FT_New_Face(library(), face.file.constData(), face.index, &opened.face);
    if (opened.face) {
        if (opened.size != size && FT_Set_Char_Size(opened.face, 0, size, 72, 72) == 0)
            opened.size = size;
        FT_Vector delta { FT_Pos(eighth * 8), 0 };
        FT_Set_Transform(opened.face, nullptr, &delta);
        // A character the face lacks would load its box for missing glyphs.
        if (opened.size == size && FT_Get_Char_Index(opened.face, FT_ULong(c)) != 0
            && FT_Load_Char(opened.face, FT_ULong(c), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = opened.face->glyph;
            auto drawing = std::make_shared<GlyphDrawing>();
            drawing->width = int(slot->bitmap.width);
            drawing->height = int(slot->bitmap.rows);
            drawing->left = slot->bitmap_left;
            drawing->top = slot->bitmap_top;
            drawing->coverage.resize(size_t(drawing->width) * size_t(drawing->height));
            if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                for (int y = 0; y < drawing->height; ++y) {
                    const unsigned char *row = slot->bitmap.buffer + y * slot->bitmap.pitch;
                    std::copy(row, row + drawing->width, drawing->coverage.begin() + y * drawing->width);
                }
                result = std::move(drawing);
            }
        }
        FT_Set_Transform(opened.face, nullptr, nullptr);
    }
    drawn.emplace(key, result);
    return result;
}

} // namespace glimark::terminal_cells
