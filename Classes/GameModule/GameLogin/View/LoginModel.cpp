/*
 * Builds an autoreleased area record; its name and IP stay empty until set.
 */
#include "GameModule/GameLogin/View/LoginModel.h"

LoginModel* LoginModel::create(int nArea, int nAreaState)
{
    LoginModel* pModel = new LoginModel();
    pModel->init();
    pModel->setArea(nArea);
    pModel->setAreaState(nAreaState);
    pModel->autorelease();
    return pModel;
}
