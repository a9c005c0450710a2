#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALWIDGETLAYER_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_POTENTIALWIDGETLAYER_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

// The layout of one talent row. The layer itself takes no touches, so that a press on a row reaches
// the row's buttons and the table's scrolling, not the layer.
class PotentialWidgetLayer : public CCWidgetLayer
{
public:
    static PotentialWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget = nullptr,
                                        SEL_InitButtonEvent selector = nullptr);
    void layoutUI() override;
};

#endif
