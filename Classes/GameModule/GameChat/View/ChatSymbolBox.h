#ifndef GAMEMODULE_GAMECHAT_VIEW_CHATSYMBOLBOX_H
#define GAMEMODULE_GAMECHAT_VIEW_CHATSYMBOLBOX_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "GameUI/RichText/CCSymbolPhiz.h"
#include "cocos-fwd.h"

class Goods;

// Told which emoticon was picked: 0 to 43, -1 for an empty cell.
class IChatPhizBoxEvent
{
public:
    virtual void onPhizIconIndex(int nIndex) = 0;

protected:
    ~IChatPhizBoxEvent() = default;
};

// Told which goods was picked.
class IChatGoodsBoxEvent
{
public:
    virtual void onGoodsIcon(Goods* pGoods) = 0;

protected:
    ~IChatGoodsBoxEvent() = default;
};

// A picker of the chat panel: a grid of cells on a background, as high as its rows up to the box.
class ChatSymbolBox : public cocos2d::CCNode, public CellViewDelegate, public IPageCtrl
{
public:
    void setPageTouchEnable(bool bEnable) override;
    void setPageVisible(bool bVisible) override { setVisible(bVisible); }
    cocos2d::CCNode* getPageNode() override { return this; }
    void itemCellTouched(CellView*, Cell*) override {}
    // Lays the grid out for the cells its data source has now.
    virtual void reloadData();

    CellView* getCellView() const { return m_pCellView; }
    const cocos2d::CCSize& getBoxSize() const { return m_boxSize; }

protected:
    bool initChatSymbolBox(const cocos2d::CCSize& size);

    cocos2d::CCSize m_boxSize;
    cocos2d::CCNode* m_pBg = nullptr;
    CellView* m_pCellView = nullptr;
};

// Every emoticon the client has.
class ChatPhizBox : public ChatSymbolBox
{
public:
    static const int kPhizCount = CCSymbolPhiz::kPhizCount;

    static ChatPhizBox* create(const cocos2d::CCSize& size);
    void itemCellTouched(CellView* pView, Cell* pCell) override;
    void setDelegate(IChatPhizBoxEvent* pDelegate) { m_pDelegate = pDelegate; }

private:
    class DataSource : public CellViewDataSource
    {
    public:
        unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
        Cell* cellForIndex(CellView* pView, int nIndex) override;
    };

    bool initChatPhizBox(const cocos2d::CCSize& size);

    IChatPhizBoxEvent* m_pDelegate = nullptr;
    DataSource m_dataSource;
};

// The goods of one kind (0 items, 1 equipment) in the current backpack.
class ChatGoodsBox : public ChatSymbolBox
{
public:
    static ChatGoodsBox* create(const cocos2d::CCSize& size);
    void itemCellTouched(CellView* pView, Cell* pCell) override;
    void reloadData() override;
    void setDelegate(IChatGoodsBoxEvent* pDelegate) { m_pDelegate = pDelegate; }
    void setGoodsType(int nGoodsType);
    int getGoodsType() const { return m_nGoodsType; }
    cocos2d::CCLabelTTF* getEmptyLabel() const { return m_pEmptyLabel; }

private:
    class DataSource : public CellViewDataSource
    {
    public:
        unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
        Cell* cellForIndex(CellView* pView, int nIndex) override;
        void refill();

        std::vector<int> m_gridIndexes;
        int m_nGoodsType = 1;
    };

    bool initChatGoodsBox(const cocos2d::CCSize& size);

    IChatGoodsBoxEvent* m_pDelegate = nullptr;
    DataSource m_dataSource;
    int m_nGoodsType = 1;
    cocos2d::CCLabelTTF* m_pEmptyLabel = nullptr;
};

#endif
