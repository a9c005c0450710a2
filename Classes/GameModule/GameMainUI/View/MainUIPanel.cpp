/*
 * Carries the home screen through a scene: the view is built on load, handed over as the widget
 * layer and dropped on unload, and the callbacks in between reach it only while it is there.
 * Becoming enabled refreshes the view, then locks touches until delayCallback unlocks them and
 * lets the view show new systems. A click on a goods link looks in the cache for its kind; a miss
 * sends a query, whose reply is cached and shown. Both caches hold one reference per entry until
 * the board exits.
 */
#include "GameModule/GameMainUI/View/MainUIPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kMainMusic = 1;
// Orders from here on name buttons of the home screen, below it buttons of the module bar.
const int kFirstHomeOrder = 101;
const ccColor4B kBackColour = {23, 139, 213, 255};

// Shared by the home screen's figures and number rolls, loaded with the scene.
std::vector<std::string> sharedArmatures()
{
    const std::string starFolder = animationPath + "ui/hero_star/";
    return {"android/animation/ui/numerical_rolling/numerical_rolling.ExportJson", starFolder + "sanxing.ExportJson",
            starFolder + "sixing.ExportJson", starFolder + "wuxing.ExportJson"};
}

// Gives back the one reference the map holds on each goods. The map is left empty, so the
// destructor can run this again after onExit without releasing twice.
template <class T>
void releaseAll(std::map<long long, T*>& cache)
{
    for (auto& entry : cache) entry.second->release();
    cache.clear();
}

void showGoods(Goods* pGoods, int nPage)
{
    Sound::playClick();
    BoardRoutes::open(routes::GoodsCard{nPage, pGoods});
}

// Stores the goods under its id, replacing one shown before, and shows it on its card page.
template <class T>
void cacheAndShow(std::map<long long, T*>& cache, long long llId, T* pGoods, int nPage)
{
    // Retained before the old entry is released: if both are the same object, the release could
    // otherwise destroy it.
    pGoods->retain();
    T*& pSlot = cache[llId];
    if (pSlot) pSlot->release();
    pSlot = pGoods;
    showGoods(pGoods, nPage);
}

// The cached goods on its page; false when the id is not cached.
template <class T>
bool showCached(const std::map<long long, T*>& cache, long long llId, int nPage)
{
    auto it = cache.find(llId);
    if (it == cache.end()) return false;
    showGoods(it->second, nPage);
    return true;
}

}  // namespace

MainUIPanel::MainUIPanel()
{
    m_pLinker = CCLinker::create();
    m_pLinker->retain();
    m_pLinker->setDelegate(this);
}

MainUIPanel::~MainUIPanel()
{
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(MainUIPanel::delayCallback),
                                                                     this);
    releaseAll(m_equipMap);
    releaseAll(m_itemMap);
    // The linker lives on if something else retained it, so it must not be left with a dead
    // delegate.
    m_pLinker->setDelegate(nullptr);
    m_pLinker->release();
}

void MainUIPanel::initSingleton()
{
    AudioFramePanel::initSingleton();
    m_uiAudioId = kMainMusic;
}

void MainUIPanel::initShowStyle()
{
    setShowStyle(false, true, true);
}

void MainUIPanel::displayBg()
{
    const CCSize world = WinEnv::worldWinSize();
    getBackLayer()->addChild(CCLayerColor::create(kBackColour, world.width, world.height));
    AudioFramePanel::displayBg();
}

MainUIView* MainUIPanel::createMainView()
{
    return MainUIView::create();
}

void MainUIPanel::onSceneLoad()
{
    m_pMainView = createMainView();
    if (m_pMainView) setWidgetLayer(m_pMainView);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const std::string& strFile : sharedArmatures()) pArmatures->addArmatureFileInfo(strFile.c_str());
    AudioFramePanel::onSceneLoad();
}

void MainUIPanel::onSceneUnload()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const std::string& strFile : sharedArmatures()) pArmatures->removeArmatureFileInfo(strFile.c_str());
    // The pointer holds no reference of its own, so it is cleared together with the widget layer;
    // late callbacks then find null instead of a view that may be gone.
    setWidgetLayer(nullptr);
    m_pMainView = nullptr;
    AudioFramePanel::onSceneUnload();
}

int MainUIPanel::musicId()
{
    return getAudioId(kMainMusic);
}

void MainUIPanel::onOpen()
{
    // Goes to UIBoard directly, so an onOpen of AudioFramePanel would not run; the music is pushed
    // here.
    UIBoard::onOpen();
    if (musicId() > 0) Music::push(musicId());
}

void MainUIPanel::onClose()
{
    UIBoard::onClose();
    // Balances the push of onOpen. The two stay paired only while musicId gives a positive id at
    // both times or at neither.
    if (musicId() > 0) Music::popAndResume();
}

void MainUIPanel::onEnter()
{
    Singleton<BackpackManager>::instance()->getBackServeNotify().addNotifyInterface(this);
    AudioFramePanel::onEnter();
}

void MainUIPanel::onExit()
{
    if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance())
        pBackpack->getBackServeNotify().removeNotifyInterface(this);
    AudioFramePanel::onExit();
    // Goods shown from links last until the board exits; after that keptGoods gives null for them
    // and a click sends a new query.
    releaseAll(m_equipMap);
    releaseAll(m_itemMap);
}

void MainUIPanel::onActive()
{
    if (m_pMainView) m_pMainView->onActiveRefresh();
    AudioFramePanel::onActive();
}

void MainUIPanel::doEnable()
{
    AudioFramePanel::doEnable();
    if (m_pMainView) {
        m_pMainView->setTouchEnable(true);
        m_pMainView->refreshMainUIView();
    }
    IGameScene* pRunScene = Singleton<GameController>::instance()->getRunScene();
    // Ends here when another scene runs or none does. peekInstance may be null too, and two nulls
    // would compare equal, hence the separate test of pRunScene.
    if (!pRunScene || pRunScene != Singleton<SceneMain>::peekInstance()) return;
    m_bIsMainUI = true;
    // Touches stay off until the new-system check of the next frame; a held controller lock keeps them off.
    m_entryLock = *Singleton<UIController>::instance()->getDisableInteractLock();
    m_entryLock.lock();
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(MainUIPanel::delayCallback), this,
                                                                   0, false);
}

void MainUIPanel::delayCallback(float)
{
    m_entryLock.unlock();
    // Scheduled with interval 0, the selector repeats every frame until removed; left in place it
    // would unlock without a matching lock and ask for new systems each time.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(MainUIPanel::delayCallback),
                                                                     this);
    if (m_pMainView) m_pMainView->showNewSystem();
}

void MainUIPanel::doDisable()
{
    AudioFramePanel::doDisable();
    if (m_pMainView) m_pMainView->setTouchEnable(false);
    // While the mark is off, the view's updateAttribuite leaves pending systems unshown; doEnable
    // sets it again and has delayCallback ask for them.
    m_bIsMainUI = false;
}

void MainUIPanel::onLinkNodeHitd(CCLinkNode* pNode)
{
    CCLinkNodeGoods* pGoodsLink = dynamic_cast<CCLinkNodeGoods*>(pNode);
    if (!pGoodsLink) return;
    const long long llId = pGoodsLink->getGoodsId();
    // The node's tag carries the goods kind. A kind other than equip or item matches neither
    // branch, and the click does nothing.
    const int nKind = pGoodsLink->getTag();
    // Asked once; the reply fills the cache and shows it.
    if (nKind == kGoodsTypeEquip) {
        if (!showCached(m_equipMap, llId, GoodsCardPage::kEquipCard))
            Singleton<BackpackManager>::instance()->reqQueryUserEquip({llId});
    } else if (nKind == kGoodsTypeItem) {
        if (!showCached(m_itemMap, llId, GoodsCardPage::kItemCard))
            Singleton<BackpackManager>::instance()->reqQueryUserItem({llId});
    }
}

// The result is borrowed from the cache: it lives until onExit or until a reply with the same id
// replaces it, so a caller that keeps it longer must retain it. Null for an uncached id or another
// kind.
Goods* MainUIPanel::keptGoods(int nKind, long long llId) const
{
    if (nKind == kGoodsTypeEquip) {
        auto it = m_equipMap.find(llId);
        return it != m_equipMap.end() ? it->second : nullptr;
    }
    if (nKind == kGoodsTypeItem) {
        auto it = m_itemMap.find(llId);
        return it != m_itemMap.end() ? it->second : nullptr;
    }
    return nullptr;
}

void MainUIPanel::backQueryEquipUpdate(const std::vector<ItemProtocol::EquipVO>& equips)
{
    if (equips.empty()) return;
    // Only the first record is used, which matches the single id onLinkNodeHitd asks for.
    const ItemProtocol::EquipVO& record = equips.front();
    EquipMo* pEquip = EquipMo::create(record.goods.baseId);
    if (!pEquip) return;
    pEquip->setId(record.goods.goodsId);
    pEquip->setAttributes(record.attributes);
    pEquip->setDeressingId(record.wearerId);
    pEquip->setFightCapacity(record.fightCapacity);
    std::vector<int> gemIds;
    for (const ItemProtocol::EquipInlayVO& gem : record.gems) gemIds.push_back(gem.gemId);
    pEquip->setGemIds(gemIds);
    pEquip->setStarLevel(record.starLevel);
    pEquip->setUnitType(record.wearerType);
    cacheAndShow(m_equipMap, record.goods.goodsId, pEquip, GoodsCardPage::kEquipCard);
}

void MainUIPanel::backQueryItemUpdate(const std::vector<ItemProtocol::ItemVO>& items)
{
    if (items.empty()) return;
    const ItemProtocol::ItemVO& record = items.front();
    ItemMo* pItem = ItemMo::create(record.goods.baseId);
    if (!pItem) return;
    pItem->setId(record.goods.goodsId);
    cacheAndShow(m_itemMap, record.goods.goodsId, pItem, GoodsCardPage::kItemCard);
}

CCPoint MainUIPanel::getPointByPosOrder(int nPosOrder)
{
    // The order goes on unchanged to either lookup: 100 asks the module bar, 101 the home buttons.
    // Without a view the answer is the origin.
    if (!m_pMainView) return CCPointZero;
    return nPosOrder < kFirstHomeOrder ? m_pMainView->getSysPointByPosOrder(nPosOrder)
                                       : m_pMainView->getPointByPosOrder(nPosOrder);
}

void MainUIPanel::playGuider()
{
    if (m_pMainView) m_pMainView->playGuider();
}
