// The file-backed constructors of the containers, kept beside the file utilities they use.

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCString.h"

// Builds containers from files through the shared file utilities, with a NULL name treated as an
// empty one. The ThreadSafe variants stay out of the autorelease pool, so the caller must release
// their result; the plain ones autorelease it.
NS_CC_BEGIN

CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName)
{
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(pFileName ? pFileName : "");
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName)
{
    CCDictionary* pRet = createWithContentsOfFileThreadSafe(pFileName);
    pRet->autorelease();
    return pRet;
}

CCArray* CCArray::createWithContentsOfFileThreadSafe(const char* pFileName)
{
    return CCFileUtils::sharedFileUtils()->createCCArrayWithContentsOfFile(pFileName ? pFileName : "");
}

CCArray* CCArray::createWithContentsOfFile(const char* pFileName)
{
    CCArray* pRet = createWithContentsOfFileThreadSafe(pFileName);
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithContentsOfFile(const char* pszFileName)
{
    std::string contents;
    CCFileUtils::sharedFileUtils()->getFileContents(pszFileName ? pszFileName : "", contents);
    // The result of the read is not checked: a file that cannot be opened is logged and gives an
    // empty string, not NULL.
    return create(contents);
}

NS_CC_END
