/*
 * Builds battle start records for tests and sends them through the fight protocol's own writer and
 * reader, so a test works on what decoding yields and not on the object put together by hand.
 * Failures are reported through gtest expectations, which mark the test failed but let it run on.
 */
#include "support/StartRecords.h"

#include <gtest/gtest.h>

#include "CoreData/ByteCompressWriter.h"

namespace testsupport {

namespace {
const size_t kRecordBufferSize = 16384;
}

FightProtocol::UnitAttributesVO battleUnit(const std::string& strName, long long llId, int nType,
                                           const UnitAttributeList& attributes)
{
    FightProtocol::UnitAttributesVO vo;
    vo.present = 1;
    vo.name = strName;
    vo.unit = {1, llId, nType};
    for (const auto& attribute : attributes) vo.attributes.push_back({1, attribute.first, attribute.second});
    return vo;
}

std::string startRecordBytes(const FightProtocol::StartFightVO& vo)
{
    std::string bytes(kRecordBufferSize, '\0');
    // The writer fills the string's own storage, so the string must have its full size beforehand.
    ByteCompressWriter writer(&bytes[0], bytes.size());
    protocol::writeValue(writer, vo);
    EXPECT_FALSE(writer.failed()) << "start record larger than " << kRecordBufferSize << " bytes";
    // Cuts the unused zero bytes off the end; otherwise they would count as part of the record.
    bytes.resize(writer.getSize());
    return bytes;
}

FightProtocol::StartFightVO startRecord(const std::vector<FightProtocol::UnitAttributesVO>& own,
                                        const std::vector<FightProtocol::UnitAttributesVO>& enemy)
{
    FightProtocol::StartFightVO vo;
    vo.present = 1;
    vo.ownUnits = own;
    vo.enemyUnits = enemy;
    const std::string bytes = startRecordBytes(vo);
    ByteCompressReader reader(bytes.data(), bytes.size());
    FightProtocol::StartFightVO decoded;
    FightProtocol::readStartFightVO(reader, decoded);
    EXPECT_FALSE(reader.failed());
    return decoded;
}

}  // namespace testsupport
