#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_REWARDSPROGRESSBAR_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_REWARDSPROGRESSBAR_H

#include <string>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// The stars collected over the stars needed ("7/30") at the tip of an area's star bar.
class RewardsProgressBar : public CCWidgetLayer
{
public:
    static RewardsProgressBar* create() { return createKept(new RewardsProgressBar()); }

    // False when the layout or its label is missing: the widget then shows nothing.
    bool init() override;
    void setProgress(int nStars, int nNeeded);

    cocos2d::ui::Label* getPecentLabel() const { return m_pPecent; }
    std::string getText();

private:
    cocos2d::ui::Label* m_pPecent = nullptr;
};

#endif
