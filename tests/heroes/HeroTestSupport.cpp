/*
 * Makes input for the hero and king tests: pet records as message bytes, and a main backpack with
 * chosen stacks. The records are put together from variable-length numbers and fixed bytes, while
 * the stacks go into the shared backpack and stay there after the call.
 */
#include "HeroTestSupport.h"

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"

namespace herotest {

using testsupport::Bytes;
using testsupport::concat;
using testsupport::fromHex;

Bytes varint(unsigned long long llValue)
{
    Bytes bytes;
    // Low seven bits go first, and the high bit marks that more follow: 300 becomes AC 02. The
    // loop tests at its end so that 0 still writes one byte.
    do {
        unsigned char byte = llValue & 0x7F;
        llValue >>= 7;
        if (llValue) byte |= 0x80;
        bytes.push_back(byte);
    } while (llValue);
    return bytes;
}

Bytes petRecord(int nBaseId, unsigned long long llServerId, int nStar,
                std::vector<std::pair<int, int>> attributes, int nQualityIdentity)
{
    Bytes bytes = concat({fromHex("01"), varint(nBaseId), varint(attributes.size())});
    for (const auto& attribute : attributes)
        bytes = concat({bytes, fromHex("01"), varint(attribute.first), varint(attribute.second)});
    return concat({bytes, varint(llServerId), fromHex("00 00"), varint(nQualityIdentity), varint(nStar),
                   fromHex("00")});
}

void holdItems(std::initializer_list<std::pair<int, int>> stacks)
{
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    pPackage->removeAllGoods();
    // Ids restart at 1 on each call and differ per stack, even for equal goods.
    long long llId = 0;
    for (const auto& stack : stacks) {
        ItemMo* pItem = ItemMo::create(stack.first);
        pItem->setCount(stack.second);
        pItem->setId(++llId);
        pPackage->addGoods(pItem);
    }
}

}  // namespace herotest
