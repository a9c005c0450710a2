#include "CSJsonValue.h"

#include "CCConsole.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace CSJson {

const Value Value::null;

Value::Value(ValueType type) : m_eType(type), m_scalar()
{
    if (type == arrayValue || type == objectValue) {
        m_eType = nullValue;
        becomeContainer(type);
    }
}

Value::Value(int value) : m_eType(intValue), m_scalar()
{
    m_scalar.m_nInt = value;
}

Value::Value(unsigned int value) : m_eType(uintValue), m_scalar()
{
    m_scalar.m_uInt = value;
}

Value::Value(double value) : m_eType(realValue), m_scalar()
{
    m_scalar.m_dReal = value;
}

Value::Value(const char* value) : m_eType(stringValue), m_scalar(), m_strValue(value ? value : "") {}

Value::Value(const std::string& value) : m_eType(stringValue), m_scalar(), m_strValue(value) {}

Value::Value(bool value) : m_eType(booleanValue), m_scalar()
{
    m_scalar.m_bBool = value;
}

Value::Value(const Value& other)
    : m_eType(other.m_eType), m_scalar(other.m_scalar), m_strValue(other.m_strValue)
{
    if (other.m_pArray) m_pArray.reset(new ArrayValues(*other.m_pArray));
    if (other.m_pObject) m_pObject.reset(new ObjectValues(*other.m_pObject));
}

Value& Value::operator=(const Value& other)
{
    Value copy(other);
    swap(copy);
    return *this;
}

Value::~Value() {}

void Value::swap(Value& other)
{
    std::swap(m_eType, other.m_eType);
    std::swap(m_scalar, other.m_scalar);
    m_strValue.swap(other.m_strValue);
    m_pArray.swap(other.m_pArray);
    m_pObject.swap(other.m_pObject);
}

bool Value::isIntegral() const
{
    return m_eType == intValue || m_eType == uintValue || m_eType == booleanValue;
}

bool Value::isNumeric() const
{
    return isIntegral() || m_eType == realValue;
}

bool Value::isConvertibleTo(ValueType other) const
{
    switch (other) {
        case nullValue:
            return empty();
        case intValue:
            return m_eType == nullValue || m_eType == intValue || m_eType == booleanValue ||
                   (m_eType == uintValue && m_scalar.m_uInt <= static_cast<unsigned int>(INT_MAX)) ||
                   (m_eType == realValue && m_scalar.m_dReal >= INT_MIN && m_scalar.m_dReal <= INT_MAX);
        case uintValue:
            return m_eType == nullValue || m_eType == uintValue || m_eType == booleanValue ||
                   (m_eType == intValue && m_scalar.m_nInt >= 0) ||
                   (m_eType == realValue && m_scalar.m_dReal >= 0 && m_scalar.m_dReal <= UINT_MAX);
        case realValue:
            return isNumeric() || m_eType == nullValue;
        case booleanValue:
            return m_eType != arrayValue && m_eType != objectValue;
        case stringValue:
            return m_eType == nullValue || m_eType == stringValue || m_eType == booleanValue;
        case arrayValue:
            return m_eType == nullValue || m_eType == arrayValue;
        case objectValue:
            return m_eType == nullValue || m_eType == objectValue;
    }
    return false;
}

int Value::asInt() const
{
    if (!isConvertibleTo(intValue)) return 0;
    switch (m_eType) {
        case intValue:
            return m_scalar.m_nInt;
        case uintValue:
            return static_cast<int>(m_scalar.m_uInt);
        case realValue:
            return static_cast<int>(m_scalar.m_dReal);
        case booleanValue:
            return m_scalar.m_bBool ? 1 : 0;
        default:
            return 0;
    }
}

unsigned int Value::asUInt() const
{
    if (!isConvertibleTo(uintValue)) return 0;
    switch (m_eType) {
        case intValue:
            return static_cast<unsigned int>(m_scalar.m_nInt);
        case uintValue:
            return m_scalar.m_uInt;
        case realValue:
            return static_cast<unsigned int>(m_scalar.m_dReal);
        case booleanValue:
            return m_scalar.m_bBool ? 1 : 0;
        default:
            return 0;
    }
}

double Value::asDouble() const
{
    switch (m_eType) {
        case intValue:
            return m_scalar.m_nInt;
        case uintValue:
            return m_scalar.m_uInt;
        case realValue:
            return m_scalar.m_dReal;
        case booleanValue:
            return m_scalar.m_bBool ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

float Value::asFloat() const
{
    return static_cast<float>(asDouble());
}

bool Value::asBool() const
{
    switch (m_eType) {
        case intValue:
            return m_scalar.m_nInt != 0;
        case uintValue:
            return m_scalar.m_uInt != 0;
        case realValue:
            return m_scalar.m_dReal != 0.0;
        case booleanValue:
            return m_scalar.m_bBool;
        case stringValue:
            return !m_strValue.empty();
        case arrayValue:
        case objectValue:
            return size() != 0;
        default:
            return false;
    }
}

std::string Value::asString() const
{
    if (m_eType == stringValue) return m_strValue;
    if (m_eType == booleanValue) return m_scalar.m_bBool ? "true" : "false";
    return std::string();
}

const char* Value::asCString() const
{
    return m_eType == stringValue ? m_strValue.c_str() : "";
}

Value::ArrayIndex Value::size() const
{
    if (m_eType == arrayValue) return static_cast<ArrayIndex>(m_pArray->size());
    if (m_eType == objectValue) return static_cast<ArrayIndex>(m_pObject->size());
    return 0;
}

bool Value::empty() const
{
    return isNull() || ((isArray() || isObject()) && size() == 0);
}

void Value::clear()
{
    if (m_pArray) m_pArray->clear();
    if (m_pObject) m_pObject->clear();
}

void Value::resize(ArrayIndex newSize)
{
    if (m_eType == nullValue) becomeContainer(arrayValue);
    if (m_eType != arrayValue) {
        cocos2d::CCLog("CSJson::Value: resize of a value that is not an array ignored");
        return;
    }
    m_pArray->resize(newSize);
}

void Value::becomeContainer(ValueType type)
{
    if (m_eType != nullValue) return;
    m_eType = type;
    if (type == arrayValue) m_pArray.reset(new ArrayValues());
    if (type == objectValue) m_pObject.reset(new ObjectValues());
}

Value& Value::scratchNull()
{
    static thread_local Value scratch;
    scratch = Value();
    return scratch;
}

Value& Value::operator[](ArrayIndex index)
{
    becomeContainer(arrayValue);
    if (m_eType != arrayValue) {
        cocos2d::CCLog("CSJson::Value: index %u on a value that is not an array", index);
        return scratchNull();
    }
    if (index >= m_pArray->size()) m_pArray->resize(static_cast<size_t>(index) + 1);
    return (*m_pArray)[index];
}

Value& Value::operator[](int index)
{
    if (index < 0) {
        cocos2d::CCLog("CSJson::Value: negative index %d", index);
        return scratchNull();
    }
    return (*this)[static_cast<ArrayIndex>(index)];
}

const Value& Value::operator[](ArrayIndex index) const
{
    if (m_eType != arrayValue || index >= m_pArray->size()) return null;
    return (*m_pArray)[index];
}

const Value& Value::operator[](int index) const
{
    if (index < 0) return null;
    return (*this)[static_cast<ArrayIndex>(index)];
}

Value& Value::operator[](const char* key)
{
    becomeContainer(objectValue);
    if (m_eType != objectValue) {
        cocos2d::CCLog("CSJson::Value: member \"%s\" of a value that is not an object", key ? key : "");
        return scratchNull();
    }
    return (*m_pObject)[key ? key : ""];
}

Value& Value::operator[](const std::string& key)
{
    return (*this)[key.c_str()];
}

const Value& Value::operator[](const char* key) const
{
    if (m_eType != objectValue) return null;
    auto it = m_pObject->find(key ? key : "");
    return it == m_pObject->end() ? null : it->second;
}

const Value& Value::operator[](const std::string& key) const
{
    return (*this)[key.c_str()];
}

Value Value::get(ArrayIndex index, const Value& defaultValue) const
{
    return isValidIndex(index) && m_eType == arrayValue ? (*m_pArray)[index] : defaultValue;
}

Value Value::get(const char* key, const Value& defaultValue) const
{
    return isMember(key) ? (*this)[key] : defaultValue;
}

Value Value::get(const std::string& key, const Value& defaultValue) const
{
    return get(key.c_str(), defaultValue);
}

bool Value::isMember(const char* key) const
{
    return m_eType == objectValue && m_pObject->count(key ? key : "") > 0;
}

Value Value::removeMember(const char* key)
{
    if (!isMember(key)) return null;
    auto it = m_pObject->find(key);
    Value removed = it->second;
    m_pObject->erase(it);
    return removed;
}

Value::Members Value::getMemberNames() const
{
    Members names;
    if (m_eType != objectValue) return names;
    names.reserve(m_pObject->size());
    for (const auto& member : *m_pObject) names.push_back(member.first);
    return names;
}

Value& Value::append(const Value& value)
{
    return (*this)[size()] = value;
}

bool Value::operator==(const Value& other) const
{
    if (m_eType != other.m_eType) return false;
    switch (m_eType) {
        case nullValue:
            return true;
        case intValue:
            return m_scalar.m_nInt == other.m_scalar.m_nInt;
        case uintValue:
            return m_scalar.m_uInt == other.m_scalar.m_uInt;
        case realValue:
            return m_scalar.m_dReal == other.m_scalar.m_dReal;
        case booleanValue:
            return m_scalar.m_bBool == other.m_scalar.m_bBool;
        case stringValue:
            return m_strValue == other.m_strValue;
        case arrayValue:
            return *m_pArray == *other.m_pArray;
        case objectValue:
            return *m_pObject == *other.m_pObject;
    }
    return false;
}

}  // namespace CSJson
