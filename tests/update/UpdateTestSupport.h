#pragma once

#include <string>
#include <vector>

#include "GameUpdate/AssetsManager.h"
#include "support/Settings.h"
#include "testing/Harness.h"

// Records the downloader's events as short texts ("start", "progress 40 400/1000", "uncompress",
// "unpacked 50", "success", "error 3").
class RecordingAssetsDelegate : public AssetsManagerDelegateProtocol
{
public:
    void onError(AssetsManager::ErrorCode eCode) override;
    void onNetDownloadStart() override { m_events.push_back("start"); }
    void onUncompressStart() override { m_events.push_back("uncompress"); }
    void onNetDownloadProgress(int nPercent, double dNow, double dTotal) override;
    void onUncompressProgress(int nPercent) override;
    void onSuccess() override { m_events.push_back("success"); }

    bool finished() const;
    // Percents of one kind of progress event, in order.
    std::vector<int> downloadPercents() const { return m_downloadPercents; }
    std::vector<int> unpackPercents() const { return m_unpackPercents; }

    std::vector<std::string> m_events;

private:
    std::vector<int> m_downloadPercents;
    std::vector<int> m_unpackPercents;
};

// Steps frames until the delegate saw success or an error; false when that takes unreasonably long.
bool runUntilFinished(cocos2d::testing::Harness& harness, const RecordingAssetsDelegate& events);

using testsupport::setSetting;
