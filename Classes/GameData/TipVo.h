#ifndef GAMEDATA_TIPVO_H
#define GAMEDATA_TIPVO_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "TipConfig": a text keyed by module and result code ("M_C" or "M_C_V", a negative
// number keeping its sign); ids 4000 to 4999 are the tips of the loading screen. The colour is an
// index into the tip colours of whoever shows it.
class TipVo : public cocos2d::CCObject
{
public:
    explicit TipVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getCode() const { return m_strCode; }
    virtual int getType() const { return m_nType; }
    virtual std::string getTips() const { return m_strTips; }
    virtual int getColor() const { return m_nColor; }

private:
    // The numbers first, then the texts: in the order of the row, each number had been followed by 4
    // bytes of padding (64 bytes a tip, 56 now; 11,200 tips at 100 times the shipped rows).
    int m_nId;
    int m_nType;
    int m_nColor;
    TableText m_strCode;
    TableText m_strTips;
};

// Registers the record class of the tips with the record factory.
void registerTipRecordClasses();

#endif
