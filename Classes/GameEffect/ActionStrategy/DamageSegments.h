#ifndef GAMEEFFECT_ACTIONSTRATEGY_DAMAGESEGMENTS_H
#define GAMEEFFECT_ACTIONSTRATEGY_DAMAGESEGMENTS_H

// The figure segment nIndex of nSegments shows for a hit of that damage: the damage negated, each
// segment's share truncated and the rest on the last. The damage is a server value, so the sums run
// wide and the figure stays within an int.
int damageSegmentFigure(int nDamage, int nSegments, int nIndex);

#endif
