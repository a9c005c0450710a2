/*
 * Starts each cell without an index, as CC_INVALID_INDEX.
 */
#include "CCTableViewCell.h"

NS_CC_EXT_BEGIN

CCTableViewCell::CCTableViewCell() : m_uIdx(CC_INVALID_INDEX) {}

NS_CC_EXT_END
