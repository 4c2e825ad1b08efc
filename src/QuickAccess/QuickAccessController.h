#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMimeData;
class QScreen;
class QWidget;

namespace glimark {

class ExportService;
class PinnedScreenshotController;
class CaptureToast;
class EditorWindowController;
class PostCaptureRouter;
class QuickAccessPanel;
class Settings;

// One shown thumbnail.
struct QuickAccessItem
{
    QImage image;
    QPointer<QScreen> screen; // chosen when the thumbnail was made
    QPointer<QuickAccessPanel> panel;
    std::shared_ptr<void> dismissTimer; // dropping it cancels the pending dismissal
    bool isHovered = false;
};

// Runs `action` after `delay` unless the returned token is dropped first.
using QuickAccessScheduler
    = std::function<std::shared_ptr<void>(std::chrono::milliseconds delay, std::function<void()> action)>;

// What the thumbnails depend on; tests bring their own clock.
struct QuickAccessEnvironment
{
    QuickAccessScheduler scheduler; // QTimer when empty
    std::function<bool()> screenReaderActive; // the desktop's screen-reader flag when empty
    std::function<bool()> reduceMotion; // no compositing manager when empty
    // The cards' Copy and drag go through the export service, Pin to the pins; none does nothing.
    ExportService *exports = nullptr;
    PinnedScreenshotController *pins = nullptr;
    // Recognises the text in an image and puts it on the clipboard, reporting the outcome itself.
    // Cards offer Copy Text only while there is one.
    std::function<void(const QImage &image)> copyText;
    // Save writes a card's capture straight into the default save folder through it; none: Save
    // only dismisses the card.
    PostCaptureRouter *router = nullptr;
    // Says a card was copied (none: nothing says so).
    CaptureToast *toast = nullptr;
    // Annotate opens a card's capture in a new editor of these (none: Annotate only dismisses it).
    EditorWindowController *editors = nullptr;
};

// The single owner of the quick-access thumbnails: small floating cards of new captures stacked
// in a bottom corner of the screen under the pointer, each leaving by itself after a few seconds
// unless the pointer rests on it. The capture is kept nowhere else. GUI thread only.
class QuickAccessController : public QObject
{
    Q_OBJECT

public:
    enum class Corner { bottomRight, bottomLeft };

    using Scheduler = QuickAccessScheduler;
    using Environment = QuickAccessEnvironment;

    static constexpr int kMaxItems = 5;
    static constexpr int kMargin = 16;
    static constexpr int kGap = 10;
    static constexpr int kSlideOffset = 40;
    static constexpr std::chrono::milliseconds kShownDelay { 6000 };
    static constexpr std::chrono::milliseconds kLeftDelay { 3000 };
    static constexpr std::chrono::milliseconds kSlideIn { 250 };
    static constexpr std::chrono::milliseconds kRestack { 200 };

    // The corner the cards stack in is read from `settings`.
    explicit QuickAccessController(Settings &settings, Environment environment = {}, QObject *parent = nullptr);
    ~QuickAccessController() override;

    // Replaces the Copy Text action; thumbnails made from then on offer it, or not.
    void setCopyText(std::function<void(const QImage &image)> copyText)
    {
        m_environment.copyText = std::move(copyText);
    }

    void show(const QImage &image);

    // The card's actions.
    void copy(QuickAccessItem *item);
    void save(QuickAccessItem *item);
    void annotate(QuickAccessItem *item);
    void copyText(QuickAccessItem *item);
    void pin(QuickAccessItem *item);
    // What a drag out of a card carries; nothing when it cannot be made.
    std::unique_ptr<QMimeData> dragData(const QImage &image) const;
    void close(QuickAccessItem *item);
    void hoverChanged(QuickAccessItem *item, bool inside);

    // Newest first.
    std::vector<QuickAccessItem *> items() const;

    static bool isQuickAccessWindow(const QWidget *window);
    bool isLive(const QWidget *window) const;
    // From `Setting::quickAccessCorner`: "bottomLeft", else the bottom right.
    Corner corner() const;
    // The thumbnail's frame for an image of `points`: fitted into 220 × 140, never enlarged, at
    // least 40 × 30.
    static QSize thumbSize(QSizeF points);

private:
    void dismiss(QuickAccessItem *item);
    void layout(bool animated, QuickAccessItem *appearing);
    void scheduleDismiss(QuickAccessItem *item, std::chrono::milliseconds delay);
    bool reduceMotion() const;
    std::shared_ptr<QuickAccessItem> find(const QuickAccessItem *item) const;

    Settings &m_settings;
    Environment m_environment;
    std::vector<std::shared_ptr<QuickAccessItem>> m_items;
};

} // namespace glimark
