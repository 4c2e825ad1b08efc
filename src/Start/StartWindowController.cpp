/*
 * Runs the start window's life: it is built on the first show(), hidden when an editor opens and
 * destroyed with the controller. The event filter stores the frame whenever the window closes or
 * hides, the quit handler does so for a window still on screen, and the next build reads it back.
 * Typing in the toolbar's search field sets the view's query, while the view decides whether that
 * toolbar shows. Two static helpers, which need no window, check the clipboard for an image and
 * open it in an editor.
 */
#include "Start/StartWindowController.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include "Editor/EditorWindowController.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

bool StartWindowController::clipboardHasImage()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

void StartWindowController::openFromClipboard(EditorWindowController &editors, CaptureToast &toast)
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        toast.present(QCoreApplication::translate("StartWindowController", "No image on the clipboard"), 1.3);
        return;
    }
    EditorOpenOptions options;
    options.title = QCoreApplication::translate("StartWindowController", "Pasted image");
    options.appliesRememberedFrame = true;
    editors.trackInHistory(editors.open(image, options), options.title, false);
}

StartWindowController::StartWindowController(
    CaptureHistory &history, Settings &settings, StartView::Services services, QObject *parent)
    : QObject(parent)
    , m_history(history)
    , m_settings(settings)
    , m_services(std::move(services))
{
    // A quit leaves the window on the screen, with no hide to save its frame on, and no later
    // turn of the event loop to write the settings out.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_window && m_window->isVisible()) {
            saveFrame(*m_window);
            m_settings.sync();
        }
    });
}

StartWindowController::~StartWindowController()
{
    // The window has no parent, so it is freed here. A visible one still sends a hide event
    // through the filter, so the settings must outlive this controller.
    delete m_window;
}

void StartWindowController::build()
{
    m_window = new QMainWindow;
    m_window->setObjectName(QStringLiteral("startWindow"));
    m_window->setWindowTitle(QStringLiteral("Glimark"));
    // m_view and m_search are plain pointers into this window, so closing must not delete it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->setUnifiedTitleAndToolBarOnMac(true);
    // A factory set after the window is built has no effect on it.
    if (m_menuBarFactory)
        m_window->setMenuBar(m_menuBarFactory(m_window));

    auto *toolbar = new QToolBar(m_window);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    // QMainWindow's context menu lists toolbar toggles; hiding this one keeps the user from
    // dismissing the search field there.
    toolbar->toggleViewAction()->setVisible(false);
    auto *spacer = new QWidget(toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    m_search = new QLineEdit(toolbar);
    m_search->setObjectName(QStringLiteral("searchCaptures"));
    m_search->setPlaceholderText(QCoreApplication::translate("StartWindowController", "Search Captures"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    m_search->setFixedWidth(240);
    m_searchAction = toolbar->addWidget(m_search);
    m_window->addToolBar(toolbar);

    m_view = new StartView(m_history, m_settings, m_services, m_window);
    m_window->setCentralWidget(m_view);
    connect(m_search, &QLineEdit::textChanged, m_view, &StartView::setQuery);
    auto showSearch = [toolbar](bool shows) { toolbar->setVisible(shows); };
    connect(m_view, &StartView::showsHistoryChanged, this, showSearch);
    // The connection catches later changes only, so the starting state is applied by hand.
    showSearch(m_view->showsHistory());

    const int chrome = toolbar->isVisible() ? toolbar->sizeHint().height() : 0;
    m_window->setMinimumSize(kMinimumContentSize + QSize(0, chrome));
    m_window->resize(kContentSize + QSize(0, chrome));
    const std::optional<QString> frame = m_settings.storedString(Setting::startWindowFrame);
    // Runs after resize(), so a stored size wins, and the default size stays when nothing is
    // stored or the data is rejected.
    if (!frame || !m_window->restoreGeometry(QByteArray::fromBase64(frame->toLatin1()))) {
        // On a 1920 by 1080 area at the origin, an 820 by 580 window goes to 959 - 409 = 550
        // across and 539 - 289 = 250 down.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    m_window->installEventFilter(this);
}

bool StartWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window is watched, and it still sends events while it is destroyed (it hides, its
    // children go) when it is a QMainWindow no more: it is used as the widget it still is.
    if (watched->isWidgetType() && (event->type() == QEvent::Close || event->type() == QEvent::Hide)) {
        saveFrame(*static_cast<QWidget *>(watched));
        // A plain hide, such as the one in editorDidOpen(), stores the frame but does not count as
        // closing.
        if (event->type() == QEvent::Close)
            Q_EMIT closed();
    }
    return QObject::eventFilter(watched, event);
}

void StartWindowController::saveFrame(const QWidget &window)
{
    // saveGeometry() gives binary data; base64 lets it be kept as a string.
    m_settings.setValue(Setting::startWindowFrame, QString::fromLatin1(window.saveGeometry().toBase64()));
}

void StartWindowController::show()
{
    if (!m_window)
        build();
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_view->refreshClipboard();
}

void StartWindowController::editorDidOpen()
{
    if (m_window && m_window->isVisible())
        m_window->hide();
}

} // namespace glimark
