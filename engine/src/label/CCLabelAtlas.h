#ifndef ENGINE_LABEL_CCLABELATLAS_H
#define ENGINE_LABEL_CCLABELATLAS_H

// A label drawn from a character map image of fixed-size cells: (characters x item width, item height).

#include "CCLabelProtocol.h"
#include "CCNode.h"

#include <string>

NS_CC_BEGIN

class CCTexture2D;

class CCLabelAtlas : public CCNodeRGBA, public CCLabelProtocol
{
public:
    CCLabelAtlas();
    virtual ~CCLabelAtlas();

    // NULL when the char map image cannot be loaded.
    static CCLabelAtlas* create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    // A property list with "textureFilename" (beside the list), "itemWidth", "itemHeight", "firstChar".
    static CCLabelAtlas* create(const char* string, const char* fntFile);

    bool initWithString(const char* string, const char* charMapFile, unsigned int itemWidth,
                        unsigned int itemHeight, unsigned int startCharMap);
    bool initWithString(const char* string, CCTexture2D* texture, unsigned int itemWidth,
                        unsigned int itemHeight, unsigned int startCharMap);
    bool initWithString(const char* string, const char* fntFile);

    virtual void setString(const char* label) override;
    virtual const char* getString(void) override { return m_sString.c_str(); }

    CCTexture2D* getTexture() { return m_pTexture; }
    unsigned int getItemWidth() const { return m_uItemWidth; }
    unsigned int getItemHeight() const { return m_uItemHeight; }
    unsigned int getMapStartChar() const { return m_uMapStartChar; }

protected:
    std::string m_sString;
    CCTexture2D* m_pTexture;
    unsigned int m_uItemWidth;
    unsigned int m_uItemHeight;
    unsigned int m_uMapStartChar;
};

NS_CC_END

#endif
