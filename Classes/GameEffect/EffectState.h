#ifndef GAMEEFFECT_EFFECTSTATE_H
#define GAMEEFFECT_EFFECTSTATE_H

#include <string>

#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "cocos-ext.h"

class IEffectPosition;

// A presentation state drawn on the battlefield: started, it joins the battlefield's ground or sky layer
// and stands where its position says at that moment; completed, it leaves the layer.
class EffectState : public CCAutoState
{
public:
    enum EffectLayer : int
    {
        BOTTOM_LAYER = 0,
        TOP_LAYER = 1,
    };

    EffectState(IEffectPosition* pPosition, EffectLayer eLayer);
    virtual ~EffectState();

    virtual void onEnter() override;
    virtual void startState(cocos2d::CCCallFunc* pCallBack) override;
    virtual const char* getStateName() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;

    // The battlefield layer the state is drawn on.
    cocos2d::CCNode* getEffectLayer();

protected:
    // An armature by name. A name that would leave the skill folder (it comes from a table and names a
    // file) is refused with a log line and gives an armature without movements.
    static cocos2d::extension::CCArmature* createEffectArmature(const char* pszName);
    // Plays the first movement; false (logged) when the armature has none.
    static bool playFirstMovement(cocos2d::extension::CCArmature* pArmature);
    // "layer N, <position>" for the arguments of subclasses.
    std::string describePlacement() const;

    IEffectPosition* m_pPosition;
    EffectLayer m_layerType;
};

#endif
