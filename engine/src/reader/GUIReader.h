#ifndef ENGINE_READER_GUIREADER_H
#define ENGINE_READER_GUIREADER_H

// Loads layout files of the UI editor: reads and parses the file, picks the properties reader by the
// file's version and returns the widget tree.

#include "CCGeometry.h"
#include "CCObject.h"

#include <map>
#include <string>

NS_CC_BEGIN
namespace ui {
class Widget;
}
NS_CC_END

NS_CC_EXT_BEGIN

class GUIReader : public cocos2d::CCObject
{
public:
    static GUIReader* shareReader();
    static void purge();

    // The autoreleased root of the file's tree; NULL, with a log line, when the file cannot be read or
    // parsed. The file's sheets are loaded and its UI actions registered.
    cocos2d::ui::Widget* widgetFromJsonFile(const char* fileName);

    // "a.b.c.d" -> a * 1000 + b * 100 + c * 10 + d; 0 for a string shorter than 7 characters.
    int getVersionInteger(const char* str);

    // The design size of a loaded file, by the name it was loaded with (zero when unknown).
    void storeFileDesignSize(const char* fileName, const cocos2d::CCSize& size);
    const cocos2d::CCSize getFileDesignSize(const char* fileName) const;

private:
    std::map<std::string, cocos2d::CCSize> m_fileDesignSizes;
};

NS_CC_EXT_END

#endif
