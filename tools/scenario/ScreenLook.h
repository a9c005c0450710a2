#pragma once

// What the running screen shows, node by node, as the touch sweep compares it before and after a press: the
// nodes drawn, where each stands, and what each shows (a text, a picture, a colour, a check box's tick, a
// bar's fill, a button's face and whether it takes touches, the movement a figure plays). A page or tab shown, a label or picture
// changed, a tip put up: each is a difference.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace cocos2d {
class CCNode;
}

namespace scenario {

class ScreenLook
{
public:
    // The running scene as it is drawn now.
    static ScreenLook now();
    // One node and what it holds, as drawn now.
    static ScreenLook of(cocos2d::CCNode* pNode);

    // The first difference from the earlier look in drawing order, "" for none: a node that came into sight
    // or changed (named with what it shows now), or how many went out of sight. Only nodes still drawn are
    // read: the earlier look's nodes may be gone.
    std::string changeFrom(const ScreenLook& before) const;

    // The look without the nodes in those subtrees (a tab bar's own tabs, a question that closes), so a
    // change there does not count.
    ScreenLook without(const std::vector<cocos2d::CCNode*>& subtrees) const;

    // One number for the whole look: two looks that differ anywhere differ in it (almost always).
    std::uint64_t signature() const;

private:
    struct Mark
    {
        cocos2d::CCNode* pNode;
        const std::type_info* pClass;
        std::uint64_t look;
    };

    std::vector<Mark> m_marks;
};

}  // namespace scenario
