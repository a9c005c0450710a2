/*
 * Fills one combination row and handles its claim. setCombinationDetail has to run before
 * checkReceiveReward, which judges by the combination and id stored there. Two flags, received and
 * can receive, then decide whether a press on the button counts. A press changes the row at once
 * and passes the id to AchievementManager, and leaving the stage puts the widgets back to their
 * starting look.
 */
#include "GameModule/GameAchievement/View/CombinationElement.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameAchievement/View/AchievementRowParts.h"
#include "GameModule/GameAchievement/View/CombinationHead.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/MoneyBar.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const CombinationElement::kLayoutFile = "AchievementBoard/Combination.ExportJson";

bool CombinationElement::init()
{
    Widget* pRoot = loadRow(kLayoutFile);
    if (!pRoot) return false;
    if (!bindWidgets(pRoot, {{"panel_head", m_pHeadPanel},
                             {"res", m_pRewardIcon},
                             {"Label_5", m_pCombinationName},
                             {"btn_receive", m_pBtnReceive},
                             {"img_receive", m_pImgReceive},
                             {"img_darkLayer", m_pImgDark}}))
        return false;
    // Possible only after binding, because the glow goes inside the claim button.
    m_pGlow = AchievementGlow::attachTo(m_pBtnReceive);
    return true;
}

void CombinationElement::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_receive", this, uibuttoneventselector(CombinationElement::onUIButton));
}

void CombinationElement::onExit()
{
    // The base goes first and switches the layer's touches off, then the widgets are reset.
    AchievementRow::onExit();
    resetState();
}

void CombinationElement::resetState()
{
    m_bReceived = false;
    m_bCanReceive = true;
    // Without bound widgets only the two flags above are reset.
    if (!m_pImgDark) return;
    m_pImgDark->setVisible(true);
    m_pImgReceive->setVisible(false);
    m_pBtnReceive->setVisible(true);
    UpgradeGlow::setPlaying(m_pGlow, false);
}

void CombinationElement::setCombinationDetail(PetCombinationVo* pCombination, int nCombinationId)
{
    m_pCombination = pCombination;
    m_nCombinationId = nCombinationId;
    m_pCombinationName->setText(pCombination->getCombinationName());
    // The head line is made on the first call and refilled afterwards, so reusing the row for
    // another combination does not stack lines.
    if (!m_pHeads) {
        m_pHeads = CombinationHead::create();
        m_pHeadPanel->addNode(m_pHeads);
    }
    m_pHeads->setCombinationMember(pCombination);
    // The callback returns nothing, so a match does not end the walk; if two records had this id,
    // the first would make the bar and the second would overwrite its amount.
    forEachGameRecord<PetAssociationRewardVo>(PetAssociationRewardConfig, [this](PetAssociationRewardVo* pRow) {
        if (pRow->getId() != m_nCombinationId) return;
        const AchievementReward reward = parseAchievementReward(pRow->getReward());
        m_pRewardBar = showRowReward(m_pRewardBar, m_pRewardIcon, reward.nKind, reward.nAmount, ccp(0, 0.5f));
    });
}

void CombinationElement::checkReceiveReward()
{
    m_bReceived = false;
    AchievementManager* pModule = Singleton<AchievementManager>::instance();
    const std::vector<int>& received = pModule->getReceiveCombinationIdList();
    // Only the received case changes the mark and the button here; showing the button again is
    // left to resetState.
    if (std::find(received.begin(), received.end(), m_nCombinationId) != received.end()) {
        m_bReceived = true;
        m_pImgReceive->setVisible(true);
        m_pBtnReceive->setVisible(false);
    }
    // A row with no combination set counts as incomplete and gets the dark cover.
    m_bCanReceive = m_pCombination && AchievementManager::ownsAllMembers(m_pCombination->getCondition());
    m_pImgDark->setVisible(!m_bCanReceive);
    // The glow follows ownership alone; on a claimed row it goes unseen, as the button holding it
    // is hidden.
    UpgradeGlow::setPlaying(m_pGlow, m_bCanReceive);
}

void CombinationElement::onUIButton(Button* pButton)
{
    // A received row's button is hidden; a hidden button takes no press.
    if (pButton != m_pBtnReceive || !m_bCanReceive || m_bReceived) return;
    Sound::playClick();
    // Set before the claim goes out, so a second press stops at the guard above instead of
    // claiming again.
    m_bReceived = true;
    m_pImgReceive->setVisible(true);
    m_pBtnReceive->setVisible(false);
    UpgradeGlow::setPlaying(m_pGlow, false);
    Singleton<AchievementManager>::instance()->claimCombination(m_nCombinationId);
}
