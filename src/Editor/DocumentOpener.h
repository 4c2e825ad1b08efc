#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QObject>
#include <QString>

#include "Document/GlimarkDocument.h"
#include "Imaging/ImageFit.h"

class QWidget;

namespace glimark {

class AnnotationStore;
class EditorWindowController;
class RecentDocuments;

// Opens an image file or a ".glimark" document in the editor: from the command line, the open
// panel or the recent-documents list. A document that is already open comes to the front
// instead; one that this version cannot fully represent opens as an untitled copy, so saving
// never writes over what it does not understand. Main thread only.
class DocumentOpener
{
public:
    // The modal alerts of opening.
    class Alerts
    {
    public:
        virtual ~Alerts() = default;
        // A warning with one "OK" button.
        virtual void warn(const QString &message, const QString &informative) = 0;
        // An informational alert with one "OK" button.
        virtual void inform(const QString &message, const QString &informative) = 0;
        // warn(), with texts that can change while it shows: `shown` is handed the way to change
        // them before the alert shows, good until this returns. Where the texts cannot change, it
        // is handed a way that changes nothing.
        using Amend = std::function<void(const QString &message, const QString &informative)>;
        virtual void warnAmendable(
            const QString &message, const QString &informative, const std::function<void(Amend)> &shown)
        {
            shown([](const QString &, const QString &) {});
            warn(message, informative);
        }

        // Application-modal message boxes.
        static std::unique_ptr<Alerts> createMessageBoxes();
    };

    // Starts the history following a plain image under `title`; with `waitForChanges` the image
    // enters the history only after its first change.
    using HistoryTracker = std::function<void(AnnotationStore *store, const QString &title, bool waitForChanges)>;

    // `recentDocuments` may be null: nothing is then recorded.
    DocumentOpener(EditorWindowController &editors, Alerts &alerts, RecentDocuments *recentDocuments,
        HistoryTracker trackInHistory = {});

    // True when a window was opened or brought to the front. A plain image that does not load
    // fails silently, one too large for the editor gives the "Couldn't open the image" warning; a
    // document that does not read gives the "Couldn't open the document" warning.
    bool openFile(const QString &path);
    // Whether the last openFile() that failed has told the user why already: a document that does
    // not read, an image too large for the editor.
    bool reportedLastFailure() const { return m_reportedFailure; }

    // openFile() with the image or document read on a worker first: the main thread goes on with
    // its events while a large image decodes. `done` runs on the main thread with openFile()'s answer, at
    // once when there is nothing to read ahead.
    void openFileWhenRead(const QString &path, std::function<void(bool opened)> done);

    // A file read on a worker before it opens: a document's contents, or why they don't read, or
    // a plain image (null when it does not read as one or is too large).
    struct ReadAhead
    {
        bool isDocument = false;
        std::optional<GlimarkDocument::Contents> document;
        GlimarkDocument::Failure failure;
        BoundedImage image;
    };

    // Starts reading the images and documents among `paths` on a worker thread, so that the openFile() calls
    // that follow find them decoded while the program was starting up. No more than
    // kMaxReadAhead are held read at once; the rest are read when opened. Main thread only.
    static void prefetch(const QStringList &paths);
    static constexpr int kMaxReadAhead = 4;

    // The open panel for one image or document; a document package is picked like a file.
    // Nothing when cancelled.
    static std::optional<QString> chooseFile(QWidget *parent = nullptr);
    // The open panel, then openFileWhenRead() with its choice.
    void openFromPanel();

    // The key two paths of one file share: symbolic links, "." and ".." resolved.
    static QString identity(const QString &path);

    // What the alert after opening a document as a copy says; nullopt when it opens as itself.
    struct CopyNotice
    {
        QString message;
        QString informative;
    };
    static std::optional<CopyNotice> copyNotice(const GlimarkDocument::Contents &contents);

private:
    bool openImage(const QString &path, std::optional<BoundedImage> decoded);
    // `read`: the document read ahead; none reads it here.
    bool openDocument(const QString &path, std::optional<ReadAhead> read = std::nullopt);
    void noteRecent(const QString &path);

    EditorWindowController &m_editors;
    Alerts &m_alerts;
    RecentDocuments *m_recentDocuments;
    HistoryTracker m_trackInHistory;
    // Parent of the reads being waited for: none answers once the opener is gone.
    QObject m_reads;
    bool m_reportedFailure = false;
};

} // namespace glimark
