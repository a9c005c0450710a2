/*
 * Exercises the shared texture cache: sizes read from image headers, lookup by path, the pixel
 * format given to new textures, removal of unused entries, and asynchronous loading. A synchronous
 * request returns its texture at once. An asynchronous request for an uncached file waits for the
 * harness to step, with one request completing per tick and reporting through a selector on its
 * target. Targets are reference counted, so the later tests also check who keeps them alive
 * between request and callback.
 */
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "testing/TempDir.h"
#include "SheetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {
namespace {

class TextureCacheTest : public SheetTest
{
};

// A JPEG start: SOI, an APP0 segment to skip, then SOF0 with height and width.
std::string jpegHeader(unsigned int width, unsigned int height)
{
    // The explicit length keeps the embedded zero bytes, which would otherwise end the string
    // early. The segment length 00 04 counts its own two bytes plus two of payload, so a reader
    // that skips it lands on the next FF marker.
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8);
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    // High byte first, and height before width: 480 is written as 01 E0, 640 as 02 80.
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xff);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xff);
    bytes += std::string("\x03\x01\x22\x00", 4);
    return bytes;
}

TEST_F(TextureCacheTest, SizesComeFromImageHeaders)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        float width;
        float height;
        // Set for files whose size cannot be read. They still give a texture, sized 0 x 0, and the
        // log mentions the image header.
        bool logsHeader;
    };
    writeTexture("wide.png", 300, 20);
    // Ends two bytes after the signature, long before the width and height.
    std::string truncatedPng("\x89PNG\r\n\x1a\n\x00\x00", 10);
    const std::vector<Case> cases = {
        {"wide.png", "", 300, 20, false},
        {"photo.jpg", jpegHeader(640, 480), 640, 480, false},
        {"short.png", truncatedPng, 0, 0, true},
        {"text.png", "not an image at all", 0, 0, true},
    };
    for (const Case& c : cases) {
        // An empty byte string means the file is already on disk, as wide.png is.
        if (!c.bytes.empty()) writeFile(m_harness.writablePath() + c.name, c.bytes);
        // Cleared for each case, so a message logged for an earlier file cannot count for this
        // one.
        m_harness.captureLog().clear();
        CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(c.name);
        ASSERT_NE(pTexture, nullptr) << c.name;
        EXPECT_EQ(pTexture->getContentSize().width, c.width) << c.name;
        EXPECT_EQ(pTexture->getContentSize().height, c.height) << c.name;
        EXPECT_EQ(pTexture->getPixelsWide(), static_cast<unsigned int>(c.width)) << c.name;
        EXPECT_EQ(m_harness.captureLog().contains("image header"), c.logsHeader) << c.name;
        EXPECT_EQ(pTexture->getFilePath(), m_harness.writablePath() + c.name);
    }
}

TEST_F(TextureCacheTest, CachesByFullPathAndMissingFileGivesNull)
{
    writeTexture("a.png");
    CCTextureCache* pCache = CCTextureCache::sharedTextureCache();
    CCTexture2D* pFirst = pCache->addImage("a.png");
    // The short name and the full path lead to the same entry, so the same object comes back and
    // the count stays at 1. The missing file adds no entry either.
    EXPECT_EQ(pCache->addImage((m_harness.writablePath() + "a.png").c_str()), pFirst);
    EXPECT_EQ(pCache->textureForKey("a.png"), pFirst);
    EXPECT_EQ(pCache->addImage("absent.png"), nullptr);
    EXPECT_EQ(pCache->textureForKey("absent.png"), nullptr);
    EXPECT_EQ(pCache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, TextureKeepsTheDefaultFormatOfItsCreation)
{
    writeTexture("before.png");
    writeTexture("during.png");
    writeTexture("after.png");
    CCTextureCache* pCache = CCTextureCache::sharedTextureCache();
    CCTexture2D* pBefore = pCache->addImage("before.png");
    // The default counts at the moment a texture is created: only during.png is added while
    // RGBA4444 is set, and neither change converts a texture that already exists.
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    CCTexture2D* pDuring = pCache->addImage("during.png");
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    CCTexture2D* pAfter = pCache->addImage("after.png");

    EXPECT_EQ(pBefore->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(pDuring->getPixelFormat(), kCCTexture2DPixelFormat_RGBA4444);
    EXPECT_EQ(pAfter->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
}

TEST_F(TextureCacheTest, EngineResetRestoresTheDefaultFormat)
{
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGB565);
    // Constructing another harness is what resets the engine here; it puts the static default back
    // from RGB565.
    Harness next;
    EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesHeldElsewhere)
{
    writeTexture("held.png");
    writeTexture("loose.png");
    CCTextureCache* pCache = CCTextureCache::sharedTextureCache();
    CCTexture2D* pHeld = pCache->addImage("held.png");
    // This extra reference is what makes held.png count as used. Nothing but the cache holds
    // loose.png, so the sweep drops it.
    pHeld->retain();
    pCache->addImage("loose.png");
    pCache->removeUnusedTextures();
    EXPECT_EQ(pCache->textureForKey("held.png"), pHeld);
    EXPECT_EQ(pCache->textureForKey("loose.png"), nullptr);
    // Explicit removal takes out even a texture held elsewhere. The test's own reference keeps
    // pHeld valid until the release below.
    pCache->removeTexture(pHeld);
    EXPECT_EQ(pCache->getTextureCount(), 0u);
    pHeld->release();
}

// Records the callbacks it gets; counts its own destruction.
class AsyncTarget : public CCObject
{
public:
    // Both pointers refer to variables of the test, which must outlive the target. The counter may
    // be null when destruction is of no interest.
    explicit AsyncTarget(std::vector<std::string>* pCalls, int* pDestroyed = nullptr)
        : m_pCalls(pCalls), m_pDestroyed(pDestroyed)
    {
    }
    ~AsyncTarget() override
    {
        if (m_pDestroyed) ++*m_pDestroyed;
    }
    void loaded(CCObject* pObject)
    {
        CCTexture2D* pTexture = static_cast<CCTexture2D*>(pObject);
        // A failed load arrives as a null object and is recorded as "NULL". That text has no
        // slash, so find_last_of gives npos, npos + 1 wraps to 0, and substr keeps the whole
        // string.
        const std::string path = pTexture ? pTexture->getFilePath() : std::string("NULL");
        m_pCalls->push_back(path.substr(path.find_last_of('/') + 1));
    }

private:
    std::vector<std::string>* m_pCalls;
    int* m_pDestroyed;
};

TEST_F(TextureCacheTest, CachedTextureCallsBackInsideTheRequest)
{
    writeTexture("ready.png");
    // Loading the file beforehand lets the asynchronous request find it cached, so the callback
    // runs before the request returns, without a step, and nothing stays pending.
    CCTextureCache::sharedTextureCache()->addImage("ready.png");
    std::vector<std::string> calls;
    AsyncTarget target(&calls);
    CCTextureCache::sharedTextureCache()->addImageAsync("ready.png", &target,
                                                        callfuncO_selector(AsyncTarget::loaded));
    EXPECT_EQ(calls, std::vector<std::string>({"ready.png"}));
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->getPendingAsyncCount(), 0u);
}

TEST_F(TextureCacheTest, UncachedRequestsCompleteOnePerTickInOrder)
{
    writeTexture("first.png");
    writeTexture("second.png");
    std::vector<std::string> calls;
    AsyncTarget* pTarget = new AsyncTarget(&calls);
    CCTextureCache* pCache = CCTextureCache::sharedTextureCache();
    pCache->addImageAsync("first.png", pTarget, callfuncO_selector(AsyncTarget::loaded));
    pCache->addImageAsync("second.png", pTarget, callfuncO_selector(AsyncTarget::loaded));
    // A missing file keeps its place in the queue: its callback comes on the third tick, with
    // null.
    pCache->addImageAsync("missing.png", pTarget, callfuncO_selector(AsyncTarget::loaded));
    EXPECT_TRUE(calls.empty());

    m_harness.step();
    EXPECT_EQ(calls, std::vector<std::string>({"first.png"}));
    m_harness.step();
    EXPECT_EQ(calls, std::vector<std::string>({"first.png", "second.png"}));
    m_harness.step();
    EXPECT_EQ(calls, std::vector<std::string>({"first.png", "second.png", "NULL"}));
    // Further ticks find the queue empty, so no callback is repeated.
    m_harness.step(2);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_NE(pCache->textureForKey("second.png"), nullptr);
    pTarget->release();
}

TEST_F(TextureCacheTest, TargetStaysAliveUntilItsCallback)
{
    writeTexture("late.png");
    std::vector<std::string> calls;
    int destroyed = 0;
    AsyncTarget* pTarget = new AsyncTarget(&calls, &destroyed);
    pTarget->autorelease();
    CCTextureCache::sharedTextureCache()->addImageAsync("late.png", pTarget,
                                                        callfuncO_selector(AsyncTarget::loaded));
    // The drain drops the pool's reference, leaving the pending request as the only holder. The
    // target therefore survives until its callback and is destroyed within the same step.
    m_harness.drainPool();
    EXPECT_EQ(destroyed, 0);
    m_harness.step();
    EXPECT_EQ(calls, std::vector<std::string>({"late.png"}));
    EXPECT_EQ(destroyed, 1);
}

// A callback asking for another texture from inside the tick gets it on a later tick.
class ChainingTarget : public CCObject
{
public:
    std::vector<std::string> calls;
    void loaded(CCObject* pObject)
    {
        calls.push_back(static_cast<CCTexture2D*>(pObject)->getFilePath());
        // Only the first callback asks again; without this check each arrival of two.png would
        // request it once more.
        if (calls.size() == 1) {
            CCTextureCache::sharedTextureCache()->addImageAsync("two.png", this,
                                                                callfuncO_selector(ChainingTarget::loaded));
        }
    }
};

TEST_F(TextureCacheTest, RequestMadeInsideACallbackCompletesOnTheNextTick)
{
    writeTexture("one.png");
    writeTexture("two.png");
    ChainingTarget target;
    CCTextureCache::sharedTextureCache()->addImageAsync("one.png", &target,
                                                        callfuncO_selector(ChainingTarget::loaded));
    m_harness.step();
    EXPECT_EQ(target.calls.size(), 1u);
    m_harness.step();
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[1], m_harness.writablePath() + "two.png");
}

TEST_F(TextureCacheTest, PurgeWithPendingRequestsReleasesTargetsUncalled)
{
    std::vector<std::string> calls;
    int destroyed = 0;
    AsyncTarget* pTarget = new AsyncTarget(&calls, &destroyed);
    CCTextureCache::sharedTextureCache()->addImageAsync("never.png", pTarget,
                                                        callfuncO_selector(AsyncTarget::loaded));
    pTarget->release();
    // The queued request held the last reference to the target, so purging destroys the target
    // without calling it. The ticks that follow must find nothing left to deliver.
    CCTextureCache::purgeSharedTextureCache();
    EXPECT_EQ(destroyed, 1);
    m_harness.step(2);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
