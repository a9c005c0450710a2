#ifndef GAMEMODULE_GAMEEQUIP_VIEW_SYNTHESISITEMBOX_H
#define GAMEMODULE_GAMEEQUIP_VIEW_SYNTHESISITEMBOX_H

#include "cocos2d.h"

class ExchangeVo;

// A box that shows one recipe and, chosen, opens the board that makes it several times. The lists that
// show such boxes come later; the synthesis screen already answers their choice.
class SynthesisItemBox : public cocos2d::CCNode
{
public:
    CREATE_FUNC(SynthesisItemBox);

    // Borrowed from its table, which lives as long as the process.
    ExchangeVo* getExchangeVo() const { return m_pRecipe; }
    void setExchangeVo(ExchangeVo* pRecipe) { m_pRecipe = pRecipe; }

private:
    ExchangeVo* m_pRecipe = nullptr;
};

#endif
