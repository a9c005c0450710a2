#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"

#include "GameModule/GameBackpack/BackpackModel.h"

namespace {

long long baseIdOf(Goods* pGoods)
{
    GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : nullptr;
    return pVo ? pVo->getBaseId() : 0;
}

}  // namespace

GoodsInfoBoard::~GoodsInfoBoard()
{
    CC_SAFE_RELEASE(m_pGoods);
    CC_SAFE_RELEASE(m_pCompare);
}

void GoodsInfoBoard::openWithPage(int nPage, Goods* pGoods, Goods* pCompare)
{
    if (!pGoods) {
        cocos2d::CCLog("GoodsInfoBoard: page %d asked without goods; nothing opens", nPage);
        return;
    }
    if (isOpened() && nPage == m_nPage && baseIdOf(pGoods) == baseIdOf(m_pGoods)) return;
    CC_SAFE_RETAIN(pGoods);
    CC_SAFE_RETAIN(pCompare);
    CC_SAFE_RELEASE(m_pGoods);
    CC_SAFE_RELEASE(m_pCompare);
    m_pGoods = pGoods;
    m_pCompare = pCompare;
    m_nPage = nPage;
    pushUIBoard(false, nullptr, true, true);
}
