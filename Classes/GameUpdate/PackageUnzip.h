#ifndef GAMEUPDATE_PACKAGEUNZIP_H
#define GAMEUPDATE_PACKAGEUNZIP_H

#include <atomic>
#include <functional>
#include <string>

// True for a zip entry name that stays inside the folder it is unpacked into: not empty, not absolute
// (no leading slash or backslash, no drive letter) and without a ".." part.
bool isSafeZipEntryName(const std::string& strName);

// Unpacks every entry of the zip into strFolder (ending with "/"), which must exist. Refuses the whole
// archive at the first unsafe name. onProgress gets the percent of entries written, ending at 100.
// Stops with false when bCancel is set. Every failure is logged.
bool unpackZip(const std::string& strZipPath, const std::string& strFolder,
               const std::function<void(int)>& onProgress, const std::atomic<bool>& bCancel);

// Moves every file below strFrom into the same place below strTo, creating folders and replacing files,
// then removes strFrom. False (logged) when a file cannot be moved.
bool moveFolderContents(const std::string& strFrom, const std::string& strTo);

#endif
