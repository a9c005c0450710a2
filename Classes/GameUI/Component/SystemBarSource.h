#ifndef GAMEUI_COMPONENT_SYSTEMBARSOURCE_H
#define GAMEUI_COMPONENT_SYSTEMBARSOURCE_H

#include <map>
#include <string>

class GameSystemBar;

// What the system bar asks of the features behind its buttons, dots and markers. The bar names no
// feature: the composition root reaches them and hands their news to the bar's own handlers.
class ISystemBarSource
{
public:
    virtual ~ISystemBarSource() = default;

    // From its making to its end the bar hears the main-screen hints and the map's replies.
    virtual void watch(GameSystemBar* pBar) = 0;
    // Leaving must not bring a feature back when it is gone.
    virtual void unwatch(GameSystemBar* pBar) = 0;
    // While it is shown it also hears the arena's page and the task lists.
    virtual void watchShown(GameSystemBar* pBar) = 0;
    virtual void unwatchShown(GameSystemBar* pBar) = 0;

    // The main-screen hints by the tag of their red dot.
    virtual void mainScreenTips(std::map<int, bool>& tips) = 0;
    virtual void clearDailyTaskTip() = 0;
    // The markers: what can be done on the king, the heroes and the daily tasks.
    virtual bool kingCanRiseStar(int nKingId, int nStar) = 0;
    virtual bool heroCanBeSummoned() = 0;
    virtual bool dailyTaskRewardWaiting() = 0;

    // Asks the server for the next normal stage to challenge; the bar hears onLastPosition.
    virtual void requestNextStage() = 0;
    // That stage's number; false while there is none.
    virtual bool nextStageNumber(std::string& strNumber) = 0;

    // A module button (a GameSystemBar::FuncButton) reaches its feature: its board opens, or the request
    // goes whose reply opens it.
    virtual void pressButton(int nButton) = 0;
    // The boards that replies open.
    virtual void openArena() = 0;
    virtual void openMap() = 0;
    virtual void openDailyTasks() = 0;
};

// Defined by the composition root, which knows the features behind it.
ISystemBarSource& systemBarSource();

#endif
