#ifndef GAMEDATA_COMMONMODEL_H
#define GAMEDATA_COMMONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "AttrDescription": how bonus lists show one attribute id.
class AttributeDescription : public cocos2d::CCObject
{
public:
    explicit AttributeDescription(const RecordRow& row);

    // "+12.5%" for a percentage attribute (values in tenths of a percent), "120" for a plain one.
    void getAttrStrValue(int nValue, std::string& strResult);

    virtual int getAttributeId() const { return m_nAttributeId; }
    virtual void setAttributeId(int nId) { m_nAttributeId = nId; }
    virtual std::string getDescription() const { return m_strDescription; }
    virtual void setDescription(const std::string& strText) { m_strDescription = strText; }
    virtual std::string getIcon() const { return m_strIcon; }
    virtual void setIcon(const std::string& strIcon) { m_strIcon = strIcon; }
    // 0: plain numbers; anything else: tenths of a percent.
    virtual int getType() const { return m_nType; }
    virtual void setType(int nType) { m_nType = nType; }

private:
    int m_nAttributeId;
    std::string m_strDescription;
    std::string m_strIcon;
    int m_nType;
};

// Registers the record classes of the attribute descriptions with the record factory.
void registerCommonRecordClasses();

#endif
