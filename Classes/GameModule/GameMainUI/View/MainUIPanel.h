#ifndef GAMEMODULE_GAMEMAINUI_VIEW_MAINUIPANEL_H
#define GAMEMODULE_GAMEMAINUI_VIEW_MAINUIPANEL_H

// The main-screen frame panel. Its board and home screen come with the main-screen feature; for now it
// keeps the mark that the home screen's hero figures must be built again.
class MainUIPanel
{
public:
    void setModelListChanged(bool bChanged) { m_bModelListChanged = bChanged; }
    bool getModelListChanged() const { return m_bModelListChanged; }

private:
    bool m_bModelListChanged = false;
};

#endif
