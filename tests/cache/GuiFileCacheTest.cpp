/*
 * Tests the cache that reads exported layout files, keeps their top-level components by name and
 * builds widgets or layers from them on request. Tests use a layout from the game's resources or
 * write small ones into a temporary folder, then load, create and unload through one GuiFileCache.
 * Much of the checking concerns names: a component belongs to the file that defined it first and
 * goes when that file is unloaded. Misuse is seen as a CCAssertionError, or as a NULL result when
 * a test swaps in an assert handler that returns.
 */
#include "CCSpriteFrameCache.h"
#include "CallCounter.h"
#include "GameCache/GUIFileCache.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "TestPaths.h"
#include "UIImageView.h"
#include "UILayout.h"
#include "UIHelper.h"
#include "UIWidget.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

const char* kShippedLayout = "GoodsInfoNode/GoodsInfoComponent.ExportJson";

// A layout whose widget tree has one top-level child per name.
std::string layoutWithComponents(std::initializer_list<const char*> names)
{
    std::string children;
    for (const char* pszName : names) {
        // The comma goes only between entries, so one name gives no comma and an empty list gives
        // an empty children array.
        if (!children.empty()) children += ",";
        children += std::string("{\"classname\": \"Panel\", \"children\": [], \"options\": {\"name\": \"") +
                    pszName + "\", \"width\": 40, \"height\": 20, \"x\": 30, \"y\": 30}}";
    }
    return "{\"version\": \"1.2.0.0\", \"designWidth\": 960, \"designHeight\": 640, \"textures\": [],"
           " \"widgetTree\": {\"classname\": \"Panel\", \"options\": {\"name\": \"root\"}, \"children\": [" +
           children + "]}}";
}

// A distinct type, so that a test can tell a layer made by a registered factory from the plain
// CCWidgetLayer the cache makes itself.
class RecordingLayer : public CCWidgetLayer
{
public:
    static CCWidgetLayer* factory(const char*)
    {
        RecordingLayer* pLayer = new RecordingLayer();
        pLayer->init();
        pLayer->autorelease();
        return pLayer;
    }
    // Stands for a factory that declines; the cache is then expected to fall back to a plain
    // layer.
    static CCWidgetLayer* noLayer(const char*) { return NULL; }
};

class GuiFileCacheTest : public ::testing::Test
{
protected:
    GuiFileCacheTest() : m_pCache(new GuiFileCache())
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // Test layouts lie in a folder searched after the shipped resources.
        CCFileUtils::sharedFileUtils()->addSearchPath(m_fixtures.path().c_str());
    }
    ~GuiFileCacheTest() override { m_pCache->release(); }

    void writeLayout(const std::string& name, const std::string& content)
    {
        // The cache is given names relative to android/ui/, so "Once.ExportJson" has to be written
        // below that folder. A failed ASSERT leaves only this helper, and the calling test goes
        // on. The purge is needed because a path resolved earlier would otherwise be remembered.
        ASSERT_TRUE(cocos2d::testing::writeFile(m_fixtures.path() + "android/ui/" + name, content));
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    }

    // Declared first: completion calls still in the pool release it when the harness drains.
    CallCounter m_done;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TempDir m_fixtures;
    GuiFileCache* m_pCache;
};

TEST_F(GuiFileCacheTest, ShippedLayoutGivesFreshTreesOfEachComponent)
{
    m_pCache->loadResouces(kShippedLayout);
    ASSERT_TRUE(m_pCache->isFileLoaded(kShippedLayout));
    // Its sheet came in with it.
    EXPECT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("goodsinfo_gold.png"), nullptr);

    for (const char* pszName : {"goods_info_head", "item_info_head", "equip_body_attr_node", "goods_price_node",
                                "goods_time_limit_node", "equip_gem_node"}) {
        SCOPED_TRACE(pszName);
        ui::Widget* pFirst = m_pCache->createUIWidget(pszName);
        ui::Widget* pSecond = m_pCache->createUIWidget(pszName);
        ASSERT_NE(pFirst, nullptr);
        // Each call builds a separate tree, so callers can change or place one without touching
        // another.
        EXPECT_NE(pFirst, pSecond);
        EXPECT_EQ(pFirst->getName(), std::string(pszName));
        EXPECT_TRUE(pFirst->getPosition().equals(CCPointZero));
        // Panels of a component draw no background and take no touches.
        ui::Layout* pPanel = dynamic_cast<ui::Layout*>(pFirst);
        ASSERT_NE(pPanel, nullptr);
        EXPECT_FALSE(pPanel->isTouchEnabled());
    }
    ui::Widget* pGems = m_pCache->createUIWidget("equip_gem_node");
    EXPECT_NE(ui::UIHelper::seekWidgetByName(pGems, "icon_gem_5"), nullptr);
    EXPECT_TRUE(pGems->getSize().equals(CCSize(320, 60)));
}

TEST_F(GuiFileCacheTest, FileIsParsedOnceAndASecondLoadOnlyLogs)
{
    writeLayout("Once.ExportJson", layoutWithComponents({"once_a"}));
    m_pCache->loadResouces("Once.ExportJson");
    // A changed file is not read again while the cache holds it.
    writeLayout("Once.ExportJson", "not json");
    m_pCache->loadResouces("Once.ExportJson");
    EXPECT_TRUE(m_harness.captureLog().contains("GuiFile Once.ExportJson is already load."));
    // Works only if the component is built from the data kept in memory, since the file now holds
    // text that cannot be parsed.
    EXPECT_NE(m_pCache->createUIWidget("once_a"), nullptr);
}

TEST_F(GuiFileCacheTest, DuplicateComponentNameIsReportedInOneFileAndAcrossFiles)
{
    writeLayout("Twice.ExportJson", layoutWithComponents({"dup_a", "dup_a"}));
    EXPECT_THROW(m_pCache->loadResouces("Twice.ExportJson"), CCAssertionError);
    EXPECT_TRUE(m_harness.captureLog().contains("Component 'dup_a' already exist in file: "));

    writeLayout("First.ExportJson", layoutWithComponents({"shared_name"}));
    writeLayout("Second.ExportJson", layoutWithComponents({"own_name", "shared_name"}));
    m_pCache->loadResouces("First.ExportJson");
    EXPECT_THROW(m_pCache->loadResouces("Second.ExportJson"), CCAssertionError);
    // The log has to mention the earlier file as well, as that is the one already holding the
    // name.
    EXPECT_TRUE(m_harness.captureLog().contains("First.ExportJson"));
}

TEST_F(GuiFileCacheTest, WithoutAbortTheFirstDefinitionOfADuplicateStays)
{
    // This handler simply returns, so a failed assertion no longer throws and the code after it
    // runs. The previous handler is kept to be put back at the end.
    CCAssertHandler previous = setAssertHandler([](const char*, const char*, const char*, int, const char*) {});
    writeLayout("First.ExportJson", layoutWithComponents({"shared_name"}));
    writeLayout("Second.ExportJson", layoutWithComponents({"own_name", "shared_name"}));
    m_pCache->loadResouces("First.ExportJson");
    // Only own_name is added here; shared_name stays with the first file.
    m_pCache->loadResouces("Second.ExportJson");
    // Unloading the second file must not take the first file's component with it.
    m_pCache->unloadResouces("Second.ExportJson");
    EXPECT_NE(m_pCache->createUIWidget("shared_name"), nullptr);
    // An unknown name asserts too, so this check has to come before the handler is put back; with
    // the quiet handler it returns NULL.
    EXPECT_EQ(m_pCache->createUIWidget("own_name"), nullptr);
    // The EXPECT_THROW checks in these tests need the throwing handler back.
    setAssertHandler(previous);
}

TEST_F(GuiFileCacheTest, ComponentOfAnUnloadedFileFailsCleanly)
{
    m_pCache->loadResouces(kShippedLayout);
    writeLayout("Other.ExportJson", layoutWithComponents({"other_comp"}));
    m_pCache->loadResouces("Other.ExportJson");

    m_pCache->unloadResouces(kShippedLayout);
    EXPECT_FALSE(m_pCache->hasComponent("item_info_head"));
    EXPECT_THROW(m_pCache->createUIWidget("item_info_head"), CCAssertionError);
    EXPECT_TRUE(m_harness.captureLog().contains("Can not find UIWidget data: item_info_head"));
    // Unloading takes away only the components of the named file.
    EXPECT_NE(m_pCache->createUIWidget("other_comp"), nullptr);

    CCAssertHandler previous = setAssertHandler([](const char*, const char*, const char*, int, const char*) {});
    // The same lookup as above, now with assertions that return: both ways of creating must give
    // NULL instead of going on without data.
    EXPECT_EQ(m_pCache->createUIWidget("item_info_head"), nullptr);
    EXPECT_EQ(m_pCache->createComponent("item_info_head"), nullptr);
    setAssertHandler(previous);
}

TEST_F(GuiFileCacheTest, RemoveAllForgetsEveryFileUntilItIsLoadedAgain)
{
    m_pCache->loadResouces(kShippedLayout);
    m_pCache->removeAll();
    EXPECT_THROW(m_pCache->createUIWidget("goods_price_node"), CCAssertionError);
    // The record of loaded files must be cleared along with the components, or this call would
    // only log that the file is already loaded.
    m_pCache->loadResouces(kShippedLayout);
    EXPECT_NE(m_pCache->createUIWidget("goods_price_node"), nullptr);
}

TEST_F(GuiFileCacheTest, BrokenOrMissingFileIsLoggedAndLeftOut)
{
    writeLayout("Broken.ExportJson", "{\"widgetTree\": ");
    // A file holding a single zero byte: it exists and is not zero bytes long, but as a C string
    // its text is empty. "Broken" stops in the middle of its JSON, and "Missing" is never written.
    writeLayout("Empty.ExportJson", std::string(1, '\0'));
    for (const char* pszName : {"Broken.ExportJson", "Empty.ExportJson", "Missing.ExportJson"}) {
        SCOPED_TRACE(pszName);
        m_pCache->loadResouces(pszName);
        // A failed file must not be recorded as loaded.
        EXPECT_FALSE(m_pCache->isFileLoaded(pszName));
        EXPECT_TRUE(m_harness.captureLog().contains(std::string("GuiFileCache load failed:") + pszName));
    }
    EXPECT_TRUE(m_harness.captureLog().contains("read json file[Empty.ExportJson] error!"));
}

TEST_F(GuiFileCacheTest, ComponentLayerComesFromItsFactoryOrIsAPlainLayer)
{
    m_pCache->loadResouces(kShippedLayout);
    m_pCache->registerComonentFactory("goods_price_node", &RecordingLayer::factory);
    // Covers both ways to a plain layer: this factory returns NULL, while equip_gem_node has no
    // factory at all.
    m_pCache->registerComonentFactory("goods_time_limit_node", &RecordingLayer::noLayer);

    CCWidgetLayer* pMade = m_pCache->createComponent("goods_price_node");
    ASSERT_NE(pMade, nullptr);
    EXPECT_NE(dynamic_cast<RecordingLayer*>(pMade), nullptr);
    ASSERT_NE(pMade->getUIWidget(), nullptr);
    EXPECT_EQ(pMade->getName(), "goods_price_node");

    for (const char* pszName : {"goods_time_limit_node", "equip_gem_node"}) {
        SCOPED_TRACE(pszName);
        CCWidgetLayer* pPlain = m_pCache->createComponent(pszName);
        ASSERT_NE(pPlain, nullptr);
        // typeid compares the exact type, where a dynamic_cast to CCWidgetLayer would accept a
        // RecordingLayer too. It dereferences the pointer, hence the ASSERT before it.
        EXPECT_EQ(typeid(*pPlain), typeid(CCWidgetLayer));
        EXPECT_EQ(pPlain->getName(), pszName);
    }

    // A name takes one factory only, and a second registration asserts even when it passes a
    // different function.
    EXPECT_THROW(m_pCache->registerComonentFactory("goods_price_node", &RecordingLayer::noLayer),
                 CCAssertionError);
    EXPECT_TRUE(m_harness.captureLog().contains("Component factory already exist: goods_price_node"));
}

TEST_F(GuiFileCacheTest, ComponentLayerCollectsThePanelsOfItsTree)
{
    m_pCache->loadResouces(kShippedLayout);
    CCWidgetLayer* pLayer = m_pCache->createComponent("goods_info_head");
    // box_goodsicon and box_condition; the root itself is not collected.
    EXPECT_EQ(pLayer->getTouchLayouts()->count(), 2u);
}

TEST_F(GuiFileCacheTest, AsyncBatchLoadsEachMissingFileAndCompletesOnce)
{
    writeLayout("Async.ExportJson", layoutWithComponents({"async_comp"}));
    m_pCache->loadResouces(kShippedLayout);
    // One name is already loaded and one is missing. No frame is stepped afterwards, so the layout
    // must be read and the action run inside the call.
    ResourceBatchLoader::NameDeque names = {kShippedLayout, "Async.ExportJson"};
    m_pCache->addResouceAsync(names, m_done.action());
    EXPECT_EQ(m_done.count(), 1);
    EXPECT_TRUE(m_pCache->hasComponent("async_comp"));
    EXPECT_FALSE(m_pCache->isLoadingAsync());
}

TEST_F(GuiFileCacheTest, LayoutVersionChoosesTheReaderOfItsComponents)
{
    // Only the older reader takes the flat resource keys of early editor files.
    m_pCache->loadResouces(kShippedLayout);
    struct
    {
        const char* pszVersion;
        bool bOlderReader;
    } cases[] = {{"\"0.2.4.0\"", true}, {"\"1.2.0.0\"", false}, {"\"0.2.5.0\"", false},
                 {"\"1.2.3\"", true}, {"null", true}};
    int nFile = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pszVersion);
        // The counter goes up here and is reused on the next line, so the first round gives
        // Version1.ExportJson and legacy_img_1. The component names must differ because the files
        // stay loaded together and a duplicate would assert.
        const std::string file = "Version" + std::to_string(++nFile) + ".ExportJson";
        const std::string component = "legacy_img_" + std::to_string(nFile);
        writeLayout(file, std::string("{\"version\": ") + row.pszVersion +
                              ", \"widgetTree\": {\"classname\": \"Panel\", \"options\": {}, \"children\": ["
                              "{\"classname\": \"ImageView\", \"children\": [], \"options\": {\"name\": \"" +
                              component +
                              "\", \"fileName\": \"goodsinfo_gold.png\", \"useMergedTexture\": true}}]}}");
        m_pCache->loadResouces(file);
        ui::ImageView* pImage = dynamic_cast<ui::ImageView*>(m_pCache->createUIWidget(component.c_str()));
        ASSERT_NE(pImage, nullptr);
        // The texture name shows which reader ran, as only the older one takes it from the flat
        // fileName key.
        EXPECT_EQ(pImage->getTextureName(), row.bOlderReader ? "goodsinfo_gold.png" : "");
    }
}

}  // namespace
