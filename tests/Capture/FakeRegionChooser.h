#pragma once

#include "Capture/RegionChooser.h"

namespace glimark::test {

// An overlay that opens nothing: the test ends each session with the result it wants.
class FakeRegionChooser final : public RegionChooser
{
public:
    int begin(OverlayMode mode, const std::optional<DisplaySnapshots> &frozen, OverlayCompletion completion) override
    {
        lastMode = mode;
        lastFrozen = frozen;
        m_completion = std::move(completion);
        return ++session;
    }
    void setSnapshots(const DisplaySnapshots &snapshots, int forSession) override
    {
        if (forSession == session && m_completion)
            loupeSnapshots = snapshots;
    }
    bool owns(const QWindow *) const override { return false; }
    // As the X server's overlay without a compositor: still images before it opens.
    bool needsBackdrop() const override { return needsStillImages; }
    void prepare() override { ++prepared; }

    bool isOpen() const { return bool(m_completion); }
    void finish(const std::optional<OverlayResult> &result)
    {
        auto completion = std::exchange(m_completion, {});
        if (completion)
            completion(result);
    }

    bool needsStillImages = false;
    int session = 0;
    int prepared = 0;
    OverlayMode lastMode = OverlayMode::region;
    std::optional<DisplaySnapshots> lastFrozen;
    std::optional<DisplaySnapshots> loupeSnapshots;

private:
    OverlayCompletion m_completion;
};

} // namespace glimark::test
