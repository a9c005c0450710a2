#ifndef GAMEDATA_RECORDFIELDS_H
#define GAMEDATA_RECORDFIELDS_H

#include <string>

#include "Common/Units/ForEachArg.h"
#include "GameData/RecordField.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// The one list of a record class's table fields: each field once, as (type, member, Getter, "column"),
// makes its member, its getter `getGetter()` and its read from the row, so the three cannot drift:
//
//   class PetStarConfigVo : public cocos2d::CCObject
//   {
//   public:
//       explicit PetStarConfigVo(const RecordRow& row) { readFields(row); }
//       RECORD_FIELDS((int, m_nId, Id, "id"),
//                     // Empty on the top star.
//                     (TableText, m_strCostItems, CostItems, "costItems"))
//   };
//
// The type picks the reader (RecordField.h): int readInt, TableText readText (its getter answers a
// std::string), std::string readString, bool readFlag, float readFloat. Fields are read in the list's
// order, which is the order the table's rows have them, so each row answers from where the row before
// had it. The members are protected; what follows the list is public.
#define RECORD_FIELDS(...)                                   \
protected:                                                   \
    FOR_EACH_ARG(RECORD_FIELDS_MEMBER, __VA_ARGS__)          \
                                                             \
public:                                                      \
    FOR_EACH_ARG(RECORD_FIELDS_GETTER, __VA_ARGS__)          \
    void readFields(const RecordRow& row)                    \
    {                                                        \
        FOR_EACH_ARG(RECORD_FIELDS_READ, __VA_ARGS__)        \
    }

#define RECORD_FIELDS_MEMBER(field) RECORD_FIELDS_MEMBER_ field
#define RECORD_FIELDS_MEMBER_(Type, member, Getter, column) Type member;
#define RECORD_FIELDS_GETTER(field) RECORD_FIELDS_GETTER_ field
#define RECORD_FIELDS_GETTER_(Type, member, Getter, column) \
    virtual RecordField::Got<Type> get##Getter() const { return member; }
#define RECORD_FIELDS_READ(field) RECORD_FIELDS_READ_ field
#define RECORD_FIELDS_READ_(Type, member, Getter, column) RecordField::readInto(row, column, member);

namespace RecordField {
// What a field's getter answers: a table text as a std::string, as callers keep and change it.
template <class T>
struct GotOf
{
    using type = T;
};
template <>
struct GotOf<TableText>
{
    using type = std::string;
};
template <class T>
using Got = typename GotOf<T>::type;

inline void readInto(const RecordRow& row, const char* pszKey, int& value) { value = readInt(row, pszKey); }
inline void readInto(const RecordRow& row, const char* pszKey, TableText& value) { value = readText(row, pszKey); }
inline void readInto(const RecordRow& row, const char* pszKey, std::string& value)
{
    value = readString(row, pszKey);
}
inline void readInto(const RecordRow& row, const char* pszKey, bool& value) { value = readFlag(row, pszKey); }
inline void readInto(const RecordRow& row, const char* pszKey, float& value) { value = readFloat(row, pszKey); }
}  // namespace RecordField

#endif
