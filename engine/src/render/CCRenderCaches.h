#ifndef ENGINE_RENDER_CCRENDERCACHES_H
#define ENGINE_RENDER_CCRENDERCACHES_H

// What renders keep between frames: laid-out label pictures, the placeholder tile, the last turned
// picture's coverage, and what was already logged (undrawable classes, missing images). Reset with the
// other engine caches.

#include "CCPlatformMacros.h"

#include <map>
#include <set>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

NS_CC_BEGIN

class CCRenderCaches
{
public:
    static CCRenderCaches* sharedRenderCaches();
    static void purgeSharedRenderCaches();

    // True the first time a key (what a log line is about) is given, so each thing is logged once.
    bool markReported(const std::string& key);

    // The checkered picture that marks a missing image, one tile to repeat.
    cairo_surface_t* placeholderTile();

    // A label's picture by the key of everything that shapes it; NULL when not kept. The cache owns what
    // it is given and forgets everything at once when it grows past its bound.
    cairo_surface_t* findText(const std::string& key) const;
    void keepText(const std::string& key, cairo_surface_t* surface);

    // The coverage mask of the last turned picture filled, by the bytes of its shape (its path in frame
    // pixels, its box and how it is filled); NULL for another shape. Only the last is kept, owned here.
    cairo_surface_t* findCoverage(const std::string& shape) const;
    void keepCoverage(const std::string& shape, cairo_surface_t* mask);

private:
    CCRenderCaches() {}
    ~CCRenderCaches();
    void dropTexts();

    std::set<std::string> m_reported;
    cairo_surface_t* m_pPlaceholderTile = NULL;
    std::map<std::string, cairo_surface_t*> m_texts;
    std::string m_coverageShape;
    cairo_surface_t* m_pCoverage = NULL;
};

NS_CC_END

#endif
