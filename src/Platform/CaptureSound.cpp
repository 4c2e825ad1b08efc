#include "Platform/CaptureSound.h"

#include <canberra.h>

namespace glimark {

namespace {

// One context for the run: making one opens the sound server connection, which takes a while.
ca_context *context()
{
    static ca_context *shared = [] {
        ca_context *c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context *>(nullptr);
        ca_context_change_props(
            c, CA_PROP_APPLICATION_NAME, "Glimark", CA_PROP_APPLICATION_ID, "com.quorvanta.glimark", nullptr);
        return c;
    }();
    return shared;
}

} // namespace

void CaptureSound::play()
{
    if (ca_context *c = context())
        ca_context_play(
            c, 0, CA_PROP_EVENT_ID, "screen-capture", CA_PROP_EVENT_DESCRIPTION, "Screenshot taken", nullptr);
}

} // namespace glimark
