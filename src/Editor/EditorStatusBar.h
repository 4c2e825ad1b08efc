#pragma once

#include <functional>

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QMenu;

namespace glimark {

class AnnotationStore;
class EditorZoom;
class SymbolButton;

// The items of the thin bar under an editor's canvas: zoom out, the zoom-level menu, zoom in, the
// image's pixel size and resolution, and a button that opens the Resize Image sheet. It keeps no
// state: it shows and changes the window's store and zoom, whoever else changes them.
class EditorStatusBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize iconButtonSize { 22, 22 };
    static constexpr qreal iconCornerRadius = 6;
    // Two presets closer than this are the same zoom for the menu's check mark.
    static constexpr qreal presetTolerance = 0.001;

    EditorStatusBar(AnnotationStore *store, EditorZoom *zoom, QWidget *parent = nullptr);

    // "Fit to window" in the zoom menu; without it the menu fits the zoom to the store's canvas.
    std::function<void()> onFit;
    // Both the readout and the resize button; without it they ask the store for the Resize Image
    // sheet, ending a crop in progress first.
    std::function<void()> onResize;

    // "156%": the scale in percent, rounded half away from zero, not localized.
    static QString zoomText(qreal scale);
    // "25%": a preset's title, its percentage cut to an integer.
    static QString presetTitle(qreal preset);
    // "2880 × 1800 px · 144 dpi", without digit grouping.
    static QString readoutText(QSize pixels, qint64 dpi);
    // "2880 by 1800 pixels, 144 dpi", for screen readers.
    static QString readoutSpokenText(QSize pixels, qint64 dpi);
    static bool presetIsChecked(qreal preset, qreal scale);

    SymbolButton *zoomOutButton() const { return m_zoomOut; }
    SymbolButton *zoomInButton() const { return m_zoomIn; }
    SymbolButton *resizeButton() const { return m_resize; }
    QAbstractButton *zoomMenuButton() const { return m_zoomButton; }
    QAbstractButton *readoutButton() const { return m_readout; }
    // The zoom menu with its check marks brought up to date.
    QMenu *zoomMenu() const;

private:
    void updateZoom();
    void updateReadout();
    void requestResize();

    QPointer<AnnotationStore> m_store;
    QPointer<EditorZoom> m_zoom;
    SymbolButton *m_zoomOut = nullptr;
    SymbolButton *m_zoomIn = nullptr;
    SymbolButton *m_resize = nullptr;
    QAbstractButton *m_zoomButton = nullptr;
    QAbstractButton *m_readout = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace glimark
