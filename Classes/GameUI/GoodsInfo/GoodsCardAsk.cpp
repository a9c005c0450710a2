/*
 * Looks up the hosts and templates the goods cards depend on, and logs whatever is absent. Results
 * may be null, so callers test them before use.
 */
#include "GameUI/GoodsInfo/GoodsCardAsk.h"

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameCache/GUIFileCache.h"
#include "GameData/LanguageManager.h"

namespace GoodsCardAsk {

namespace {

// Passes the host through unchanged, null included, so each lookup stays one expression and the
// log line has one form for every host type.
template <class T>
T* logIfMissing(T* pHost, const char* pszHost, const char* pszWhat)
{
    // A null pszWhat is printed as an empty string, because a null argument for %s is undefined.
    if (!pHost) cocos2d::CCLog("goods card: no %s to ask for %s", pszHost, pszWhat ? pszWhat : "");
    return pHost;
}

}  // namespace

IGoodsInfoBoard* board(const char* pszWhat)
{
    return logIfMissing(GoodsCardLinks::infoBoard(), "goods pop-up", pszWhat);
}

IBackpackCalls* backpack(const char* pszWhat)
{
    return logIfMissing(GoodsCardLinks::backpack(), "backpack", pszWhat);
}

IEquipCalls* equip(const char* pszWhat)
{
    return logIfMissing(GoodsCardLinks::equip(), "equipment manager", pszWhat);
}

IPetEnlistCalls* petEnlist(const char* pszWhat)
{
    return logIfMissing(GoodsCardLinks::petEnlist(), "hero roster", pszWhat);
}

cocos2d::ui::Widget* createTemplate(const char* pszName)
{
    GuiFileCache* pCache = Singleton<GuiFileCache>::instance();
    // The cache asserts on an unknown template; a card missing a part still shows the rest.
    if (!pCache->hasComponent(pszName)) {
        cocos2d::CCLog("goods card: template '%s' is not loaded", pszName);
        return nullptr;
    }
    return pCache->createUIWidget(pszName);
}

std::string text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

}  // namespace GoodsCardAsk
