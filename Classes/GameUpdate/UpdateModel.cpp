/*
 * Retains the autoreleased area dictionary for the record's whole lifetime.
 */
#include "GameUpdate/UpdateModel.h"

ServerInfoVo::ServerInfoVo() : m_pAreaInfo(cocos2d::CCDictionary::create())
{
    m_pAreaInfo->retain();
}

ServerInfoVo::~ServerInfoVo()
{
    m_pAreaInfo->release();
}
