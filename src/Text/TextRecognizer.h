#pragma once

#include <atomic>
#include <memory>

#include <QFuture>
#include <QImage>
#include <QString>
#include <QStringList>

#include "Text/RecognizedContent.h"

namespace glimark {

// Lets the one who started a recognition stop it; copies share one flag.
class CancelToken
{
public:
    CancelToken()
        : m_flag(std::make_shared<std::atomic_bool>(false))
    { }
    void cancel() const { m_flag->store(true); }
    bool isCancelled() const { return m_flag->load(); }
    // Stays valid while any copy of the token lives.
    std::atomic_bool *flag() const { return m_flag.get(); }

private:
    std::shared_ptr<std::atomic_bool> m_flag;
};

// How a recognition ended.
struct RecognitionOutcome
{
    enum class Status { recognized, cancelled, failed };
    Status status = Status::recognized;
    RecognizedContent content;
    QString error; // why it failed, for the log

    static RecognitionOutcome cancelled() { return { Status::cancelled, {}, {} }; }
    static RecognitionOutcome failed(const QString &why) { return { Status::failed, {}, why }; }
};

// Finds the text lines (Tesseract) and the QR and bar codes (ZXing) of an image. It keeps no
// state but a few warm Tesseract engines, so any number of recognitions may run at once on any
// threads.
class TextRecognizer
{
public:
    // accurate keeps Tesseract's dictionaries for word correction; fast leaves them out.
    enum class Level { accurate = 0, fast = 1 };

    TextRecognizer() = delete;

    // Text and codes at once, on the calling thread and one pool thread. A cancelled token stops
    // Tesseract mid-page and gives `cancelled` once both have ended.
    static RecognitionOutcome recognize(
        const QImage &image, Level level, bool detectCodes, const CancelToken &cancel = {});
    // The same on a pool thread.
    static QFuture<RecognitionOutcome> recognizeAsync(
        const QImage &image, Level level, bool detectCodes, const CancelToken &cancel = {});

    // Whether Tesseract starts with at least one language; loads an engine when none is warm.
    static bool isAvailable();

    // Puts lines into reading order: rows top to bottom (a line joins a row when it overlaps the
    // row's first line by more than half the smaller height), each row left to right.
    static QList<RecognizedContent::Line> readingOrder(QList<RecognizedContent::Line> lines);

    // The Tesseract languages to use for the user's `preferred` languages (BCP 47 names, in the
    // user's order), among the `supported` Tesseract codes; each at most once.
    static QStringList preferredLanguages(const QStringList &supported, const QStringList &preferred);
    // The languages a recognition uses now: the preferred ones, else English, else any installed.
    static QStringList recognitionLanguages();
    // The Tesseract codes with language data installed.
    static QStringList supportedLanguages();

    // The folder of Tesseract's language data (TESSDATA_PREFIX when set, else the system's).
    static QString dataPath();
    // Points recognition at another data folder (empty: back to the default) and drops the warm
    // engines. For tests and tools.
    static void setDataPath(const QString &path);

    // Lets go of the warm engines (a recognition running keeps its own); the next recognition
    // loads them again. The program does so before it ends: Tesseract's cache of dictionaries, a
    // static made after the engines' pool and so destroyed before it, leaves behind those that an
    // engine still uses.
    static void releaseEngines();

    // How much an image is enlarged, at most, where Tesseract reads a whole of it at the accurate
    // level (a page whose lines are not found at its own size, the rest of a page of small rows):
    // small screen text reads far better a few times larger, and never past a pixel budget. Above
    // 1, the small rows of a page are also read enlarged, each to a height of its own; at 1 (the
    // fast level, text already large on a dense screen, a huge image) nothing is enlarged.
    static double upscaleFactor(const QSize &pixelSize, qreal devicePixelRatio);
    static constexpr qint64 upscaledPixelBudget = 40'000'000;
};

} // namespace glimark
