#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include "Capture/CaptureSelectionView.h"
#include "Capture/RegionChooser.h"

namespace glimark {

class ScreenGrabber;
class Settings;

// The selection overlay: one frameless window above everything per screen, each holding a
// CaptureSelectionView; it gathers their outcome into one OverlayResult per session. The windows
// bypass the window manager and grab the keyboard, which works the same under openbox and without
// a window manager. Without a compositor the views paint the still image of their screen under
// the dimming, since a translucent window would show nothing beneath it.
class CaptureOverlay final : public QObject, public RegionChooser
{
    Q_OBJECT

public:
    CaptureOverlay(ScreenGrabber *grabber, const Settings &settings, QObject *parent = nullptr);
    ~CaptureOverlay() override;

    int begin(OverlayMode mode, const std::optional<DisplaySnapshots> &frozen, OverlayCompletion completion) override;
    void setSnapshots(const DisplaySnapshots &snapshots, int session) override;
    int setAside() override;
    void bringBack(int session) override;
    void end() override;
    bool owns(const QWindow *window) const override;
    bool needsBackdrop() const override;
    bool showsInScreenGrabs() const override;
    // Makes each screen's window at once, hidden and unknown to screen readers, and then paints a
    // session into its buffer, band by band over later turns of the event loop: a first paint of
    // a whole screen into a fresh buffer costs many times a later one, and at 4K far too long for
    // one turn. The buffer (4 bytes a pixel) is kept, as it is after a session. A session that
    // begins meanwhile ends the painting where it is.
    void prepare() override;
    bool isPreparing() const { return !m_unpainted.isEmpty(); }

    int session() const { return m_session; }
    bool isOpen() const { return bool(m_completion); }
    QList<CaptureSelectionView *> views() const;
    // The view that carries the mode bar and takes the keys.
    CaptureSelectionView *keyView() const { return m_barView; }

    void finish(const std::optional<OverlayResult> &result);
    void confirm();
    void setMode(OverlayMode mode);

private:
    void closeWindows();
    void takeKeyboard();
    void paintUnpainted();
    void stopPreparing();
    void refreshCaptureButton();
    std::optional<quint32> displayID(const QScreen *screen) const;

    QWidget *hostFor(QScreen *screen);

    ScreenGrabber *m_grabber;
    const Settings &m_settings;
    // One window per screen, kept hidden between sessions: a new 4K window costs far more to
    // show the first time than one shown before. Each session puts fresh views into them.
    QList<QPointer<QWidget>> m_hosts;
    QList<QPointer<CaptureSelectionView>> m_views;
    OverlayCompletion m_completion;
    QPointer<CaptureSelectionView> m_barView;
    bool m_frozen = false;
    // The captures that have set the open session aside and not yet brought it back.
    int m_asideHolds = 0;
    // The windows prepare() has still to paint, the first one under way: its sample session's
    // view and the rows painted so far.
    QList<QPointer<QWidget>> m_unpainted;
    QPointer<CaptureSelectionView> m_sampleView;
    int m_paintedRows = 0;
    int m_session = 0;
    // Last, so it is destroyed first: its destructor waits for listings still reading the grabber.
    QThreadPool m_workers;
};

} // namespace glimark
