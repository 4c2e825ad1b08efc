#pragma once

#include <functional>

#include "Capture/RegionChooser.h"

namespace glimark::test {

// An overlay that opens no window: the test ends each session with the result it wants, and may
// follow it on and off the screen.
class FakeRegionChooser final : public RegionChooser
{
public:
    int begin(OverlayMode mode, const std::optional<DisplaySnapshots> &frozen, OverlayCompletion completion) override
    {
        lastMode = mode;
        lastFrozen = frozen;
        m_completion = std::move(completion);
        m_asideHolds = 0;
        ++session;
        setShown(true);
        return session;
    }
    void setSnapshots(const DisplaySnapshots &snapshots, int forSession) override
    {
        if (forSession == session && m_completion)
            loupeSnapshots = snapshots;
    }
    int setAside() override
    {
        if (!m_completion)
            return 0;
        if (m_asideHolds++ == 0)
            setShown(false);
        return session;
    }
    void bringBack(int forSession) override
    {
        if (forSession != session || !m_completion || m_asideHolds == 0)
            return;
        if (--m_asideHolds == 0)
            setShown(true);
    }
    void end() override
    {
        m_completion = {};
        m_asideHolds = 0;
        setShown(false);
    }
    bool owns(const QWindow *) const override { return false; }
    // As the X server's overlay without a compositor: still images before it opens.
    bool needsBackdrop() const override { return needsStillImages; }
    bool showsInScreenGrabs() const override { return inScreenGrabs; }
    void prepare() override { ++prepared; }

    bool isOpen() const { return bool(m_completion); }
    // Whether the open session is on the screen (not set aside).
    bool isShown() const { return m_shown; }
    void finish(const std::optional<OverlayResult> &result)
    {
        auto completion = std::exchange(m_completion, {});
        const int finished = session;
        if (completion)
            completion(result);
        if (session == finished)
            setShown(false);
    }

    bool needsStillImages = false;
    bool inScreenGrabs = false;
    int session = 0;
    int prepared = 0;
    OverlayMode lastMode = OverlayMode::region;
    std::optional<DisplaySnapshots> lastFrozen;
    std::optional<DisplaySnapshots> loupeSnapshots;
    // Runs as the session comes on the screen and leaves it.
    std::function<void(bool shown)> onShown;

private:
    void setShown(bool shown)
    {
        if (shown == m_shown)
            return;
        m_shown = shown;
        if (onShown)
            onShown(shown);
    }

    OverlayCompletion m_completion;
    int m_asideHolds = 0;
    bool m_shown = false;
};

} // namespace glimark::test
