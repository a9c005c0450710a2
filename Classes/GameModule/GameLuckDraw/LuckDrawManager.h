#ifndef GAMEMODULE_GAMELUCKDRAW_LUCKDRAWMANAGER_H
#define GAMEMODULE_GAMELUCKDRAW_LUCKDRAWMANAGER_H

#include <functional>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/LotteryProtocol.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"

class LotteryTypeVo;

// The kind of a draw: a single draw (a type of count 1) or a multiple draw (count 2 or more).
enum LuckDrawType
{
    kLuckDrawSingle = 0,
    kLuckDrawMulti = 1,
};

// What the screens hear of the lottery module.
class ILuckDrawEvent
{
public:
    // The lottery information asked by reqSendGetLotteryInfo arrived and was stored.
    virtual void backGetLotteryInfo() {}
    // A draw reply was applied, whatever its result code.
    virtual void backLotteryResult(const LotteryProtocol::LotteryResultVO&) {}

protected:
    ~ILuckDrawEvent() = default;
};

// The module page, as the result view that plays its draw sees it.
class ILuckDraw
{
public:
    // True just before the result view draws again; false when its opening has run and when it closes.
    virtual void onLuckDraw(bool bAgain) = 0;

protected:
    ~ILuckDraw() = default;
};

// The lottery module: the player's lottery state as the server last sent it, the draws, the questions the
// screens ask of modules and ways of drawing, and the home screen's lottery hint.
class LuckDrawManager : public IModule, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    // The hint of the home screen's lottery button.
    static constexpr int kLotteryHint = 11;

    ~LuckDrawManager();
    std::string getModuleName() override { return "LuckDrawManager"; }
    // Messages of the module that come without a waiting request are heard and ignored.
    void startRun() override;
    void stopRun() override;

    // Where the lottery window opens: a module id opens its page, 0 the module list.
    virtual int getEnterLotteryType() const { return m_account.nEnterLotteryType; }
    virtual void setEnterLotteryType(int nType) { m_account.nEnterLotteryType = nType; }

    // Asks for the lottery information; its successful arrival is stored and told to the listeners.
    void reqSendGetLotteryInfo();
    // The same request, stored on success but told to no listener; the asker's call runs after a stored reply.
    void reqGetLotteryInfo(const std::function<void()>& onStored = nullptr);
    // Sends a draw of that lottery type; the caller has chosen it, nothing is checked here.
    void reqSendLottery(int nTypeId);

    const LotteryProtocol::LotteryInfoVO& getLotteryInfoVO() const { return m_account.info; }
    const LotteryProtocol::LotteryResultVO& getLastResult() const { return m_account.lastResult; }
    // The rewards of the last draw reply.
    std::vector<LotteryProtocol::LotteryItemVO> getLotteryItemVo() const
    {
        return m_account.lastResult.items;
    }

    // The first stored state of that type, copied into the state given; left as it is when none holds it.
    void getLotteryTypeStateVoById(int nTypeId, LotteryProtocol::LotteryTypeStateVO& state) const;
    // The module's first type of the kind with that free flag; a single draw never takes the key-item type.
    // Left as it is when no row matches.
    void getLotteryTypeId(int nModuleId, bool bFree, LuckDrawType kind, int& nTypeId) const;
    // Set true when the stored state of the module has a type of the kind with a free draw left.
    void getLotteryTypeIdFree(int nModuleId, LuckDrawType kind, bool& bFree) const;
    // Set true when the module has a free type of the kind at all.
    void getLotterModuleHasFree(int nModuleId, LuckDrawType kind, bool& bHasFree) const;
    // The next free time (server milliseconds) of the module's first pending type of the kind.
    void getLotteryTypeFreeTime(int nModuleId, LuckDrawType kind, long long& llTime) const;
    // The key-item draw (the first type of cost type 0): its key item, type and cost, and whether the item
    // package holds enough keys, which the manager keeps for the hint. Left as they are when there is none.
    void getLotteryTypeByKey(bool& bEnough, int& nKeyItemId, int& nTypeId, int& nCost);
    // The reward group of the module's type whose pool is the module's; left as it is when none.
    void getLotteryGroupId(int nModuleId, int& nGroup) const;
    // Whether a draw is ready: enough keys at the last check, or a free draw left anywhere.
    bool checkCanLotter() const;
    // Sets the home screen's lottery hint to checkCanLotter().
    void checkLuckDrawNeedHandle();

    NotifyContainer<ILuckDrawEvent> m_luckDrawEvents;

private:
    void onLotteryInfo(bool bTell, const LotteryProtocol::LotteryInfoVO& info);
    void onLotteryInfoStored(const std::function<void()>& onStored, const LotteryProtocol::LotteryInfoVO& info);
    // The reply to the draw of that type.
    void onLotteryResult(int nTypeId, const LotteryProtocol::LotteryResultVO& result);
    // The first stored state of the type; null when none.
    LotteryProtocol::LotteryTypeStateVO* findTypeState(int nTypeId);
    const LotteryProtocol::LotteryModuleVO* findModule(int nModuleId) const;
    void reportPaidDraw(int nTypeId) const;

    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        int nEnterLotteryType = 0;
        LotteryProtocol::LotteryInfoVO info;
        LotteryProtocol::LotteryResultVO lastResult;
        int nLastSentType = 0;
        bool bEnoughKeys = false;
    };
    AccountState m_account;
    bool m_bRunning = false;
};

// The type row of a lottery type id; null, logged, when the table has none.
LotteryTypeVo* lotteryTypeOf(int nTypeId);
// Whether a type row is of the kind: count 1 for a single draw, 2 or more for a multiple draw.
bool isLotteryTypeOfKind(const LotteryTypeVo& type, LuckDrawType kind);

#endif
