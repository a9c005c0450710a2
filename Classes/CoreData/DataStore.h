#ifndef COREDATA_DATASTORE_H
#define COREDATA_DATASTORE_H

#include <map>
#include <string>

#include "CoreData/KeyValue.h"

// An ordered map of cells by key, in byte order of the key text ("10" < "1005" < "2").
// Lookups never insert; a missing key answers null or the shared read-only empty cell.
class DataEntry
{
public:
    typedef std::map<std::string, KeyValue> KeyValueMap;

    DataEntry();
    explicit DataEntry(const std::string& strName);
    DataEntry(const DataEntry&) = delete;
    DataEntry& operator=(const DataEntry&) = delete;

    // Keeps an existing cell: the new value is dropped when the key is present.
    void addKeyValue(const std::string& strKey, const std::string& strValue);
    // Replaces any cell under the cell's key.
    void addKeyValue(KeyValue cell);

    KeyValue* valueForKey(const std::string& strKey);
    KeyValue* valueForKey(int nKey);
    const KeyValue* valueForKey(const std::string& strKey) const;
    const KeyValue* valueForKey(int nKey) const;

    const KeyValue& valueForKeyRF(const std::string& strKey) const;
    const KeyValue& valueForKeyRF(int nKey) const;
    const KeyValue& operator[](const std::string& strKey) const { return valueForKeyRF(strKey); }
    const KeyValue& operator[](int nKey) const { return valueForKeyRF(nKey); }

    void removeByKey(const char* pszKey);
    void removeAllKeyValue();

    // Enumeration: enumKeyValue, then next until it returns null. The entry must not
    // change while an enumeration runs.
    void enumKeyValue();
    KeyValue* next();

    const KeyValueMap& getKeyValueMap() const { return m_mapKeyValue; }
    const std::string& getName() const { return m_strName; }

private:
    KeyValueMap::iterator m_itCursor;
    KeyValueMap m_mapKeyValue;
    std::string m_strName;
};

#endif
