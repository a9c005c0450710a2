/*
 * Fills the rows of the mail list and the picture inside each row. The data source takes the ids
 * of one mail box and, for each row asked for, reuses or creates a cell and hands it the record
 * found by id and box type. The cell binds its layout once, adds its own text labels and then only
 * swaps contents from mail to mail. Cell and picture each hold a reference to the record they
 * show.
 */
#include "GameModule/GameMail/View/MailItemCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/RowText.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailViewConstants.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "GameUI/Component/Head.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const MailItemCell::kLayoutFile = "Mail/MailListItem.ExportJson";

namespace {
namespace GAME_UNITY_ID {
const float kContentWidth = 520;
}  // namespace GAME_UNITY_ID

const float kRowWidth = 832;
const float kRowHeight = 125;
const float kThemeGap = 5;

// With the default zero area the label grows with its text on one line. A width with height 0, as
// the content label uses, wraps at that width and grows downwards.
CCLabelTTF* makeLabel(const char* pszText, const CCSize& area = CCSizeZero)
{
    CCLabelTTF* pLabel =
        CCLabelTTF::create(pszText, szFontName, MailViewConstants::kFontSize, area, kCCTextAlignmentLeft);
    pLabel->setColor(gLightColor);
    return pLabel;
}

// The picture of a source type, or null for the head (1) and for a type without one.
const char* iconFrameOf(int nSourceType)
{
    switch (nSourceType) {
    case MailElementVo::kSourceNotice:
        return "Mail/icon_mail_notice.png";
    case MailElementVo::kSourceSystemTheme:
        return "Mail/img_poli.png";
    case MailElementVo::kSourceGoods:
        return "Mail/icon_mail_item.png";
    default:
        return nullptr;
    }
}
}  // namespace

MailDetailItemIcon::~MailDetailItemIcon()
{
    CC_SAFE_RELEASE(m_pMail);
}

bool MailDetailItemIcon::init()
{
    if (!CCNode::init()) return false;
    m_pHead = Head::create();
    m_pHead->setQuality(1);
    addChild(m_pHead);
    return true;
}

void MailDetailItemIcon::setMailEleVo(MailElementVo* pMail)
{
    // Holds the record as long as the picture refers to it; the destructor lets it go.
    retainInto(m_pMail, pMail);
    if (!pMail) return;
    if (pMail->getSenderIcon() >= 1) {
        m_pHead->setHeadId(pMail->getSenderIcon());
        // Quality is read only for an identity the table has; an unknown one is logged and shown
        // as quality 0.
        if (QualityUpgradeClientTable::indexRecord(pMail->getQualityIdentity())) {
            m_pHead->setQuality(QualityUpgradeClientTable::getQuality(pMail->getQualityIdentity()));
        } else {
            CCLog("MailDetailItemIcon: mail %lld names quality identity %d, which QualityUpgradeClient lacks; "
                  "quality 0",
                  pMail->getMailId(), pMail->getQualityIdentity());
            m_pHead->setQuality(0);
        }
    }
    // A reused row may still carry the last mail's picture. The pointer is cleared before a new
    // one is looked for, so a missing frame leaves null and not a removed sprite.
    if (m_pIcon) m_pIcon->removeFromParent();
    m_pIcon = nullptr;
    const int nSource = pMail->getSourceType();
    // The head stays a child and is only hidden, ready for when the row is reused for a player's
    // mail.
    m_pHead->setVisible(nSource == MailElementVo::kSourcePlayer);
    if (const char* pszFrame = iconFrameOf(nSource)) {
        m_pIcon = CCSprite::createWithSpriteFrameName(pszFrame);
        if (!m_pIcon) {
            CCLog("MailDetailItemIcon: no sprite frame %s for mail %lld", pszFrame, pMail->getMailId());
            return;
        }
        m_pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        addChild(m_pIcon);
    }
}

CCSize MailTouchControlDataSource::cellSizeForTable(CCTableViewEx*)
{
    // Rows share one size whatever the mail holds, so texts have to be fitted to the row.
    return CCSize(kRowWidth, kRowHeight);
}

unsigned int MailTouchControlDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_ids.size());
}

CCTableViewCell* MailTouchControlDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    // An index past the end of the ids gets no cell.
    if (nIndex >= m_ids.size()) return nullptr;
    MailItemCell* pCell = dynamic_cast<MailItemCell*>(pTable->dequeueCell());
    if (!pCell) pCell = MailItemCell::create(m_pTouchBox);
    // A row without its layout still takes its place in the table, empty.
    if (!pCell) return CCTableViewCell::create();
    pCell->setMailEleVo(mails()->getMailElementVoByIdAndType(m_ids[nIndex], m_nMailType));
    return pCell;
}

void MailTouchControlDataSource::setMailType(int nType)
{
    m_nMailType = nType;
    // Type and ids change together, because rows are looked up by both. The table itself is not
    // redrawn here; the caller reloads it.
    mails()->getCCTableViewDataSourceByMailType(nType, m_ids);
}

MailItemCell::~MailItemCell()
{
    CC_SAFE_RELEASE(m_pMail);
}

MailItemCell* MailItemCell::create(TouchBox* pTouchBox)
{
    // m_bBound is set at the very end of initContentChildren, so an early return there turns into
    // a null row here.
    MailItemCell* pCell = createOn<MailItemCell>(pTouchBox);
    return pCell->m_bBound ? pCell : nullptr;
}

void MailItemCell::initContentChildren()
{
    m_pWidgetLayer = TouchBoxWidgetLayer::create(kLayoutFile);
    if (!m_pWidgetLayer) return;
    addChild(m_pWidgetLayer);
    // The layer's own touch is switched off; the shared touch box is given the root widget
    // instead.
    m_pWidgetLayer->setTouchEnable(false);
    // Checked before the touch box learns of the widgets, so a row that fails to bind is not
    // registered there. The code below also uses the bound boxes without further checks.
    if (!m_pWidgetLayer->getRootUIWidget() || !bindWidgets()) return;
    if (m_pTouchBox) m_pTouchBox->addWidget(m_pWidgetLayer->getRootUIWidget());

    m_pSenderLabel = makeLabel("");
    m_pSenderLabel->setAnchorPoint(ccp(0, 0.5f));
    m_pThemeLabel = makeLabel("");
    m_pThemeLabel->setAnchorPoint(ccp(0, 0.5f));
    // Both labels are anchored at their left middle, so half the box's height centres them on the
    // line. The theme's x is corrected for each mail in setMailEleVo.
    const float fMiddle = m_pBoxTheme->getSize().height / 2;
    m_pSenderLabel->setPosition(ccp(0, fMiddle));
    m_pThemeLabel->setPosition(ccp(0, fMiddle));
    m_pBoxTheme->addNode(m_pSenderLabel);
    m_pBoxTheme->addNode(m_pThemeLabel);

    m_pContentLabel = makeLabel("Title", CCSize(GAME_UNITY_ID::kContentWidth, 0));
    // Anchored at its top left and placed at the box's top edge, the text hangs down from there
    // however many lines it has.
    m_pContentLabel->setAnchorPoint(ccp(0, 1));
    m_pContentLabel->setPosition(ccp(0, m_pBoxContent->getSize().height));
    m_pBoxContent->addNode(m_pContentLabel);

    m_pIcon = MailDetailItemIcon::create();
    m_pIcon->setPosition(ccp(m_pImgIconBg->getSize().width / 2, m_pImgIconBg->getSize().height / 2));
    m_pImgIconBg->addNode(m_pIcon);
    m_bBound = true;
}

bool MailItemCell::bindWidgets()
{
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    return bindWidgetTable(pRoot);
}

Widget* MailItemCell::widget(const char* pszName) const
{
    return m_pWidgetLayer ? findWidget<Widget>(m_pWidgetLayer->getRootUIWidget(), pszName) : nullptr;
}

void MailItemCell::setMailEleVo(MailElementVo* pMail)
{
    // An unbound row has no labels to write to.
    if (!pMail || !m_bBound) return;
    // Retained before the old one is released: when the same record is set again and the row holds
    // its last reference, the other order would free it.
    pMail->retain();
    CC_SAFE_RELEASE(m_pMail);
    m_pMail = pMail;

    // Sender and theme share the theme's line: the sender takes at most half of it, the theme the rest.
    const float fLine = m_pBoxTheme->getSize().width;
    // The sender is fitted first because its final width decides where the theme starts. On a line
    // of 400 the sender may take 200; if it comes out 120 wide, the theme starts at 125 and has
    // 275 left.
    RowText::fitLabel(m_pSenderLabel,
                      ViewParts::textWith("10_mailSenderNameStyle", RowText::oneLine(pMail->getSenderName())),
                      fLine / 2);
    m_pSenderLabel->setColor(pMail->getMailTypeId() == MailManager::kSystemMail ? gRedColor : gQualityGreen);
    const float fThemeX = m_pSenderLabel->getContentSize().width + kThemeGap;
    RowText::fitLabel(m_pThemeLabel, pMail->getTheme(), fLine - fThemeX);
    m_pThemeLabel->setPositionX(fThemeX);

    m_pLabelTime->setText(pMail->getMailAvailableDate());
    m_pLabelTime->setColor(pMail->getColorOfMailAvailableDate());
    m_pImgNew->setVisible(pMail->getMailState() == 0);

    // Works on a copy, so filtering leaves the record's own content as received.
    std::string strContent = pMail->getContent();
    // Filtered before the cut, so that a word crossing the 20 character limit is still seen whole.
    Singleton<DirtyWordFilterManager>::instance()->FilterWord(strContent);
    std::string strShown;
    MailManager::myGetSubString(strContent, strShown, kContentChars);
    // Line feeds would carry it past its box, over the validity line.
    RowText::fitBody(m_pContentLabel, strShown, static_cast<int>(strShown.size()),
                     CCSize(GAME_UNITY_ID::kContentWidth, m_pBoxContent->getSize().height));

    m_pIcon->setMailEleVo(pMail);
    updateBtnHandlerState();
}

void MailItemCell::updateBtnHandlerState()
{
    if (!m_pMail) return;
    // State 0 is a new mail, anything above it a handled one. That decides the colour and the
    // arrow, while the wording depends on whether a gift is left: a new mail with a gift gets the
    // draw text in dark yellow and the light arrow.
    const bool bHandled = m_pMail->getMailState() > 0;
    m_pLabelMailState->setText(
        ViewParts::text(m_pMail->hasGiftToDraw() ? "10_drawItemMail" : "10_readItemMail"));
    m_pLabelMailState->setColor(bHandled ? gGrayYellow : gDarkYellow);
    m_pImgForward->loadTexture(bHandled ? "Mail/icon_forward_gray.png" : "Mail/icon_forward_light.png",
                               UI_TEX_TYPE_PLIST);
}
