/*
 * Turns resource names into paths and reads whole files. A name is tried under each search path
 * combined with each resolution folder, and the first hit is cached; absolute paths skip the
 * search. Reading opens the candidates directly, so finding and opening share one step, and plists
 * are parsed from the bytes read. Cache, paths and folder notes belong together under one
 * recursive mutex, and changing any setting that affects the search must clear what was looked up.
 */
#include "CCFileUtils.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCPlistReader.h"
#include "CCSingletonRegistry.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

NS_CC_BEGIN

namespace {

CCFileUtils* s_pFileUtils = NULL;

std::string withTrailingSlash(std::string path)
{
    // Paths are joined by plain concatenation, so folders need their slash. An empty text stays
    // empty; a slash would turn it into the file system root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string executableFolder()
{
    // Both default folders ask: read once, with one call (the library's link reading checks the link first).
    static const std::string s_strFolder = [] {
        char buffer[4096];
        const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
        std::error_code error;
        // readlink cuts a long path without saying so, so a completely filled buffer counts as
        // failure, and the current folder is used.
        if (length <= 0 || static_cast<size_t>(length) == sizeof buffer)
            return std::filesystem::current_path(error).string();
        // readlink writes no terminating zero, so the length is passed explicitly.
        return std::filesystem::path(std::string(buffer, static_cast<size_t>(length))).parent_path().string();
    }();
    return s_strFolder;
}

std::string defaultResourceRoot()
{
    const char* env = std::getenv("ENGINE_RESOURCE_ROOT");
    // A variable that is set but empty counts as unset. Otherwise a program at /opt/game/app gets
    // /opt/game/resources/.
    if (env && *env) return withTrailingSlash(env);
    return withTrailingSlash(executableFolder()) + "resources/";
}

std::string defaultWritablePath()
{
    const char* env = std::getenv("ENGINE_WRITABLE_PATH");
    if (env && *env) return withTrailingSlash(env);
    return withTrailingSlash(executableFolder()) + "writable/";
}

bool isAbsolutePathText(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

bool pathExists(const std::string& path)
{
    struct stat st;
    // Folders count as existing too; a symbolic link counts only if its target exists.
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// The writable folder made since it was last set (empty: none). The start asks for it a dozen times, and
// each check was a system call or two. Kept here rather than in the object so the class's layout, which
// most of the game compiles against, stays as it is; there is one object at a time.
std::string& madeWritableFolder()
{
    static std::string s_strFolder;
    return s_strFolder;
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    return sharedSingleton(
        s_pFileUtils, [] { return new CCFileUtils(); }, "CCFileUtils", kCCPurgeOrderStorage + 10,
        &CCFileUtils::purgeFileUtils);
}

void CCFileUtils::purgeFileUtils()
{
    delete takeSingleton(s_pFileUtils);
}

CCFileUtils::CCFileUtils()
    : m_strResourceRoot(defaultResourceRoot()), m_strWritablePath(defaultWritablePath()), m_bPopupNotify(true)
{
    m_searchPaths.push_back(m_strResourceRoot);
    // The empty resolution stands for the plain folder; without any entry the search would try
    // nothing.
    m_resolutionsOrder.push_back("");
    // The note is static and outlives the object, so a new object must not inherit it.
    madeWritableFolder().clear();
}

CCFileUtils::~CCFileUtils() {}

std::string CCFileUtils::absoluteSearchPath(const std::string& path) const
{
    if (isAbsolutePathText(path)) return withTrailingSlash(path);
    // An empty path gives the resource root itself.
    return withTrailingSlash(m_strResourceRoot + path);
}

bool CCFileUtils::isAbsolutePath(const std::string& strPath)
{
    return isAbsolutePathText(strPath);
}

template <class Probe>
std::string CCFileUtils::findAlongSearchPaths(const std::string& name, Probe probe)
{
    // A resolution folder sits beside the file: "images/x.png" in "hd/" is "images/hd/x.png".
    const size_t slash = name.rfind('/');
    const size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    std::string candidate;
    // The search path is the outer loop: every resolution folder of the first path is tried before
    // the second path.
    for (const std::string& searchPath : m_searchPaths) {
        for (const std::string& resolution : m_resolutionsOrder) {
            candidate.assign(searchPath).append(name, 0, fileStart).append(resolution).append(name, fileStart,
                                                                                              std::string::npos);
            // Inside a batch, a folder known to be missing rules out its files without a system
            // call.
            if (m_nLookupBatches > 0 && isKnownMissingFolder(candidate)) continue;
            if (probe(candidate)) return candidate;
            // Only a miss is worth noting: the folder is checked once, and later names in it
            // profit if it is missing.
            if (m_nLookupBatches > 0) noteFolderOf(candidate);
        }
    }
    return std::string();
}

namespace {

// The length of a path's folder with its last '/'.
size_t folderLength(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // The slash is included: "/res/images/x.png" gives 12, the length of "/res/images/". Without a
    // slash the folder is empty.
    return slash == std::string::npos ? 0 : slash + 1;
}

bool holdsFolderOf(const std::vector<std::string>& folders, const std::string& path)
{
    const size_t length = folderLength(path);
    for (const std::string& folder : folders) {
        // Equal length is required, so "/res/" does not match a file in "/res/images/".
        if (folder.size() == length && path.compare(0, length, folder) == 0) return true;
    }
    return false;
}

}  // namespace

bool CCFileUtils::isKnownMissingFolder(const std::string& candidate) const
{
    return holdsFolderOf(m_missingFolders, candidate);
}

void CCFileUtils::noteFolderOf(const std::string& candidate)
{
    if (holdsFolderOf(m_missingFolders, candidate) || holdsFolderOf(m_presentFolders, candidate)) return;
    // The trailing slash stays on, so a plain file of that name does not pass for a folder.
    const std::string folder = candidate.substr(0, folderLength(candidate));
    (pathExists(folder) ? m_presentFolders : m_missingFolders).push_back(folder);
}

void CCFileUtils::forgetLookups()
{
    // These results hold only for the current paths and resolutions. Callers hold the mutex.
    m_fullPathCache.clear();
    m_missingFolders.clear();
    m_presentFolders.clear();
}

CCFileUtils::LookupBatch::LookupBatch(CCFileUtils& files) : m_files(files)
{
    std::lock_guard<std::recursive_mutex> lock(m_files.m_mutex);
    // A count and not a flag, so batches can nest.
    ++m_files.m_nLookupBatches;
}

CCFileUtils::LookupBatch::~LookupBatch()
{
    std::lock_guard<std::recursive_mutex> lock(m_files.m_mutex);
    // The last batch to end drops the folder notes, since folders may be created later. Full paths
    // already found stay cached.
    if (--m_files.m_nLookupBatches > 0) return;
    m_files.m_missingFolders.clear();
    m_files.m_presentFolders.clear();
}

std::string CCFileUtils::fullPathForFilename(const char* pszFileName)
{
    if (!pszFileName || !*pszFileName) return std::string();
    const std::string name(pszFileName);
    // An absolute path comes back unchecked, whether or not it exists.
    if (isAbsolutePath(name)) return name;

    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto cached = m_fullPathCache.find(name);
    if (cached != m_fullPathCache.end()) return cached->second;
    const std::string found = findAlongSearchPaths(name, [](const std::string& candidate) { return pathExists(candidate); });
    // A miss returns the name unchanged and is not cached, so a file created later can still be
    // found.
    if (found.empty()) return name;
    m_fullPathCache[name] = found;
    return found;
}

const char* CCFileUtils::fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile)
{
    const std::string relative = pszRelativeFile ? pszRelativeFile : "";
    const size_t slash = relative.rfind('/');
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // "a.png" relative to "ui/menu.plist" gives "ui/a.png". The text lives in a member, so the
    // returned pointer is good only until the next call.
    m_strRelativeResult = (slash == std::string::npos ? std::string() : relative.substr(0, slash + 1)) +
                          (pszFilename ? pszFilename : "");
    return m_strRelativeResult.c_str();
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A copy first: callers pass getSearchPaths() back in.
    const std::vector<std::string> requested = searchPaths;
    m_searchPaths.clear();
    bool bHasRoot = false;
    for (const std::string& path : requested) {
        const std::string full = absoluteSearchPath(path);
        bHasRoot = bHasRoot || full == m_strResourceRoot;
        m_searchPaths.push_back(full);
    }
    // The resource root always stays searchable: unless the caller placed it in the list, it goes
    // last.
    if (!bHasRoot) m_searchPaths.push_back(m_strResourceRoot);
    forgetLookups();
}

void CCFileUtils::addSearchPath(const char* path)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Added at the end, so it is searched after everything already listed, the resource root
    // included.
    m_searchPaths.push_back(absoluteSearchPath(path ? path : ""));
    forgetLookups();
}

const std::vector<std::string>& CCFileUtils::getSearchPaths()
{
    return m_searchPaths;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_resolutionsOrder.clear();
    for (const std::string& order : searchResolutionsOrder) {
        // The new list replaces the old one entirely. Unless it contains an empty entry, files
        // lying directly in the plain folder are no longer found.
        m_resolutionsOrder.push_back(withTrailingSlash(order));
    }
    if (m_resolutionsOrder.empty()) m_resolutionsOrder.push_back("");
    forgetLookups();
}

void CCFileUtils::addSearchResolutionsOrder(const char* order)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_resolutionsOrder.push_back(withTrailingSlash(order ? order : ""));
    forgetLookups();
}

const std::vector<std::string>& CCFileUtils::getSearchResolutionsOrder()
{
    return m_resolutionsOrder;
}

void CCFileUtils::purgeCachedEntries()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Needed when files change on disk: a cached path is otherwise used without checking that it
    // still exists.
    forgetLookups();
}

namespace {

// Where readWholeFile puts the bytes: a string, cleared as it grows, or a text buffer that is not.
struct StringBuffer
{
    std::string& contents;
    char* resize(size_t size)
    {
        contents.resize(size);
        // The next resize may move the bytes, so readWholeFile takes the pointer again after each
        // one.
        return &contents[0];
    }
    void finish(size_t size) { contents.resize(size); }
};

struct TextBuffer
{
    CCFileText& text;
    // One byte more than asked for, for the zero after the bytes.
    char* resize(size_t size)
    {
        // Room from an earlier read is reused if it suffices. When growth happens in mid-file,
        // text.size still holds the previous size, so the bytes read so far are copied over.
        if (size + 1 > text.capacity) {
            std::unique_ptr<char[]> larger(new char[size + 1]);
            if (text.bytes) std::memcpy(larger.get(), text.bytes.get(), text.size);
            text.bytes = std::move(larger);
            text.capacity = size + 1;
        }
        text.size = size;
        return text.bytes.get();
    }
    void finish(size_t size)
    {
        text.size = size;
        // Within bounds, because resize made room for one byte beyond the size it was asked for.
        text.bytes[size] = '\0';
    }
};

}  // namespace

int CCFileUtils::openForReading(const std::string& fileName)
{
    // Not blocking, so that a FIFO is refused by the check in readWholeFile instead of waiting for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (isAbsolutePath(fileName)) return ::open(fileName.c_str(), flags);
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        auto cached = m_fullPathCache.find(fileName);
        // A cached path is opened with no new search; if the file has gone, this fails until the
        // look-ups are forgotten.
        if (cached != m_fullPathCache.end()) return ::open(cached->second.c_str(), flags);
        int fd = -1;
        // The probe opens each candidate instead of checking it first, so a hit costs one system
        // call and its descriptor is the result. It may still be -1 for a place that exists but
        // cannot be opened.
        std::string found = findAlongSearchPaths(fileName, [&fd](const std::string& candidate) {
            fd = ::open(candidate.c_str(), flags);
            // A place that is there but will not open is still where the name is, as a look-up finds it.
            return fd >= 0 || (errno != ENOENT && errno != ENOTDIR && pathExists(candidate));
        });
        if (!found.empty()) {
            // Moved in: each table's file passes here once at the start.
            m_fullPathCache[fileName] = std::move(found);
            return fd;
        }
    }
    // Found nowhere: the name as it stands, as fullPathForFilename gives it back.
    return ::open(fileName.c_str(), flags);
}

template <class Buffer>
bool CCFileUtils::readWholeFile(const std::string& fileName, Buffer& buffer)
{
    const int fd = openForReading(fileName);
    if (fd < 0) return false;
    struct stat st;
    // Folders, FIFOs and devices are refused here although they may have opened.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        // One read asking a byte more than fstat gave: a regular file answers short only at its end, so a
        // short read ends the file without another call; a file that grew since is still read to its end.
        size_t wanted = static_cast<size_t>(st.st_size) + 1;
        // For a file of 100 bytes, 101 are requested; the read returns 100, which is short, and
        // the loop ends after one call.
        char* pBytes = buffer.resize(wanted);
        size_t filled = 0;
        for (;;) {
            const ssize_t count = ::read(fd, pBytes + filled, wanted - filled);
            // A signal interrupted the read before any byte arrived, so it is simply repeated.
            if (count < 0 && errno == EINTR) continue;
            ok = count >= 0;
            if (count <= 0) break;
            filled += static_cast<size_t>(count);
            if (filled < wanted) break;
            // The buffer was filled completely, so the file is longer than fstat said; the next
            // read continues after the bytes already held.
            wanted += 4096;
            pBytes = buffer.resize(wanted);
        }
        // Cuts the buffer back to the bytes actually read, also after a failed read.
        buffer.finish(filled);
    }
    ::close(fd);
    return ok;
}

void CCFileUtils::logReadFailure(const char* pszFileName)
{
    CCLog("Get data from file(%s) failed!", pszFileName ? pszFileName : "");
}

bool CCFileUtils::getFileContents(const std::string& fileName, std::string& contents)
{
    contents.clear();
    StringBuffer buffer{contents};
    // An empty name fails here without touching the disk.
    if (!fileName.empty() && readWholeFile(fileName, buffer)) return true;
    logReadFailure(fileName.c_str());
    return false;
}

bool CCFileUtils::getFileText(const std::string& fileName, CCFileText& text)
{
    // The room held stays; what it held does not count.
    text.size = 0;
    TextBuffer buffer{text};
    if (!fileName.empty() && readWholeFile(fileName, buffer)) return true;
    // Failure gives up the reusable room as well, so no bytes of a partial read remain.
    text = CCFileText();
    logReadFailure(fileName.c_str());
    return false;
}

unsigned char* CCFileUtils::getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize)
{
    // The mode has no effect; bytes are read as they are.
    CC_UNUSED_PARAM(pszMode);
    if (pSize) *pSize = 0;
    std::string contents;
    if (!pszFileName || !getFileContents(pszFileName, contents)) {
        // getFileContents logs its own failures, so only the NULL name, which never reaches it, is
        // logged here.
        if (!pszFileName) logReadFailure(pszFileName);
        return NULL;
    }
    // The caller owns this buffer and frees it with delete[]. The extra byte holds a zero that
    // *pSize does not count.
    unsigned char* pBuffer = new unsigned char[contents.size() + 1];
    std::memcpy(pBuffer, contents.data(), contents.size());
    pBuffer[contents.size()] = 0;
    if (pSize) *pSize = static_cast<unsigned long>(contents.size());
    return pBuffer;
}

bool CCFileUtils::isFileExist(const std::string& strFilePath)
{
    if (strFilePath.empty()) return false;
    if (isAbsolutePath(strFilePath)) return pathExists(strFilePath);
    // A name that was not found comes back unchanged, so it is checked again here, this time
    // relative to the current folder.
    return pathExists(fullPathForFilename(strFilePath.c_str()));
}

std::string CCFileUtils::getWritablePath()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (madeWritableFolder() != m_strWritablePath) {
        std::error_code error;
        std::filesystem::create_directories(m_strWritablePath, error);
        if (error) CCLog("CCFileUtils: cannot create the writable folder %s", m_strWritablePath.c_str());
        // Noted only on success, so a failed creation is tried again on the next call. The path is
        // returned either way.
        if (!error) madeWritableFolder() = m_strWritablePath;
    }
    return m_strWritablePath;
}

void CCFileUtils::setResourceRootPath(const std::string& dir)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string oldRoot = m_strResourceRoot;
    std::error_code error;
    // A relative folder is resolved against the current one now, so a later change of directory
    // does not move the root.
    const std::string absolute = isAbsolutePath(dir) ? dir : std::filesystem::absolute(dir, error).string();
    m_strResourceRoot = withTrailingSlash(absolute);
    for (std::string& path : m_searchPaths) {
        // Only entries equal to the old root follow the change; one built from it earlier, such as
        // the old root plus "ui/", keeps its text.
        if (path == oldRoot) path = m_strResourceRoot;
    }
    forgetLookups();
}

void CCFileUtils::setWritablePath(const std::string& dir)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_strWritablePath = withTrailingSlash(dir);
    // Makes the next getWritablePath create the new folder; nothing is created here.
    madeWritableFolder().clear();
}

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string& filename)
{
    std::string contents;
    // A failed read gives an empty dictionary, not NULL, so createWithContentsOfFile can
    // autorelease the result unchecked. The object is new and belongs to the caller.
    if (!getFileContents(filename, contents)) return new CCDictionary();
    return readPlistDictionary(contents, filename);
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string& filename)
{
    std::string contents;
    // Like the dictionary: an empty array on failure, owned by the caller.
    if (!getFileContents(filename, contents)) return new CCArray();
    return readPlistArray(contents, filename);
}

NS_CC_END
