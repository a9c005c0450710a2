/*
 * Sets the update folder's path at construction, without creating the folder.
 */
#include "GameUpdate/UpdateBoard.h"

UpdateBoard::UpdateBoard()
{
    initDownloadDir();
}

void UpdateBoard::initDownloadDir()
{
    m_strDownloadDir = cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "update";
}
