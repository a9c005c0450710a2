#ifndef GAMEUPDATE_VIEW_DOWNLOADBOARD_H
#define GAMEUPDATE_VIEW_DOWNLOADBOARD_H

#include "CoreUI/UIBoard.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class CCClippedNode;

// The progress of the package: the download with its kilobytes, then the unpacking, over the loading
// background, with the percentage and a bar that grows from its left edge.
class DownloadBoard : public UIBoard
{
public:
    CREATE_FUNC(DownloadBoard);
    bool init() override;

    // A negative percent changes nothing.
    void setPercent(int nPercent);
    // Nothing changes without a total or with a negative count.
    void setDownloadCount(double dBytesSoFar, double dTotalBytes);
    // The download's captions, or the unpacking's.
    void showDownloading(bool bDownloading);

    cocos2d::ui::LabelAtlas* getPercentLabel() const { return m_pPercentLabel; }
    CCClippedNode* getClipNode() const { return m_pClipNode; }

private:
    void buildBar();

    WIDGET_TABLE((Widget, m_pBgPanel, "bg_panel"),
                 (ImageView, m_pPercentBg, "progress_bg"),
                 (ImageView, m_pPercentImg, "progress_img"),
                 (LabelAtlas, m_pPercentLabel, "percent_label"),
                 (Label, m_pDownloadLabel, "download_label"),
                 (Label, m_pUncompressLabel, "Uncompress_label"),
                 (Label, m_pDownloadSize, "download_count"))

private:
    CCClippedNode* m_pClipNode = nullptr;
    float m_fPackSize = 0;
};

#endif
