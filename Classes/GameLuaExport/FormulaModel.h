#ifndef GAMELUAEXPORT_FORMULAMODEL_H
#define GAMELUAEXPORT_FORMULAMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "FormulaConfig": a designer formula, a Lua expression over the parameters n1 to n99.
class FormulaVo : public cocos2d::CCObject
{
public:
    explicit FormulaVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, id, "id"),
                  (std::string, m_strExpression, Expression, "expression"))
    virtual void setid(int nId) { m_nId = nId; }
    virtual void setExpression(std::string strExpression) { m_strExpression = strExpression; }
};

// Access to the formula records.
class FormulaTable
{
public:
    static FormulaTable* sharedTable();
    // Null (and the designer message with the table and id) when the formula does not exist.
    FormulaVo* indexFormulaVoByBaseId(int nId);
};

// Registers the record classes of the formulas with the record factory.
void registerFormulaRecordClasses();

#endif
