#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Editing/EditorZoom.h"
#include "Export/ExportFormat.h"

class QAction;
class QDialog;

namespace glimark {

class CanvasArea;
class CanvasView;
class CaptureToast;
class LiveTextAnalyzer;
class LiveTextModel;
class LiveTextOverlay;
class LiveTextStatusBadge;
class Settings;
class ToolSidebar;

// The pieces of an editor view that other parts of the program provide. Each may be left empty:
// a sheet without a builder is not shown, and Live Text without an analyzer reports that it is
// unavailable.
struct EditorViewParts
{
    // Builds a sheet for the store, parented to the view; the view shows it window-modal and
    // deletes it when it closes.
    using SheetBuilder = std::function<QDialog *(AnnotationStore *store, QWidget *parent)>;

    std::shared_ptr<LiveTextAnalyzer> liveTextAnalyzer;
    SheetBuilder resizeSheet;
    SheetBuilder sharpenSheet;
    SheetBuilder shortcutsSheet;
    // Builds the tool options bar; the editor's ContextualToolbar when empty.
    using BarBuilder = std::function<QWidget *(AnnotationStore *store, QWidget *parent)>;
    BarBuilder optionsBar;
    // The program's message, which Live Text tells a copied code on (none: nothing tells it).
    CaptureToast *toast = nullptr;
};

// The content of one editor window: the tool options bar, the tool sidebar beside the scrollable,
// zoomable canvas, and the status bar. It works on the window's store and zoom and keeps no
// document state of its own. The settings `Setting::showOptionsBar`, `Setting::liveTextEnabled` and
// `Setting::exportFormat` are shared by every editor view on the same settings and follow a change
// made anywhere at once.
class EditorView : public QWidget
{
    Q_OBJECT

public:
    // Fixed sizes of the layout, in points; the window controller's chrome allowances are their sums.
    static constexpr int optionsBarHeight = 44;
    static constexpr int statusBarHeight = 28;
    static constexpr int dividerThickness = 1;
    static constexpr int minimumWidth = 800;
    static constexpr int minimumHeight = 600;

    static constexpr std::chrono::milliseconds liveTextEditDelay { 500 };

    enum class Sheet { resize, sharpen, shortcuts };

    EditorView(AnnotationStore *store, EditorZoom *zoom, Settings &settings, EditorViewParts parts = {},
        QWidget *parent = nullptr);
    ~EditorView() override;

    AnnotationStore *store() const { return m_store; }
    EditorZoom *zoom() const { return m_zoom; }
    // The settings the view and the bars inside it read and write.
    Settings &settings() const { return m_settings; }

    // The remembered export format; png when the stored text names none.
    ExportFormat exportFormat() const;
    bool showsOptionsBarSetting() const;
    bool liveTextSetting() const;

    QWidget *optionsBar() const { return m_optionsBar; }
    QWidget *statusBar() const { return m_statusBar; }
    ToolSidebar *sidebar() const { return m_sidebar; }
    CanvasArea *canvasArea() const { return m_canvasArea; }
    CanvasView *canvas() const;
    LiveTextModel *liveTextModel() const { return m_liveText; }
    LiveTextOverlay *liveTextOverlay() const { return m_liveTextOverlay; }

    bool showsShortcuts() const { return m_showsShortcuts; }
    void setShowsShortcuts(bool shows);
    // The sheet on screen for `sheet`, or null.
    QDialog *presentedSheet(Sheet sheet) const;

    // Fits the canvas (the image alone while cropping) into the visible area.
    void zoomToFit();

    // Tab moves as the window reads: toolbar, options bar, sidebar, canvas, status bar.
    void orderFocusChain();

    // Starts, restarts or stops the Live Text analysis after `delay`.
    void refreshLiveText(std::chrono::milliseconds delay);

    // The window title and the line under it ("1280 × 800 px"): the window shows them, a tab its title.
    QString subtitle() const { return m_subtitle; }
    void setSubtitle(const QString &subtitle);

    // Shows the keyboard-shortcuts sheet in the editor of `store` only.
    static void showKeyboardShortcuts(const AnnotationStore *store);

Q_SIGNALS:
    void subtitleChanged(const QString &subtitle);
    // The remembered export format changed, in this window or another.
    void exportFormatChanged(glimark::ExportFormat format);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    void applyOptionsBarSetting();
    void liveTextSettingChanged();
    void storeChanged(int property);
    void syncSheet(Sheet sheet, bool wanted);
    bool isKeyEditor() const;

    QPointer<AnnotationStore> m_store;
    QPointer<EditorZoom> m_zoom;
    Settings &m_settings;
    EditorViewParts m_parts;

    QWidget *m_optionsBar = nullptr;
    QWidget *m_optionsDivider = nullptr;
    ToolSidebar *m_sidebar = nullptr;
    CanvasArea *m_canvasArea = nullptr;
    QWidget *m_statusBar = nullptr;

    LiveTextModel *m_liveText = nullptr;
    LiveTextOverlay *m_liveTextOverlay = nullptr;
    LiveTextStatusBadge *m_liveTextBadge = nullptr;
    bool m_liveTextOn = false;
    bool m_showsShortcuts = false;
    QPointer<QDialog> m_sheets[3];
    QString m_subtitle;
    bool m_wasShown = false;
};

} // namespace glimark
