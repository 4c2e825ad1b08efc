#include "Options/ContextualToolbar.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Annotation/AnnotationStore.h"
#include "Options/TextGroup.h"
#include "TestSupport.h"

namespace glimark {
namespace {

using Density = ContextualToolbar::Density;

QString densityName(Density density)
{
    switch (density) {
    case Density::full: return QStringLiteral("full");
    case Density::compact: return QStringLiteral("compact");
    case Density::overflow: return QStringLiteral("overflow");
    }
    return {};
}

// Lays the bar out at `width` in a real window and keeps a picture of it for a person to look at.
// Every control of a full or compact row lies inside the bar's insets.
void checkBar(ContextualToolbar &bar, QWidget &window, int width, Density expected, const QString &name)
{
    window.resize(width, 44);
    QTest::qWait(150);
    ASSERT_EQ(bar.density(), expected) << name.toStdString() << " at " << width;
    const QImage shot = window.grab().toImage();
    shot.save(test::artifactPath(QStringLiteral("options-%1-%2.png").arg(name, densityName(expected))));
    if (expected == Density::overflow)
        return;
    for (ContextualToolbar::Slot slot : bar.visibleSlots()) {
        const QWidget *widget = bar.slotWidget(slot);
        const QRect inBar(widget->mapTo(&bar, QPoint(0, 0)), widget->size());
        EXPECT_GE(inBar.left(), 14) << name.toStdString();
        EXPECT_LE(inBar.right(), bar.width() - 14) << name.toStdString();
        EXPECT_GE(inBar.top(), 0);
        EXPECT_LE(inBar.bottom(), bar.height());
    }
}

TEST(OptionsBarOnScreen, EachDensityFitsForArrowTextAndRectangle)
{
    for (Tool tool : { Tool::arrow, Tool::text, Tool::rectangle, Tool::stamp, Tool::crop }) {
        QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        AnnotationStore store(image);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto *bar = new ContextualToolbar(&store);
        column->addWidget(bar);
        store.activate(tool);
        window.resize(1400, 44);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString name = store.isCropping() ? QStringLiteral("crop") : rawValue(tool);
        checkBar(*bar, window, 1400, Density::full, name);
        if (tool == Tool::text || tool == Tool::crop) {
            // Just under the full row's width the compact form fits.
            window.resize(4000, 44);
            QTest::qWait(50);
            const int full = bar->slotWidget(ContextualToolbar::Slot::color)->parentWidget()->sizeHint().width() + 28;
            checkBar(*bar, window, full - 10, Density::compact, name);
        }
        if (tool != Tool::stamp && tool != Tool::crop)
            checkBar(*bar, window, 380, Density::overflow, name);
    }
}

} // namespace
} // namespace glimark
