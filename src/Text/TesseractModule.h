#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "Text/TesseractLines.h"

// Tesseract and the libraries it brings (libcurl, libarchive and theirs) cost a start of the
// program tens of milliseconds and megabytes before main() even runs, for a feature most runs use
// late or never. So the engine lives in a module of its own that the first recognition loads.
// Both sides are built together; the version only guards against a stray module of another build.

namespace glimark::tesseract_lines {

struct Module
{
    static constexpr int currentVersion = 2;

    int version;
    Result (*recognize)(const QString &dataPath, const QImage &image, double scale, const QStringList &languages,
        TextRecognizer::Level level, const CancelToken &cancel);
    bool (*starts)(const QString &dataPath, const QStringList &languages, TextRecognizer::Level level);
    void (*clearPool)();
    // Engines kept between recognitions.
    int (*warmEngines)();
};

} // namespace glimark::tesseract_lines

// The module's one entry point.
#define GLIMARK_TESSERACT_ENTRY "glimark_tesseract_module"
extern "C" {
using GlimarkTesseractEntry = const glimark::tesseract_lines::Module *(*)();
}
