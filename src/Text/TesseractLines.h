#pragma once

#include <chrono>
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

// Engines kept warm now, between recognitions.
int warmEngines();
// How long engines stay warm after the last recognition ended; then they are let go and the next
// recognition loads one again.
inline constexpr std::chrono::milliseconds kDefaultKeepAlive { 30'000 };
// For tests.
void setKeepAlive(std::chrono::milliseconds keepAlive);

QString dataPath();
void setDataPath(const QString &path);

} // namespace glimark::tesseract_lines
