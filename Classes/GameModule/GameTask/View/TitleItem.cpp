#include "GameModule/GameTask/View/TitleItem.h"

#include <string>

#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kWidth = 243.0f;
const float kHeight = 46.0f;
const int kFontSize = 26;
const char* const kEllipsis = "... ... ...";

// A mark of the line; null, logged, when the task sheet lacks its frame.
CCSprite* addMark(CCNode* pLine, const char* pszFrame, const CCPoint& anchor, const CCPoint& position)
{
    CCSprite* pMark = CCSprite::createWithSpriteFrameName(pszFrame);
    if (!pMark) {
        CCLog("TitleItem: the frame \"%s\" is not cached; the mark is left out", pszFrame);
        return nullptr;
    }
    pMark->setAnchorPoint(anchor);
    pMark->setPosition(position);
    pLine->addChild(pMark);
    return pMark;
}

void show(CCSprite* pMark, bool bShown)
{
    if (pMark) pMark->setVisible(bShown);
}
}  // namespace

bool TitleItem::init()
{
    if (!CCNode::init()) return false;
    setCascadeOpacityEnabled(true);
    setContentSize(CCSizeMake(kWidth, kHeight));
    m_pTitle = ComponentFactory::createLabelTTF("", CCPointZero, ccBLACK, 22, kCCTextAlignmentLeft);
    m_pTitle->setFontSize(kFontSize);
    m_pTitle->setAnchorPoint(CCPointZero);
    m_pTitle->setPosition(CCPointZero);
    addChild(m_pTitle);
    // On the line, so a mark stays inside its row.
    const CCPoint markAnchor(0, 0.5f);
    const CCPoint lineEnd(kWidth, kHeight / 2);
    m_pEnter = addMark(this, "Task/enter.png", markAnchor, lineEnd);
    m_pPlay = addMark(this, "Task/btn_play.png", markAnchor, lineEnd);
    m_pNew = addMark(this, "icon_new.png", ccp(1.2f, 0), CCPointZero);
    return true;
}

void TitleItem::showTitle(const std::string& strName, std::string strLeader)
{
    // The marks stand at the line's end: the leader gives up its dots from the end until the title fits,
    // and a name longer than the line alone is drawn smaller.
    m_pTitle->setScale(1.0f);
    m_pTitle->setString((strName + strLeader).c_str());
    while (!strLeader.empty() && m_pTitle->getContentSize().width > kWidth) {
        strLeader.pop_back();
        while (!strLeader.empty() && strLeader.back() == ' ') strLeader.pop_back();
        m_pTitle->setString((strName + strLeader).c_str());
    }
    const float fWidth = m_pTitle->getContentSize().width;
    if (fWidth > kWidth) m_pTitle->setScale(kWidth / fWidth);
}

void TitleItem::setTaskConfig(TaskConfig* pTask)
{
    m_pTask = pTask;
    if (!pTask) return;
    showTitle(pTask->getName(), pTask->getSecondType() == kStoryTaskMain ? kEllipsis : "");
    const bool bReplayable = !pTask->getDialogueGroup().empty() && (pTask->getState() & TaskConfig::kStateDone) != 0;
    show(m_pPlay, bReplayable);
    show(m_pEnter, !bReplayable);
    show(m_pNew, pTask->isDoneNotDrawn());
}
