/*
 * Builds a start window on settings and a history kept in a temporary folder, so that tests can
 * fill it, press its buttons and read the results. The constructor wires the window's services to
 * counters and flags in the fixture, which a test reads or changes while the window is open.
 * record() fills the history and returns once the entries are written.
 */
#pragma once

#include <memory>

#include <QCoreApplication>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Sharing/ExportPanels.h"
#include "Sharing/ExportService.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"
#include "Start/StartWindowController.h"

namespace glimark::test {

// A start window over a temporary history; the start buttons count their presses.
struct StartFixture
{
    // Declared first so that it is destroyed last: the settings and the history keep their files
    // in this folder.
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<CaptureHistory> history;
    std::unique_ptr<ExportPanels> panels = ExportPanels::createDialogs(Settings::shared());
    std::unique_ptr<ShareTargets> shareTargets = ShareTargets::createDesktop();
    // Holds on to the panels and share targets above, so it has to be declared after them.
    ExportService exports { *panels, *shareTargets, Settings::shared(), {} };
    std::unique_ptr<StartWindowController> controller;
    int presses = 0;
    QList<CaptureAction> captures; // what the capture buttons asked for
    bool clipboardHasImage = false;
    QList<QUuid> opened; // entries opened in a new editor
    std::function<bool(const AnnotationStore *)> bringToFront;

    StartFixture()
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.conf")));
        history = std::make_unique<CaptureHistory>(dir.filePath(QStringLiteral("History")), *settings);
        StartView::Services services;
        // These callbacks capture the fixture's address, so a fixture must stay where it was
        // built.
        auto press = [this] { ++presses; };
        auto capture = [this](CaptureAction action) {
            ++presses;
            captures.append(action);
        };
        services.actions = { capture, press, press };
        // Asked anew at each call, so a test can change the flag later and then have the view
        // refresh.
        services.clipboardHasImage = [this] { return clipboardHasImage; };
        // A dragged tile carries what the program's drags carry.
        services.dragData = [this](const QImage &image) { return exports.dragProvider(image); };
        controller = std::make_unique<StartWindowController>(*history, *settings, services);
    }

    ~StartFixture()
    {
        // The controller uses the history, so it goes first. The flush then finishes pending
        // writes while the folder still exists.
        controller.reset();
        history->flush();
    }

    // A capture with a coloured band and a title, `minutesAgo` old.
    static QImage capture(int index)
    {
        QImage image(QSize(1440, 900), QImage::Format_RGB32);
        // Steps of 37 degrees give neighbouring captures clearly different hues: index 1 gets 37,
        // and index 10 gets 370 % 360 = 10.
        image.fill(QColor::fromHsv((index * 37) % 360, 60, 240));
        QPainter painter(&image);
        painter.fillRect(QRect(80, 80, 1280, 160), QColor::fromHsv((index * 37) % 360, 200, 160));
        painter.fillRect(QRect(80, 320, 600, 40), Qt::white);
        painter.fillRect(QRect(80, 400, 900, 40), Qt::white);
        return image;
    }

    void record(int count)
    {
        // Titles repeat after six entries. The sixth is empty, to cover a capture without a title.
        const QStringList titles { QStringLiteral("Firefox"), QStringLiteral("Terminal"), QStringLiteral("Invoice"),
            QStringLiteral("Design review — sprint board with a very long window title that needs eliding"),
            QStringLiteral("Files"), QString() };
        for (int i = 0; i < count; ++i)
            history->record(capture(i), titles[i % titles.size()]);
        // The flush finishes the writes, and processEvents() then delivers what was queued for the
        // window.
        history->flush();
        QCoreApplication::processEvents();
    }
};

} // namespace glimark::test
