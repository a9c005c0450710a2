// What a render hands back and how pictures get into it: view scaling, repeatable bytes, PNG files,
// decoded JPEG and PNG textures, placeholders for what cannot be decoded, and classes it cannot draw.

#include "CCClippingNode.h"
#include "CCDirector.h"
#include "CCDrawNode.h"
#include "CCEGLView.h"
#include "CCDrawingLibraries.h"
#include "CCFileUtils.h"
#include "CCImageDecoder.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCTexturePixels.h"
#include "CCScrollView.h"
#include "RenderFixture.h"
#include "testing/TempDir.h"

#include <cstdio>
#include <jpeglib.h>

namespace cocos2d {
namespace testing {
namespace {

// A baseline JPEG of one colour, written with libjpeg.
bool writeJpeg(const std::string& path, int width, int height, const ccColor3B& color)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before the compressor is created, because creation
    // already reports through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are chosen from the input colour space, so that is set before this call, and
    // the quality after it, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture, since its colour is the same everywhere.
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = color.r;
        row[x * 3 + 1] = color.g;
        row[x * 3 + 2] = color.b;
    }
    // The library advances next_scanline with each row written; finishing is allowed once
    // image_height rows are in.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes what is still buffered, so a write that fails this late also returns false.
    return std::fclose(file) == 0;
}

// Shows a texture without being a sprite: a kind of node no painter knows.
class TexturedStranger : public CCNode, public CCTextureProtocol
{
public:
    CCTexture2D* getTexture() override { return NULL; }
    void setTexture(CCTexture2D*) override {}
    void setBlendFunc(ccBlendFunc) override {}
    ccBlendFunc getBlendFunc() override { return ccBlendFunc{1, 0}; }
};

// Adds to the render fixture the check shared by the tests of undecodable and missing images.
class RenderOutputTest : public RenderTest
{
protected:
    // Draws two sprites side by side, renders twice and expects the checkered placeholder in both
    // and the log line once: a broken picture is reported once, not every frame.
    template <typename MakeSprite>
    void expectPlaceholderLoggedOnce(MakeSprite makeSprite, const char* logText)
    {
        // makeSprite is called once for each sprite, so two separate sprites share the same broken
        // picture. A failed ASSERT in here leaves this helper, not the test that called it.
        CCScene* scene = CCScene::create();
        for (int i = 0; i < 2; ++i) {
            CCSprite* sprite = makeSprite();
            ASSERT_NE(sprite, nullptr);
            sprite->setAnchorPoint(CCPointZero);
            // The sprites' lower left corners stand at x 0 and x 100. With y counting upwards, row
            // 14 is near the top of a 16-pixel picture.
            sprite->setPosition(CCPoint(100 * i, 0));
            scene->addChild(sprite);
        }
        const CCRenderImage image = render(scene);
        // The image is dropped; this second render is there to show whether the log line comes
        // again.
        CCOffscreenRenderer::renderScene();
        // The top-left cell is magenta, the one right of it black.
        const ccColor4B magenta = {255, 0, 255, 255};
        EXPECT_TRUE(sameColor(image.pixelAt(1, 14), magenta, 0));
        EXPECT_TRUE(sameColor(image.pixelAt(9, 14), kBlack, 0));
        EXPECT_TRUE(sameColor(image.pixelAt(101, 14), magenta, 0));
        // Two sprites in two renders give four occasions to log, and one line is expected.
        EXPECT_EQ(m_harness.captureLog().count(logText), 1) << m_harness.captureLog().joined();
    }
};

TEST_F(RenderOutputTest, TheDesignAreaIsScaledAndPlacedByTheViewPolicy)
{
    // Twice the design size on both axes: every point becomes 2 x 2 pixels.
    CCEGLView::sharedOpenGLView()->setFrameSize(1920, 1280);
    CCScene* scene = CCScene::create();
    // The layer covers design points 10 to 110 across and 20 to 70 up, which become pixel columns
    // 20 to 219 and rows 40 to 139.
    CCLayerColor* pLayer = CCLayerColor::create(kRed, 100, 50);
    pLayer->setPosition(CCPoint(10, 20));
    scene->addChild(pLayer);
    const CCRenderImage image = render(scene);
    // The size is asserted first, because the probes below use coordinates beyond the default 960
    // by 640 frame.
    ASSERT_EQ(image.getWidth(), 1920);
    ASSERT_EQ(image.getHeight(), 1280);
    EXPECT_TRUE(sameColor(image.pixelAt(20, 40), kRed, 0));
    // Columns 219 and 220 are the last inside and the first outside; 19 is the one just before the
    // left edge.
    EXPECT_TRUE(sameColor(image.pixelAt(219, 139), kRed, 0));
    EXPECT_TRUE(sameColor(image.pixelAt(220, 139), kBlack, 0));
    EXPECT_TRUE(sameColor(image.pixelAt(19, 40), kBlack, 0));
}

TEST_F(RenderOutputTest, BoxesAndFramesFromBrokenDataAreBoundedAndLogged)
{
    CCScene* scene = CCScene::create();
    CCLabelTTF* label = CCLabelTTF::create("huge", "Arial", 20, CCSize(100000, 100000), kCCTextAlignmentLeft);
    label->setPosition(CCPoint(100, 100));
    scene->addChild(label);
    // One oversized label must not cost the whole picture: it is cut and the render still gives an
    // image.
    EXPECT_FALSE(render(scene).isEmpty());
    EXPECT_TRUE(m_harness.captureLog().contains("cut to 4096x4096"));

    // A frame this large is refused instead of cut, and the caller gets an empty image. The scene
    // is the same as before, so the frame size is what makes the difference.
    CCEGLView::sharedOpenGLView()->setFrameSize(100000, 100000);
    EXPECT_TRUE(CCOffscreenRenderer::renderScene().isEmpty());
    EXPECT_TRUE(m_harness.captureLog().contains("cannot be rendered"));
}

TEST_F(RenderOutputTest, RenderingTwiceGivesTheSameBytesAndAPngThatDecodesBack)
{
    CCScene* scene = CCScene::create();
    CCSprite* sprite = CCSprite::create(picture("rg.png", {{kRed, kGreen}, {kBlue, kWhite}}, 8).c_str());
    // A fractional place, a rotation and an uneven scale make the renderer blend pixels, so the
    // comparison covers more than plain copying.
    sprite->setPosition(CCPoint(333.3f, 222.7f));
    sprite->setRotation(17);
    sprite->setScale(3.3f);
    scene->addChild(sprite);
    const CCRenderImage first = render(scene);
    EXPECT_EQ(first, CCOffscreenRenderer::renderScene());

    const std::string path = m_harness.writablePath() + "shot.png";
    // Asserted, because the texture below is loaded from this file.
    ASSERT_TRUE(first.saveToPNG(path));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 960u);
    // A texture gets a placeholder when decoding fails, so the size alone would not prove that the
    // file was read back.
    EXPECT_FALSE(texture->getPixels()->isPlaceholder());
    EXPECT_TRUE(CCOffscreenRenderer::saveScreenshot(m_harness.writablePath() + "again.png"));
    // The folder does not exist, and saving has to report that by returning false.
    EXPECT_FALSE(first.saveToPNG(m_harness.writablePath() + "no/such/folder/shot.png"));
}

TEST_F(RenderOutputTest, SheetFramesDrawTheirOwnPixelsAlsoAfterMoreFramesThanTheRendererKeeps)
{
    // A red frame beside a green one on one sheet, drawn large (smoothed) plain and tinted: the red's
    // edges repeat red, never the green next to it; after 300 other frames of the sheet drawn, the same.
    const std::string sheet = picture("pair.png", {{kRed, kGreen}, {kBlue, kWhite}}, 12);
    // Cells of 12 pixels make the sheet 24 by 24, with the red frame at its top left and the green
    // one directly to the right.
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(sheet.c_str());
    ASSERT_NE(texture, nullptr);
    const auto frameSprite = [texture](const CCRect& rect, const CCPoint& at, float scale) {
        CCSprite* sprite = CCSprite::createWithSpriteFrame(
            CCSpriteFrame::createWithTexture(texture, rect, false, CCPointZero, rect.size));
        sprite->setPosition(at);
        sprite->setScale(scale);
        return sprite;
    };
    CCScene* scene = CCScene::create();
    // Kept while another scene runs, to be run again.
    scene->retain();
    // Scaled by 10, the 12-pixel frame spans x 140 to 260. The probe at 258 lies within the last
    // source pixel, where smoothing across the frame's edge would mix in green.
    scene->addChild(frameSprite(CCRect(0, 0, 12, 12), CCPoint(200, 300), 10));
    CCSprite* tinted = frameSprite(CCRect(0, 0, 12, 12), CCPoint(500, 300), 10);
    // The tint multiplies the channels: red (255, 0, 0) becomes (128, 0, 0), as the probes expect.
    tinted->setColor(ccc3(128, 255, 255));
    scene->addChild(tinted);
    const CCRenderImage first = render(scene);
    // The frames' right edges (at x 260 and 560) and centres.
    const struct { int x, y; ccColor4B color; } probes[] = {
        {200, 300, kRed}, {258, 300, kRed}, {500, 300, ccc4(128, 0, 0, 255)}, {558, 300, ccc4(128, 0, 0, 255)}};
    for (const auto& probe : probes)
        EXPECT_TRUE(sameColor(first.pixelAt(probe.x, probe.y), probe.color, 1))
            << probe.x << "," << probe.y << ": " << describe(first.pixelAt(probe.x, probe.y));

    CCScene* many = CCScene::create();
    // The origins run over 20 columns and 15 rows, so the 300 frames all differ. The furthest ends
    // at 19 + 4 = 23 across and 14 + 4 = 18 down, still inside the sheet.
    for (int i = 0; i < 300; ++i)
        many->addChild(frameSprite(CCRect(static_cast<float>(i % 20), static_cast<float>(i / 20), 4, 4),
                                   CCPoint(static_cast<float>(10 + (i % 20) * 40), static_cast<float>(10 + (i / 20) * 40)), 1));
    EXPECT_FALSE(render(many).isEmpty());
    // The red frame has to come out the same even if what the renderer kept of it was dropped in
    // the meantime.
    EXPECT_EQ(first, render(scene));
    // Balances the retain above, once the scene has been run for the second time.
    scene->release();
}

TEST_F(RenderOutputTest, AWrittenPictureDecodesToTheSameWords)
{
    // Opaque, translucent (premultiplied) and clear pixels, or opaque ones alone (written without
    // alpha, read back as opaque), on sizes of one pixel, odd ones and a screen's, with rows that repeat
    // and rows that do not.
    const int sizes[][3] = {{1, 1, 0}, {7, 5, 0}, {960, 640, 0}, {1, 1, 1}, {7, 5, 1}, {960, 640, 1}};
    for (const auto& size : sizes) {
        // The third number of a size is a flag: 1 makes each pixel opaque.
        const bool opaque = size[2] == 1;
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]) + (opaque ? " opaque" : ""));
        CCRenderImage image(size[0], size[1]);
        // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same picture on each
        // run.
        uint32_t seed = 12345;
        for (size_t i = 0; i < image.wordCount(); ++i) {
            seed = seed * 1103515245u + 12345u;
            // Dividing the index by the width gives the row, so rows 0, 3, 6 and so on are opaque
            // and the others take their alpha from the top byte of the seed.
            const bool solid = opaque || (i / static_cast<size_t>(size[0])) % 3 == 0;
            const uint32_t alpha = solid ? 255 : (seed >> 24);
            // Scaling by alpha keeps a channel from exceeding it, as premultiplied pixels require:
            // 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
            const auto channel = [&](int shift) { return ((seed >> shift) & 0xff) * alpha / 255; };
            image.words()[i] = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
        }
        const std::string path = m_harness.writablePath() + "words.png";
        ASSERT_TRUE(image.saveToPNG(path));
        std::string bytes;
        ASSERT_TRUE(CCFileUtils::sharedFileUtils()->getFileContents(path, bytes));
        std::string error;
        cairo_surface_t* surface = decodeImageBytes(bytes, error);
        ASSERT_NE(surface, nullptr) << error;
        // Both sizes are asserted before the loops, which index the surface and the image by the
        // expected size.
        ASSERT_EQ(drawLibs().cairo_image_surface_get_width(surface), size[0]);
        ASSERT_EQ(drawLibs().cairo_image_surface_get_height(surface), size[1]);
        const unsigned char* data = drawLibs().cairo_image_surface_get_data(surface);
        const int stride = drawLibs().cairo_image_surface_get_stride(surface);
        int differing = 0;
        for (int y = 0; y < size[1]; ++y) {
            // The surface's rows are a stride of bytes apart, which may be more than the width
            // needs, while the image's words follow each other without gaps.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < size[0]; ++x) {
                const uint32_t written = image.words()[static_cast<size_t>(y) * size[0] + x];
                // A clear pixel keeps no colour.
                if (row[x] != (written >> 24 ? written : 0)) ++differing;
            }
        }
        // The decoded surface belongs to the caller and is released here, once for each size.
        drawLibs().cairo_surface_destroy(surface);
        // The differences are counted and reported once, since a large picture has 614400 pixels
        // that could each fail.
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderOutputTest, ANodeRendersAloneAtItsWorldPlaceOnTransparency)
{
    CCScene* scene = CCScene::create();
    CCNode* parent = CCNode::create();
    parent->setPosition(CCPoint(100, 50));
    scene->addChild(parent);
    // The parent's offset puts this layer at world x 100 to 110 and y 50 to 60, so (105, 55) is in
    // its middle.
    CCLayerColor* pLayer = CCLayerColor::create(kGreen, 10, 10);
    parent->addChild(pLayer);
    // This layer fills the frame behind the green one; red at (50, 50) would mean that more than
    // the requested node was drawn.
    scene->addChild(CCLayerColor::create(kRed, 960, 640), -5);
    m_harness.runScene(scene);
    const CCRenderImage image = CCOffscreenRenderer::renderNode(pLayer);
    EXPECT_TRUE(sameColor(image.pixelAt(105, 55), kGreen, 0));
    EXPECT_TRUE(sameColor(image.pixelAt(50, 50), kClear, 0));
}

// The box holds what the whole render holds there, pixel for pixel, with a stencil, a scissor box and a
// label inside it; a box past the frame's corner is cut to the frame.
TEST_F(RenderOutputTest, ABoxOfANodesRenderHoldsThoseOfItsWholeRender)
{
    CCScene* scene = CCScene::create();
    CCNode* parent = CCNode::create();
    parent->setPosition(CCPoint(30, 20));
    scene->addChild(parent);
    CCDrawNode* stencil = CCDrawNode::create();
    CCPoint triangle[] = {CCPoint(0, 0), CCPoint(90, 10), CCPoint(20, 80)};
    stencil->drawPolygon(triangle, 3, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
    // The clipper's origin is at world (30 + 40, 20 + 30) = (70, 50). The red layer is larger than
    // the triangle, so the stencil alone decides where red ends.
    CCClippingNode* clipper = CCClippingNode::create(stencil);
    clipper->setPosition(CCPoint(40, 30));
    clipper->addChild(CCLayerColor::create(kRed, 200, 200));
    parent->addChild(clipper);
    // The content is 300 by 300 in a view of 60 by 50, so the scissor box has something to cut on
    // the right and at the top.
    extension::CCScrollView* scroller = extension::CCScrollView::create(CCSize(60, 50));
    scroller->setPosition(CCPoint(150, 60));
    scroller->getContainer()->addChild(CCLayerColor::create(kBlue, 300, 300));
    parent->addChild(scroller);
    CCLabelTTF* label = CCLabelTTF::create("Box 42", "Arial", 24);
    label->setPosition(CCPoint(120, 140));
    parent->addChild(label);
    CCLayerColor* corner = CCLayerColor::create(kGreen, 100, 100);
    // In the world this layer starts at (930, 620), so a 960 by 640 frame shows 30 by 20 pixels of
    // it.
    corner->setPosition(CCPoint(900, 600));
    parent->addChild(corner);
    m_harness.runScene(scene);

    const CCRenderImage whole = CCOffscreenRenderer::renderNode(parent);
    struct Box
    {
        int left, top, width, height;
        int cutWidth, cutHeight;
    };
    const int frameWidth = whole.getWidth();
    const int frameHeight = whole.getHeight();
    // A few pixels inside the stencil's triangle, around the world point (85, 60).
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const int stencilX = static_cast<int>(view->getViewPortRect().origin.x + 85 * view->getScaleX());
    // Boxes count from the top left while world points count upwards, hence the subtraction from
    // the frame's height.
    const int stencilTop = frameHeight - static_cast<int>(view->getViewPortRect().origin.y + 60 * view->getScaleY());
    // The first box takes in the stencil, the scroll view and the label. The second is 100 wide
    // but starts 30 pixels before the right edge, so it is cut to 30. The third lies wholly inside
    // the triangle.
    const Box boxes[] = {{40, frameHeight - 200, 250, 190, 250, 190},
                         {frameWidth - 30, 0, 100, 40, 30, 40},
                         {stencilX - 4, stencilTop - 3, 9, 7, 9, 7}};
    for (const Box& box : boxes) {
        const CCRenderImage part = CCOffscreenRenderer::renderNodeInBox(parent, box.left, box.top, box.width, box.height);
        // The cut size is asserted first, as the loops below run over the part's own width and
        // height.
        ASSERT_EQ(box.cutWidth, part.getWidth()) << box.left << "," << box.top;
        ASSERT_EQ(box.cutHeight, part.getHeight()) << box.left << "," << box.top;
        int differing = 0, painted = 0;
        for (int y = 0; y < part.getHeight(); ++y) {
            for (int x = 0; x < part.getWidth(); ++x) {
                const ccColor4B inPart = part.pixelAtTopLeft(x, y);
                const ccColor4B inWhole = whole.pixelAtTopLeft(box.left + x, box.top + y);
                differing += sameColor(inPart, inWhole, 0) ? 0 : 1;
                // Two blank areas would also match, so the box must contain something drawn.
                painted += inPart.a > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(0, differing) << box.left << "," << box.top;
        EXPECT_GT(painted, 0) << box.left << "," << box.top;
    }
    // A box that begins at the frame's width has no column inside it, and a box of width 0 has
    // none at all; both give an empty image.
    EXPECT_TRUE(CCOffscreenRenderer::renderNodeInBox(parent, frameWidth, 0, 10, 10).isEmpty());
    EXPECT_TRUE(CCOffscreenRenderer::renderNodeInBox(parent, 10, 10, 0, 10).isEmpty());
}

TEST_F(RenderOutputTest, JpegTexturesDecode)
{
    ASSERT_TRUE(writeJpeg(m_harness.writablePath() + "photo.jpg", 16, 16, ccc3(30, 140, 220)));
    CCScene* scene = CCScene::create();
    CCSprite* sprite = CCSprite::create("photo.jpg");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(CCPoint(50, 50));
    scene->addChild(sprite);
    // JPEG is lossy, so the colour may be off by up to 3 in each channel. The probe is the middle
    // of the 16-pixel sprite.
    EXPECT_TRUE(sameColor(render(scene).pixelAt(50, 50), ccc4(30, 140, 220, 255), 3));
}

TEST_F(RenderOutputTest, ImagesThatCannotBeDecodedDrawAPlaceholderAndLogOnce)
{
    // A header without pixel data, and a JPEG cut after its header.
    ASSERT_TRUE(writePng(m_harness.writablePath() + "header_only.png", 16, 16));
    ASSERT_TRUE(writeJpeg(m_harness.writablePath() + "whole.jpg", 16, 16, ccc3(1, 2, 3)));
    std::string jpeg;
    ASSERT_TRUE(CCFileUtils::sharedFileUtils()->getFileContents(m_harness.writablePath() + "whole.jpg", jpeg));
    // A third of the file keeps its beginning and loses the rest, so decoding starts but cannot
    // finish.
    ASSERT_TRUE(writeFile(m_harness.writablePath() + "cut.jpg", jpeg.substr(0, jpeg.size() / 3)));
    const char* files[] = {"header_only.png", "cut.jpg"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // Both files log the same words and the helper expects exactly one line, so the first
        // file's line must be gone before the second runs.
        m_harness.captureLog().clear();
        expectPlaceholderLoggedOnce([file] { return CCSprite::create(file); }, "cannot decode");
    }
}

TEST_F(RenderOutputTest, ASheetFrameWhoseImageIsMissingDrawsAPlaceholderAndLogsOnce)
{
    // The 16 by 16 rectangle gives the sprite a size without an image, so the helper's probes
    // still fall inside it.
    expectPlaceholderLoggedOnce(
        [] { return CCSprite::createWithSpriteFrame(CCSpriteFrame::create("no_such_sheet.png", CCRect(0, 0, 16, 16))); },
        "has no image; drawing a placeholder");
}

TEST_F(RenderOutputTest, AClassItCannotDrawIsSkippedWithOneLogLine)
{
    CCScene* scene = CCScene::create();
    TexturedStranger* first = new TexturedStranger();
    TexturedStranger* second = new TexturedStranger();
    scene->addChild(first);
    scene->addChild(second);
    // The scene retained both nodes when they were added; these calls give up the references that
    // came from new.
    first->release();
    second->release();
    // Added after the two strangers, this layer shows that the render goes on past nodes it skips.
    scene->addChild(CCLayerColor::create(kRed, 10, 10));
    const CCRenderImage image = render(scene);
    CCOffscreenRenderer::renderScene();
    EXPECT_TRUE(sameColor(image.pixelAt(5, 5), kRed, 0));
    // Two nodes in two renders still give one line, because the class is what gets reported.
    EXPECT_EQ(m_harness.captureLog().count("cannot draw nodes of class"), 1) << m_harness.captureLog().joined();
    EXPECT_TRUE(m_harness.captureLog().contains("TexturedStranger"));
}

TEST_F(RenderOutputTest, ARenderAskedForInsideARenderIsRefused)
{
    // A node whose drawing asks for another render, as a careless debug hook might.
    struct Recursive : public CCNode
    {
        // Filled from inside draw, while the outer render is still under way.
        CCRenderImage inner;
        void draw() override { inner = CCOffscreenRenderer::renderScene(); }
    };
    Recursive* node = new Recursive();
    CCScene* scene = CCScene::create();
    scene->addChild(node);
    // The scene holds the node from here on, so the pointer stays usable for the checks after the
    // render.
    node->release();
    render(scene);
    EXPECT_TRUE(node->inner.isEmpty());
    // An image that was never assigned might be empty as well; the log line is the proof that draw
    // ran and its request was refused.
    EXPECT_TRUE(m_harness.captureLog().contains("inside another one"));
}

}  // namespace
}  // namespace testing
}  // namespace cocos2d
