#ifndef GAMEEFFECT_ACTIONSTRATEGY_ACTIONSTRATEGYCONSTANTS_H
#define GAMEEFFECT_ACTIONSTRATEGY_ACTIONSTRATEGYCONSTANTS_H

// The values several of the sources of this folder share.
namespace ActionStrategyConstants {

const int kPositionKey = 1011;
const char* const kReviveBottom = "m_0_2_0";
const char* const kReviveTop = "m_0_1_1";

}  // namespace ActionStrategyConstants

#endif
