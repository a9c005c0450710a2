/*
 * Turns the delegate's callbacks into an ordered list of texts and steps the harness until one of
 * them marks the end of the update.
 */
#include "UpdateTestSupport.h"

#include <chrono>
#include <thread>


void RecordingAssetsDelegate::onError(AssetsManager::ErrorCode eCode)
{
    m_events.push_back("error " + std::to_string(static_cast<int>(eCode)));
}

void RecordingAssetsDelegate::onNetDownloadProgress(int nPercent, double dNow, double dTotal)
{
    m_downloadPercents.push_back(nPercent);
    m_events.push_back("progress " + std::to_string(nPercent) + " " + std::to_string(static_cast<long>(dNow)) + "/" +
                       std::to_string(static_cast<long>(dTotal)));
}

void RecordingAssetsDelegate::onUncompressProgress(int nPercent)
{
    m_unpackPercents.push_back(nPercent);
    m_events.push_back("unpacked " + std::to_string(nPercent));
}

// Looks through the whole list, so clearing m_events before another update is what makes this
// false again. The two percent lists are separate and keep their contents.
bool RecordingAssetsDelegate::finished() const
{
    for (const std::string& strEvent : m_events) {
        if (strEvent == "success" || strEvent.compare(0, 6, "error ") == 0) return true;
    }
    return false;
}

bool runUntilFinished(cocos2d::testing::Harness& harness, const RecordingAssetsDelegate& events)
{
    // The worker is a real thread; frames are stepped until its last message has been delivered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Checked before the first step: with an end event already listed, no frame is run at all.
    while (!events.finished()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        harness.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
