#ifndef GAMEUI_COMPONENT_MONEYBAR_H
#define GAMEUI_COMPONENT_MONEYBAR_H

#include <string>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "cocos2d.h"

// A resource icon and an amount in a row: reward lists, task cells, mails and rankings.
class MoneyBar : public CCAlignNode
{
public:
    MoneyBar() : m_pIcon(NULL), m_pLabel(NULL) {}

    // The icon of the resource type; null when the bar cannot be made.
    static MoneyBar* create(int nType, int nAmount, const cocos2d::ccColor3B& color);
    // Kind 0 names the icon by base id (jade, key, else the sweep ticket); other kinds by resource type.
    static MoneyBar* createWithBaesdID(int nBaseId, int nKind, int nAmount, const cocos2d::ccColor3B& color);
    // The sprite-frame name of a resource type's icon.
    static const char* iconOfType(int nType);

    virtual bool initWithNum(const std::string& strIconFrame, int nAmount, const cocos2d::ccColor3B& color);
    void setNumber(int nAmount);

    cocos2d::CCSprite* getIcon() const { return m_pIcon; }
    cocos2d::CCLabelTTF* getLabel() const { return m_pLabel; }

private:
    static MoneyBar* createWithIcon(const char* pszIconFrame, int nAmount, const cocos2d::ccColor3B& color);

    cocos2d::CCSprite* m_pIcon;
    cocos2d::CCLabelTTF* m_pLabel;
};

#endif
