#ifndef GAMEMODULE_GAMEMAINUI_VIEW_GAMEUNITWITHSTAR_H
#define GAMEMODULE_GAMEMAINUI_VIEW_GAMEUNITWITHSTAR_H

#include <string>

#include "GameUI/Figure/GameUnit.h"

class StarQualityComp;

// A hero figure standing on a name plate that carries its name and its row of stars. The plate keeps its
// own size whatever the figure's scale.
class GameUnitWithStar : public GameUnit
{
public:
    CREATE_FUNC(GameUnitWithStar);
    bool init() override;

    // The name on one line, cut with an ellipsis to what its plate holds.
    void setGameUnitName(const std::string& strName, const cocos2d::ccColor3B& color);
    void setTargetStarCount(int nCount);
    // Puts the plate under the figure's rectangle; call it once the skin and the scale are set.
    void adjustTitleBgPosition();

    StarQualityComp* getStarRow() const { return m_pStarRow; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_pNameLabel; }
    cocos2d::extension::CCScale9Sprite* getTitleBg() const { return m_pTitleBg; }

private:
    StarQualityComp* m_pStarRow = nullptr;
    cocos2d::CCLabelTTF* m_pNameLabel = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pTitleBg = nullptr;
};

#endif
