/*
 * Opens, looks up and closes editors. open() builds a slot with the store, zoom and view of one
 * editor, puts the view into a tab host and appends the slot to a list that lookups search by
 * identity. Closing takes two steps: closeEditor() takes the view out of its host at once, and a
 * timer then has removeSlot() tell the history and destroy the slot. The list keeps the order of
 * opening, so its last slot is the most recently opened editor.
 */
#include "Editor/EditorWindowController.h"

#include <algorithm>
#include <cmath>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorTabHost.h"
#include "Editing/EditorZoom.h"
#include "Editing/LiveTextModel.h"
#include "Editor/ResizeView.h"
#include "Editor/SharpenView.h"
#include "Editor/WindowPlacement.h"
#include "Imaging/ImageFit.h"
#include "Document/FrameSettings.h"
#include "Platform/Settings.h"

namespace glimark {

// One open editor and what it lives on. The slot owns all three objects, though the view also sits
// in a host's widget tree, hence the guarded pointer: it reads null once the view has been
// deleted, and deleting null does nothing.
struct EditorWindowController::Slot
{
    std::unique_ptr<AnnotationStore> store;
    std::unique_ptr<EditorZoom> zoom;
    QPointer<EditorView> view;
    QList<QMetaObject::Connection> subscriptions;

    // Connections go first, so nothing the store emits during the teardown reaches their handlers.
    // The members are destroyed after this body has run, in reverse order of declaration, which
    // leaves the store until last.
    ~Slot()
    {
        for (const QMetaObject::Connection &c : subscriptions)
            QObject::disconnect(c);
        // The view observes the store and the zoom: it goes first.
        delete view.data();
    }
};

namespace {

bool isTextInput(const QWidget *widget)
{
    // A null widget matches none of the casts and gives false. Spin boxes are listed because the
    // spin box holds the focus for the line edit inside it.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

} // namespace

// Leaves the history, the close question, the start window hooks and the presence hook empty for
// the caller to join. The Sharpen builder holds a reference to `settings`, which must outlive
// every copy of the result.
EditorWindowController::Collaborators EditorWindowController::programDefaults(Settings &settings)
{
    Collaborators collaborators;
    collaborators.targetScreen = &EditorWindowController::screenUnderPointer;
    collaborators.viewParts.resizeSheet
        = [](AnnotationStore *store, QWidget *parent) -> QDialog * { return new ResizeView(store, parent); };
    collaborators.viewParts.sharpenSheet = [&settings](AnnotationStore *store, QWidget *parent) -> QDialog * {
        return new SharpenView(store, settings, parent);
    };
    collaborators.viewParts.shortcutsSheet = EditorChrome::shortcutsSheet();
    collaborators.viewParts.liveTextAnalyzer = LiveTextAnalyzer::recognizer();
    collaborators.refuseImage = [](const QString &message, const QString &informative) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::NoButton);
        box.addButton(QCoreApplication::translate("EditorWindowController", "OK"), QMessageBox::AcceptRole);
        box.setInformativeText(informative);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    };
    return collaborators;
}

EditorWindowController::EditorWindowController(Settings &settings)
    : EditorWindowController(settings, Collaborators {})
{ }

EditorWindowController::EditorWindowController(Settings &settings, Collaborators collaborators, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_collaborators(std::move(collaborators))
{ }

void EditorWindowController::setCollaborators(Collaborators collaborators)
{
    m_collaborators = std::move(collaborators);
}

void EditorWindowController::trackInHistory(AnnotationStore *store, const QString &title, bool waitForChanges)
{
    if (store && m_collaborators.history)
        m_collaborators.history->follow(store, title, waitForChanges);
}

bool EditorWindowController::historyKeepsWork(const AnnotationStore *store) const
{
    return m_collaborators.history && m_collaborators.history->keepsWork(store);
}

EditorWindowController::~EditorWindowController()
{
    // Clearing the slots deletes each view before its store. It bypasses removeSlot(), so the
    // history is not told and allEditorsClosed is not emitted. Hosts have no parent widget, so
    // they are deleted here; one already gone reads as null.
    m_slots.clear();
    for (const QPointer<EditorTabHost> &host : std::as_const(m_hosts))
        delete host.data();
}

QImage EditorWindowController::blankImage(QSize size)
{
    // A QImage with a zero or negative side would be null, so each side is raised to at least 1: 0
    // × 50 becomes 1 × 50.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    return image;
}

qreal EditorWindowController::chromeHeight() const
{
    const std::optional<bool> shows = m_settings.storedBool(Setting::showOptionsBar);
    // An unset setting is not equal to false, so it counts as shown and gives 122.
    return shows == false ? chromeHeightWithoutOptionsBar : chromeHeightWithOptionsBar;
}

QSizeF EditorWindowController::contentSize(QSizeF canvasSize, const std::optional<ScreenArea> &screen, qreal chrome)
{
    // For the blank 1280 × 800 canvas with 122 of chrome this asks for 1389 × 922.
    qreal width = canvasSize.width() + horizontalChrome;
    qreal height = canvasSize.height() + chrome;
    if (!screen)
        return QSizeF(width, height);
    // An available area of 800 × 600 without a frame leaves 768 × 568 after the insets; the height
    // then loses the reserve of 24, so the content is at most 768 × 544.
    const QRect content = screen->available.adjusted(screenInset, screenInset, -screenInset, -screenInset)
                              .marginsRemoved(screen->frame);
    // The maximum comes first: on a screen too small for 800 × 600 the window stays smaller than
    // its minimum.
    width = std::min(std::max(width, qreal(minimumContentSize.width())), qreal(content.width()));
    height
        = std::min(std::max(height, qreal(minimumContentSize.height())), qreal(content.height() - extraHeightReserve));
    return QSizeF(width, height);
}

qreal EditorWindowController::initialZoom(QSizeF canvasSize, QSizeF contentSize) const
{
    return initialZoom(canvasSize, contentSize, chromeHeight());
}

qreal EditorWindowController::initialZoom(QSizeF canvasSize, QSizeF contentSize, qreal chromeHeight)
{
    return EditorZoom::initialZoom(canvasSize, contentSize, QSizeF(horizontalChrome, chromeHeight));
}

void EditorWindowController::setChromeAbove(int height)
{
    m_chromeAbove = std::max(height, 0);
}

QString EditorWindowController::dimensionsSubtitle(const QImage &image)
{
    return QStringLiteral("%1 \u00D7 %2 px").arg(image.width()).arg(image.height());
}

std::optional<EditorWindowController::ScreenArea> EditorWindowController::screenUnderPointer()
{
    QScreen *screen = WindowPlacement::screenForNewWindow();
    if (!screen)
        return std::nullopt;
    return ScreenArea { screen->availableGeometry(), WindowPlacement::estimatedFrameMargins() };
}

EditorTabHost *EditorWindowController::newHost()
{
    // No parent: the controller owns the host through m_hosts. The host's close requests come back
    // to closeEditor(), and a new tab opens beside the editor it was asked from.
    auto *host = new EditorTabHost();
    host->closeEditor = [this](EditorView *view) { return closeEditor(view); };
    connect(host, &EditorTabHost::newTabRequested, this, [this](EditorView *current) { openBlank(current); });
    m_hosts.append(host);
    return host;
}

QString EditorWindowController::refusedImageTitle()
{
    return QCoreApplication::translate("EditorWindowController", "Couldn't open the image");
}

AnnotationStore *EditorWindowController::open(const QImage &image, const EditorOpenOptions &options)
{
    if (!fitsImageBounds(image.size())) {
        if (m_collaborators.refuseImage)
            m_collaborators.refuseImage(refusedImageTitle(), imageTooLargeText());
        return nullptr;
    }
    auto slot = std::make_unique<Slot>();
    slot->store = std::make_unique<AnnotationStore>(image, m_settings);
    AnnotationStore *store = slot->store.get();
    // All of this is set before the view exists and before the handler below is connected, so the
    // title, path and subtitle are set by hand further down.
    store->setAnnotations(options.annotations);
    store->setNextStampNumber(options.nextStampNumber);
    store->setDocumentURL(options.documentURL);
    if (options.appliesRememberedFrame) {
        const FrameSettings::Start start = FrameSettings::forNewCapture(m_settings);
        store->assignFrame(start.frame);
        store->assignWatermark(start.watermark);
    } else {
        store->assignFrame(options.frame);
        store->assignWatermark(options.watermark);
    }

    // Read only after the frame is assigned, since the size comes from the frame layout.
    const QSizeF canvas = store->frameLayout().canvasSize;
    const std::optional<ScreenArea> screen
        = m_collaborators.targetScreen ? m_collaborators.targetScreen() : screenUnderPointer();
    // The same total enlarges the window and is passed on to the first zoom. With 40 rows above
    // and the options bar shown it is 122 + 40 = 162.
    const qreal chrome = chromeHeight() + m_chromeAbove;
    const QSizeF content = contentSize(canvas, screen, chrome);
    // Kept as computed: a first zoom may lie below the floor of the zoom commands.
    slot->zoom = std::make_unique<EditorZoom>(initialZoom(canvas, content, chrome));

    auto *view = new EditorView(store, slot->zoom.get(), m_settings, m_collaborators.viewParts);
    slot->view = view;
    view->setWindowTitle(options.title);

    EditorView *joined = editor(options.tabOf.data());
    EditorTabHost *host = joined ? hostOf(joined) : nullptr;
    if (host) {
        host->insertEditor(view, host->indexOf(joined) + 1);
    } else {
        host = newHost();
        host->insertEditor(view);
        const QSize size(int(std::lround(content.width())), int(std::lround(content.height())));
        if (screen)
            WindowPlacement::centreFrame(host, size, screen->available, screen->frame);
        else
            host->resize(size);
    }

    const QPointer<EditorView> weakView = view;
    slot->subscriptions.append(
        connect(store, &AnnotationStore::changed, view, [weakView, store](AnnotationStore::Property p) {
            // The store is the sender and so is alive whenever this runs; only the view needs the
            // guard.
            if (!weakView)
                return;
            if (p == AnnotationStore::Property::image) {
                weakView->setSubtitle(dimensionsSubtitle(store->image()));
            } else if (p == AnnotationStore::Property::documentURL) {
                const QUrl url = store->documentURL();
                if (url.isValid() && !url.isEmpty()) {
                    weakView->setWindowFilePath(url.toLocalFile());
                    weakView->setWindowTitle(QFileInfo(url.path()).fileName());
                }
            }
        }));
    view->setSubtitle(dimensionsSubtitle(store->image()));
    if (options.documentURL.isValid() && !options.documentURL.isEmpty()) {
        view->setWindowFilePath(options.documentURL.toLocalFile());
        view->setWindowTitle(QFileInfo(options.documentURL.path()).fileName());
    }

    // The slot joins the list before the callback, showEditor() and the signal run, so each of
    // them can already look the editor up. From here `slot` is empty and the editor is reached
    // through slotFor().
    m_slots.push_back(std::move(slot));

    if (m_collaborators.editorDidOpen)
        m_collaborators.editorDidOpen();

    showEditor(view);

    if (host->count() >= 2) {
        // A tab takes the size of the window it joins: redo the first fit for that size.
        host->layout()->activate();
        // The zoom was first computed for a window of its own. Activating the layout beforehand
        // makes pending geometry take effect, so the area's size is current here.
        slotFor(view)->zoom->setScale(initialZoom(canvas, QSizeF(host->editorArea()->size())));
    }

    // No text field keeps the keyboard focus when an editor opens.
    QTimer::singleShot(0, view, [weakView] {
        if (!weakView)
            return;
        QWidget *focus = weakView->window()->focusWidget();
        if (focus && isTextInput(focus))
            focus->clearFocus();
    });

    Q_EMIT editorOpened(view);
    return store;
}

AnnotationStore *EditorWindowController::openBlank(QWidget *tabOf)
{
    EditorOpenOptions options;
    options.title = QCoreApplication::translate("EditorWindowController", "Blank Canvas");
    options.tabOf = tabOf;
    AnnotationStore *store = open(blankImage(blankCanvasSize), options);
    // open() does not involve the history, so it is told here; `true` has it wait for the first
    // change.
    if (m_collaborators.history)
        m_collaborators.history->follow(store, options.title, true);
    return store;
}

void EditorWindowController::showEditor(EditorView *view)
{
    EditorTabHost *host = hostOf(view);
    if (!host)
        return;
    host->setCurrentEditor(view);
    if (host->isMinimized())
        host->showNormal();
    else
        host->show();
    host->raise();
    host->activateWindow();
}

void EditorWindowController::activateOrOpenBlank()
{
    if (!m_slots.empty() && m_slots.back()->view) {
        showEditor(m_slots.back()->view);
        return;
    }
    if (m_collaborators.showStartWindow)
        m_collaborators.showStartWindow();
}

EditorWindowController::Slot *EditorWindowController::slotFor(const EditorView *view) const
{
    // Needed because a slot whose view is gone holds null and would match a null argument. The
    // pointer returned stays valid while the list grows, as slots are allocated one by one, but
    // not past the slot's removal.
    if (!view)
        return nullptr;
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        if (slot->view == view)
            return slot.get();
    }
    return nullptr;
}

EditorView *EditorWindowController::editor(const QWidget *window) const
{
    // Compared by identity only: the widget may be anything the caller holds.
    if (!window)
        return nullptr;
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        if (slot->view == window)
            return slot->view;
    }
    for (const QPointer<EditorTabHost> &host : m_hosts) {
        if (host == window) {
            Slot *slot = slotFor(host->currentEditor());
            return slot ? slot->view.data() : nullptr;
        }
    }
    return nullptr;
}

AnnotationStore *EditorWindowController::store(const QWidget *window) const
{
    Slot *slot = slotFor(editor(window));
    return slot ? slot->store.get() : nullptr;
}

EditorZoom *EditorWindowController::zoom(const QWidget *window) const
{
    Slot *slot = slotFor(editor(window));
    return slot ? slot->zoom.get() : nullptr;
}

AnnotationStore *EditorWindowController::reopen(const GlimarkDocument::Contents &contents, const QString &title)
{
    EditorOpenOptions options;
    options.title = title;
    options.annotations = contents.document.annotations;
    options.nextStampNumber = contents.document.nextStampNumber;
    options.frame = contents.document.frame;
    options.watermark = contents.document.watermark;
    // Keeps the document's own frame and watermark, including none at all. documentURL stays
    // empty, so the title remains the one passed in.
    options.appliesRememberedFrame = false;
    return open(contents.image, options);
}

bool EditorWindowController::bringToFront(const AnnotationStore *store)
{
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        if (slot->store.get() != store)
            continue;
        // An editor that was closed but is not yet forgotten has no host, so it counts as not
        // open.
        if (!slot->view || !hostOf(slot->view))
            return false;
        showEditor(slot->view);
        return true;
    }
    return false;
}

AnnotationStore *EditorWindowController::lastStore() const
{
    return m_slots.empty() ? nullptr : m_slots.back()->store.get();
}

QList<EditorView *> EditorWindowController::dirtyWindows() const
{
    QList<EditorView *> dirty;
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        if (!slot->view || !slot->store->hasUnsavedChanges())
            continue;
        if (historyKeepsWork(slot->store.get()))
            continue;
        dirty.append(slot->view);
    }
    return dirty;
}

QList<EditorView *> EditorWindowController::editors() const
{
    QList<EditorView *> views;
    for (const std::unique_ptr<Slot> &slot : m_slots) {
        if (slot->view)
            views.append(slot->view);
    }
    return views;
}

EditorTabHost *EditorWindowController::hostOf(const EditorView *view) const
{
    if (!view)
        return nullptr;
    for (const QPointer<EditorTabHost> &host : m_hosts) {
        if (host && host->indexOf(view) >= 0)
            return host;
    }
    return nullptr;
}

bool EditorWindowController::closeEditor(EditorView *view)
{
    Slot *slot = slotFor(view);
    if (!slot)
        return false;
    // Asked before anything changes, so a refusal leaves the editor where it was. Without the
    // callback the editor closes unasked.
    if (m_collaborators.confirmClose && !m_collaborators.confirmClose(slot->store.get()))
        return false;
    if (EditorTabHost *host = hostOf(view)) {
        host->removeEditor(view);
        // The last tab takes its window along. The host leaves m_hosts first so that lookups no
        // longer find it, and is deleted later because this call may come from the host's own
        // closeEditor callback, which must not be destroyed while it runs.
        if (host->count() == 0) {
            m_hosts.removeOne(host);
            host->hide();
            host->deleteLater();
        }
    }
    // Forgotten on a later turn: until then the editor is still found by its store and window.
    QTimer::singleShot(0, this, [this, view] { removeSlot(view); });
    return true;
}

void EditorWindowController::removeSlot(const EditorView *view)
{
    const auto it = std::find_if(
        m_slots.begin(), m_slots.end(), [view](const std::unique_ptr<Slot> &slot) { return slot->view == view; });
    if (it != m_slots.end()) {
        // The history hears of it while the store still exists; erasing the slot destroys the
        // store.
        if (m_collaborators.history)
            m_collaborators.history->editorWillClose((*it)->store.get());
        m_slots.erase(it);
    }
    // Several editors closed in one turn are removed one after another, so this waits for the last
    // of them. Presence is applied before the signal goes out.
    if (m_slots.empty()) {
        if (m_collaborators.applyPresence)
            m_collaborators.applyPresence();
        Q_EMIT allEditorsClosed();
    }
}

} // namespace glimark
