#include "output/pageview.h"

#include "output/textpageview.h"
#include "platform/userstore.h"

namespace {
// The one process-wide choice of viewer, made once in main() before any window exists.
PageView::Factory s_factory = nullptr;
}  // namespace

PageView *PageView::create(QWidget *parent)
{
    if (s_factory)
        return s_factory(parent);
    return new TextPageView(parent);
}

void PageView::setFactory(Factory factory) { s_factory = factory; }

bool PageView::scriptsAllowed(const UserStore &store)
{
    return store.value(QString::fromLatin1(OptionSection), QString::fromLatin1(ScriptsKey)) != QLatin1String("0");
}

void PageView::setScriptsAllowed(UserStore &store, bool allowed)
{
    store.setValue(QString::fromLatin1(OptionSection), QString::fromLatin1(ScriptsKey),
                   allowed ? QStringLiteral("1") : QStringLiteral("0"));
}
