/*
 * Keeps Cairo surfaces and logged keys from one frame to the next in a shared object. A caller
 * tries findText or findCoverage first; on NULL it makes the surface and passes it to the matching
 * keep method, which destroys what it replaces. Pointers handed out stay owned here, so they are
 * good only until the next keep or purge.
 */
#include "CCRenderCaches.h"

#include "CCDrawingLibraries.h"

#include "CCSingletonRegistry.h"
#include "CCTexturePixels.h"

#include <cairo.h>

NS_CC_BEGIN

namespace {

CCRenderCaches* s_pSharedRenderCaches = NULL;
// Enough for every label of a few screens.
const size_t kMaxTexts = 1024;

}  // namespace

CCRenderCaches* CCRenderCaches::sharedRenderCaches()
{
    return sharedSingleton(
        s_pSharedRenderCaches, [] { return new CCRenderCaches(); }, "CCRenderCaches", kCCPurgeOrderCaches,
        &CCRenderCaches::purgeSharedRenderCaches);
}

void CCRenderCaches::purgeSharedRenderCaches()
{
    delete takeSingleton(s_pSharedRenderCaches);
}

CCRenderCaches::~CCRenderCaches()
{
    dropTexts();
    if (m_pPlaceholderTile) drawLibs().cairo_surface_destroy(m_pPlaceholderTile);
    if (m_pCoverage) drawLibs().cairo_surface_destroy(m_pCoverage);
}

cairo_surface_t* CCRenderCaches::findCoverage(const std::string& shape) const
{
    return m_pCoverage && shape == m_coverageShape ? m_pCoverage : NULL;
}

void CCRenderCaches::keepCoverage(const std::string& shape, cairo_surface_t* mask)
{
    // The old mask's reference is given up first, so the caller must bring one of its own, even
    // for the same mask.
    if (m_pCoverage) drawLibs().cairo_surface_destroy(m_pCoverage);
    m_pCoverage = mask;
    m_coverageShape = shape;
}

bool CCRenderCaches::markReported(const std::string& key)
{
    return m_reported.insert(key).second;
}

cairo_surface_t* CCRenderCaches::placeholderTile()
{
    if (!m_pPlaceholderTile) m_pPlaceholderTile = createPlaceholderSurface(16, 16);
    return m_pPlaceholderTile;
}

cairo_surface_t* CCRenderCaches::findText(const std::string& key) const
{
    auto found = m_texts.find(key);
    return found == m_texts.end() ? NULL : found->second;
}

void CCRenderCaches::keepText(const std::string& key, cairo_surface_t* surface)
{
    // Checked before the insert, so with 1024 texts kept the next call empties the map, even for a
    // key already in it, and leaves one entry.
    if (m_texts.size() >= kMaxTexts) dropTexts();
    cairo_surface_t*& slot = m_texts[key];
    if (slot) drawLibs().cairo_surface_destroy(slot);
    slot = surface;
}

void CCRenderCaches::dropTexts()
{
    for (auto& entry : m_texts) drawLibs().cairo_surface_destroy(entry.second);
    m_texts.clear();
}

NS_CC_END
