#ifndef GAMEMODULE_GAMEACTIVITY_ACTIVITYMODEL_H
#define GAMEMODULE_GAMEACTIVITY_ACTIVITYMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ActivityTabConfig": a page of the activity centre. The page index of a tab is its order - 1.
class ActivityTabConfigVo : public cocos2d::CCObject
{
public:
    explicit ActivityTabConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual std::string getTitle() const { return m_strTitle; }
    virtual void setTitle(const std::string& strTitle) { m_strTitle = strTitle; }
    // 1-based place of the tab's page; 0 when the row names none.
    virtual int getOrder() const { return m_nOrder; }
    virtual void setOrder(int nOrder) { m_nOrder = nOrder; }
    virtual std::string getImage() const { return m_strImage; }
    virtual void setImage(const std::string& strImage) { m_strImage = strImage; }

private:
    int m_nId;
    std::string m_strTitle;
    int m_nOrder;
    std::string m_strImage;
};

// A row of "ActivityIconConfig": the icon (a picture under the goods folder, without extension) and title
// of an entry of the activity centre's list, by activity type.
class ActivityIconConfigVo : public cocos2d::CCObject
{
public:
    explicit ActivityIconConfigVo(const RecordRow& row);

    virtual int getAcitivityTypeId() const { return m_nTypeId; }
    virtual std::string getTitle() const { return m_strTitle; }
    virtual std::string getImage() const { return m_strImage; }

private:
    int m_nTypeId;
    std::string m_strTitle;
    std::string m_strImage;
};

// Registers the record classes of the activity centre's tables with the record factory.
void registerActivityRecordClasses();

#endif
