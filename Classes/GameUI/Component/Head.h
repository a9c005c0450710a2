#ifndef GAMEUI_COMPONENT_HEAD_H
#define GAMEUI_COMPONENT_HEAD_H

#include "cocos2d.h"

class StarSmallListForHead;

// A framed portrait placed by its centre: a head image by its id and a frame by a quality number
// (0 the empty slot's frame, 6 the plain head frame, 1 to 5 the quality frames).
class Head : public cocos2d::CCLayer
{
public:
    Head();
    ~Head() override;
    CREATE_FUNC(Head);
    bool init() override;

    using cocos2d::CCLayer::getTag;
    using cocos2d::CCLayer::setTag;
    // Any object a screen attaches to the head; kept retained until replaced or the head goes.
    virtual cocos2d::CCObject* getTag() { return m_pTag; }
    virtual void setTag(cocos2d::CCObject* pTag);
    virtual int getQuality() { return m_nQuality; }
    // Set after the id, so the frame lies over the image.
    virtual void setQuality(int nQuality);
    virtual int getHeadId() { return m_nHeadId; }
    // Id 0 leaves the head without image.
    virtual void setHeadId(int nHeadId);

    // The frame of a quality number; a number whose frame is not cached shows the first quality's.
    static std::string frameNameOfQuality(int nQuality);

    cocos2d::CCSprite* getFrame() const { return m_pFrame; }
    cocos2d::CCSprite* getImage() const { return m_pImage; }

protected:
    cocos2d::CCObject* m_pTag;
    int m_nQuality;
    int m_nHeadId;
    cocos2d::CCSprite* m_pFrame;
    cocos2d::CCSprite* m_pImage;
};

// A head standing alone, with its name under it and a row of small stars on its image.
class HeadExt : public Head
{
public:
    HeadExt() : m_pStarRow(nullptr), m_pNameLabel(nullptr) {}
    static HeadExt* create();

    // Adds a name label each call.
    void setHeadName(const char* pszName);
    void showHeadName(bool bShow);
    // A new row replaces the earlier one.
    void setHeadStar(int nCount);

    StarSmallListForHead* getStarRow() const { return m_pStarRow; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_pNameLabel; }

private:
    StarSmallListForHead* m_pStarRow;
    cocos2d::CCLabelTTF* m_pNameLabel;
};

#endif
