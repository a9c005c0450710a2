/*
 * Runs the arena's three price prompts on one shared shell. The shell loads a layout, sends both
 * buttons through onUIButton and leaves onConfirm and onCancel to the boards. Each board's init
 * fails when a label it needs is missing, so onOpen may use the labels unchecked. Confirming sends
 * a request through ArenaManager and closes the board without waiting for the answer.
 */
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameArena/ArenaShared.h"

namespace {

// The fights the player's VIP level may buy today; -1 when its row is missing (the registry logged it).
int fightsAllowedToBuy()
{
    const int nVip = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kVipLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    return pVip ? pVip->getBuyArenaFightAdd() : -1;
}
}  // namespace

bool ArenaConfirmBoard::initConfirmLayout(const char* pszLayout)
{
    if (!FloatTouchBoard::init()) return false;
    setWidgetLayer(CCWidgetBgLayer::create(pszLayout, this, initbuttoneventselector(ArenaConfirmBoard::initButtonEvents)));
    Widget* pRoot = getRoot();
    Widget* pClick = nullptr;
    Button* pCancel = nullptr;
    Button* pConfirm = nullptr;
    // The two buttons are bound only to prove that the layout has them; their presses arrive by
    // name through initButtonEvents.
    if (!bindWidgets(pRoot,
                     {{"Panel_Click", pClick}, {"Button_Cancel", pCancel}, {"Button_Confirm", pConfirm}}))
        return false;
    setCheckNode(pClick);
    return true;
}

Widget* ArenaConfirmBoard::getRoot() const
{
    // The cast is needed because getWidgetLayer is not const; nothing is changed through it.
    CCWidgetLayer* pLayer = const_cast<ArenaConfirmBoard*>(this)->getWidgetLayer();
    return pLayer ? pLayer->getRootUIWidget() : nullptr;
}

void ArenaConfirmBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"Button_Cancel", "Button_Confirm"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ArenaConfirmBoard::onUIButton));
}

void ArenaConfirmBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // The close may drop the board's last owner while its button is still being handled.
    retain();
    // Balances the retain above, but only when the autorelease pool is next drained, so the board
    // outlives the handler below even if that closes it.
    autorelease();
    if (pButton->getName() == std::string("Button_Confirm"))
        onConfirm();
    else
        onCancel();
}

bool RemoveArenaCdBoard::init()
{
    if (!initConfirmLayout("Arena/ArenaRemoveCd.ExportJson")) return false;
    ::bindWidgets(getRoot(), {{"Label_CostCrystal", m_pCostCtystal}});
    return m_pCostCtystal != nullptr;
}

void RemoveArenaCdBoard::onOpen()
{
    FloatTouchBoard::onOpen();
    // The cost is read at opening rather than in init, so it is the manager's figure at that
    // moment.
    m_pCostCtystal->setText(std::to_string(Singleton<ArenaManager>::instance()->getRemoveCdCost()));
}

void RemoveArenaCdBoard::onConfirm()
{
    Sound::playClick();
    Singleton<ArenaManager>::instance()->reqSendRemoveFightCd();
    close();
}

void RemoveArenaCdBoard::onCancel()
{
    Sound::play(Sound::kCancel);
    close();
}

bool ReflashPlayerBoard::init()
{
    if (!initConfirmLayout("Arena/ArenaReflash.ExportJson")) return false;
    ::bindWidgets(getRoot(), {{"Label_GoldCost", m_pCostGold}});
    // The label is required but never written, so its text stays as the layout has it.
    return m_pCostGold != nullptr;
}

void ReflashPlayerBoard::onConfirm()
{
    Singleton<ArenaManager>::instance()->reqChangeFightPlayers();
    close();
}

bool BuyFightTimesBoard::init()
{
    if (!initConfirmLayout("Arena/ArenaBuyTimes.ExportJson")) return false;
    ::bindWidgets(getRoot(), {{"Label_CostCrystal", m_pCostCrystal}, {"Label_BuyTime", m_pBuyTimeLabel}});
    return m_pCostCrystal && m_pBuyTimeLabel;
}

void BuyFightTimesBoard::onOpen()
{
    FloatTouchBoard::onOpen();
    // With 1 fight bought and 3 allowed, the tip is filled with 1 and 3, in that order.
    const int nAllowed = fightsAllowedToBuy();
    // Without the VIP row the allowance is unknown: the label stays empty.
    m_pBuyTimeLabel->setText(nAllowed < 0 ? std::string()
                                          : Singleton<LocalString>::instance()->replaceString(
                                                "7_buyFithtTimetip", Singleton<ArenaManager>::instance()->getBuyFightTime(),
                                                nAllowed));
    // The price is the formula's text as the designers wrote it, not evaluated.
    FormulaVo* pPrice = FormulaTable::sharedTable()->indexFormulaVoByBaseId(ArenaShared::kFightPriceFormula);
    m_pCostCrystal->setText(pPrice ? pPrice->getExpression() : std::string());
}

void BuyFightTimesBoard::onConfirm()
{
    // Closing first is fine because onUIButton still holds the board and the lines below touch
    // only singletons. The allowance is checked again at the press: 2 bought of 3 sends the
    // request, 3 of 3 sends nothing, and neither does the -1 of a missing VIP row.
    close();
    if (Singleton<ArenaManager>::instance()->getBuyFightTime() < fightsAllowedToBuy())
        Singleton<ArenaManager>::instance()->reqAddFightNum();
}
