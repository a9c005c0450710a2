/*
 * Builds the card of one equipment piece and turns its button presses into requests. setGoodsInfo
 * goes through rebuildFor with m_pEquipMo, and the head, body and tail steps read that member, so
 * it has to be set before they run. The tail chooses one of three button sets from whether the
 * piece is worn and which package is open. A press comes back through GoodsCardCall to a method of
 * the card, which hands the request to a host or to the shop pick. The chat card swaps the body
 * and has an empty tail.
 */
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/Component/GoodsPackages.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsCardCall.h"
#include "GameUI/GoodsInfo/GoodsInfoBodyNode.h"
#include "GameUI/GoodsInfo/GoodsInfoHeadNode.h"
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

EquipInfoNodePage::EquipInfoNodePage() : m_pEquipMo(nullptr)
{
}

EquipInfoNodePage* EquipInfoNodePage::create()
{
    return createCard<EquipInfoNodePage>();
}

void EquipInfoNodePage::setGoodsInfo(Goods* pGoods)
{
    rebuildFor<EquipMo, EquipVo>(pGoods, m_pEquipMo, "m_pEquipMo");
}

void EquipInfoNodePage::createHeadNode()
{
    addElement<EquipInfoHeadNode>(m_pEquipMo);
}

void EquipInfoNodePage::createBodyNode()
{
    addElement<EquipInfoBodyNodeBase>(m_pEquipMo);
}

// The level is tested before the class, so a piece that fails both reports only its level. Without
// a board the answer is empty as well: no note is shown, while createTailNode still greys the
// button.
std::string EquipInfoNodePage::whyNotPutOn() const
{
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("whether the piece fits");
    if (!pBoard) return std::string();
    LocalString* pTexts = Singleton<LocalString>::instance();
    if (!pBoard->checkEquipMoByLevel(m_pEquipMo))
        return pTexts->replaceString("16_putOnNeedsLevel", std::to_string(m_pEquipMo->getGoodsVo()->getLevel()));
    if (!pBoard->checkEquipMoByVocation(m_pEquipMo)) return pTexts->getStringByKey("16_putOnOtherClass");
    return std::string();
}

void EquipInfoNodePage::createTailNode()
{
    // A piece in the backpack that does not fit says why above its greyed "Put on".
    const bool bOffer = m_pEquipMo->getDeressingId() <= 0 && goodsPackages().currentPackageType() != kPackageShop;
    // Worn pieces and the shop package have no "Put on" button, so the board is not asked for them
    // here.
    const std::string strWhyNot = bOffer ? whyNotPutOn() : std::string();
    // The note is added before the tail, which is what places it above the buttons.
    if (!strWhyNot.empty()) addNoteLine(strWhyNot);
    GoodsInfoTailNodeBase* pTail = addButtonTail();
    // Being worn is tested first and wins over the package type: a worn piece gets "take off" and
    // "upgrade" even while the shop package is the current one.
    if (m_pEquipMo->getDeressingId() > 0) {
        pTail->setCallFunc1(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelUnload")),
                            GoodsCardCall::create(this, callfunc_selector(EquipInfoNodePage::btnUnloadEquip)));
        pTail->setCallFunc2(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelUpgrade")),
                            GoodsCardCall::create(this, callfunc_selector(EquipInfoNodePage::btnUpgrade)));
        pTail->setBtnsEnabled(true, true);
        // Upgrading stays greyed until its system opens.
        if (!ConditionRule::isSystemOpenById(kUpgradeSystemId)) pTail->setBtnsEnabled(true, false);
        pTail->setSwitchState(GoodsInfoTailNodeBase::kBoxOne, false, false);
    } else if (goodsPackages().currentPackageType() != kPackageShop) {
        pTail->setCallFunc1(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelSell")),
                            GoodsCardCall::create(this, callfunc_selector(EquipInfoNodePage::btnSellGoods)));
        pTail->setCallFunc2(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnLabelLoad")),
                            GoodsCardCall::create(this, callfunc_selector(EquipInfoNodePage::btnLoadEquip)));
        IGoodsInfoBoard* pBoard = GoodsCardAsk::board("whether the piece fits");
        // Both checks must pass, and a missing board counts as not fitting. A piece whose level
        // check fails gets the level text from whyNotPutOn and a greyed second button here;
        // selling stays enabled either way.
        const bool bFits = pBoard && pBoard->checkEquipMoByLevel(m_pEquipMo) && pBoard->checkEquipMoByVocation(m_pEquipMo);
        pTail->setBtnsEnabled(true, bFits);
        pTail->setSwitchState(GoodsInfoTailNodeBase::kBoxTwo, false, true);
    } else {
        // Only the first action is set in this case; it takes the piece out of the shop backpack.
        pTail->setCallFunc1(std::string(Singleton<LocalString>::instance()->getStringByKey("16_btnPickLabel")),
                            GoodsCardCall::create(this, callfunc_selector(EquipInfoNodePage::pickFromMallBag)));
        pTail->setBtnsEnabled(true, true);
        pTail->setSwitchState(GoodsInfoTailNodeBase::kBoxOne, true, false);
    }
}

void EquipInfoNodePage::btnSellGoods()
{
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("selling a piece");
    // For a valuable piece this method only opens the tips and returns, so no sale request is sent
    // from here.
    if (pBoard && pBoard->checkGoodsIsValue(m_pEquipMo)) {
        pBoard->onOpenValueTips(m_pEquipMo);
        return;
    }
    // Sells a count of 1 from the main package, whichever package is current.
    if (IBackpackCalls* pCalls = GoodsCardAsk::backpack("selling a piece")) pCalls->sellGoods(kPackageMain, m_pEquipMo, 1);
}

void EquipInfoNodePage::btnUnloadEquip()
{
    if (IBackpackCalls* pCalls = GoodsCardAsk::backpack("taking a piece off")) pCalls->reqUndressEquip(m_pEquipMo->getId());
}

void EquipInfoNodePage::btnLoadEquip()
{
    IBackpackCalls* pCalls = GoodsCardAsk::backpack("putting a piece on");
    if (!pCalls) return;
    RoleManager* pRole = Singleton<RoleManager>::instance();
    // The player, and the id passed as the piece to be replaced, are read from RoleManager at the
    // press, not when the card was built.
    pCalls->reqDressEquip(pRole->getCurrentPlayerId(), m_pEquipMo->getId(), pRole->getPreEquipId());
}

void EquipInfoNodePage::pickFromMallBag()
{
    pickFromShopBackpack(m_pEquipMo);
}

void EquipInfoNodePage::btnUpgrade()
{
    if (IBackpackCalls* pCalls = GoodsCardAsk::backpack("upgrading a piece")) pCalls->openEquipCtrl(m_pEquipMo, kUpgradeEnterType);
}

// Hides the base create, which would build the ordinary card with its buttons.
EquipInfoNodePageForChat* EquipInfoNodePageForChat::create()
{
    return createCard<EquipInfoNodePageForChat>();
}

void EquipInfoNodePageForChat::createBodyNode()
{
    addElement<EquipInfoBodyNodeBaseForChat>(m_pEquipMo);
}
