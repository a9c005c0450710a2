#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMSTFIGHTLIST_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMSTFIGHTLIST_H

#include <vector>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameModule/GameGoldMonster/View/MonsterCell.h"
#include "GameUI/Component/ListTableSource.h"

// The evil monsters raiding the tower, one row each: the running ones first, then the rest, each part by
// the time the monster stays, longest first. An empty list says so.
class GoldMstFightList : public cocos2d::CCNode,
                         public cocos2d::extension::CCTableViewDelegateEx
{
public:
    static const int kCellWidth = 840;
    static const int kCellHeight = 138;

    static GoldMstFightList* create() { return createReleasedOnFailure(new GoldMstFightList()); }
    bool init() override;

    void setEvilMstVo(const std::vector<GoldMstProtocol::EvilMstVO>& monsters);
    // Whether a goes before b, with the server time in seconds: running before not running, then the
    // longer stay first. A monster runs while it has hit points and its end lies after now.
    static bool sortMstVo(const GoldMstProtocol::EvilMstVO& a, const GoldMstProtocol::EvilMstVO& b, long long llNow);

    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable,
                          cocos2d::extension::CCTableViewCell* pCell) override;
    virtual cocos2d::CCNode* getPageNode() { return this; }

    const std::vector<GoldMstProtocol::EvilMstVO>& getMonsters() const { return m_monsters.getItems(); }
    cocos2d::extension::CCTableViewEx* getTableView() const { return m_pTableView; }
    cocos2d::ui::Label* getMessageLabel() const { return m_pMessageLabel; }

private:
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    ListTableSource<MonsterCell, GoldMstProtocol::EvilMstVO> m_monsters;
    cocos2d::ui::Label* m_pMessageLabel = nullptr;
};

#endif
