/*
 * Supplies the loop choices, Infinite then 1 to 10, and writes the BGSOUND tag from the chosen
 * file and loop.
 */
#include "wizards/bgsoundgenerator.h"

namespace {
constexpr const char *Infinite = "INFINITE";
}  // namespace

QStringList bgSoundLoops()
{
    QStringList loops{QStringLiteral("Infinite")};
    for (int i = 1; i <= 10; ++i)
        loops << QString::number(i);
    return loops;
}

QString generateBgSound(const BgSoundOptions &o)
{
    QString html = QStringLiteral("<BGSOUND SRC=\"") + o.file + QLatin1Char('"');
    // Infinite matches in any letter case. Any other loop text is written as given: file a.mid
    // with loop 3 gives <BGSOUND SRC="a.mid" LOOP=3>.
    if (o.loop.compare(QLatin1String(Infinite), Qt::CaseInsensitive) == 0)
        return html + QStringLiteral(" LOOP=INFINITE>");
    return html + QStringLiteral(" LOOP=") + o.loop + QLatin1Char('>');
}
