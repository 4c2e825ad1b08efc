#pragma once

#include <optional>

#include <QImage>
#include <QStringList>

#include "Text/RecognizedContent.h"
#include "Text/TextRecognizer.h"

namespace glimark::tesseract_lines {

// Recognizes the lines of `image` (unordered, boxes normalized) with a warm engine for
// `languages` at `level`. Fails with a reason when no engine starts or Tesseract gives up.
struct Result
{
    bool ok = false;
    QList<RecognizedContent::Line> lines;
    QString error;
};
Result recognize(const QImage &image, double scale, const QStringList &languages, TextRecognizer::Level level,
    const CancelToken &cancel);

// Whether an engine for `languages` starts (keeping it warm).
bool starts(const QStringList &languages, TextRecognizer::Level level);

// Drops every warm engine.
void clearPool();

QString dataPath();
void setDataPath(const QString &path);

} // namespace glimark::tesseract_lines
