#include "Text/TextRecognizer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QtConcurrent>

#include "Text/CodeReader.h"
#include "Text/TesseractLines.h"

namespace glimark {

namespace {

// Tesseract's names for the languages whose data the program installs; others go by their
// ISO 639-2 name, which is what Tesseract mostly uses.
QString tesseractCode(const QString &identifier)
{
    static const QHash<QString, QString> table {
        { QStringLiteral("en"), QStringLiteral("eng") },
        { QStringLiteral("es"), QStringLiteral("spa") },
        { QStringLiteral("fr"), QStringLiteral("fra") },
        { QStringLiteral("de"), QStringLiteral("deu") },
        { QStringLiteral("it"), QStringLiteral("ita") },
        { QStringLiteral("pt"), QStringLiteral("por") },
        { QStringLiteral("ja"), QStringLiteral("jpn") },
        { QStringLiteral("ko"), QStringLiteral("kor") },
    };
    QString primary = identifier.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (const auto found = table.constFind(primary); found != table.constEnd())
        return *found;
    const QLocale::Language language = QLocale::codeToLanguage(primary);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    return QLocale::languageToCode(language, QLocale::ISO639Part2T);
}

// Tesseract reads the modules of a code as a scatter of short "words"; the code itself is what
// the user sees there, so words centred on a code are left out.
QList<RecognizedContent::Line> withoutCodeAreas(
    QList<RecognizedContent::Line> lines, const QList<code_reader::Observation> &codes)
{
    if (codes.isEmpty())
        return lines;
    auto onCode = [&codes](const RecognizedContent::Word &word) {
        const QPointF centre = word.boundingBox.center();
        return std::any_of(codes.begin(), codes.end(),
            [&centre](const code_reader::Observation &code) { return code.boundingBox.contains(centre); });
    };
    for (RecognizedContent::Line &line : lines) {
        if (line.words.removeIf(onCode) == 0)
            continue;
        QStringList words;
        QRectF box;
        for (const RecognizedContent::Word &word : std::as_const(line.words)) {
            words.append(word.text);
            box = box.isNull() ? word.boundingBox : box.united(word.boundingBox);
        }
        line.text = words.join(QLatin1Char(' '));
        line.boundingBox = box;
    }
    lines.removeIf([](const RecognizedContent::Line &line) { return line.text.isEmpty(); });
    return lines;
}

// Whether every pixel of an image in a 32-bit format with alpha is opaque: what flattening an
// image without transparency gives.
bool isOpaque(const QImage &image)
{
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

// Text and codes are both read from grey, made here once for both: transparency laid on white,
// as the editor shows it, and an opaque image taken to grey directly. Painting a flattened image,
// opaque but in a format with alpha, on white first, and converting it for each reader, took a
// tenth to a quarter of a second of the in-app path that glimark-recognize never paid.
QImage readableGrey(const QImage &image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    QImage grey;
    if (image.hasAlphaChannel() && !isOpaque(image)) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        {
            QPainter painter(&flat);
            painter.drawImage(0, 0, image);
        }
        grey = flat.convertToFormat(QImage::Format_Grayscale8);
    } else {
        grey = image.convertToFormat(QImage::Format_Grayscale8);
    }
    grey.setDevicePixelRatio(image.devicePixelRatio());
    return grey;
}

} // namespace

QList<RecognizedContent::Line> TextRecognizer::readingOrder(QList<RecognizedContent::Line> lines)
{
    using Line = RecognizedContent::Line;
    std::stable_sort(lines.begin(), lines.end(),
        [](const Line &a, const Line &b) { return a.boundingBox.top() < b.boundingBox.top(); });
    QList<QList<Line>> rows;
    for (Line &line : lines) {
        // Each line is compared with the line that opened the row.
        if (!rows.isEmpty() && !rows.last().isEmpty()
            && RecognizedContent::sameRow(rows.last().first().boundingBox, line.boundingBox)) {
            rows.last().append(std::move(line));
        } else {
            rows.append({ std::move(line) });
        }
    }
    QList<Line> ordered;
    ordered.reserve(lines.size());
    for (QList<Line> &row : rows) {
        std::stable_sort(row.begin(), row.end(),
            [](const Line &a, const Line &b) { return a.boundingBox.left() < b.boundingBox.left(); });
        for (Line &line : row)
            ordered.append(std::move(line));
    }
    return ordered;
}

QStringList TextRecognizer::preferredLanguages(const QStringList &supported, const QStringList &preferred)
{
    QStringList result;
    for (const QString &identifier : preferred) {
        const QString code = tesseractCode(identifier);
        if (!code.isEmpty() && supported.contains(code) && !result.contains(code))
            result.append(code);
    }
    return result;
}

QStringList TextRecognizer::supportedLanguages()
{
    QStringList languages;
    const QFileInfoList files
        = QDir(dataPath()).entryInfoList({ QStringLiteral("*.traineddata") }, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString name = file.completeBaseName();
        // Orientation and equation data recognise no language.
        if (name != QLatin1String("osd") && name != QLatin1String("equ"))
            languages.append(name);
    }
    return languages;
}

QStringList TextRecognizer::recognitionLanguages()
{
    const QStringList supported = supportedLanguages();
    QStringList languages = preferredLanguages(supported, QLocale::system().uiLanguages());
    if (languages.isEmpty() && !supported.isEmpty())
        languages.append(supported.contains(QLatin1String("eng")) ? QStringLiteral("eng") : supported.first());
    return languages;
}

QString TextRecognizer::dataPath()
{
    return tesseract_lines::dataPath();
}

void TextRecognizer::setDataPath(const QString &path)
{
    tesseract_lines::setDataPath(path);
}

void TextRecognizer::releaseEngines()
{
    tesseract_lines::clearPool();
}

double TextRecognizer::upscaleFactor(const QSize &pixelSize, qreal devicePixelRatio)
{
    // Measured on interface text of 10 to 16 pixels in three colour schemes: 98.6 % of the
    // characters right as they are, 99.9 % at 1.5 times, 99.99 % at 2 times; more only costs time.
    constexpr double pixelsPerPoint = 2.0;
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    double factor = std::max(1.0, pixelsPerPoint / ratio);
    const double pixels = double(pixelSize.width()) * pixelSize.height();
    if (pixels > 0)
        factor = std::min(factor, std::sqrt(double(upscaledPixelBudget) / pixels));
    return std::max(1.0, factor);
}

bool TextRecognizer::isAvailable()
{
    const QStringList languages = recognitionLanguages();
    return !languages.isEmpty() && tesseract_lines::starts(languages, Level::accurate);
}

RecognitionOutcome TextRecognizer::recognize(
    const QImage &given, Level level, bool detectCodes, const CancelToken &cancel)
{
    if (given.isNull() || given.width() <= 0 || given.height() <= 0)
        return {};
    if (cancel.isCancelled())
        return RecognitionOutcome::cancelled();
    const QImage image = readableGrey(given);

    QFuture<QList<code_reader::Observation>> codes;
    if (detectCodes)
        codes = QtConcurrent::run([image] { return code_reader::read(image); });

    const QStringList languages = recognitionLanguages();
    // The fast level never enlarges: small text reads less well, in a fraction of the time.
    const double scale = level == Level::fast ? 1.0 : upscaleFactor(image.size(), image.devicePixelRatio());
    tesseract_lines::Result lines;
    if (languages.isEmpty())
        lines.error = QStringLiteral("No language data for text recognition in %1").arg(dataPath());
    else
        lines = tesseract_lines::recognize(image, scale, languages, level, cancel);

    // ZXing cannot be interrupted. A cancelled recognition leaves it to end on its pool thread,
    // with its own copy of the image, instead of waiting for it.
    if (cancel.isCancelled())
        return RecognitionOutcome::cancelled();
    const QList<code_reader::Observation> observations
        = detectCodes ? codes.result() : QList<code_reader::Observation>();
    if (cancel.isCancelled())
        return RecognitionOutcome::cancelled();
    if (!lines.ok)
        return RecognitionOutcome::failed(lines.error);

    RecognitionOutcome outcome;
    outcome.content.lines = readingOrder(withoutCodeAreas(std::move(lines.lines), observations));
    outcome.content.codes = code_reader::distinct(observations);
    return outcome;
}

QFuture<RecognitionOutcome> TextRecognizer::recognizeAsync(
    const QImage &image, Level level, bool detectCodes, const CancelToken &cancel)
{
    return QtConcurrent::run(
        [image, level, detectCodes, cancel] { return recognize(image, level, detectCodes, cancel); });
}

} // namespace glimark
