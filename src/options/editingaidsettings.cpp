/*
 * Loads and saves the four editing-aid flags in the per-user store as the strings "1" and "0".
 * change saves them and then calls the applied callback when one is set.
 */
#include "options/editingaidsettings.h"

#include "platform/userstore.h"

namespace {
QString section() { return QString::fromLatin1(EditingAidSettings::Section); }

bool flag(const UserStore &store, const char *key)
{
    // Only the exact string "1" counts as on; a missing key reads as "0" and so as off.
    return store.value(section(), QString::fromLatin1(key), QStringLiteral("0")) == QLatin1String("1");
}

void setFlag(UserStore &store, const char *key, bool on)
{
    store.setValue(section(), QString::fromLatin1(key), on ? QStringLiteral("1") : QStringLiteral("0"));
}
}  // namespace

void EditingAidSettings::load(const UserStore &store)
{
    colourAsYouType = flag(store, ColourAsYouTypeKey);
    lineNumbers = flag(store, LineNumbersKey);
    showMatchingTag = flag(store, ShowMatchingTagKey);
    completeTags = flag(store, CompleteTagsKey);
}

void EditingAidSettings::save(UserStore &store) const
{
    setFlag(store, ColourAsYouTypeKey, colourAsYouType);
    setFlag(store, LineNumbersKey, lineNumbers);
    setFlag(store, ShowMatchingTagKey, showMatchingTag);
    setFlag(store, CompleteTagsKey, completeTags);
}

void EditingAidSettings::change(UserStore &store)
{
    save(store);
    if (applied)
        applied();
}
