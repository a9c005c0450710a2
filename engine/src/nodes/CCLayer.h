#ifndef ENGINE_NODES_CCLAYER_H
#define ENGINE_NODES_CCLAYER_H

// Window-sized nodes with the anchor ignored for position; touch goes through the node API.

#include "CCNode.h"

NS_CC_BEGIN

enum ccTouchesMode
{
    kCCTouchesAllAtOnce,
    kCCTouchesOneByOne,
};

class CCLayer : public CCNode
{
public:
    CCLayer();
    static CCLayer* create();
    virtual bool init() override;

    // Accepted for compatibility; routing does not use them.
    void setTouchMode(ccTouchesMode mode) { m_eTouchMode = mode; }
    int getTouchMode() { return m_eTouchMode; }
    void setTouchPriority(int priority) { m_nTouchPriority = priority; }
    int getTouchPriority() { return m_nTouchPriority; }
    void setKeypadEnabled(bool value) { m_bKeypadEnabled = value; }
    bool isKeypadEnabled() { return m_bKeypadEnabled; }
    void setAccelerometerEnabled(bool value) { m_bAccelerometerEnabled = value; }
    bool isAccelerometerEnabled() { return m_bAccelerometerEnabled; }

protected:
    ccTouchesMode m_eTouchMode;
    int m_nTouchPriority;
    bool m_bKeypadEnabled;
    bool m_bAccelerometerEnabled;
};

class CCLayerRGBA : public CCLayer
{
public:
    static CCLayerRGBA* create();
};

// A layer filled with one colour; its opacity is the colour's alpha.
class CCLayerColor : public CCLayerRGBA
{
public:
    static CCLayerColor* create();
    // Window-sized.
    static CCLayerColor* create(const ccColor4B& color);
    static CCLayerColor* create(const ccColor4B& color, GLfloat width, GLfloat height);

    virtual bool init() override;
    virtual bool initWithColor(const ccColor4B& color);
    virtual bool initWithColor(const ccColor4B& color, GLfloat width, GLfloat height);

    void changeWidth(GLfloat w);
    void changeHeight(GLfloat h);
    void changeWidthAndHeight(GLfloat w, GLfloat h);
};

NS_CC_END

#endif
