#pragma once

#include <functional>

#include "History/HistoryEditors.h"

namespace glimark::test {

// Editor windows that only tell the test what they are asked; none shows a store unless told.
struct FakeHistoryEditors final : HistoryEditors
{
    std::function<bool(const AnnotationStore *store)> fronted;
    std::function<AnnotationStore *(const GlimarkDocument::Contents &contents, const QString &title)> reopened;

    bool bringToFront(const AnnotationStore *store) override { return fronted && fronted(store); }
    AnnotationStore *reopen(const GlimarkDocument::Contents &contents, const QString &title) override
    {
        return reopened ? reopened(contents, title) : nullptr;
    }
};

} // namespace glimark::test
