/*
 * Packs name and content pairs into a zip archive with minizip and reads whole files back;
 * zipBytes joins the two by writing into a temporary folder and returning the bytes found there.
 */
#include "support/ZipFixture.h"

#include <minizip/zip.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "testing/TempDir.h"

namespace testsupport {

bool writeZip(const std::string& strPath, const ZipEntries& entries)
{
    zipFile pZip = zipOpen(strPath.c_str(), APPEND_STATUS_CREATE);
    if (!pZip) return false;
    bool bOk = true;
    // After a failure bOk skips the minizip calls of the remaining entries, yet control still
    // reaches zipClose, which must release the handle.
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        bOk = bOk && zipOpenNewFileInZip(pZip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK;
        if (bOk && !entry.second.empty()) {
            bOk = zipWriteInFileInZip(pZip, entry.second.data(), static_cast<unsigned>(entry.second.size())) == ZIP_OK;
        }
        bOk = bOk && zipCloseFileInZip(pZip) == ZIP_OK;
    }
    return zipClose(pZip, nullptr) == ZIP_OK && bOk;
}

// A failed write gives an empty string.
std::string zipBytes(const ZipEntries& entries)
{
    cocos2d::testing::TempDir folder;
    const std::string strPath = folder.file("package.zip");
    return writeZip(strPath, entries) ? readFile(strPath) : std::string();
}

std::string readFile(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace testsupport
