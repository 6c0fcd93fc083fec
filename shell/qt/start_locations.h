// Where this start of the program keeps what it writes: today's places, or
// with --profile NAME the profile's own folders within them (see
// shell/player_profile.h); read from the environment and the program's folder.
#pragma once

#include "shell/command_line.h"
#include "shell/player_profile.h"
#include "shell/qt/application.h"

namespace shell {

// The places for `line`'s profile (none: today's). Makes the folder a save
// needs when it is not the program's own.
ProfileLocations LocationsForThisStart(const CommandLine& line);

// Puts the places, the profile's name and the titles' ending into `options`.
void UseLocations(const CommandLine& line, const ProfileLocations& where, AppOptions* options);

}  // namespace shell
