/*
 * Builds a unit portrait as a node that takes the size of its quality frame. Both factories go
 * through initCommon, which picks an image path from the record, adds the frame, and then centres
 * the head image by the frame's size. The grey and formation marks are created on demand, kept in
 * member pointers and shown or hidden afterwards. Layers follow z: image 0, frame 1, those marks
 * 2, soul stone 5.
 */
#include "GameUI/Component/TeamHeadsUI.h"

#include "Common/Common.h"
#include "GameData/TableNames.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/UnitRecords.h"
#include "ccCreateHelpers.h"

#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

std::string teamHeadFile(const char* pszName)
{
    return uiPath + "Team/HeadIcon/" + pszName;
}

// The head image of a record: its base id itself, or the head icon of its hero.
std::string headImageOf(TeamHeadsVo* pHeadVo, bool bHeadImageId)
{
    if (bHeadImageId) return uiPath + "head/" + std::to_string(pHeadVo->getBaseId()) + ".png";
    const std::optional<std::string> headIcon = unitRecords().heroHeadIcon(pHeadVo->getBaseId());
    if (!headIcon) {
        CCLOG("TeamHeadsUI: table = %s id = %d has no hero; head shown without image", PetConfig,
              pHeadVo->getBaseId());
        // The empty path makes initCommon use a blank sprite, so m_pHeadImage is still filled and
        // creation goes on.
        return "";
    }
    return uiPath + "head/" + *headIcon + ".png";
}

}  // namespace

TeamHeadsUI::TeamHeadsUI()
    : m_pHeadImage(nullptr), m_pQualityFrame(nullptr), m_pGrey(nullptr), m_pOnFormation(nullptr), m_pSoulStone(nullptr)
{
}

TeamHeadsUI* TeamHeadsUI::create(TeamHeadsVo* pHeadVo, bool bHeadImageId)
{
    TeamHeadsUI* pHead = new TeamHeadsUI();
    return ccAutoreleaseOrDelete(pHead, pHead->CCNode::init() && pHead->initCommon(pHeadVo, bHeadImageId));
}

TeamHeadsUI* TeamHeadsUI::createWithSoulStone(TeamHeadsVo* pHeadVo)
{
    TeamHeadsUI* pHead = new TeamHeadsUI();
    return ccAutoreleaseOrDelete(pHead, pHead->CCNode::init() && pHead->initWithSoulStone(pHeadVo));
}

bool TeamHeadsUI::initWithSoulStone(TeamHeadsVo* pHeadVo)
{
    if (!initCommon(pHeadVo, false)) return false;
    setSoulStone();
    return true;
}

bool TeamHeadsUI::initCommon(TeamHeadsVo* pHeadVo, bool bHeadImageId)
{
    // Refused before the record is read; the factories' init chain then fails.
    if (!pHeadVo) return false;
    setCascadeOpacityEnabled(true);
    const std::string strImage = headImageOf(pHeadVo, bHeadImageId);
    // Must come before the image is placed: it sets the content size that the 0.5 fractions refer
    // to.
    setHeadIconQuality(IconParts::qualityFrameName(pHeadVo->getQuality()));
    CCSprite* pImage = strImage.empty() ? CCSprite::create() : IconParts::fileSprite(strImage);
    IconParts::replaceChild(this, m_pHeadImage, pImage, 0);
    pImage->setPosition(IconParts::fractionOf(this, 0.5f, 0.5f));
    if (pHeadVo->getIsBattle())
        battle();
    else if (m_pOnFormation)
        m_pOnFormation->setVisible(false);
    return true;
}

void TeamHeadsUI::setHeadIconQuality(const char* pszFrameName)
{
    CCSprite* pFrame = IconParts::frameSprite(pszFrameName ? pszFrameName : "");
    IconParts::replaceChild(this, m_pQualityFrame, pFrame, 1);
    setContentSize(pFrame->getContentSize());
    pFrame->setPosition(IconParts::fractionOf(this, 0.5f, 0.5f));
}

// pMark is a reference to the member, so the new sprite is remembered there. The file name matters
// only on the first call.
CCSprite* TeamHeadsUI::showMark(CCSprite*& pMark, const char* pszFile)
{
    if (!pMark) {
        pMark = IconParts::fileSprite(teamHeadFile(pszFile));
        pMark->setPosition(IconParts::fractionOf(this, 0.5f, 0.5f));
        addChild(pMark, 2);
    }
    pMark->setVisible(true);
    return pMark;
}

void TeamHeadsUI::battle()
{
    showMark(m_pOnFormation, "icon_on_format.png");
}

void TeamHeadsUI::greyLight()
{
    showMark(m_pGrey, "grey.png");
}

void TeamHeadsUI::highLight()
{
    // Hidden, not removed, so the next greyLight shows the same sprite again.
    if (m_pGrey) m_pGrey->setVisible(false);
}

void TeamHeadsUI::setSoulStone()
{
    // A second call would stack another stone and lose the pointer to the first.
    if (m_pSoulStone) return;
    m_pSoulStone = IconParts::fileSprite(teamHeadFile("stone.png"));
    // With this anchor at the origin, a stone 50 points square has its corner at (-15, -10),
    // sticking out at the lower left.
    m_pSoulStone->setAnchorPoint(CCPoint(0.3f, 0.2f));
    m_pSoulStone->setPosition(CCPointZero);
    addChild(m_pSoulStone, 5);
}
