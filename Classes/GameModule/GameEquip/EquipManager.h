#ifndef GAMEMODULE_GAMEEQUIP_EQUIPMANAGER_H
#define GAMEMODULE_GAMEEQUIP_EQUIPMANAGER_H

#include <optional>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"
#include "GameUI/GoodsInfo/GoodsCardLinks.h"

class EquipMo;
class ExchangeVo;
class Goods;
class ItemMo;

// Told of the equipment module's results. Every operation has an empty default.
class IUpdateEquipData
{
public:
    // After a gem was set or taken out.
    virtual void jewelInfo() {}
    virtual void backRemoveJewel() {}
    // After a gem slot was opened.
    virtual void backEquipTrepanning() {}
    virtual void selectJewel() {}
    virtual void notifySelectStone(ItemMo*) {}
    virtual void notifyRemoveGem(int, int) {}
    // After a recipe was made.
    virtual void backForge() {}
    virtual void backUpgrade(const int&) {}
    // On every upgrade reply, a refused or unreadable one too.
    virtual void backUpgradeNew(const EquipProtocol::StrongResultVO&) {}
    // After the smelt selection was emptied or chosen at once.
    virtual void updateSmeltMainView() {}
    // After one piece came into or left the smelt selection.
    virtual void alterNewEquip(EquipMo*) {}
    // After a smelt succeeded.
    virtual void backSendSmelt(const EquipProtocol::SmeltVO&) {}
    // On every transfer reply, with its result code.
    virtual void backTransfer(const int&) {}
    // After a refine succeeded, with 0.
    virtual void backRefine(const int&) {}

protected:
    ~IUpdateEquipData() = default;
};

// Which transfer slot the next chosen piece fills.
enum EquipCtrlTransferState
{
    kTransferChooseSource = 1,
    kTransferChooseReceiver = 2,
};

// The equipment module: star upgrades, smelting, star transfer, refining, the sale of pieces and the
// forge of synthesis recipes, with the selection the enhancement tabs share. The pieces it holds for the
// tabs are retained: a package push may drop a piece from its package while a request on it is out.
class EquipManager : public IModule, public IEquipCalls, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    // Recipes of this change tab and above are synthesis recipes.
    static constexpr int kSynthesisTab = 11;
    // The smelt tab has six slots.
    static constexpr int kSmeltSlots = 6;
    // The module's tips.
    static constexpr int kEquipModule = 13;

    EquipManager();
    ~EquipManager() override;

    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }

    virtual EquipMo* getEquipMoUpgrade() const { return m_pEquipMoUpgrade; }
    virtual void setEquipMoUpgrade(EquipMo* pPiece) { hold(m_pEquipMoUpgrade, pPiece); }
    virtual int getSmeltCountLimit() const { return m_nSmeltCountLimit; }
    virtual void setSmeltCountLimit(int nLimit) { m_nSmeltCountLimit = nLimit; }
    virtual EquipMo* getEquipToUp() const { return m_pEquipToUp; }
    virtual void setEquipToUp(EquipMo* pPiece) { hold(m_pEquipToUp, pPiece); }
    virtual EquipMo* getEquipToDown() const { return m_pEquipToDown; }
    virtual void setEquipToDown(EquipMo* pPiece) { hold(m_pEquipToDown, pPiece); }
    virtual int getTransferState() const { return m_nTransferState; }
    virtual void setTransferState(int nState) { m_nTransferState = nState; }
    virtual int getStrenStoneCount() const { return m_nStrenStoneCount; }
    virtual void setStrenStoneCount(int nCount) { m_nStrenStoneCount = nCount; }
    virtual std::string getStrenStoneName() const { return m_strStrenStoneName; }
    virtual void setStrenStoneName(const std::string& strName) { m_strStrenStoneName = strName; }
    // Whether closing the window warns that bless values are lost; on until the player ticks it off.
    virtual bool getBlessResetTips() const { return m_bBlessResetTips; }
    virtual void setBlessResetTips(bool bTips) { m_bBlessResetTips = bTips; }
    virtual bool getUpgradeWithCrystal() const { return m_bUpgradeWithCrystal; }
    virtual void setUpgradeWithCrystal(bool bCrystal) { m_bUpgradeWithCrystal = bCrystal; }
    virtual int getMaxRefineLevel() const { return m_nMaxRefineLevel; }
    virtual void setMaxRefineLevel(int nLevel) { m_nMaxRefineLevel = nLevel; }

    // Upgrade.
    void reqEquipUpgrade(long long llEquipId, long long llUnused = 0);
    void respEquipUpgrade(const EquipProtocol::StrongResultVO& reply);
    // Whether a worn piece or, after them, a piece of the backpack has a bless value.
    bool checkHasBlessValueInUpgradeList() const;
    // What an attribute of that base value gains from the current star to the target star of a piece of
    // that level; 0 for target star 0 or without the target star's rule.
    int getEquipUpgradeOffsetValue(int nBase, int nLevel, int nCurStar, int nTargetStar) override;
    // The rise of the star coefficient from star nStar of a piece of that level to the next star (a star
    // without a rule counts 0); false, logged, when the next star has no rule.
    static bool nextStarStep(int nLevel, int nStar, float& fStep);
    // An attribute's gain from a step of the coefficient, rounded; at least 1 when bAtLeastOne. The
    // enhancement tabs show it beside the value, and a star that rises adds it to the piece.
    static int stepGain(int nBase, float fStep, bool bAtLeastOne);

    // Smelt.
    void autoSelectSmeltEquip();
    void addOneSmeltEquip(EquipMo* pPiece);
    void removeOneSmeltEquip(EquipMo* pPiece);
    bool checkEquipMoInSmeltList(EquipMo* pPiece) const;
    // Selected already, or there is room for it.
    bool checkEquipMoSameLevelAndQualityWithSelectList(EquipMo* pPiece) const;
    void resetSmeltState();
    int getSmeltListNum() const { return static_cast<int>(m_smeltList.size()); }
    void getSmeltSelectList(std::vector<EquipMo*>& out) const;
    void getSmeltSelectEquipIdList(std::vector<long long>& out) const;
    // Appends every piece of the backpack, lowest first.
    void getSmeltEquipListFilter(std::vector<EquipMo*>& out) const;
    bool checkSmeltEquipListBlessValue() const;
    void reqSendSmelt(const std::vector<long long>& ids);
    void respSendSmelt(const EquipProtocol::SmeltVO& reply);
    // Reports each selected piece as one use of an item of its name.
    void smeltEquipListDataAnalysis() const;
    const std::vector<int>& getSmeltQualities() const { return m_smeltQualities; }

    // Transfer.
    bool checkEquipMoTransferSelectable(EquipMo* pPiece) const;
    // Why the side being chosen cannot take the piece, as the key of its text; null when it can (or for no
    // piece).
    const char* transferRefusal(EquipMo* pPiece) const;
    bool checkEquipMoTransferSelected(EquipMo* pPiece) const;
    int getTransferSelectCount() const;
    // The gold the transfer costs: the receiver's price of the stars less the source's, below 0 when the
    // receiver's level prices them lower. Empty when a star rule it needs is missing, so the tab can refuse.
    std::optional<int> countTransferCost() const;
    void resetTransferState();
    void reqTransferEquip(long long llSourceId, long long llReceiverId);
    void respTransferEquip(const EquipProtocol::EquipTransferVO& reply);

    // Refine.
    void reqRefineEquip(long long llEquipId);
    void respRefineEquip(const int& nResult);
    // The forge's answer to the recipe it was sent for.
    void respForge(int nRecipeId, int nResult);
    int getEquipRefineOffsetValue(int nBase, int nCurLevel, int nTargetLevel) override;

    // Sells the equipment among the goods through the equipment module; the backpack follows up the reply.
    void reqSellEquip(const std::vector<Goods*>& goods);

    // Sets red-dot hint 5 to whether some recipe can be made now, and returns it.
    bool checkForge();
    // 1 when the synthesis recipe's gold and items are held now and the player has its level, else 0.
    int checkSynthesis(ExchangeVo* pRecipe);
    // Makes the recipe once; a success plays its sound and tells the listeners.
    void reqSendForge(int nRecipeId);

    // Gem replies.
    void repsInlayJewel(const int& nResult);
    void repsRemoveJewel(const int& nResult);
    void repsEquipOpenHole(const int& nResult);

    NotifyContainer<IUpdateEquipData> m_equipEvents;

    // The transfer cost when a star rule it needs is missing.

private:
    // Holds the piece in the slot, retained; the one held before is released.
    static void hold(EquipMo*& pSlot, EquipMo* pPiece);
    void clearSmeltList();
    void initConQualityList();
    void initEquipLevelAndQualityList();
    void initMaxRefineLevel();
    void notify(void (IUpdateEquipData::*pSlot)());
    // Shows the module's tip of the code and, on success, the tip of the success code and the slot.
    void gemReply(int nResult, int nSuccessTip, void (IUpdateEquipData::*pSlot)());

    std::vector<EquipMo*> m_smeltList;
    std::vector<int> m_smeltQualities;
    EquipMo* m_pEquipMoUpgrade;
    int m_nSmeltCountLimit;
    EquipMo* m_pEquipToUp;
    EquipMo* m_pEquipToDown;
    int m_nTransferState;
    int m_nStrenStoneCount;
    std::string m_strStrenStoneName;
    bool m_bBlessResetTips;
    bool m_bUpgradeWithCrystal;
    int m_nMaxRefineLevel;
    bool m_bRunning;
};

// The smelt order: lower level first, then lower quality, then lower display order.
bool sortSmeltAutoSelect(const Goods* pFirst, const Goods* pSecond);

#endif
