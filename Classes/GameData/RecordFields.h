#ifndef GAMEDATA_RECORDFIELDS_H
#define GAMEDATA_RECORDFIELDS_H

#include <cstddef>
#include <string>
#include <type_traits>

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
// The type picks how the field is read, as its reader in RecordField.h reads it: int readInt, TableText
// readText (its getter answers a std::string), std::string readString, bool readFlag, float readFloat.
// The list becomes one constant list of columns per class, which RecordField::readColumns reads in the
// list's order, each column from the place the rows of a shape have it, found once for the shape. The
// members are protected; what follows the list is public.
#define RECORD_FIELDS(...)                                                                            \
protected:                                                                                            \
    FOR_EACH_ARG(RECORD_FIELDS_MEMBER, __VA_ARGS__)                                                   \
                                                                                                      \
public:                                                                                               \
    FOR_EACH_ARG(RECORD_FIELDS_GETTER, __VA_ARGS__)                                                   \
    void readFields(const RecordRow& row)                                                             \
    {                                                                                                 \
        static constexpr RecordColumn kColumns[] = {FOR_EACH_ARG(RECORD_FIELDS_COLUMN, __VA_ARGS__)}; \
        void* const places[] = {FOR_EACH_ARG(RECORD_FIELDS_PLACE, __VA_ARGS__)};                      \
        constexpr std::size_t nColumns = sizeof kColumns / sizeof kColumns[0];                        \
        static_assert(sizeof places / sizeof places[0] == nColumns, "a place for every column");      \
        RecordField::readColumns(row, kColumns, places, nColumns);                                    \
    }

#define RECORD_FIELDS_MEMBER(field) RECORD_FIELDS_MEMBER_ field
#define RECORD_FIELDS_MEMBER_(Type, member, Getter, column) Type member;
#define RECORD_FIELDS_GETTER(field) RECORD_FIELDS_GETTER_ field
#define RECORD_FIELDS_GETTER_(Type, member, Getter, column) \
    virtual RecordField::Got<Type> get##Getter() const { return member; }
#define RECORD_FIELDS_COLUMN(field) RECORD_FIELDS_COLUMN_ field
#define RECORD_FIELDS_COLUMN_(Type, member, Getter, column) \
    {column, RecordField::columnLength(column), RecordField::fieldTypeOf<Type>()},
#define RECORD_FIELDS_PLACE(field) RECORD_FIELDS_PLACE_ field
#define RECORD_FIELDS_PLACE_(Type, member, Getter, column) static_cast<Type*>(&member),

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

// The field type each member type is read as; a type without one does not compile.
template <class T>
constexpr FieldType fieldTypeOf()
{
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, TableText> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, float>,
                  "a record field is an int, a TableText, a std::string, a bool or a float");
    if constexpr (std::is_same_v<T, int>) return kFieldInt;
    if constexpr (std::is_same_v<T, TableText>) return kFieldTableText;
    if constexpr (std::is_same_v<T, std::string>) return kFieldString;
    if constexpr (std::is_same_v<T, bool>) return kFieldFlag;
    return kFieldFloat;
}

constexpr unsigned int columnLength(const char* pszColumn)
{
    return static_cast<unsigned int>(std::char_traits<char>::length(pszColumn));
}
}  // namespace RecordField

#endif
