#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_EVILMONSTERAPPEARANCE_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_EVILMONSTERAPPEARANCE_H

#include <functional>

#include "cocos-ext.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class EvilMonster;

// The show of an evil monster a stage fight woke: with its sound, a dark curtain fades in over the screen
// while the monster grows from a tenth of its size in the middle; it attacks once, leaves, and the curtain
// fades out. The screen that stages it is disabled for the show and enabled again at its end.
class EvilMonsterAppearance : public cocos2d::CCObject
{
public:
    static EvilMonsterAppearance* create() { return createAutoreleased(new EvilMonsterAppearance()); }
    ~EvilMonsterAppearance() override;

    // Plays on the parent at the z-order; onStart runs first, onOver once the curtain is gone. A show
    // already playing is cut short first (without its onOver).
    void play(cocos2d::CCNode* pParent, int nZOrder, int nModelId, int nHp, int nHpMax,
              const std::function<void()>& onStart, const std::function<void()>& onOver);
    // Takes the curtain and the monster away without running onOver.
    void stop();

    bool isPlaying() const { return m_pCurtain != nullptr; }
    cocos2d::CCLayerColor* getCurtain() const { return m_pCurtain; }
    EvilMonster* getEvilMonster() const { return m_pEvilMonster; }

    void monsterBecomeBig();
    void callMonsterAttack();
    void callMonsterDefault();
    void deleteColor();
    void onMonsterMovement(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType type,
                           const char* pszMovement);

private:
    EvilMonsterAppearance() = default;

    cocos2d::CCLayerColor* m_pCurtain = nullptr;
    EvilMonster* m_pEvilMonster = nullptr;
    std::function<void()> m_onOver;
};

#endif
