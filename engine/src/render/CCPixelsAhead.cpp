/*
 * Decodes image files into Cairo surfaces on a single background thread. A path comes in through
 * ccDecodePixelsAhead, passes through a queue to the thread, and its surface goes out through
 * ccTakePixelsDecodedAhead. Callers can ask again until the answer is true and then take. One
 * mutex guards the map of pictures, both queues and the byte count; the thread lets it go while it
 * reads and decodes, so asking does not wait for a decoding.
 */
#include "CCPixelsAhead.h"

#include "CCDrawingLibraries.h"
#include "CCImageDecoder.h"
#include "CCImageHeader.h"
#include "CCTexture2D.h"
#include "CCTexturePixels.h"

#include <cairo.h>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

NS_CC_BEGIN

namespace {

// The whole file, read without the file utilities (which the main thread may tear down at exit).
bool readPictureFile(const std::string& path, std::string& bytes)
{
    FILE* pFile = std::fopen(path.c_str(), "rb");
    if (!pFile) return false;
    bool bRead = std::fseek(pFile, 0, SEEK_END) == 0;
    // A failed seek and a failed ftell both end as -1, which the next line turns into a failure.
    const long lSize = bRead ? std::ftell(pFile) : -1;
    bRead = lSize >= 0 && std::fseek(pFile, 0, SEEK_SET) == 0;
    if (bRead) {
        bytes.resize(static_cast<size_t>(lSize));
        // An empty file counts as read; a short read does not.
        bRead = bytes.empty() || std::fread(&bytes[0], 1, bytes.size(), pFile) == bytes.size();
    }
    std::fclose(pFile);
    return bRead;
}

class AheadDecoder
{
public:
    static AheadDecoder& shared()
    {
        static AheadDecoder decoder;
        return decoder;
    }

    AheadDecoder() : m_uHeldBytes(0), m_bStopping(false)
    {
        // Opened here, so that the libraries outlive this decoder at exit.
        drawLibs();
    }

    ~AheadDecoder()
    {
        {
            // Set under the mutex, or the thread could test the flag, miss the notify and then
            // sleep for good, leaving join stuck.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;
        }
        m_wake.notify_all();
        // A decoding under way is finished and stored in m_pictures first, so the loop below frees
        // its surface too; paths still waiting are not decoded.
        if (m_thread.joinable()) m_thread.join();
        for (auto& entry : m_pictures) {
            if (entry.second.pSurface) drawLibs().cairo_surface_destroy(entry.second.pSurface);
        }
    }

    AheadDecoder(const AheadDecoder&) = delete;
    AheadDecoder& operator=(const AheadDecoder&) = delete;

    bool ask(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_pictures.find(path);
        // A picture that failed is done as well: true sends the caller on to draw, and take then
        // gives NULL.
        if (found != m_pictures.end()) return found->second.eState == State::kDone;
        m_pictures.emplace(path, Picture());
        m_waiting.push_back(path);
        if (!m_thread.joinable()) m_thread = std::thread([this]() { run(); });
        m_wake.notify_one();
        return false;
    }

    cairo_surface_t* take(const std::string& path)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto found = m_pictures.find(path);
        if (found == m_pictures.end()) return NULL;
        if (found->second.eState == State::kWaiting) {
            // Not begun: the caller decodes it at once rather than wait behind the others.
            m_pictures.erase(found);
            // Its name must leave the queue together with the entry: run looks names up with at,
            // which throws on a missing one.
            for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
                if (*it == path) {
                    m_waiting.erase(it);
                    break;
                }
            }
            return NULL;
        }
        // Waits for this picture alone; the mutex is free meanwhile, so the thread can store its
        // result.
        m_decoded.wait(lock, [this, &path]() { return m_pictures.at(path).eState == State::kDone; });
        found = m_pictures.find(path);
        cairo_surface_t* pSurface = found->second.pSurface;
        m_uHeldBytes -= found->second.uBytes;
        m_pictures.erase(found);
        return pSurface;
    }

private:
    enum class State
    {
        kWaiting,
        kDecoding,
        kDone,
    };

    struct Picture
    {
        State eState = State::kWaiting;
        cairo_surface_t* pSurface = NULL;  // when done; NULL when it could not be read or decoded
        size_t uBytes = 0;
    };

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this]() { return m_bStopping || !m_waiting.empty(); });
            if (m_bStopping) return;
            // Copied, since pop_front destroys the queue's string.
            const std::string path = m_waiting.front();
            m_waiting.pop_front();
            m_pictures.at(path).eState = State::kDecoding;
            lock.unlock();
            cairo_surface_t* pSurface = decode(path);
            lock.lock();
            // Only the decoding thread ends a decoding, and nothing drops a picture while it decodes.
            Picture& picture = m_pictures.at(path);
            picture.eState = State::kDone;
            picture.pSurface = pSurface;
            if (pSurface) {
                const CCDrawingLibraries& libs = drawLibs();
                // At four bytes a pixel a 1136x640 picture counts 4544 * 640 = 2,908,160 bytes.
                // Seventeen fit the budget of 50,331,648; the eighteenth makes letGoBeyondBudget
                // drop the oldest.
                picture.uBytes = static_cast<size_t>(libs.cairo_image_surface_get_stride(pSurface)) *
                                 static_cast<size_t>(libs.cairo_image_surface_get_height(pSurface));
                m_uHeldBytes += picture.uBytes;
                m_doneOrder.push_back(path);
                letGoBeyondBudget();
            }
            m_decoded.notify_all();
        }
    }

    static cairo_surface_t* decode(const std::string& path)
    {
        std::string bytes;
        std::string error;
        if (!readPictureFile(path, bytes)) return NULL;
        return decodeImageBytes(bytes, error);
    }

    // Pictures never taken (their texture was freed before it was drawn) go, the first decoded first.
    void letGoBeyondBudget()
    {
        // Runs with the mutex held. A dropped path is forgotten, so asking for it again starts a
        // new decoding.
        while (m_uHeldBytes > kMostBytesDecodedAhead && !m_doneOrder.empty()) {
            auto found = m_pictures.find(m_doneOrder.front());
            m_doneOrder.pop_front();
            // Taken already, or taken and asked for again since.
            if (found == m_pictures.end() || found->second.eState != State::kDone) continue;
            // Failed pictures are not queued in m_doneOrder, but an older name of the same path
            // can lead to one. It holds no bytes, and keeping it lets ask go on answering true.
            if (!found->second.pSurface) continue;
            m_uHeldBytes -= found->second.uBytes;
            drawLibs().cairo_surface_destroy(found->second.pSurface);
            m_pictures.erase(found);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_decoded;
    std::unordered_map<std::string, Picture> m_pictures;
    std::deque<std::string> m_waiting;
    std::deque<std::string> m_doneOrder;
    size_t m_uHeldBytes;
    bool m_bStopping;
    std::thread m_thread;
};

}  // namespace

bool ccDecodePixelsAhead(CCTexture2D* texture)
{
    if (!texture || ccTextureHasPixels(texture)) return true;
    const std::string& path = texture->getFilePath();
    // Relative paths are the file utilities' to resolve; pictures too large are refused when drawn.
    if (path.empty() || path[0] != '/') return true;
    if (texture->getPixelsWide() > kMaxImageSide || texture->getPixelsHigh() > kMaxImageSide) return true;
    return AheadDecoder::shared().ask(path);
}

cairo_surface_t* ccTakePixelsDecodedAhead(const std::string& filePath)
{
    return AheadDecoder::shared().take(filePath);
}

NS_CC_END
