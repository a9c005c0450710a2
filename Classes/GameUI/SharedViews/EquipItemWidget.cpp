/*
 * Shows one equipment slot on top of widgets that already exist in a layout. create attaches the
 * slot to its named widget, and attachToWidget finds the label and mark from that widget's name
 * and resets the slot to empty. From then on setEquipMo and removeEquip switch between the two
 * states, with every change of piece passing through removeEquip.
 */
#include "GameUI/SharedViews/EquipItemWidget.h"

#include <string>

#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

EquipItemWidget::EquipItemWidget() = default;

EquipItemWidget::~EquipItemWidget()
{
    CC_SAFE_RELEASE(m_pEquipMo);
}

EquipItemWidget* EquipItemWidget::create(Widget* pRoot, const char* pszName)
{
    EquipItemWidget* pSlot = new EquipItemWidget();
    pSlot->init();
    // A missing widget is only logged, and the caller still gets a slot; without a root widget
    // setEquipMo then shows nothing.
    if (!pSlot->attachToWidgetWithRoot(pRoot, pszName)) CCLog("EquipItemWidget: slot widget '%s' is missing", pszName);
    pSlot->autorelease();
    return pSlot;
}

void EquipItemWidget::attachToWidget(Widget* pWidget)
{
    CCWidgetLayer::attachToWidget(pWidget);
    if (!getRootUIWidget()) return;
    const std::string strName = getRootUIWidget()->getName();
    ::bindWidgets(getRootUIWidget(), {{("Label_" + strName).c_str(), m_pEquipTypeNameLabel},
                                      {("ImageView_" + strName).c_str(), m_pUsefullIcon}});
    removeEquip();
}

void EquipItemWidget::setEquipMo(EquipMo* pEquip)
{
    // Compares pointers, so another object for the same kind of piece is redrawn.
    if (pEquip == m_pEquipMo) return;
    // Also clears the usable mark, so a caller that wants it must set it after this call.
    removeEquip();
    if (!pEquip || !getRootUIWidget()) return;
    // Balanced by the release in removeEquip or, for a piece still shown at the end, in the
    // destructor.
    pEquip->retain();
    m_pEquipMo = pEquip;
    m_pGoodsIcon = GoodsIcon::create(pEquip);
    // Centred on the slot, whose nodes are placed from its lower-left corner.
    const CCSize size = getRootUIWidget()->getSize();
    m_pGoodsIcon->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pGoodsIcon->setPosition(CCPoint(size.width / 2, size.height / 2));
    getRootUIWidget()->addNode(m_pGoodsIcon);
    if (m_pEquipTypeNameLabel) m_pEquipTypeNameLabel->setVisible(false);
}

void EquipItemWidget::removeEquip()
{
    if (m_pGoodsIcon && getRootUIWidget()) getRootUIWidget()->removeNode(m_pGoodsIcon);
    m_pGoodsIcon = nullptr;
    CC_SAFE_RELEASE_NULL(m_pEquipMo);
    if (m_pEquipTypeNameLabel) m_pEquipTypeNameLabel->setVisible(true);
    setEquipUsefullFlag(false);
}

void EquipItemWidget::setEquipUsefullFlag(bool bUsefull)
{
    m_bUsefull = bUsefull;
    if (m_pUsefullIcon) m_pUsefullIcon->setVisible(bUsefull);
}
