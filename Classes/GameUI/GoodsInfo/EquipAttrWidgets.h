#ifndef GAMEUI_GOODSINFO_EQUIPATTRWIDGETS_H
#define GAMEUI_GOODSINFO_EQUIPATTRWIDGETS_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class EquipMo;

// One attribute of a piece: its name, its value (and a green gain), and the arrow against the compared
// worn piece.
class EquipAttrBarWidget : public cocos2d::CCNode
{
public:
    EquipAttrBarWidget();
    CREATE_FUNC(EquipAttrBarWidget);

    bool init() override;
    // Value and gain (the gain shown only from 1 up).
    void setAttrDetail(int nKey, int nValue, int nGain, int nComparison);
    // A value shown only as a green gain, from 1 up.
    void setAttrDetail(int nKey, int nValue, int nComparison);
    void setImgState(int nDifference);

    cocos2d::ui::Label* getTypeLabel() const { return m_pLabelType; }
    CCAlignNode* getLabelsNode() const { return m_pLabelsNode; }
    cocos2d::ui::ImageView* getStateImage() const { return m_pImgState; }

private:
    // Clears the row and names it; false when the key has no description.
    bool startRow(int nKey, std::string* pValueText, int nValue);
    void addGainLabel(int nGain);
    void finishRow(int nComparison);

    cocos2d::ui::Label* m_pLabelType;
    cocos2d::ui::Widget* m_pBoxLabels;
    CCAlignNode* m_pLabelsNode;
    cocos2d::ui::ImageView* m_pImgState;
};

// The attribute blocks of a piece: base values with the star gains, the refine gains (empty when
// unrefined) and the composite values.
class EquipInfoBaseAttrPanel : public CCAlignNode
{
public:
    EquipInfoBaseAttrPanel();

    bool init() override;
    void setEquipMo(EquipMo* pEquip) { m_pEquipMo = pEquip; }
    void createBaseInfo();
    void createRefineInfo();
    void createAllBaseInfo();

    CCAlignNode* getBaseInfoNode() const { return m_pBaseInfoNode; }
    CCAlignNode* getRefineInfoNode() const { return m_pRefineInfoNode; }
    CCAlignNode* getAllBaseInfoNode() const { return m_pAllBaseInfoNode; }

    // The attribute keys of the piece's record in list order.
    static std::vector<int> attributeKeys(EquipMo* pEquip);

private:
    void startBlock(CCAlignNode* pBlock, const char* pszTitleKey);

    EquipMo* m_pEquipMo;
    CCAlignNode* m_pBaseInfoNode;
    CCAlignNode* m_pAllBaseInfoNode;
    CCAlignNode* m_pRefineInfoNode;
};

// The five gem slots of a piece.
class EquipGemBarWidget : public cocos2d::CCNode
{
public:
    static const int kSlotCount = 5;

    EquipGemBarWidget();
    CREATE_FUNC(EquipGemBarWidget);

    bool init() override;
    void setGemInfo(EquipMo* pEquip);

    cocos2d::ui::ImageView* getSlot(int nIndex) const { return m_pGamImages[nIndex]; }

private:
    cocos2d::ui::ImageView* m_pGamImages[kSlotCount];
};

#endif
