#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "RunningGlimark.h"

namespace glimark::test {

// A screen whose pixels a capture can be held against: two colours side by side, shown above
// every managed window, and a window of another program's. Anything of ours left on the screen
// when it was taken (a dimmed overlay) shows as pixels of other colours.
class KnownScreen
{
public:
    static constexpr QRect kPatch { 100, 100, 400, 200 };
    static inline const QColor kLeft { 0x21, 0x9e, 0x5b };
    static inline const QColor kRight { 0xc8, 0x37, 0x8f };
    static constexpr QRect kWindow { 1300, 650, 400, 300 };
    static inline const QColor kWindowColour { 0x2a, 0x6f, 0xd4 };

    KnownScreen()
        : m_patch(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
    {
        auto *halves = new QHBoxLayout(&m_patch);
        halves->setContentsMargins(0, 0, 0, 0);
        halves->setSpacing(0);
        for (const QColor &colour : { kLeft, kRight }) {
            auto *half = new QWidget(&m_patch);
            half->setStyleSheet(QStringLiteral("background: %1").arg(colour.name()));
            halves->addWidget(half);
        }
        m_patch.setGeometry(kPatch);
        m_other.setWindowTitle(QStringLiteral("Another program"));
        m_other.setStyleSheet(QStringLiteral("background: %1").arg(kWindowColour.name()));
        m_other.setGeometry(kWindow);
    }

    // Shows both; false when either never came on the screen.
    bool show()
    {
        m_patch.show();
        m_other.show();
        return QTest::qWaitForWindowExposed(&m_patch) && QTest::qWaitForWindowExposed(&m_other);
    }

    // The other program's window.
    QWidget &other() { return m_other; }

    // What the screen shows at `point` inside the patch.
    static QColor patchColourAt(QPoint point)
    {
        return point.x() < kPatch.left() + kPatch.width() / 2 ? kLeft : kRight;
    }

    // The pixels of `image` inside `area` (image coordinates) that are not `colour`.
    static int differing(const QImage &image, QRect area, const QColor &colour)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += (image.pixel(x, y) | 0xff000000u) != colour.rgb();
        }
        return count;
    }

    // `image` is the area `taken` of the patch as the screen shows it, undimmed.
    static void expectPatch(const QImage &image, QRect taken)
    {
        ASSERT_TRUE(kPatch.contains(taken));
        ASSERT_EQ(image.size(), taken.size());
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x)
                count += (rgb.pixel(x, y) | 0xff000000u) != patchColourAt(taken.topLeft() + QPoint(x, y)).rgb();
        }
        EXPECT_EQ(count, 0) << "not the screen as it is";
    }

    // `image` is the other program's window as it is (its frame may be around it).
    static void expectWindow(const QImage &image)
    {
        ASSERT_GE(image.width(), kWindow.width());
        ASSERT_GE(image.height(), kWindow.height());
        const QPoint centre = image.rect().center();
        EXPECT_EQ(differing(image.convertToFormat(QImage::Format_RGB32),
                      QRect(centre - QPoint(50, 50), QSize(100, 100)), kWindowColour),
            0)
            << "not the window as it is";
    }

    // `image` is the whole primary screen, the patch and the other window as they are.
    static void expectFullScreen(const QImage &image)
    {
        ASSERT_EQ(image.size(), QGuiApplication::primaryScreen()->geometry().size());
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(differing(rgb, QRect(kPatch.topLeft(), QSize(200, 200)), kLeft), 0) << "not the screen as it is";
        EXPECT_EQ(differing(rgb, QRect(kPatch.topLeft() + QPoint(200, 0), QSize(200, 200)), kRight), 0)
            << "not the screen as it is";
        EXPECT_EQ(differing(rgb, QRect(kWindow.center() - QPoint(50, 50), QSize(100, 100)), kWindowColour), 0)
            << "not the other window as it is";
    }

    // Drags out `area` in an open overlay, as a hand would.
    static void drag(QRect area)
    {
        xdotool({ QStringLiteral("mousemove"), QString::number(area.left()), QString::number(area.top()),
            QStringLiteral("mousedown"), QStringLiteral("1") });
        xdotool(
            { QStringLiteral("mousemove"), QString::number(area.center().x()), QString::number(area.center().y()) });
        xdotool({ QStringLiteral("mousemove"), QString::number(area.right() + 1), QString::number(area.bottom() + 1),
            QStringLiteral("mouseup"), QStringLiteral("1") });
    }

    // Picks the other program's window in an overlay in window mode.
    static void pickTheOtherWindow()
    {
        const QPoint centre = kWindow.center();
        xdotool({ QStringLiteral("mousemove"), QString::number(centre.x() - 10), QString::number(centre.y()) });
        xdotool({ QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    }

private:
    QWidget m_patch;
    QWidget m_other;
};

} // namespace glimark::test
