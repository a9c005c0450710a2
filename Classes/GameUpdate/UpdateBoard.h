#ifndef GAMEUPDATE_UPDATEBOARD_H
#define GAMEUPDATE_UPDATEBOARD_H

#include <string>

#include "CoreUI/UIBoard.h"

// The board the version check opens over the login scene when another resource version is offered.
// For now it holds the folder the package unpacks into; its tip and download panels come with the
// update boards.
class UpdateBoard : public UIBoard
{
public:
    UpdateBoard();

    // The writable path + "update".
    void initDownloadDir();
    const std::string& getDownloadDir() const { return m_strDownloadDir; }

private:
    std::string m_strDownloadDir;
};

#endif
