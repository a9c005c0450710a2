#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILREADPARTS_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILREADPARTS_H

#include <string>
#include <vector>

#include "cocos2d.h"

class MailElementVo;
struct MailRewardStruct;

// The words of a mail on the reading board: the content block over the sender's signature.
class MailReadContentNode : public cocos2d::CCNode
{
public:
    static const float kWidth;

    CREATE_FUNC(MailReadContentNode);
    bool init() override;

    // The content wrapped to the block's width with the signature under it, right aligned.
    void setMailContent(const std::string& strContent, const std::string& strSenderName);
    // Stretches the node to the size: the content at its top, the signature at its bottom.
    void changeMaliContentSize(const cocos2d::CCSize& size);

    cocos2d::CCLabelTTF* getContentLabel() const { return m_pContentLabel; }

private:
    cocos2d::CCNode* m_pInner = nullptr;
    cocos2d::CCNode* m_pContentBlock = nullptr;
    cocos2d::CCNode* m_pSignatureBlock = nullptr;
    cocos2d::CCLabelTTF* m_pContentLabel = nullptr;
    cocos2d::CCLabelTTF* m_pSignatureLabel = nullptr;
};

// The rewards of a mail: a title, a bar per currency, then the goods three to a row; a pet's head opens
// its skill tip. Holds the mail it shows.
class MailReadBoardRewardList : public cocos2d::CCNode
{
public:
    static const float kWidth;
    static const int kColumns = 3;
    static const float kGridRowHeight;
    static const float kGridColumnWidth;
    static const float kGridLeft;

    ~MailReadBoardRewardList() override;
    CREATE_FUNC(MailReadBoardRewardList);
    bool init() override;

    void setRewardListDetail(MailElementVo* pMail);
    // A row of 340 by 30 per currency.
    void createMoneyBarList(const std::vector<MailRewardStruct>& money);
    // One grid of the goods, or null for none.
    cocos2d::CCNode* createGoodsList(const std::vector<MailRewardStruct>& goods);
    void selectPetGift(cocos2d::CCObject* pSender);

    cocos2d::CCNode* getGoodsGrid() const { return m_pGoodsGrid; }
    const std::vector<cocos2d::CCNode*>& getRows() const { return m_rows; }

private:
    cocos2d::CCNode* createGoodsIcon(const MailRewardStruct& reward);
    cocos2d::CCNode* createPetIcon(const MailRewardStruct& reward);
    void addRow(cocos2d::CCNode* pRow);
    void stackRows();

    MailElementVo* m_pMail = nullptr;
    cocos2d::CCNode* m_pRowsNode = nullptr;
    cocos2d::CCNode* m_pGoodsGrid = nullptr;
    std::vector<cocos2d::CCNode*> m_rows;
    int m_nPetGoodsId = 0;
    int m_nPetQuality = 0;
};

#endif
