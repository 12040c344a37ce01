#pragma once

struct ActionEnv;

/// The stored URL list: loading and saving "urls.dat", and the URLMANAGER command.
namespace urlactions {

/// LoadUrlList: reads "urls.dat" from the program folder into the state; a
/// missing or short file is written anew from what was read.
void loadUrlList(ActionEnv &env);

/// SaveUrlList: writes the list to "urls.dat" (whole, replacing it safely);
/// false when it cannot be written.
bool saveUrlList(ActionEnv &env);

/// URLMANAGER.
void registerUrlActions(ActionEnv &env);

}  // namespace urlactions
