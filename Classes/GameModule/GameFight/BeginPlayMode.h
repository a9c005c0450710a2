#ifndef GAMEMODULE_GAMEFIGHT_BEGINPLAYMODE_H
#define GAMEMODULE_GAMEFIGHT_BEGINPLAYMODE_H

// The play mode of the scripted opening battle. Its request and playback come with the battle feature;
// until then the opening battle ends as soon as it starts: the main scene opens with the opening
// animation.
class BeginPlayMode
{
public:
    void startPlay();
    // The battle's end: the main scene is told to show the opening animation on entry, then switched to.
    void openMainSence();
};

#endif
