#ifndef GAMEDATA_SETTINGSFILE_H
#define GAMEDATA_SETTINGSFILE_H

#include <string>

// What became of the settings file the last time the settings were read (SystemConfig).
namespace SettingsFile {

// False when it could not be read or held no setting: the client then runs on the defaults the settings'
// getters carry, and cannot reach a server without the file's own addresses.
bool wasRead();
// The file read, "data/usr/config.xml" as shipped.
const std::string& name();

}  // namespace SettingsFile

#endif
