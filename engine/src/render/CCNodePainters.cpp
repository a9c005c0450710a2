#include "CCNodePainters.h"

#include "CCDrawNode.h"
#include "CCLabelAtlas.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCOffscreenRenderer.h"
#include "CCProgressTimer.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "UILayout.h"

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

NS_CC_BEGIN

namespace {

typedef void (*Painter)(CCOffscreenRenderer&, CCNode*);

struct PainterEntry
{
    bool (*matches)(CCNode*);
    Painter paint;
};

template <typename T>
bool isA(CCNode* node)
{
    return dynamic_cast<T*>(node) != NULL;
}

// Most specific first.
const PainterEntry kPainters[] = {
    {isA<CCLabelTTF>, paintLabelTTF},
    {isA<CCSprite>, paintSprite},
    {isA<CCLayerColor>, paintLayerColor},
    {isA<CCLabelAtlas>, paintLabelAtlas},
    {isA<extension::CCScale9Sprite>, paintScale9Sprite},
    {isA<CCProgressTimer>, paintProgressTimer},
    {isA<CCDrawNode>, paintDrawNode},
    {isA<ui::Layout>, paintLayoutBackground},
};

void paintNothing(CCOffscreenRenderer&, CCNode*) {}

std::string className(CCNode* node)
{
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, NULL, NULL, &status);
    std::string out = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return out;
}

// Showing a texture or text is what a class the renderer has no painter for would need drawn.
void paintUnknown(CCOffscreenRenderer& renderer, CCNode* node)
{
    renderer.reportUndrawable(className(node).c_str());
}

Painter choosePainter(CCNode* node)
{
    for (const PainterEntry& entry : kPainters) {
        if (entry.matches(node)) return entry.paint;
    }
    if (isA<CCTextureProtocol>(node) || isA<CCLabelProtocol>(node)) return paintUnknown;
    return paintNothing;
}

}  // namespace

void paintNode(CCOffscreenRenderer& renderer, CCNode* node)
{
    // Classes never change, so the choice is kept per class for the process. Every node of every digest
    // asks, so recent choices are found first by the address of the class's type record in a small table;
    // the map, hashing the class's name, had been a sixth of a digest.
    struct Recent
    {
        const std::type_info* type;
        Painter painter;
    };
    static Recent s_recent[64] = {};
    static std::unordered_map<std::type_index, Painter> s_chosen;
    const std::type_info& type = typeid(*node);
    Recent& recent = s_recent[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % 64];
    if (recent.type != &type) {
        auto found = s_chosen.find(std::type_index(type));
        recent.painter = found != s_chosen.end() ? found->second : (s_chosen[std::type_index(type)] = choosePainter(node));
        recent.type = &type;
    }
    recent.painter(renderer, node);
}

NS_CC_END
