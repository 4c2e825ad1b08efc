#include <cstdio>

#include <QCoreApplication>
#include <QImageReader>
#include <QStringList>
#include <QTextStream>

#include "Text/TextRecognizer.h"

using namespace glimark;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool fast = arguments.removeAll(QStringLiteral("--fast")) > 0;
    QTextStream err(stderr);
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        err << "usage: glimark-recognize IMAGE [--fast]\n";
        return 2;
    }
    QImageReader reader(arguments.first());
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        err << "glimark-recognize: cannot read " << arguments.first() << ": " << reader.errorString() << "\n";
        return 1;
    }
    // Text and codes are read from grey: an opaque image is kept as grey alone, a quarter of its
    // size, and converted once instead of once for each. Transparency is laid on white by the
    // recognizer itself.
    if (!image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    const RecognitionOutcome outcome
        = TextRecognizer::recognize(image, fast ? TextRecognizer::Level::fast : TextRecognizer::Level::accurate, true);
    if (outcome.status != RecognitionOutcome::Status::recognized) {
        err << "glimark-recognize: recognition failed: " << outcome.error << "\n";
        return 1;
    }
    QTextStream out(stdout);
    const QString text = outcome.content.text();
    if (!text.isEmpty())
        out << text << "\n";
    for (const RecognizedContent::Code &code : outcome.content.codes)
        out << "code: " << code.payload << "\n";
    return 0;
}
