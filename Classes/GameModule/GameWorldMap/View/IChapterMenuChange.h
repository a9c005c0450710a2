#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_ICHAPTERMENUCHANGE_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_ICHAPTERMENUCHANGE_H

// How the world map's chapter list and kind toggles report a choice.
class IChapterMenuChange
{
public:
    virtual void onChapterMenuChange(int nWorldMapId) = 0;
    // 0 normal, 1 elite.
    virtual void onTypeMenuChange(int nKind) = 0;

protected:
    ~IChapterMenuChange() = default;
};

#endif
