#include "Editor/EditorChrome.h"

#include <QBoxLayout>
#include <QWindow>
#include <QScreen>

#include "Editing/AnnotationStore.h"
#include "Editor/EditorDivider.h"
#include "Editor/EditorStatusBar.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorWindowController.h"
#include "Editing/EditorZoom.h"
#include "Editor/KeyboardShortcutsSheet.h"
#include "Editor/QuitCommand.h"
#include "Editor/ToolKeyFilter.h"

namespace glimark {

namespace {

// The toolbar and its divider, and a menu bar the window carries above them.
int chromeAbove(const EditorChrome::Parts &parts, const QWidget *host)
{
    const QWidget *menuBar = host->layout() ? host->layout()->menuBar() : nullptr;
    return parts.toolbar->height() + EditorView::dividerThickness + (menuBar ? menuBar->sizeHint().height() : 0);
}

// Grows a window that was just sized for its canvas by a row added above it (the menu bar),
// keeping its centre and staying on its screen.
void growForToolbar(EditorTabHost *host, int extra)
{
    QRect frame(host->pos(), host->size() + QSize(0, extra));
    frame.translate(0, -extra / 2);
    if (QScreen *screen = host->screen()) {
        const QRect available = screen->availableGeometry();
        const QMargins margins = host->windowHandle() ? host->windowHandle()->frameMargins() : QMargins();
        const int tallest = available.height() - margins.top() - margins.bottom();
        if (frame.height() > tallest)
            frame.setHeight(std::max(tallest, host->minimumHeight()));
        if (frame.top() - margins.top() < available.top())
            frame.moveTop(available.top() + margins.top());
    }
    host->resize(frame.size());
    host->move(frame.topLeft());
}

} // namespace

EditorChrome::Parts EditorChrome::attach(EditorView *view, QuitCommand *quit, EditorToolbar::Services services)
{
    Parts parts;
    if (!view || !view->store() || !view->zoom())
        return parts;
    AnnotationStore *store = view->store();

    if (!services.zoomToFit)
        services.zoomToFit = [view] { view->zoomToFit(); };
    parts.toolbar = new EditorToolbar(store, view->zoom(), view->settings(), std::move(services), view);
    if (auto *column = qobject_cast<QBoxLayout *>(view->layout())) {
        column->insertWidget(0, parts.toolbar);
        auto *divider = new EditorDivider(Qt::Horizontal, view);
        divider->setObjectName(QStringLiteral("editorToolbarDivider"));
        column->insertWidget(1, divider);
    }

    parts.statusBar = new EditorStatusBar(store, view->zoom(), view->statusBar());
    parts.statusBar->onFit = [view] { view->zoomToFit(); };
    if (QLayout *row = view->statusBar()->layout())
        row->addWidget(parts.statusBar);

    parts.toolKeys = new ToolKeyFilter(view);
    parts.toolKeys->onTool = [store](Tool tool) { store->activate(tool); };
    parts.toolKeys->onHelp = [view] { view->setShowsShortcuts(true); };
    parts.toolKeys->isEnabled = [store] { return !store->isCropping(); };

    if (quit)
        view->addAction(quit->createAction(view));
    view->orderFocusChain();
    return parts;
}

void EditorChrome::install(EditorWindowController &controller, QuitCommand *quit, EditorToolbar::Services services)
{
    // A blank canvas and a collage open in a new editor of this controller.
    if (!services.openBlank)
        services.openBlank = [&controller] { controller.openBlank(nullptr); };
    if (!services.collage) {
        services.collage
            = [&controller](CollageService::Layout layout) { CollageService::createFromPanel(layout, controller); };
    }
    controller.setChromeAbove(EditorToolbar::rowHeight + EditorView::dividerThickness);
    QObject::connect(&controller, &EditorWindowController::editorOpened, &controller,
        [&controller, quit, services = std::move(services)](EditorView *view) {
            const Parts parts = attach(view, quit, services);
            EditorTabHost *host = controller.hostOf(view);
            if (!parts.toolbar || !host)
                return;
            // A window of its own was sized for the toolbar already; a menu bar adds its row.
            if (host->count() == 1) {
                if (const int menuBar
                    = chromeAbove(parts, host) - parts.toolbar->height() - EditorView::dividerThickness;
                    menuBar > 0)
                    growForToolbar(host, menuBar);
                // Shown now that the window has room for it: the window is on screen already, and
                // its layout would show the bar only on a later turn of the event loop, which the
                // rest of the open can hold back. Until then none of its keys (Ctrl+Q…) worked.
                if (QWidget *bar = host->layout()->menuBar())
                    bar->show();
                return;
            }
            // A tab takes the size of its window: fit the first zoom into what is left below the
            // toolbar (the menu bar is outside the editor area already).
            host->layout()->activate();
            const QSizeF room(host->editorArea()->width(),
                host->editorArea()->height() - parts.toolbar->height() - EditorView::dividerThickness);
            controller.zoom(view)->setScale(controller.initialZoom(view->store()->frameLayout().canvasSize, room));
        });
}

EditorViewParts::SheetBuilder EditorChrome::shortcutsSheet()
{
    return [](AnnotationStore *, QWidget *parent) -> QDialog * { return new KeyboardShortcutsSheet(parent); };
}

} // namespace glimark
