#pragma once

#include <memory>

#include <QImage>
#include <QList>
#include <QPointF>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasInteraction.h"
#include "Platform/Settings.h"

namespace glimark::test {

// A store on a white 800 × 600 image with defaults of its own (nothing leaks through the shared
// settings) and an interaction on it with a clock the test sets.
class CanvasFixture
{
public:
    explicit CanvasFixture(QSize pixels = { 800, 600 }, double pixelsPerPoint = 1)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        image.setDevicePixelRatio(pixelsPerPoint);
        store = std::make_unique<AnnotationStore>(image, settings);
        interaction = std::make_unique<CanvasInteraction>(store.get());
        interaction->setClock([this] { return clock; });
    }

    // A whole drag: press at `from`, one change event per point of `through`, then `to`, release.
    void drag(QPointF from, QPointF to, const QList<QPointF> &through = {})
    {
        interaction->press(from);
        for (const QPointF &p : through)
            interaction->move(p);
        interaction->move(to);
        interaction->release(to);
    }
    void click(QPointF at)
    {
        interaction->press(at);
        interaction->release(at);
    }

    // How many undo steps the store holds (undone and redone again to count them).
    int undoDepth()
    {
        int n = 0;
        while (store->canUndo()) {
            store->undo();
            ++n;
        }
        for (int i = 0; i < n; ++i)
            store->redo();
        return n;
    }

    const Annotation &only() const { return store->annotations().constFirst(); }
    Annotation add(Annotation a)
    {
        QList<Annotation> list = store->annotations();
        list.append(a);
        store->setAnnotations(list);
        return a;
    }

    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("defaults.conf")) };
    std::unique_ptr<AnnotationStore> store;
    std::unique_ptr<CanvasInteraction> interaction;
    qint64 clock = 1'000'000;
};

} // namespace glimark::test
