#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIELDLOCK_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIELDLOCK_H

// The battle field's action lock, for what plays on the field without being part of it (a hit-point bar's
// animation): the field waits until every holder let go. Defined with the field (FightLayer.cpp).
namespace FieldLock {
// Takes one hold of the lock, making the battle field if there is none yet.
void hold();
// Gives one hold back, when the field still exists and its lock is held: the field may be gone already.
void release();
}  // namespace FieldLock

#endif
