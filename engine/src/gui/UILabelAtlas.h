#ifndef ENGINE_GUI_UILABELATLAS_H
#define ENGINE_GUI_UILABELATLAS_H

// Text drawn from a character map of fixed cells: characters x item width by item height.

#include "UIWidget.h"

NS_CC_BEGIN

namespace ui {

class LabelAtlas : public Widget
{
public:
    LabelAtlas();
    virtual ~LabelAtlas();

    static LabelAtlas* create();
    virtual bool init() override;
    virtual std::string getDescription() const override;

    // startCharMap: its first character is the map's first cell. A char map that cannot be loaded
    // leaves an empty renderer (size (0, 0)) and a log line.
    void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                     int itemHeight, const std::string& startCharMap);
    void setStringValue(const std::string& value);
    const char* getStringValue() const { return m_strStringValue.c_str(); }

    virtual CCNode* getVirtualRenderer() override { return m_pRenderer; }
    // [H] The char map file of the last setProperty.
    const std::string& getCharMapFile() const { return m_strCharMapFile; }

protected:
    virtual CCSize getVirtualRendererSize() const override;
    virtual void onSizeChanged() override;
    void replaceRenderer(CCNode* pRenderer);

    CCNode* m_pRenderer;
    std::string m_strStringValue;
    std::string m_strCharMapFile;
};

}  // namespace ui

NS_CC_END

#endif
