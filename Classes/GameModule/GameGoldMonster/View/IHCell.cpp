/*
 * Builds one grid cell from a handbook entry by stacking sprites: background, head, quality frame,
 * highlight, then the marks. createMonster clears the cell each time and keeps plain pointers to
 * the pieces, so that the select, enter and new-mark methods can switch visibility without
 * rebuilding. A piece whose picture failed to load stays null, and those methods skip it.
 */
#include "GameModule/GameGoldMonster/View/IHCell.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// Indexed by quality, 0 to 5; qualities 0 and 1 share a frame.
const char* const kQualityNames[] = {"quality_1.png", "quality_1.png", "quality_2.png",
                                     "quality_3.png", "quality_4.png", "quality_5.png"};
const int kQualities = sizeof(kQualityNames) / sizeof(kQualityNames[0]);
const float kHighlightSize = 80;
// Without a background the cell is as large as the grid's slot.
const CCSize kSlotSize(82, 90);
const CCPoint kPieceAnchor(0.4f, 0.5f);

CCSprite* frameSprite(const char* pszFrame)
{
    CCSprite* pSprite = CCSprite::createWithSpriteFrameName(pszFrame);
    if (!pSprite) CCLog("IHCell: the frame %s is not loaded", pszFrame);
    return pSprite;
}
}  // namespace

const char* IHCell::qualityFrame(int nQuality)
{
    // Clamped to the array: -2 gives entry 0, and 9 gives entry 5, "quality_5.png".
    return kQualityNames[std::min(std::max(nQuality, 0), kQualities - 1)];
}

void IHCell::createMonster(const MstStoreVo& entry)
{
    // The children own the sprites and the members only point at them, so both are cleared
    // together; a reused cell would otherwise keep pointers to removed sprites.
    removeAllChildren();
    m_pHead = m_pQualityFrame = m_pHiringMark = m_pBossMark = m_pNewMark = nullptr;
    m_pHighlight = nullptr;
    m_nMonsterId = entry.m_nMonsterId;
    setContentSize(kSlotSize);
    MonsterVo* pMonster = Singleton<MonsterManager>::instance()->getMonsterVoVoById(entry.m_nMonsterId);
    if (!pMonster) {
        CCLog("IHCell: monster %d is not in MonsterConfig; its cell stays empty", entry.m_nMonsterId);
        return;
    }
    if (pMonster->getLevel() != 0) {
        if (CCSprite* pBackground = frameSprite("position_bg.png")) {
            pBackground->setAnchorPoint(kPieceAnchor);
            setContentSize(pBackground->getContentSize());
            pBackground->setPosition(ccp(getContentSize().width / 2, getContentSize().height / 2));
            addChild(pBackground);
        }
    }
    // Taken only now because the background may have changed the cell's size; the later pieces are
    // placed from this point.
    const CCPoint centre(getContentSize().width / 2, getContentSize().height / 2);
    const auto place = [&](CCNode* pNode, const CCPoint& anchor, const CCPoint& at) {
        if (!pNode) return;
        pNode->setAnchorPoint(anchor);
        pNode->setPosition(at);
        addChild(pNode);
    };
    if (entry.m_bCollected) {
        // A collected head is a picture file of its own, while the not-activated one is a frame
        // that must already be in the sprite frame cache.
        m_strHead = "android/ui/head/" + pMonster->getHeadIcon() + ".png";
        m_pHead = CCSprite::create(m_strHead.c_str());
        if (!m_pHead) CCLog("IHCell: no head picture %s", m_strHead.c_str());
    } else {
        m_strHead = "Illustration/nonactivated.png";
        m_pHead = frameSprite(m_strHead.c_str());
    }
    place(m_pHead, kPieceAnchor, centre);
    if (entry.m_bCollected) {
        m_pQualityFrame = frameSprite(qualityFrame(pMonster->getQuality()));
        place(m_pQualityFrame, kPieceAnchor, centre);
    }
    m_pHighlight = ComponentFactory::createImageOrEmpty("bg_light_yellow.png", kHighlightSize, kHighlightSize);
    place(m_pHighlight, kPieceAnchor, centre);
    if (entry.m_bStoredB) {
        m_pHiringMark = frameSprite("Illustration/hiring.png");
        place(m_pHiringMark, kPieceAnchor, centre);
    }
    if (pMonster->getType() == MonsterVo::kTypeBoss) {
        m_pBossMark = frameSprite("Illustration/boss.png");
        place(m_pBossMark, ccp(0.4f, -0.2f), centre);
    }
    if (entry.m_bStoredA) {
        m_pNewMark = frameSprite("Illustration/new.png");
        // Twice the centre is the top right corner: an 82 by 90 cell has its centre at (41, 45)
        // and the mark at (82, 90).
        place(m_pNewMark, ccp(0.6f, 0.65f), ccpMult(centre, 2));
    }
    // A fresh cell starts unlit; a caller that wants it selected must call selected() after
    // createMonster.
    unselected();
}

void IHCell::selected()
{
    if (m_pHighlight) m_pHighlight->setVisible(true);
}

void IHCell::unselected()
{
    if (m_pHighlight) m_pHighlight->setVisible(false);
}

void IHCell::entered()
{
    if (m_pHiringMark) m_pHiringMark->setVisible(true);
}

void IHCell::unenter()
{
    if (m_pHiringMark) m_pHiringMark->setVisible(false);
}

void IHCell::hideNewMark()
{
    if (m_pNewMark) m_pNewMark->setVisible(false);
}
