#ifndef ENGINE_TESTING_TOUCHDRIVER_H
#define ENGINE_TESTING_TOUCHDRIVER_H

// Synthetic touches in world points (design points, origin bottom-left). Each is converted to frame pixels
// and fed to the view's handleTouches*, so view conversion, dispatcher order, swallowing and scene routing
// all run as on a device.

#include "CCGeometry.h"

namespace cocos2d {
namespace testing {

class TouchDriver
{
public:
    void began(int id, const CCPoint& world);
    void moved(int id, const CCPoint& world);
    void ended(int id, const CCPoint& world);
    void cancelled(int id, const CCPoint& world);

    // Begin and end at one point, touch id 0.
    void tap(const CCPoint& world);
    // Begin at from, steps moves evenly towards to (the last one at to), end at to; touch id 0.
    void drag(const CCPoint& from, const CCPoint& to, int steps);

    // World point to frame pixels (origin top-left).
    static CCPoint toFramePixels(const CCPoint& world);
};

}  // namespace testing
}  // namespace cocos2d

#endif
