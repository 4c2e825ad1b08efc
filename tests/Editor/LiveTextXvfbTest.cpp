// Live Text in a real editor window on a real X server: the pointer drags over recognised words,
// Ctrl+C copies them, and a click beside the text still reaches the annotation there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editing/LiveTextModel.h"
#include "Platform/Settings.h"
#include "TestSupport.h"
#include "Editor/LiveTextOverlay.h"

using namespace glimark;

namespace {

QImage textImage()
{
    QImage image(760, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 24));
    painter.drawText(QPoint(40, 80), QStringLiteral("Alpha Bravo Charlie"));
    painter.drawText(QPoint(40, 170), QStringLiteral("Delta Echo"));
    return image;
}

// Runs a tool while this process keeps answering the X server (xclip asks us for the clipboard).
QString run(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 20000))
        tool.kill();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QPoint globalCentre(EditorView *view, const QRectF &normalized)
{
    LiveTextOverlay *overlay = view->liveTextOverlay();
    const QPointF centre(normalized.center().x() * overlay->width(), normalized.center().y() * overlay->height());
    return overlay->mapToGlobal(centre.toPoint());
}

} // namespace

TEST(LiveTextXvfb, DragOverTwoWordsAndCtrlCCopiesExactlyThem_AndAClickBesideSelectsTheAnnotation)
{
    Settings::shared().setValue(QStringLiteral("liveTextEnabled"), true);
    const auto reset = qScopeGuard([] { Settings::shared().remove(QStringLiteral("liveTextEnabled")); });
    EditorWindowController::Collaborators collaborators;
    collaborators.viewParts.liveTextAnalyzer = LiveTextAnalyzer::recognizer();
    EditorWindowController controller(Settings::shared(), collaborators);
    EditorChrome::install(controller);
    EditorOpenOptions options;
    options.title = QStringLiteral("Text");
    const Annotation box(AnnotationKind::rectangle, QPointF(520, 200), QPointF(700, 290));
    options.annotations = { box };
    AnnotationStore *store = controller.open(textImage(), options);
    EditorView *view = controller.editors().value(0);
    ASSERT_TRUE(view);
    EditorTabHost *host = controller.hostOf(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(host));
    store->activate(Tool::select);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->liveTextModel()->status() == LiveTextModel::Status::readyWithText; }, 60000));
    const RecognizedContent content = view->liveTextOverlay()->content();
    ASSERT_FALSE(content.lines.isEmpty());
    ASSERT_GE(content.lines.first().words.size(), 3) << content.text().toStdString();
    const QPoint bravo = globalCentre(view, content.lines.first().words[1].boundingBox);
    const QPoint charlie = globalCentre(view, content.lines.first().words[2].boundingBox);

    QStringList drag { QStringLiteral("mousemove"), QString::number(bravo.x()), QString::number(bravo.y()),
        QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1") };
    for (int step = 1; step <= 6; ++step) {
        const QPoint p = bravo + (charlie - bravo) * step / 6;
        drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1")
         << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("key") << QStringLiteral("ctrl+c");
    run(QStringLiteral("xdotool"), drag);
    // The drag and Ctrl+C handled before the clipboard is read.
    ASSERT_TRUE(test::syncWithServer());
    test::screenshot().save(test::artifactPath(QStringLiteral("live-text-selection.png")));
    EXPECT_EQ(run(QStringLiteral("xclip"),
                  { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") }),
        QStringLiteral("Bravo Charlie"));

    // The rectangle's left edge, beside the text: the canvas selects it.
    const QPoint edge = view->canvas()->mapToGlobal(view->canvas()->widgetPosition(QPointF(520, 245)).toPoint());
    run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(edge.x()), QString::number(edge.y()), QStringLiteral("sleep"),
            QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("1") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->selectedID().has_value(); }, 3000));
    EXPECT_EQ(*store->selectedID(), box.id);
}
