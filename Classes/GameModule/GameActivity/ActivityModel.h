#ifndef GAMEMODULE_GAMEACTIVITY_ACTIVITYMODEL_H
#define GAMEMODULE_GAMEACTIVITY_ACTIVITYMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ActivityTabConfig": a page of the activity centre. The page index of a tab is its order - 1.
class ActivityTabConfigVo : public cocos2d::CCObject
{
public:
    explicit ActivityTabConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (std::string, m_strTitle, Title, "title"),
                  // 1-based place of the tab's page; 0 when the row names none.
                  (int, m_nOrder, Order, "order"),
                  (std::string, m_strImage, Image, "image"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setTitle(const std::string& strTitle) { m_strTitle = strTitle; }
    virtual void setOrder(int nOrder) { m_nOrder = nOrder; }
    virtual void setImage(const std::string& strImage) { m_strImage = strImage; }
};

// A row of "ActivityIconConfig": the icon (a picture under the goods folder, without extension) and title
// of an entry of the activity centre's list, by activity type.
class ActivityIconConfigVo : public cocos2d::CCObject
{
public:
    explicit ActivityIconConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nTypeId, AcitivityTypeId, "id"),
                  (TableText, m_strTitle, Title, "title"),
                  (TableText, m_strImage, Image, "image"))
};

// Registers the record classes of the activity centre's tables with the record factory.
void registerActivityRecordClasses();

#endif
