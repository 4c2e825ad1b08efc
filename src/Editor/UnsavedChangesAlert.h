#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace glimark {

class AnnotationStore;

// The one question asked before an editor with unsaved work goes away, by closing its window or
// by quitting: "Save…", "Cancel" or "Don't Save". Work the capture history keeps is not at risk,
// so nobody is asked about it. Main thread only.
class UnsavedChangesAlert
{
public:
    enum class Decision {
        proceed, // nothing to ask, saved, or given up by the user
        cancel, // keep the window, or cancel the quit
    };

    enum class Choice { save, cancel, dontSave };

    // Asks the user; `window` is the window the question is about (may be null).
    class Prompt
    {
    public:
        virtual ~Prompt() = default;
        virtual Choice ask(QWidget *window) = 0;

        // A warning message box: "Save…" on Return, "Cancel" on Escape, "Don't Save" on Ctrl+D.
        static std::unique_ptr<Prompt> createMessageBox();
    };

    // Saves a store into its document, or through the image export panel; false when cancelled
    // or failed.
    using Saver = std::function<bool(AnnotationStore &store)>;
    // Whether the history keeps a store's work (history on, no document, tracked).
    using KeepsWork = std::function<bool(const AnnotationStore *store)>;

    UnsavedChangesAlert(Prompt &prompt, Saver save, KeepsWork historyKeepsWork = {});

    // True when the store holds unsaved work that the history does not keep.
    bool isAtRisk(const AnnotationStore &store) const;

    Decision run(AnnotationStore &store, QWidget *window = nullptr);

private:
    Prompt &m_prompt;
    Saver m_save;
    KeepsWork m_historyKeepsWork;
};

} // namespace glimark
