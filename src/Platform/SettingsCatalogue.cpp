/*
 * Builds one static list of the catalogue's keys, in table order, on first use.
 */
#include "Platform/SettingsCatalogue.h"

namespace glimark::Setting {

const QList<SettingKey> &all()
{
#define GLIMARK_LIST_SETTING(Type, name, ...) name,
    static const QList<SettingKey> keys { GLIMARK_SETTINGS(GLIMARK_LIST_SETTING) };
#undef GLIMARK_LIST_SETTING
    return keys;
}

} // namespace glimark::Setting
