#ifndef ENGINE_PLATFORM_CCFILEUTILS_H
#define ENGINE_PLATFORM_CCFILEUTILS_H

// Finds resources along the search paths and reads them.

#include "CCObject.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

NS_CC_BEGIN

// A whole file as getFileText reads it: `size` bytes, then a zero. `capacity` is the room of `bytes`, which
// the next read into the same text reuses when the file fits.
struct CCFileText
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

class CCArray;
class CCDictionary;

class CCFileUtils
{
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();
    virtual ~CCFileUtils();

    // An absolute name is returned as is. Otherwise each search path, and within it each resolution-order
    // entry, gives searchPath + the name's folder + entry + the name's file ("images/x.png" in "hd/":
    // "images/hd/x.png"); the first that exists wins and is cached. A name found nowhere comes back
    // unchanged and is not cached.
    virtual std::string fullPathForFilename(const char* pszFileName);
    // The folder of relativeFile (up to its last "/") followed by name.
    virtual const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);

    // Relative paths resolve against the resource root and get a trailing "/"; the root is added at the
    // end when absent. Clears the lookup cache.
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual void addSearchPath(const char* path);
    virtual const std::vector<std::string>& getSearchPaths();
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    virtual void addSearchResolutionsOrder(const char* order);
    virtual const std::vector<std::string>& getSearchResolutionsOrder();
    virtual void purgeCachedEntries();

    // While one is alive, a folder of the search paths found missing is not looked in again, so that many
    // files read from the same folders (the tables at start) cost one failed look-up per missing folder
    // rather than one per file. A file put into such a folder meanwhile is found once the last batch ends
    // or the paths are set again, as an update does after writing its files.
    class LookupBatch
    {
    public:
        explicit LookupBatch(CCFileUtils& files);
        ~LookupBatch();
        LookupBatch(const LookupBatch&) = delete;
        LookupBatch& operator=(const LookupBatch&) = delete;

    private:
        CCFileUtils& m_files;
    };

    // The whole file in a new[] buffer the caller delete[]s. A missing file gives NULL, size 0 and the
    // log line "Get data from file(<name>) failed!".
    virtual unsigned char* getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize);
    // The same into a string; false (and the same log line) when unreadable.
    bool getFileContents(const std::string& fileName, std::string& contents);
    // The same with a zero after the bytes, in memory not cleared first: for parsers that work in place.
    // A text that already holds room reads into it, so files read one after another through one text
    // touch fresh memory only for the largest.
    bool getFileText(const std::string& fileName, CCFileText& text);

    virtual bool isFileExist(const std::string& strFilePath);
    virtual bool isAbsolutePath(const std::string& strPath);
    // Exists and ends with "/".
    virtual std::string getWritablePath();

    // Property lists, owned by the caller (count 1, not autoreleased); empty when unreadable.
    virtual CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    virtual CCArray* createCCArrayWithContentsOfFile(const std::string& filename);

    // Headless additions: where resources and writable files live.
    void setResourceRootPath(const std::string& dir);
    const std::string& getResourceRootPath() const { return m_strResourceRoot; }
    void setWritablePath(const std::string& dir);
    void setPopupNotify(bool bNotify) { m_bPopupNotify = bNotify; }
    bool isPopupNotify() const { return m_bPopupNotify; }

protected:
    CCFileUtils();

private:
    std::string absoluteSearchPath(const std::string& path) const;
    // The first place of a relative name along the search paths for which probe(candidate) is true; empty
    // when none is. Under m_mutex.
    template <class Probe>
    std::string findAlongSearchPaths(const std::string& name, Probe probe);
    bool isKnownMissingFolder(const std::string& candidate) const;
    void noteFolderOf(const std::string& candidate);
    // The found places and the folders looked at are stale: the paths changed or files may have arrived.
    void forgetLookups();
    // The file fullPathForFilename would name, opened for reading: each place is tried with open() itself,
    // a system call less per file than looking before opening. -1 when it cannot be opened.
    int openForReading(const std::string& fileName);
    template <class Buffer>
    bool readWholeFile(const std::string& fileName, Buffer& buffer);
    void logReadFailure(const char* pszFileName);

    std::recursive_mutex m_mutex;
    std::string m_strResourceRoot;
    std::string m_strWritablePath;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_resolutionsOrder;
    std::unordered_map<std::string, std::string> m_fullPathCache;
    // Folders of the search paths looked at while a batch is open: missing, and there.
    std::vector<std::string> m_missingFolders;
    std::vector<std::string> m_presentFolders;
    int m_nLookupBatches = 0;
    std::string m_strRelativeResult;
    bool m_bPopupNotify;
};

NS_CC_END

#endif
