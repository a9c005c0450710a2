#ifndef GAMEMODULE_GAMECLIENTCONFIG_CLIENTSETMODEL_H
#define GAMEMODULE_GAMECLIENTCONFIG_CLIENTSETMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ClientSetConfig": one line of the settings panel. The order marks the row's kind (-1 the
// player id with the leave button, 5 the account centre); a row with a detail shows it, one without is a
// switch. The image names the row's icon, and for a switch the user-defaults key of its state.
class ClientSetVo : public cocos2d::CCObject
{
public:
    static const int kIdAndLeaveOrder = -1;
    static const int kAccountCentreOrder = 5;

    explicit ClientSetVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getTitle() const { return m_strTitle; }
    virtual std::string getDatail() const { return m_strDetail; }
    virtual int getOrder() const { return m_nOrder; }
    virtual std::string getImage() const { return m_strImage; }

private:
    int m_nId;
    TableText m_strTitle;
    TableText m_strDetail;
    int m_nOrder;
    TableText m_strImage;
};

// Registers the record class of the settings rows with the record factory.
void registerClientSetRecordClasses();

#endif
