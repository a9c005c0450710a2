#ifndef GAMEMODULE_GAMECHAT_MASKWORDMODEL_H
#define GAMEMODULE_GAMECHAT_MASKWORDMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "MaskWordConfig": one word players may not write.
class MaskWordVo : public cocos2d::CCObject
{
public:
    explicit MaskWordVo(const RecordRow& row);
    // Empty when the row has no text under "word".
    virtual std::string getWord() const { return m_strWord; }

private:
    TableText m_strWord;
};

// Registers the record class of the masked words with the record factory.
void registerMaskWordRecordClasses();

#endif
