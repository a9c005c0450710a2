/*
 * Unpacks a zip into a folder entry by entry, and moves a finished folder's contents into another.
 * unpackZip walks the archive, checks each name before anything is written for it, and copies file
 * entries through a fixed-size buffer. It stops at the first failure or cancel and leaves what it
 * wrote so far, so the caller has to remove the folder. moveFolderContents is a separate second
 * step, to be run only after unpackZip returned true.
 */
#include "GameUpdate/PackageUnzip.h"

#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/UpdateShared.h"

namespace fs = std::filesystem;

namespace {

const size_t kBufferSize = 8192;
const size_t kMaxFileName = 512;

// Closes the archive on every return of unpackZip; minizip's unzFile is a plain void pointer,
// hence the unique_ptr<void> it serves.
struct ZipCloser
{
    void operator()(void* pZip) const { unzClose(pZip); }
};

// Copies the current entry, already checked, to strPath.
bool writeCurrentEntry(unzFile pZip, const std::string& strPath, const std::atomic<bool>& bCancel)
{
    if (unzOpenCurrentFile(pZip) != UNZ_OK) {
        cocos2d::CCLog("can not open file %s", strPath.c_str());
        return false;
    }
    std::unique_ptr<FILE, UpdateShared::FileCloser> pOut(fopen(strPath.c_str(), "wb"));
    if (!pOut) {
        cocos2d::CCLog("can not open destination file %s", strPath.c_str());
        unzCloseCurrentFile(pZip);
        return false;
    }
    std::vector<char> buffer(kBufferSize);
    bool bOk = true;
    for (;;) {
        // Checked before each block, so a cancel waits for at most 8192 bytes of one entry.
        if (bCancel) {
            bOk = false;
            break;
        }
        const int nRead = unzReadCurrentFile(pZip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (nRead < 0) {
            cocos2d::CCLog("can not read zip file %s, error code is %d", strPath.c_str(), nRead);
            bOk = false;
            break;
        }
        if (nRead == 0) break;
        if (fwrite(buffer.data(), 1, static_cast<size_t>(nRead), pOut.get()) != static_cast<size_t>(nRead)) {
            cocos2d::CCLog("can not write destination file %s", strPath.c_str());
            bOk = false;
            break;
        }
    }
    // Closing checks the entry's CRC, so a damaged entry fails here if not before.
    if (unzCloseCurrentFile(pZip) != UNZ_OK && bOk) {
        cocos2d::CCLog("can not read zip file %s, error code is %d", strPath.c_str(), UNZ_CRCERROR);
        bOk = false;
    }
    // Both closes run even after a failure, and bOk keeps the first problem as the only one
    // logged. Buffered data is written here, so a full disk may show only now.
    if (fclose(pOut.release()) != 0 && bOk) {
        cocos2d::CCLog("can not write destination file %s", strPath.c_str());
        bOk = false;
    }
    return bOk;
}

// Creates the folder or the parent folder of the file, and writes a file entry.
bool unpackCurrentEntry(unzFile pZip, const std::string& strFolder, const std::string& strName,
                        const std::atomic<bool>& bCancel)
{
    // strFolder must end with a slash, as nothing is put between the two parts.
    const std::string strPath = strFolder + strName;
    if (strName.back() == '/') {
        if (!AssetsManager::makeSureDirectory(strPath)) {
            cocos2d::CCLog("cannot create the folder %s", strPath.c_str());
            return false;
        }
        return true;
    }
    const size_t nSlash = strPath.find_last_of('/');
    // An archive need not list a folder before its files, so each file makes its own parent: with
    // strFolder "tmp/", "img/a.png" needs "tmp/img/" and "a.png" just "tmp/".
    const std::string strParent = strPath.substr(0, nSlash + 1);
    if (!AssetsManager::makeSureDirectory(strParent)) {
        cocos2d::CCLog("cannot create the folder %s", strParent.c_str());
        return false;
    }
    return writeCurrentEntry(pZip, strPath, bCancel);
}

}  // namespace

bool isSafeZipEntryName(const std::string& strName)
{
    return Utils::isNameInsideFolder(strName);
}

bool unpackZip(const std::string& strZipPath, const std::string& strFolder,
               const std::function<void(int)>& onProgress, const std::atomic<bool>& bCancel)
{
    std::unique_ptr<void, ZipCloser> pZip(unzOpen(strZipPath.c_str()));
    if (!pZip) {
        cocos2d::CCLog("can not open downloaded zip file %s", strZipPath.c_str());
        return false;
    }
    unz_global_info globalInfo;
    if (unzGetGlobalInfo(pZip.get(), &globalInfo) != UNZ_OK) {
        cocos2d::CCLog("can not read file global info of %s", strZipPath.c_str());
        return false;
    }
    cocos2d::CCLog("start uncompressing");
    const uLong nEntries = globalInfo.number_entry;
    if (nEntries > 0 && unzGoToFirstFile(pZip.get()) != UNZ_OK) {
        cocos2d::CCLog("can not read file info");
        return false;
    }
    for (uLong i = 0; i < nEntries; ++i) {
        char szName[kMaxFileName];
        unz_file_info fileInfo;
        if (unzGetCurrentFileInfo(pZip.get(), &fileInfo, szName, sizeof(szName), nullptr, 0, nullptr, 0) != UNZ_OK) {
            cocos2d::CCLog("can not read file info");
            return false;
        }
        // A longer name would arrive cut short and could name another place.
        if (fileInfo.size_filename >= sizeof(szName)) {
            cocos2d::CCLog("zip entry name too long in %s", strZipPath.c_str());
            return false;
        }
        // Built from the stored length, not up to the first zero byte, so an embedded one stays
        // visible to the check below.
        const std::string strName(szName, fileInfo.size_filename);
        if (!isSafeZipEntryName(strName) || strName.find('\0') != std::string::npos) {
            cocos2d::CCLog("refusing zip entry outside the update folder: %s", strName.c_str());
            return false;
        }
        if (!unpackCurrentEntry(pZip.get(), strFolder, strName, bCancel)) return false;
        // Stepping past the last entry does not return UNZ_OK in minizip and would fail a complete
        // archive, so it is skipped there.
        if (i + 1 < nEntries && unzGoToNextFile(pZip.get()) != UNZ_OK) {
            cocos2d::CCLog("can not read next file");
            return false;
        }
        // Counts entries, not bytes: three entries report 33, 66 and 100.
        onProgress(static_cast<int>((i + 1) * 100 / nEntries));
    }
    if (nEntries == 0) onProgress(100);
    cocos2d::CCLog("end uncompressing");
    return true;
}

bool moveFolderContents(const std::string& strFrom, const std::string& strTo)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(strFrom, error), end; !error && it != end; it.increment(error)) {
        // The path below strFrom is kept: with strFrom "stage", "stage/img/a.png" lands at
        // "img/a.png" under strTo.
        const fs::path target = fs::path(strTo) / fs::relative(it->path(), strFrom, error);
        if (error) break;
        if (it->is_directory(error)) {
            fs::create_directories(target, error);
        } else {
            fs::create_directories(target.parent_path(), error);
            // rename replaces a file already there, but works only within one file system. Files
            // moved before a failure stay in strTo.
            if (!error) fs::rename(it->path(), target, error);
        }
        if (error) {
            cocos2d::CCLog("can not move %s into place: %s", it->path().c_str(), error.message().c_str());
            return false;
        }
    }
    // Reached with an error when strFrom cannot be opened or listed, since the loop then ends
    // without returning from its body.
    if (error) {
        cocos2d::CCLog("can not read unpacked folder %s: %s", strFrom.c_str(), error.message().c_str());
        return false;
    }
    fs::remove_all(strFrom, error);
    return true;
}
