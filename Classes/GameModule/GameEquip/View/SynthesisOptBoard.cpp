/*
 * Lets the player pick how many times to make a recipe and sends the request. setExchangeVo
 * chooses the recipe, onSceneLoad builds the widgets, and onEnter starts listening and draws. From
 * then on the count buttons and changes in the main package lead back to updateExchange, which
 * redraws the board and recomputes m_bCanMake. That flag in turn decides whether the count may
 * rise and which buttons respond.
 */
#include "GameModule/GameEquip/View/SynthesisOptBoard.h"

#include <string>
#include <utility>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/View/GoodsIconEx.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "Equip/EquipSynthesisOpt/EquipSynthesisOpt.ExportJson";
}  // namespace GAME_UNITY_ID

const unsigned char kVeilOpacity = 180;
const float kRowSpacing = 5;
const ccColor3B kCovered = {0, 255, 0};
const ccColor3B kShort = {255, 0, 0};

// The target type picks the table: 0 looks the id up among items, anything else among equipment.
// The same id can therefore mean two different goods, and the result may be null.
GoodsVo* targetRecordOf(ExchangeVo* pRecipe)
{
    const std::string strId = std::to_string(pRecipe->getTargetId());
    if (pRecipe->getTargetType() != 0) return EquipTable::indexRecordForKey(strId.c_str());
    return ItemTable::indexRecordForKey(strId.c_str());
}

}  // namespace

SynthesisOptBoard* SynthesisOptBoard::create()
{
    SynthesisOptBoard* pBoard = new SynthesisOptBoard();
    pBoard->CCNode::init();
    pBoard->autorelease();
    return pBoard;
}

// Starts the new recipe at a count of 1 but draws nothing; the board shows it at the next
// updateExchange, which onEnter calls.
void SynthesisOptBoard::setExchangeVo(ExchangeVo* pRecipe)
{
    m_pRecipe = pRecipe;
    m_nCount = 1;
}

void SynthesisOptBoard::onSceneLoad()
{
    setWidgetLayer(CCWidgetLayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(SynthesisOptBoard::initButtons)));
    getBackLayer()->addChild(BoardWidgets::createVeil(kVeilOpacity));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    const bool bBound = bindWidgets(pRoot, {{"btn_synthesis", m_pButtonSynthsis},
                                            {"btn_add_up", m_pButtonAdd},
                                            {"btn_add_down", m_pButtonSub},
                                            {"lb_item_name", m_pLabelItemName},
                                            {"pos_goods_icon", m_pWidgetPosGoodsIcon},
                                            {"pos_need_source", m_pWidgetPosReSource},
                                            {"box_choose", m_pWidgetChooseBox},
                                            {"lb_opt_name", m_pLabelOptName},
                                            {"lb_cost", m_pLabelCostGold},
                                            {"lb_num", m_pLabelNum}});
    // Everything below, and updateExchange later, uses the bound widgets without testing each one,
    // so an incomplete layout gives up the load here.
    if (!bBound) {
        BoardWidgets::abandonLoad(this);
        return;
    }
    // Both holders are plain nodes hung on layout widgets, so updateExchange can empty and refill
    // them without touching the layout itself.
    m_pTargetHolder = CCNode::create();
    m_pTargetHolder->setAnchorPoint(CCPoint(0, 0.5f));
    m_pWidgetPosGoodsIcon->addNode(m_pTargetHolder);
    m_pMaterialRow = CCAlignNode::create();
    m_pMaterialRow->setAnchorPoint(CCPoint(0, 0.5f));
    m_pWidgetPosReSource->addNode(m_pMaterialRow);
    UIBoard::onSceneLoad();
}

void SynthesisOptBoard::onSceneUnload()
{
    // The holders belong to the widget layer dropped below. Clearing the pointers first makes a
    // late updateExchange return early instead of using freed nodes.
    m_pTargetHolder = nullptr;
    m_pMaterialRow = nullptr;
    setWidgetLayer(nullptr);
    UIBoard::onSceneUnload();
}

void SynthesisOptBoard::onEnter()
{
    UIBoard::onEnter();
    // The flag keeps the two registrations paired with their removal in onExit, so a repeated
    // enter does not register the board twice.
    if (!m_bListening) {
        Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->m_backPackEvents.addNotifyInterface(this);
        EquipProtocol::msgContainer().addNotifyInterface(this);
        m_bListening = true;
    }
    // The package may have changed while the board was not listening, so the state is drawn
    // afresh.
    updateExchange();
}

void SynthesisOptBoard::onExit()
{
    if (m_bListening) {
        Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->m_backPackEvents.removeNotifyInterface(this);
        EquipProtocol::msgContainer().removeNotifyInterface(this);
        m_bListening = false;
    }
    UIBoard::onExit();
}

void SynthesisOptBoard::initButtons(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_close", this, uibuttoneventselector(SynthesisOptBoard::onButtonClose));
    pLayer->registerButtonEvent("btn_synthesis", this, uibuttoneventselector(SynthesisOptBoard::onButtonOpt));
    pLayer->registerButtonEvent("btn_add_up", this, uibuttoneventselector(SynthesisOptBoard::onButtonAdd));
    pLayer->registerButtonEvent("btn_add_down", this, uibuttoneventselector(SynthesisOptBoard::onButtonSub));
}

void SynthesisOptBoard::onButtonClose(Button*)
{
    close();
}

void SynthesisOptBoard::onButtonOpt(Button*)
{
    if (!m_pRecipe) return;
    // Only the recipe id and the count are sent; the outcome comes back through msgSendForge, and
    // the package change through onGoodsUpdate.
    Singleton<BackpackManager>::instance()->reqExchange(m_pRecipe->getId(), m_nCount);
}

void SynthesisOptBoard::onButtonAdd(Button*)
{
    // The test concerns the current count, so the count can go one step past what is covered. With
    // 10 held and 3 needed each, count 3 needs 9 and may still rise; count 4 needs 12, shows the
    // shortage and stops there until it is lowered.
    if (!m_bCanMake) return;
    ++m_nCount;
    updateExchange();
}

void SynthesisOptBoard::onButtonSub(Button*)
{
    // Keeps the count at 1 or more, so a request never asks for zero or a negative number.
    if (m_nCount <= 1) return;
    --m_nCount;
    updateExchange();
}

void SynthesisOptBoard::msgSendForge(const int& nResult)
{
    // The count returns to 1 whatever the result code says.
    m_nCount = 1;
    Singleton<TipsManager>::instance()->showNetOptTip(13, nResult, 2);
}

void SynthesisOptBoard::onGoodsUpdate(GridBackpack*)
{
    updateExchange();
}

// Rebuilds both holders from nothing on each call, so it can be called at any time; without a
// recipe or a loaded layout it does nothing.
void SynthesisOptBoard::updateExchange()
{
    if (!m_pRecipe || !m_pLabelNum || !m_pTargetHolder) return;
    m_pLabelNum->setText(std::to_string(m_nCount));
    // Assumed true until a cost proves otherwise; the loop below only ever clears it, so one
    // shortage is enough whatever the order of the costs.
    m_bCanMake = true;
    m_pTargetHolder->removeAllChildren();
    m_pMaterialRow->removeAllChildren();
    GoodsVo* pTarget = targetRecordOf(m_pRecipe);
    m_pLabelOptName->setText(m_pRecipe->getTargetType() != 0 ? "Equip" : "Item");
    if (pTarget) {
        m_pLabelItemName->setText(pTarget->getName());
        m_pLabelItemName->setColor(pTarget->getQualityColor());
        GoodsIcon* pIcon = GoodsIcon::create(pTarget);
        pIcon->setAnchorPoint(CCPoint(0, 0.5f));
        m_pTargetHolder->addChild(pIcon);
    } else {
        CCLog("SynthesisOptBoard: recipe %d makes %d, which has no record; shown without it", m_pRecipe->getId(),
              m_pRecipe->getTargetId());
        m_pLabelItemName->setText("");
    }
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    for (const ExChangeCostStruct& cost : m_pRecipe->getCostList()) {
        // The need grows with the count: a cost of 3 at count 4 asks for 12, and that total is
        // what is shown and compared.
        const int nNeed = cost.nCount * m_nCount;
        // Gold goes to its own label and item costs become icons in the row; a cost of another
        // type is neither shown nor checked.
        if (cost.nResourceType == ExchangeVo::kResourceGold) {
            const bool bCovered = Singleton<RoleManager>::instance()->getGoldNum() >= nNeed;
            m_pLabelCostGold->setText(std::to_string(nNeed) + (bCovered ? "" : " (No enough)"));
            m_pLabelCostGold->setColor(bCovered ? kCovered : kShort);
            if (!bCovered) m_bCanMake = false;
        } else if (cost.nResourceType == 0) {
            ItemVo* pItem = ItemTable::indexRecordForKey(std::to_string(cost.nItemId).c_str());
            if (!pItem) {
                CCLog("SynthesisOptBoard: recipe %d needs item %d, which has no record; shown without it",
                      m_pRecipe->getId(), cost.nItemId);
                // A material without a record gets no icon and leaves m_bCanMake as it was.
                continue;
            }
            GoodsIconEx* pIcon = GoodsIconEx::create(pItem);
            pIcon->setNum(nNeed);
            if (pMain->getGoodsNumBaseId(kGoodsTypeItem, cost.nItemId) < nNeed) {
                pIcon->getDimLayer()->setVisible(true);
                pIcon->getNumLabel()->setColor(kShort);
                m_bCanMake = false;
            }
            m_pMaterialRow->addChild(pIcon);
        }
    }
    // A button that cannot change anything looks so and takes no touch.
    const std::pair<Button*, bool> buttons[] = {
        {m_pButtonSynthsis, m_bCanMake}, {m_pButtonAdd, m_bCanMake}, {m_pButtonSub, m_nCount > 1}};
    // The add and synthesis buttons follow m_bCanMake, so this must come after the cost loop; the
    // sub button depends on the count alone and stays usable during a shortage.
    for (const auto& button : buttons) {
        button.first->setTouchEnabled(button.second);
        button.first->setBright(button.second);
    }
    // The row is aligned last, once its icons have been added, since the layout depends on the
    // children present.
    m_pMaterialRow->alignItemsHorizontallyWithPadding(kRowSpacing, true);
}
