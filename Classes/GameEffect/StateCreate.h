#ifndef GAMEEFFECT_STATECREATE_H
#define GAMEEFFECT_STATECREATE_H

// The tail of every state's create: a new state initialised and handed out autoreleased.
template <typename T>
T* autoreleasedState(T* pState)
{
    pState->init();
    pState->autorelease();
    return pState;
}

// The work of a state that completes at once. The state holds itself over its completion, which may let
// its owner drop it.
template <typename T, typename F>
void completeAtOnce(T* pState, F work)
{
    pState->retain();
    work();
    pState->stateComplete();
    pState->release();
}

#endif
