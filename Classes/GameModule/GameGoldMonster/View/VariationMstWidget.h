#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_VARIATIONMSTWIDGET_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_VARIATIONMSTWIDGET_H

#include <string>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class GameLoadingBar;

// The evil monster on its screen: the figure with its name and level, and the hit points drawn as stacked
// layers of a fixed size, the current layer's bar over the tinted bar of the layer beneath it, with the
// number of layers left beside them.
class VariationMstWidget : public CCWidgetLayer
{
public:
    // The layer on the named child of the root; null (logged) when the child or one of its widgets is missing.
    static VariationMstWidget* create(cocos2d::ui::Widget* pRoot, const char* pszName);
    void attachToWidget(cocos2d::ui::Widget* pWidget) override;

    // Shows the record, or the module's fight record when a different fight is under way (its bar empty).
    void setEvilMstVo(const GoldMstProtocol::EvilMstVO& record);
    void setHpColorAndPercent(float fHp, float fHpMax);

    // The bar image of the layer above n full layers, and the tint of the one beneath it.
    static const char* layerImage(int nFullLayers);
    static cocos2d::ccColor3B layerTint(int nFullLayers);

    bool isBound() const { return m_bBound; }
    GameLoadingBar* getCurrentBar() const { return m_pCurrentBar; }
    const std::string& getCurrentBarImage() const { return m_strCurrentBarImage; }
    cocos2d::ui::Label* getNameLabel() const { return m_pNameLabel; }

private:
    // The layer size of the designers' formula; below 1 the bar is drawn as one layer.
    void readLayerSize();
    void replaceBar(const char* pszImage, float fPercent);

    cocos2d::ui::Widget* m_pModelLayer = nullptr;
    cocos2d::ui::Label* m_pLevelLabel = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Widget* m_pHpBarLayer = nullptr;
    GameLoadingBar* m_pCurrentBar = nullptr;
    std::string m_strCurrentBarImage;
    cocos2d::ui::Widget* m_pBloodLoadingBar2 = nullptr;
    cocos2d::ui::Label* m_pBloodLoadingText = nullptr;
    float m_fLayerSize = 0;
    cocos2d::ui::Widget* m_pXSign = nullptr;
    bool m_bBound = false;
};

#endif
