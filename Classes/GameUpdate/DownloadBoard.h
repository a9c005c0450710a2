#ifndef GAMEUPDATE_DOWNLOADBOARD_H
#define GAMEUPDATE_DOWNLOADBOARD_H

#include "CoreUI/UIBoard.h"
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
    cocos2d::ui::ImageView* getPercentImg() const { return m_pPercentImg; }
    CCClippedNode* getClipNode() const { return m_pClipNode; }
    cocos2d::ui::Label* getDownloadLabel() const { return m_pDownloadLabel; }
    cocos2d::ui::Label* getUncompressLabel() const { return m_pUncompressLabel; }
    cocos2d::ui::Label* getDownloadSize() const { return m_pDownloadSize; }

private:
    void buildBar();

    cocos2d::ui::Widget* m_pBgPanel = nullptr;
    cocos2d::ui::LabelAtlas* m_pPercentLabel = nullptr;
    cocos2d::ui::ImageView* m_pPercentBg = nullptr;
    cocos2d::ui::ImageView* m_pPercentImg = nullptr;
    CCClippedNode* m_pClipNode = nullptr;
    cocos2d::ui::Label* m_pDownloadLabel = nullptr;
    cocos2d::ui::Label* m_pUncompressLabel = nullptr;
    cocos2d::ui::Label* m_pDownloadSize = nullptr;
    float m_fPackSize = 0;
};

#endif
