#ifndef GAMEMODULE_GAMECLIENTCONFIG_CLIENTSETMODEL_H
#define GAMEMODULE_GAMECLIENTCONFIG_CLIENTSETMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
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

    explicit ClientSetVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strTitle, Title, "title"),
                  (TableText, m_strDetail, Datail, "detail"),
                  (int, m_nOrder, Order, "order"),
                  (TableText, m_strImage, Image, "image"))
};

// Registers the record class of the settings rows with the record factory.
void registerClientSetRecordClasses();

#endif
