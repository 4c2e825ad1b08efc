/*
 * Test doubles for the key registrar and the capture service that keep what they are told in
 * public containers, so tests can compare it. Nothing is grabbed or captured: a key press is
 * simulated by emitting the registrar's signal by hand.
 */
#pragma once

#include <map>
#include <set>

#include "Capture/CaptureService.h"
#include "Platform/HotKeyRegistrar.h"

namespace glimark::test {

// Accepts every key but those in `refusedKeysyms`, and remembers what is registered.
class FakeHotKeyRegistrar : public HotKeyRegistrar
{
public:
    struct Key
    {
        quint32 keysym;
        Qt::KeyboardModifiers modifiers;
    };

    bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) override
    {
        // A refusal leaves the map untouched, so an id registered earlier keeps its old key.
        if (refusedKeysyms.count(keysym))
            return false;
        registered[id] = { keysym, modifiers };
        return true;
    }
    void unregisterKey(quint32 id) override { registered.erase(id); }
    // Emits for the given id without looking it up in the map.
    void press(quint32 id) { Q_EMIT pressed(id); }

    std::map<quint32, Key> registered;
    std::set<quint32> refusedKeysyms;
};

// Counts the captures it is asked for.
class RecordingCaptureService : public CaptureService
{
public:
    struct Request
    {
        QString kind;
        CaptureMode mode;
        CaptureSink sink;
        // Lets whole request lists be compared with ==.
        friend bool operator==(const Request &, const Request &) = default;
    };

    void capture(CaptureMode mode, CaptureSink sink) override
    {
        requests.push_back({ QStringLiteral("capture"), mode, sink });
    }
    void captureFrontWindow(CaptureSink sink) override
    {
        requests.push_back({ QStringLiteral("frontWindow"), CaptureMode::window, sink });
    }
    void captureLastRegion() override
    {
        // The call carries no mode or sink, so fixed values fill the record and keep it
        // comparable.
        requests.push_back({ QStringLiteral("lastRegion"), CaptureMode::region, CaptureSink::editor });
    }
    void openImage() override
    {
        requests.push_back({ QStringLiteral("openImage"), CaptureMode::region, CaptureSink::editor });
    }
    void openFromClipboard() override
    {
        requests.push_back({ QStringLiteral("openFromClipboard"), CaptureMode::region, CaptureSink::editor });
    }

    std::vector<Request> requests;
};

} // namespace glimark::test
