#include "htmltools/colouringactions.h"

#include "htmltools/colourrunner.h"
#include "shell/application.h"
#include "shell/modules.h"

void registerColouringActions(Application &app)
{
    ColourRunner *runner = ColourRunner::of(app);
    app.dispatcher().setAction(QStringLiteral("COLTEXT"), [runner](CommandContext &) { runner->colourText(); });
    app.dispatcher().setAction(QStringLiteral("PLAINTEXT"),
                               [runner](CommandContext &) { runner->plainColourText(); });
}

void smartColourActive(Application &app) { ColourRunner::of(app)->smartColour(); }
