#include "GameUI/SharedViews/EvilMonsterBadge.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kBadgeImage = "android/ui/MainUI/MainUI/NEW2.png";
const int kFontSize = 14;
const ccColor3B kCountColor = {255, 223, 166};
const int kFirstShownCount = 2;

// The monsters of the list with hit points left whose end time (milliseconds) lies after the moment
// (seconds).
int countLiveEvilMonsters(const GoldMstProtocol::EvilMstsShow& monsters, long long llNowSeconds)
{
    int nLive = 0;
    for (const GoldMstProtocol::EvilMstVO& monster : monsters.evilMsts) {
        if (monster.hp != 0 && monster.endTime / 1000 > llNowSeconds) ++nLive;
    }
    return nLive;
}
}  // namespace

bool EvilMonsterBadge::init()
{
    // Without its picture the badge still shows the count.
    if (!initWithFile(kBadgeImage)) {
        CCLog("EvilMonsterBadge: picture %s is missing", kBadgeImage);
        CCSprite::init();
    }
    const CCSize size = getContentSize();
    m_pCountLabel = ComponentFactory::createLabelTTF("0", ccp(size.width * 0.5f, size.height * 0.5f), kCountColor,
                                                     kFontSize, kCCTextAlignmentCenter);
    addChild(m_pCountLabel);
    setVisible(false);
    return true;
}

int EvilMonsterBadge::showLiveCount(const GoldMstProtocol::EvilMstsShow& monsters)
{
    // End times are the server's, so the device clock must not decide which monsters are gone.
    const int nLive = countLiveEvilMonsters(monsters, Singleton<Clock>::instance()->getServerUtcTimeNow());
    m_pCountLabel->setString(std::to_string(nLive).c_str());
    const bool bShown = nLive >= kFirstShownCount;
    setVisible(bShown);
    m_pCountLabel->setVisible(bShown);
    return nLive;
}
