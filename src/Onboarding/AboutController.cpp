/*
 * Builds the About window from top to bottom in one column the first time show() runs, then brings
 * that same window forward on later calls until close() discards it. The contents are put together
 * here, while OnboardingWindow supplies the shared headings, notes and rows and the window around
 * them. m_window is the one piece of state: a null pointer means that the next show() builds
 * afresh.
 */
#include "Onboarding/AboutController.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Onboarding/OnboardingWindow.h"
#include "Platform/BuildInfo.h"
#include "Widgets/StyleSheetPalette.h"

namespace glimark {

AboutController::AboutController(QObject *parent)
    : QObject(parent)
{ }

// The pointer is empty when no window is open, and deleting null does nothing.
AboutController::~AboutController()
{
    delete m_window;
}

// Each missing part falls back on its own: "2.3" with an empty build gives "2.3 (1)", and two
// empty strings give "1.0 (1)".
QString AboutController::versionText(const QString &shortVersion, const QString &build)
{
    return (shortVersion.isEmpty() ? QStringLiteral("1.0") : shortVersion) + QStringLiteral(" (")
        + (build.isEmpty() ? QStringLiteral("1") : build) + QLatin1Char(')');
}

void AboutController::show()
{
    if (m_window) {
        OnboardingWindow::present(m_window);
        return;
    }
    // Created without a parent, since OnboardingWindow::make() receives the finished view below.
    auto *view = new QWidget;
    view->setFixedWidth(440);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(16);
    auto *mark = new QLabel(view);
    mark->setPixmap(OnboardingWindow::appMark(96, view));
    mark->setAlignment(Qt::AlignCenter);
    column->addWidget(mark);

    auto *names = new QVBoxLayout();
    names->setSpacing(3);
    auto *name = OnboardingWindow::heading(QString::fromUtf8(kProductName), view, 1.6);
    QFont bold = name->font();
    bold.setWeight(QFont::Bold);
    name->setFont(bold);
    name->setAlignment(Qt::AlignCenter);
    names->addWidget(name);
    auto *version
        = OnboardingWindow::note(versionText(QString::fromUtf8(kVersion), QString::fromUtf8(kBuildNumber)), view);
    version->setAlignment(Qt::AlignCenter);
    names->addWidget(version);
    auto *tagline = OnboardingWindow::note(tr("Capture · annotate · share"), view);
    tagline->setAlignment(Qt::AlignCenter);
    names->addWidget(tagline);
    column->addLayout(names);

    auto *description = OnboardingWindow::note(
        tr("Glimark takes screenshots of a region, a window or the whole screen, lets you mark them up and "
           "hands the result on: copied, saved, dragged, shared or pinned. Every capture stays in a local "
           "history you can search and reopen."),
        view);
    description->setAlignment(Qt::AlignCenter);
    column->addWidget(description);

    // Each call appends a line at the column's current end, so the place of the call among the
    // addWidget() calls decides where the divider appears.
    auto divider = [view, column] {
        auto *line = new QFrame(view);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        column->addWidget(line);
    };
    divider();
    auto *featuresHeading = new QLabel(tr("Key features"), view);
    QFont semibold = featuresHeading->font();
    semibold.setWeight(QFont::DemiBold);
    featuresHeading->setFont(semibold);
    column->addWidget(featuresHeading);
    const std::pair<const char *, QString> features[] = {
        { "camera.viewfinder", tr("Capture a region, window or the full screen.") },
        { "pencil.tip.crop.circle",
            tr("Annotate with 14 tools — arrows, text, shapes, highlighter, pixelate and more.") },
        { "bolt.badge.clock", tr("Open the editor automatically after a screenshot.") },
        { "rectangle.split.2x1", tr("Combine captures into side-by-side or stacked collages.") },
    };
    for (const auto &[symbol, text] : features)
        column->addWidget(OnboardingWindow::row(QString::fromLatin1(symbol), text, true, view));
    divider();
    auto *links = new QLabel(view);
    links->setTextFormat(Qt::RichText);
    links->setOpenExternalLinks(true);
    links->setAlignment(Qt::AlignCenter);
    const QString host = QString::fromUtf8(kWebSiteHost);
    // %1 occurs twice and arg() fills in both, so the two links share the host. Passing all three
    // values in one call keeps a percent sign in a translation from being read as a placeholder.
    links->setText(tr("Made by Quorvanta")
        + QStringLiteral("<br><a href=\"https://%1/\">%2</a> · "
                         "<a href=\"https://%1/privacy\">%3</a>")
              .arg(host, tr("Web site"), tr("Privacy policy")));
    relinkOnPaletteChange(links);
    column->addWidget(links);
    divider();
    auto *credits = OnboardingWindow::note(
        tr("Built with Qt, libwebp, giflib, Leptonica, Tesseract, ZXing-cpp and libsodium."), view);
    credits->setAlignment(Qt::AlignCenter);
    // Taken from the note's font rather than a fixed size, so the credits stay in proportion: 10
    // pt becomes 8.5 pt.
    QFont small = credits->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    credits->setFont(small);
    column->addWidget(credits);

    auto *closeRow = new QHBoxLayout();
    closeRow->addStretch();
    auto *closeButton = new QPushButton(tr("Close"), view);
    closeButton->setDefault(true);
    closeRow->addWidget(closeButton);
    closeRow->addStretch();
    column->addLayout(closeRow);
    connect(closeButton, &QPushButton::clicked, this, &AboutController::close);

    m_window = OnboardingWindow::make(view, tr("About Glimark"));
    OnboardingWindow::present(m_window);
}

// The Close button's own click leads here, so the window is hidden at once but destroyed from the
// event loop, after the click has been handled. Clearing m_window makes a show() in between build
// a new window instead of presenting the one about to go.
void AboutController::close()
{
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
    m_window = nullptr;
}

} // namespace glimark
