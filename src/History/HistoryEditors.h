#pragma once

#include <QString>

#include "Document/GlimarkDocument.h"

namespace glimark {

class AnnotationStore;

// What the capture history asks of the editor windows when an entry is opened: the editor that
// already shows it, else a new one on the kept document. The editor windows are the ones the
// program hands; a test hands a fake.
class HistoryEditors
{
public:
    virtual ~HistoryEditors() = default;

    // Shows the editor of `store` in front; false when no open editor holds it.
    virtual bool bringToFront(const AnnotationStore *store) = 0;
    // Opens an editor on a kept document as it was kept (its annotations, frame and watermark,
    // not the remembered frame) titled `title`, and returns its store.
    virtual AnnotationStore *reopen(const GlimarkDocument::Contents &contents, const QString &title) = 0;

protected:
    HistoryEditors() = default;
    HistoryEditors(const HistoryEditors &) = default;
    HistoryEditors &operator=(const HistoryEditors &) = default;
};

} // namespace glimark
