// Cost of rendering one 960 x 640 screen off screen: a board of a few dozen widgets (scale-9 buttons
// with titles, images, labels, loading bars, check boxes) on a background panel, as a share of the
// 33.3 ms frame budget of 30 frames per second; and of a windowed frame, the same render copied to the
// client's desktop window, when a display is there (tools/run-bench.sh gives it one without a screen), and
// of an idle windowed frame, whose unchanged picture the window does not draw again; and of the first
// render of a board whose texts are all new, each drawn from the font.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCLayer.h"
#include "CCOffscreenRenderer.h"
#include "CCScene.h"
#include "DesktopWindow.h"
#include "UIButton.h"
#include "UICheckBox.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILayout.h"
#include "UILoadingBar.h"
#include "support/FigureReport.h"
#include "testing/Harness.h"
#include "testing/PngFixture.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

void writePicture(const std::string& path, unsigned int width, unsigned int height, const ccColor4B& colour)
{
    cocos2d::testing::writeImagePng(path, width, height, [&](unsigned int x, unsigned int y) {
        // A darker border of 4 pixels, so scale-9 caps are real.
        const bool border = x < 4 || y < 4 || x + 4 >= width || y + 4 >= height;
        return border ? ccc4(colour.r / 2, colour.g / 2, colour.b / 2, 255) : colour;
    });
}

// 6 rows of 4 cells, each a button with a title, an icon, a caption and a bar; check boxes on the side:
// 24 buttons, 24 images, 24 labels, 24 bars, 6 check boxes, 2 panels.
CCScene* makeBoard()
{
    Layout* board = Layout::create();
    board->setSize(CCSize(960, 640));
    board->setBackGroundImageScale9Enabled(true);
    board->setBackGroundImage("panel.png");
    board->setBackGroundImageCapInsets(CCRect(8, 8, 16, 16));
    Layout* inner = Layout::create();
    inner->setSize(CCSize(880, 560));
    inner->setPosition(CCPoint(40, 40));
    inner->setBackGroundColorType(LAYOUT_COLOR_GRADIENT);
    inner->setBackGroundColor(ccc3(40, 60, 90), ccc3(10, 20, 30));
    inner->setClippingEnabled(true);
    board->addChild(inner);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            const CCPoint origin(20 + column * 200, 20 + row * 90);
            Button* button = Button::create();
            button->setScale9Enabled(true);
            button->loadTextures("button.png", "button.png", "button.png");
            button->setSize(CCSize(120, 44));
            button->setTitleText("Button " + std::to_string(row * 4 + column));
            button->setTitleFontSize(18);
            button->setPosition(CCPoint(origin.x + 110, origin.y + 22));
            inner->addChild(button);
            ImageView* icon = ImageView::create();
            icon->loadTexture("icon.png");
            icon->setPosition(CCPoint(origin.x + 24, origin.y + 40));
            inner->addChild(icon);
            Label* caption = Label::create();
            caption->setText("Hero lv " + std::to_string(10 + row + column));
            caption->setFontSize(16);
            caption->setPosition(CCPoint(origin.x + 90, origin.y + 62));
            inner->addChild(caption);
            LoadingBar* bar = LoadingBar::create();
            bar->loadTexture("bar.png");
            bar->setPercent(15 * (row + column) % 100);
            bar->setPosition(CCPoint(origin.x + 90, origin.y + 78));
            inner->addChild(bar);
        }
        CheckBox* check = CheckBox::create();
        check->loadTextures("box.png", "box.png", "cross.png", "box.png", "cross.png");
        check->setSelectedState(row % 2 == 0);
        check->setPosition(CCPoint(850, 40 + row * 90));
        inner->addChild(check);
    }
    CCScene* scene = CCScene::create();
    scene->addChild(board);
    return scene;
}

// 8 rows of 6 labels, their texts new on every call (Latin, and Chinese drawn with the fallback font),
// so each is drawn from the font as on the first render of a board the player opens.
const int kNewTexts = 48;

CCScene* makeBoardOfNewTexts(unsigned int serial)
{
    Layout* board = Layout::create();
    board->setSize(CCSize(960, 640));
    for (int i = 0; i < kNewTexts; ++i) {
        Label* text = Label::create();
        // "Hero", "Level" in Chinese on every other text.
        text->setText((i % 2 ? "\xe8\x8b\xb1\xe9\x9b\x84 " : "Level ") + std::to_string(serial) + "-" +
                      std::to_string(i));
        text->setFontSize(18);
        text->setPosition(CCPoint(80 + (i % 6) * 160, 40 + (i / 6) * 76));
        board->addChild(text);
    }
    CCScene* scene = CCScene::create();
    scene->addChild(board);
    return scene;
}

}  // namespace

int main(int argc, char** argv)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(harness.writablePath());
    const std::string folder = harness.writablePath();
    writePicture(folder + "panel.png", 32, 32, ccc4(120, 90, 60, 255));
    writePicture(folder + "button.png", 32, 32, ccc4(60, 140, 200, 255));
    writePicture(folder + "icon.png", 40, 40, ccc4(200, 120, 60, 255));
    writePicture(folder + "bar.png", 120, 12, ccc4(90, 200, 90, 255));
    writePicture(folder + "box.png", 28, 28, ccc4(220, 220, 210, 255));
    writePicture(folder + "cross.png", 28, 28, ccc4(40, 180, 60, 255));
    harness.runScene(makeBoard());

    benchmark::RegisterBenchmark("render empty", [&harness](benchmark::State& state) {
        CCScene* previous = CCDirector::sharedDirector()->getRunningScene();
        previous->retain();
        harness.runScene(CCScene::create());
        for (auto _ : state) benchmark::DoNotOptimize(CCOffscreenRenderer::renderScene());
        harness.runScene(static_cast<CCScene*>(previous));
        previous->release();
    });
    benchmark::RegisterBenchmark("render 960x640 board", [](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(CCOffscreenRenderer::renderScene());
        }
    });
    benchmark::RegisterBenchmark("render board of new texts", [&harness](benchmark::State& state) {
        CCScene* previous = CCDirector::sharedDirector()->getRunningScene();
        previous->retain();
        static unsigned int s_serial = 0;
        for (auto _ : state) {
            harness.runScene(makeBoardOfNewTexts(++s_serial));
            benchmark::DoNotOptimize(CCOffscreenRenderer::renderScene());
        }
        harness.runScene(static_cast<CCScene*>(previous));
        previous->release();
    });
    std::string why;
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(960, 640, why);
    if (window) {
        // A mark that moves a pixel each frame, so that every frame's picture is new and drawn.
        CCLayerColor* mark = CCLayerColor::create(ccc4(250, 250, 250, 255), 4, 4);
        CCDirector::sharedDirector()->getRunningScene()->addChild(mark);
        benchmark::RegisterBenchmark("render 960x640 board to a window", [&window, mark](benchmark::State& state) {
            int step = 0;
            for (auto _ : state) {
                mark->setPosition(CCPoint(static_cast<float>(step++ % 2), 0));
                window->showFrame();
            }
        });
        // The same board unchanged: the window only takes the scene's digest and draws nothing.
        benchmark::RegisterBenchmark("idle 960x640 board in a window", [&window](benchmark::State& state) {
            window->showFrame();
            for (auto _ : state) window->showFrame();
        });
    } else {
        std::printf("(no windowed-frame figure: %s)\n", why.c_str());
    }
    const std::vector<bench::Figure> figures = {
        {"render of a 960x640 board of 110 widgets", "render 960x640 board", "frame budget",
         bench::Compare::FrameBudget, "", 1.0},
        {"first render of a board of 48 new texts", "render board of new texts", "frame budget",
         bench::Compare::FrameBudget, "", 1.0, {1.0, 0}},
        {"windowed frame (render + copy to a window)", "render 960x640 board to a window",
         "frame budget", bench::Compare::FrameBudget, "", 1.0},
        {"idle windowed frame (the picture unchanged: its digest only)", "idle 960x640 board in a window",
         "frame budget", bench::Compare::FrameBudget, "", 1.0}};
    const int status = bench::runFigures(argc, argv, figures);
    window.reset();
    return status;
}
