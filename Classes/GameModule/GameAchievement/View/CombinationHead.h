#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_COMBINATIONHEAD_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_COMBINATIONHEAD_H

#include <vector>

#include "cocos2d.h"

class PetCombinationVo;

// The member heroes of a combination as a line of heads joined by plus signs, ascending by base id; a
// head is dark while the player does not own that hero.
class CombinationHead : public cocos2d::CCNode
{
public:
    static const float kStep;
    static const float kPlusOffset;

    CREATE_FUNC(CombinationHead);
    bool init() override { return cocos2d::CCNode::init(); }

    // Replaces every child with the combination's heads and signs.
    void setCombinationMember(PetCombinationVo* pCombination);

    const std::vector<int>& getMemberIds() const { return m_memberIds; }

private:
    PetCombinationVo* m_pCombination = nullptr;
    std::vector<int> m_memberIds;
};

bool sortMemberPet(int nLeft, int nRight);

#endif
