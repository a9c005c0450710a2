#ifndef GAMEMODULE_GAMEFIGHT_BEGINPLAYMODE_H
#define GAMEMODULE_GAMEFIGHT_BEGINPLAYMODE_H

// The play mode of the scripted opening battle. Its request and playback come with the battle
// feature; for now it records that the opening battle was asked for.
class BeginPlayMode
{
public:
    void startPlay() { ++m_nStartCount; }
    int getStartCount() const { return m_nStartCount; }

private:
    int m_nStartCount = 0;
};

#endif
