#pragma once

#include <QString>

struct ActionEnv;

/// The wizards that build a piece of a page: table, form, list, font, image,
/// marquee, rule, background sound, and the embedded-document dialog.
namespace pagewizards {

/// Runs the wizard a WIZARD sub-command names (upper case); false when it is
/// not one of these. Each leaves wizardResult as the dispatcher's step after
/// it expects; the font, list and marquee wizards insert their text themselves.
bool runWizard(ActionEnv &env, const QString &name);

/// The embedded-document dialog (EMBED): the EMBED tag or its cancel marker.
void runEmbedDialog(ActionEnv &env);

}  // namespace pagewizards
