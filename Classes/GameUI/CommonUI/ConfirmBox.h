#ifndef GAMEUI_COMMONUI_CONFIRMBOX_H
#define GAMEUI_COMMONUI_CONFIRMBOX_H

#include <string>

#include "CoreUI/UIBoard.h"

class GameButton;

// A question box built in code: a title, a wrapped text and two image buttons, each with its own
// call, run before the box closes. The calls live from a request to the next close.
class ConfirmBoxWith2Btn : public UIBoard
{
public:
    ConfirmBoxWith2Btn(const std::string& strTitle, const std::string& strContent, const std::string& strFirst,
                       cocos2d::CCCallFunc* pFirstCall, const std::string& strSecond, cocos2d::CCCallFunc* pSecondCall);
    ~ConfirmBoxWith2Btn() override;

    bool init() override;
    void onOpen() override;
    void onClose() override;

    virtual bool createChildren();
    virtual bool getIsConfirmboxInUse();
    virtual void setIsConfirmboxInUse(bool bInUse);

    // New texts and calls; the old calls are released.
    void initWithContent(const std::string& strTitle, const std::string& strContent, const std::string& strFirst,
                         cocos2d::CCCallFunc* pFirstCall, const std::string& strSecond,
                         cocos2d::CCCallFunc* pSecondCall);

    void confirmBtnClick(cocos2d::CCObject* pSender);
    void cancelBtnClick(cocos2d::CCObject* pSender);

    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    cocos2d::CCLabelTTF* getContentLabel() const { return m_pContentLabel; }
    GameButton* getConfirmBtn() const { return m_pConfirmBtn; }
    GameButton* getCancelBtn() const { return m_pCancelBtn; }
    cocos2d::CCCallFunc* getConfirmCall() const { return m_pConfirmCall; }
    cocos2d::CCCallFunc* getCancelCall() const { return m_pCancelCall; }

private:
    void setCalls(cocos2d::CCCallFunc* pFirstCall, cocos2d::CCCallFunc* pSecondCall);
    // Runs the call (when there is one) and closes.
    void runAndClose(cocos2d::CCCallFunc* pCall);

    bool m_bConfirmboxInUse = false;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCLabelTTF* m_pContentLabel = nullptr;
    GameButton* m_pConfirmBtn = nullptr;
    GameButton* m_pCancelBtn = nullptr;
    cocos2d::CCCallFunc* m_pConfirmCall = nullptr;
    cocos2d::CCCallFunc* m_pCancelCall = nullptr;
};

// The process-wide holder (Singleton<ConfirmBox>) that makes the box on the first request and
// refills it on later ones; a request while the box is open changes it in place.
class ConfirmBox
{
public:
    ConfirmBox() = default;
    ~ConfirmBox();
    ConfirmBox(const ConfirmBox&) = delete;
    ConfirmBox& operator=(const ConfirmBox&) = delete;

    void showConfirmBoxWith2Btn(const std::string& strTitle, const std::string& strContent,
                                const std::string& strFirst, cocos2d::CCCallFunc* pFirstCall,
                                const std::string& strSecond, cocos2d::CCCallFunc* pSecondCall);

    ConfirmBoxWith2Btn* getBox() const { return m_pBox; }

private:
    ConfirmBoxWith2Btn* m_pBox = nullptr;
};

#endif
