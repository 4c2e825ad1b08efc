/*
 * Ties the capture history to the rest of the program through callbacks. The editor controller's
 * collaborators tell it about opened and closing editors, and the windows table lets it reach back
 * to editors, alerts and the clipboard. These callbacks hold the history and the parts by
 * reference, so both must outlive them. Two smaller functions serve callers of the history: one
 * wraps it for automation, the other turns an image into the text it is searched by.
 */
#include "App/HistoryHooks.h"

#include <QApplication>
#include <QMessageBox>

#include "Editing/AnnotationStore.h"
#include "App/ProgramParts.h"
#include "Automation/AutomationService.h"
#include "Editor/EditorWindowController.h"
#include "History/CaptureHistory.h"
#include "Start/StartWindowController.h"
#include "Text/TextRecognizer.h"
#include "Widgets/CaptureToast.h"

namespace glimark {

namespace {

// Holds a reference only, so the history must outlive it. Ids cross this interface as strings:
// entries() writes them with idString() and open() reads them back with parseID().
class HistoryForAutomation final : public AutomationHistory
{
public:
    explicit HistoryForAutomation(CaptureHistory &history)
        : m_history(history)
    { }

    QList<Entry> entries() const override
    {
        QList<Entry> list;
        for (const HistoryEntry &entry : m_history.entries())
            list.append({ HistoryEntry::idString(entry.id), entry.created });
        return list;
    }

    void open(const QString &id) override
    {
        // An id that does not parse, or that matches no entry now in the history, opens nothing
        // and tells the caller nothing.
        const std::optional<QUuid> wanted = HistoryEntry::parseID(id);
        if (!wanted)
            return;
        for (const HistoryEntry &entry : m_history.entries()) {
            if (entry.id == *wanted) {
                m_history.open(entry);
                return;
            }
        }
    }

private:
    CaptureHistory &m_history;
};

} // namespace

std::unique_ptr<AutomationHistory> automationHistory(CaptureHistory &history)
{
    return std::make_unique<HistoryForAutomation>(history);
}

std::optional<QString> recognizeForHistory(const QImage &image)
{
    const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, true);
    // Failure and "nothing found" stay apart: nullopt means the recognition did not succeed, while
    // a successful one without text or codes returns an empty string.
    if (outcome.status != RecognitionOutcome::Status::recognized)
        return std::nullopt;
    QStringList parts;
    // Empty text and empty payloads are skipped so that they add no blank lines: the text "Total
    // 12" with the payloads "" and "abc" gives two lines, "Total 12" and "abc".
    if (const QString text = outcome.content.text(); !text.isEmpty())
        parts.append(text);
    for (const RecognizedContent::Code &code : outcome.content.codes) {
        if (!code.payload.isEmpty())
            parts.append(code.payload);
    }
    return parts.join(QLatin1Char('\n'));
}

void installHistoryHooks(CaptureHistory &history, ProgramParts &parts)
{
    EditorWindowController &editors = parts.editors;
    // Works on a copy of the collaborators already set and hands the whole set back below, so the
    // fields not assigned here keep their values.
    EditorWindowController::Collaborators collaborators = editors.collaborators();
    collaborators.trackInHistory = [&history](AnnotationStore *store, const QString &title, bool waitForChanges) {
        history.track(store, title, std::nullopt, waitForChanges);
    };
    collaborators.editorWillClose = [&history](AnnotationStore *store) { history.editorWillClose(store); };
    collaborators.historyKeepsWork = [&history](const AnnotationStore *store) { return history.keepsWork(store); };
    // The start window gives way to every new editor and stands in when there is none.
    collaborators.editorDidOpen = [&parts] {
        // The start window is looked up when the callback runs, not when it is installed; with
        // none at that moment, nothing happens.
        if (parts.startWindow)
            parts.startWindow->editorDidOpen();
    };
    collaborators.showStartWindow = [&parts] {
        if (parts.startWindow)
            parts.startWindow->show();
    };
    editors.setCollaborators(std::move(collaborators));

    parts.quit.setBeforeExit([&history] { history.flush(); });
    // Every other way out (the last editor closing, a signal) still lets the writes finish.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &history, [&history] { history.flush(); });

    CaptureHistory::Windows windows;
    windows.bringToFront = [&editors](const AnnotationStore *store) { return editors.bringToFront(store); };
    windows.openEditor = [&editors](const GlimarkDocument::Contents &contents, const QString &title) {
        EditorOpenOptions options;
        options.title = title;
        options.annotations = contents.document.annotations;
        options.nextStampNumber = contents.document.nextStampNumber;
        options.frame = contents.document.frame;
        options.watermark = contents.document.watermark;
        // The frame set above is the stored document's own, so the remembered one is not asked
        // for.
        options.appliesRememberedFrame = false;
        return editors.open(contents.image, options);
    };
    // exec() runs its own event loop: the history's call returns only when the alert is dismissed,
    // and other events are handled meanwhile.
    windows.showAlert = [](const QString &message, const QString &details) {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
        box.setInformativeText(details);
        box.exec();
    };
    // The copy function is fetched once, at installation, and kept in the callback. The toast
    // appears only when the copy reports success.
    windows.copyImage = [copy = parts.copier()](const QImage &image) {
        if (copy(image))
            CaptureToast::show(QCoreApplication::translate("CaptureHistory", "Copied to clipboard"), 1.3);
    };
    windows.beep = [] { QApplication::beep(); };
    history.setWindows(std::move(windows));

    history.pruneExpired(QDateTime::currentDateTimeUtc());
    // The history hands recognitions to its own worker thread. Tesseract's libraries and an
    // engine with its language data are loaded there first, before the thread drops below the
    // interface's priority.
    history.setTextRecognizer(recognizeForHistory, [] { TextRecognizer::isAvailable(); });
}

} // namespace glimark
