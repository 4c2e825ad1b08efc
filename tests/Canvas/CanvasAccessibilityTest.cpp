/*
 * Checks what assistive technology is told about the canvas: first the label text, computed by
 * static functions, then the live accessibility tree. In the tree tests the store holds the
 * annotations and the selection, the view shows them, and Qt's accessibility registry hands out
 * the interface for the view. Changes go in through the store or through a press action on a
 * child, and are read back from the other side. This covers both directions of the link between
 * selection and element state.
 */
#include "Canvas/CanvasAccessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Canvas/InteractiveCanvasView.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// The fixed corners only make the annotation valid to build; the label cases differ in kind, text
// and style.
Annotation make(AnnotationKind kind, QString text = {})
{
    Annotation a(kind, { 10, 10 }, { 60, 40 });
    a.text = std::move(text);
    return a;
}

TEST(CanvasAccessibility, LabelsByKind)
{
    // For a numbered stamp the number lives in the text and the caption in stampLabel, and the
    // spoken label joins them after the kind: "3" and "Fix this" become "3 Fix this".
    Annotation numbered = make(AnnotationKind::stamp, QStringLiteral("3"));
    numbered.stamp = StampKind::number;
    numbered.stampLabel = QStringLiteral("Fix this");
    // No stamp kind is set here, so the expected "Check" also pins down the initial kind.
    Annotation check = make(AnnotationKind::stamp);
    Annotation labelled = make(AnnotationKind::stamp);
    labelled.stamp = StampKind::question;
    labelled.stampLabel = QStringLiteral("Why?");
    // The blur style must not show in the label: an obscured area is announced the same way
    // whatever its style.
    Annotation blur = make(AnnotationKind::pixelate);
    blur.obscure = ObscureStyle::blur;

    const struct
    {
        Annotation annotation;
        QString label;
    } cases[] = {
        { numbered, QStringLiteral("Stamp: Number, 3 Fix this") },
        { check, QStringLiteral("Stamp: Check") },
        { labelled, QStringLiteral("Stamp: Question mark, Why?") },
        { make(AnnotationKind::text, QStringLiteral("Done")), QStringLiteral("Text: Done") },
        { make(AnnotationKind::text), QStringLiteral("Text") },
        { make(AnnotationKind::text, QStringLiteral(" x ")), QStringLiteral("Text:  x ") },
        { make(AnnotationKind::sticker, QStringLiteral("\U0001F600")), QStringLiteral("Sticker: \U0001F600") },
        { make(AnnotationKind::pen), QStringLiteral("Freehand drawing") },
        { blur, QStringLiteral("Obscured area") },
        { make(AnnotationKind::arrow), QStringLiteral("Arrow") },
        { make(AnnotationKind::spotlight), QStringLiteral("Spotlight") },
        { make(AnnotationKind::magnifier), QStringLiteral("Magnifier") },
        { make(AnnotationKind::imageOverlay), QStringLiteral("Image") },
    };
    // Text goes into the label unaltered, so " x " keeps its spaces and gives two after the colon,
    // while a text annotation with no text loses the colon as well.
    for (const auto &c : cases)
        EXPECT_EQ(CanvasAccessibility::annotationLabel(c.annotation), c.label);
}

TEST(CanvasAccessibility, ImageDescription_CountsAnnotations)
{
    // Zero, one and several are separate cases because the wording changes: "no annotations", "1
    // annotation", "5 annotations".
    EXPECT_EQ(CanvasAccessibility::baseImageDescription({ 2880, 1800 }, 0),
        QStringLiteral("Screenshot, 2880 by 1800 pixels, no annotations"));
    EXPECT_EQ(CanvasAccessibility::baseImageDescription({ 2880, 1800 }, 1),
        QStringLiteral("Screenshot, 2880 by 1800 pixels, 1 annotation"));
    EXPECT_EQ(CanvasAccessibility::baseImageDescription({ 2880, 1800 }, 5),
        QStringLiteral("Screenshot, 2880 by 1800 pixels, 5 annotations"));
}

class CanvasAccessibleTree : public ::testing::Test
{
protected:
    CanvasAccessibleTree()
    {
        QImage image(2880, 1800, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // At a ratio of 2 the 2880 by 1800 pixels are 1440 by 900 logical units. The description
        // is still expected to give the pixel size.
        image.setDevicePixelRatio(2);
        store = std::make_unique<AnnotationStore>(image, settings);
        view = std::make_unique<InteractiveCanvasView>(store.get());
        view->setScale(0.5);
    }

    // The order of these members matters. The settings file lies in the temporary directory, the
    // store is built on the settings and the view on a raw store pointer, so reverse destruction
    // takes the view down first.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("defaults.conf")) };
    std::unique_ptr<AnnotationStore> store;
    std::unique_ptr<InteractiveCanvasView> view;
};

TEST_F(CanvasAccessibleTree, ExposesOneButtonPerAnnotationThatSelectsIt)
{
    Annotation stamp(AnnotationKind::stamp, { 80, 80 }, { 120, 120 });
    stamp.stamp = StampKind::number;
    stamp.text = QStringLiteral("3");
    stamp.stampLabel = QStringLiteral("Fix this");
    const Annotation line(AnnotationKind::line, { 200, 300 }, { 400, 300 });
    store->setAnnotations({ stamp, line });

    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Screenshot, 2880 by 1800 pixels, 2 annotations"));
    // A lower bound, since the canvas may have children besides the annotation elements. Those for
    // annotations come first, in list order, which is why indexes 0 and 1 are used below.
    ASSERT_GE(canvas->childCount(), 2);

    QAccessibleInterface *first = canvas->child(0);
    QAccessibleInterface *second = canvas->child(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("Stamp: Number, 3 Fix this"));
    EXPECT_EQ(first->role(), QAccessible::Button);
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("Line"));
    EXPECT_EQ(canvas->indexOfChild(second), 1);
    EXPECT_EQ(second->parent(), canvas);

    // A horizontal line still gets a one-point element (half a unit at this zoom, rounded out).
    EXPECT_GE(second->rect().height(), 1);
    // The line runs from x 200 to 400, and 200 units at scale 0.5 are 100 wide.
    EXPECT_EQ(second->rect().width(), 100);

    EXPECT_FALSE(first->state().selected);
    // The same interfaces are queried again after the change, so their state has to follow the
    // store and not a value kept from creation.
    store->setSelectedID(line.id);
    EXPECT_TRUE(second->state().selected);
    EXPECT_FALSE(first->state().selected);

    ASSERT_NE(first->actionInterface(), nullptr);
    // The opposite direction: pressing the element must select its annotation in the store,
    // replacing the line selected before.
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(store->selectedID(), stamp.id);
    EXPECT_TRUE(first->state().selected);
    EXPECT_EQ(store->tool(), Tool::arrow); // the tool stays
}

TEST_F(CanvasAccessibleTree, ElementsFollowTheAnnotationList)
{
    Annotation rect(AnnotationKind::rectangle, { 10, 10 }, { 60, 40 });
    store->setAnnotations({ rect });
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(view.get());
    QAccessibleInterface *element = canvas->child(0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), QAccessible::Button);
    // The id is noted while the element exists. After the removal the element pointer may no
    // longer be used, and the id is the way to ask the registry about it.
    const QAccessible::Id id = QAccessible::uniqueId(element);
    // Kept as a baseline so that the check below holds whatever other children the canvas has.
    const int withOne = canvas->childCount();

    store->setAnnotations({});
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Screenshot, 2880 by 1800 pixels, no annotations"));
    EXPECT_EQ(canvas->childCount(), withOne - 1);
    // The element of a removed annotation is gone from the registry.
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace
