/*
 * Ties one king's picture and touch box to that king's record and passes finished taps to a
 * listener. The picture's tag leads to the record, which supplies the sex and job sent with each
 * tap. A tap does not change the head's own look: the listener decides and calls setSelected(),
 * which needs a successful init().
 */
#include "GameModule/GameLogin/View/CreateRoleHead.h"

#include <string>

#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const CreateRoleHead::kSelectMark = "android/ui/login2/select_head.png";

namespace {

const float kSelectedScale = 1.1f;

}  // namespace

bool CreateRoleHead::init(Widget* pPanel, int nIndex)
{
    const std::string strImage = "ImageMst" + std::to_string(nIndex);
    const std::string strBox = "PaneMst" + std::to_string(nIndex);
    ::bindWidgets(pPanel, {{strImage.c_str(), m_RoleImage}, {strBox.c_str(), m_TouchBox}});
    if (!m_RoleImage || !m_TouchBox) return false;
    m_nBaseId = m_RoleImage->getTag();
    MstKingTable* pKings = MstKingTable::sharedTable();
    MstKingVo* pKing = pKings ? pKings->indexMstKingVoByBaseId(m_nBaseId) : nullptr;
    if (!pKing) {
        CCLog("CreateRoleHead: %s names king %d, which MstKingConfig lacks; the head is left out",
              strImage.c_str(), m_nBaseId);
        return false;
    }
    m_nSex = pKing->getSex();
    m_nJob = pKing->getJob();
    m_TouchBox->setTouchEnabled(true);
    m_TouchBox->addTouchEventListener(this, toucheventselector(CreateRoleHead::touchCallback));
    m_pSelectMark = CCSprite::create(kSelectMark);
    if (m_pSelectMark) {
        const CCSize size = m_RoleImage->getSize();
        // Places the mark at the picture's centre, measured from its anchor. A picture 100 wide
        // gives x = 50 when anchored at 0 and x = 0 when anchored at 0.5.
        m_pSelectMark->setPosition(ccp(size.width * (0.5f - m_RoleImage->getAnchorPoint().x),
                                       size.height * (0.5f - m_RoleImage->getAnchorPoint().y)));
        m_pSelectMark->setVisible(false);
        m_RoleImage->addNode(m_pSelectMark);
    }
    return true;
}

void CreateRoleHead::touchCallback(CCObject*, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    Sound::playClick();
    if (m_pListener) m_pListener->ITouchRoleHead(m_nBaseId, m_nSex, m_nJob);
}

void CreateRoleHead::setSelected(bool bSelected)
{
    if (m_pSelectMark) m_pSelectMark->setVisible(bSelected);
    // Without a mark image, this change of size alone shows the selection.
    m_RoleImage->setScale(bSelected ? kSelectedScale : 1.0f);
}
