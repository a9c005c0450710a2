/*
 * Turns a skill's list of armature names and its parallel list of delays into entries ready to
 * play. Each name is first checked for use, then given a layer from its own text and, if asked
 * for, a wait from the delay at the same position. Bad data is logged with the skill id and
 * replaced by a default, so one wrong entry does not stop the others.
 */
#include "GameEffect/ActionStrategy/EffectList.h"

#include "Common/Units/Utils.h"
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Counted from 0: m_0_2_0 splits into m, 0, 2, 0, and part 3 is "0", the bottom layer.
const size_t kLayerPart = 3;
const float kZeroDelay = 0.1f;

EffectState::EffectLayer layerOf(const std::string& strName, int nSkillId)
{
    Utils::StringDeque parts;
    Utils::split(strName, "_", parts, true);
    if (parts.size() > kLayerPart && parts[kLayerPart] == "0") return EffectState::BOTTOM_LAYER;
    if (parts.size() > kLayerPart && parts[kLayerPart] == "1") return EffectState::TOP_LAYER;
    CCLog("ActionStrategy: skill %d effect %s names no layer; drawn over the units", nSkillId, strName.c_str());
    return EffectState::TOP_LAYER;
}

float delayOf(const std::string& strName, const Utils::StringDeque& delays, size_t nIndex, int nSkillId)
{
    if (nIndex >= delays.size()) {
        CCLog("ActionStrategy: skill %d effect %s has no delay; taken as 0", nSkillId, strName.c_str());
        return kZeroDelay;
    }
    const float fDelay = Utils::converToFloat(delays[nIndex]);
    if (fDelay <= -1.0f) {
        CCLog("ActionStrategy: skill %d effect %s has delay %s; plays without delay", nSkillId, strName.c_str(),
              delays[nIndex].c_str());
        return 0.0f;
    }
    // Only an exact 0 becomes 0.1 s; -0.5 falls through to the next line and gives 0.
    if (fDelay == 0.0f) return kZeroDelay;
    return fDelay > 0.0f ? fDelay : 0.0f;
}

}  // namespace

std::vector<EffectListEntry> readEffectList(const std::string& strNames, const std::string& strDelays, int nSkillId,
                                            bool bWithDelays)
{
    Utils::StringDeque names;
    Utils::StringDeque delays;
    Utils::split(strNames, "|", names, true);
    Utils::split(strDelays, "|", delays, true);
    if (bWithDelays && delays.size() > names.size())
        CCLog("ActionStrategy: skill %d lists %d delays for %d effects; the surplus is ignored", nSkillId,
              static_cast<int>(delays.size()), static_cast<int>(names.size()));
    std::vector<EffectListEntry> entries;
    for (size_t i = 0; i < names.size(); ++i) {
        // Skipping a name still uses up its index, so the names after it keep their own delays.
        if (!isUsableArmatureName(names[i], "skill", nSkillId)) continue;
        EffectListEntry entry;
        entry.strName = names[i];
        entry.eLayer = layerOf(names[i], nSkillId);
        if (bWithDelays) entry.fDelay = delayOf(names[i], delays, i, nSkillId);
        entries.push_back(entry);
    }
    return entries;
}
