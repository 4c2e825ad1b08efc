/*
 * Passes a thumbnail's image on to the shared TextCopier, through one process-wide instance
 * without state.
 */
#include "Text/QuickAccessTextCopier.h"

#include "Text/TextCopier.h"

namespace glimark {

QuickAccessTextCopier &QuickAccessTextCopier::shared()
{
    static QuickAccessTextCopier instance;
    return instance;
}

void QuickAccessTextCopier::copyText(const QImage &image)
{
    TextCopier::shared().copyText(image);
}

} // namespace glimark
