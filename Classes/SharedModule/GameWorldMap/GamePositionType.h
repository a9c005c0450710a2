#ifndef GAMEMODULE_GAMEWORLDMAP_GAMEPOSITIONTYPE_H
#define GAMEMODULE_GAMEWORLDMAP_GAMEPOSITIONTYPE_H

// The kind of a stage or an area, as the "type" column of both tables holds it. Any int may arrive from
// a table or a caller; only these three have lists.
enum GamePositionType : int
{
    kPositionNormal = 0,
    kPositionElite = 1,
    kPositionHell = 2,
};

#endif
