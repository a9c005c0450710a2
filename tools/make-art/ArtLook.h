#ifndef TOOLS_MAKE_ART_ARTLOOK_H
#define TOOLS_MAKE_ART_ARTLOOK_H

// How a stand-in picture is drawn, read from its name: what the game puts over or into a picture
// decides whether it may hide what lies under it or carry lettering of its own.

#include <string>

enum ArtLook
{
    // A muted tile: an icon, a figure, a goods picture.
    kLookTile,
    // A button face.
    kLookButton,
    // Drawn over another picture (quality and head frames, selection marks): an outline with a clear middle.
    kLookFrame,
    // The moving part of a progress bar: a plain coloured fill.
    kLookBar,
    // What a bar runs in: a dark groove.
    kLookTrough,
    // A board or panel that texts stand on: a quiet fill with a soft border.
    kLookPanel,
    // A whole-screen or map background: a quiet pattern.
    kLookBackground,
    // A page of a book and its bookmarks: light paper that dark texts stand on.
    kLookPaper,
    // A light, a halo or a burst an effect plays behind or over other pictures: a soft round glow that
    // fades to nothing at its edge.
    kLookGlow,
    // A flag of the colour its name gives (a passed stage's yellow or red flag), bright enough for the
    // dark number written on it.
    kLookFlag,
    // The dash between two numbers written in digit pictures (a stage's "1-1"): a short bar of the digits'
    // colour on nothing.
    kLookDash,
    // A picture that is a word the player reads (the card's worn mark): the word on a small plate.
    kLookWord,
    // A mark that leads somewhere (go to a task, play its story again): a light disc with a dark triangle
    // pointing on, so it reads as a button at a glance.
    kLookPointer,
    // A ruled line a text stands on: a thin rule along the bottom, clear above, so the text reads.
    kLookRule,
    // The guide's finger, centred on what it points at: an arrow in the top of the picture pointing down
    // at the middle, which it leaves clear with the target's texts.
    kLookFinger,
    // A star a unit, a stage or a fight has won: a five-pointed star, gold, or grey where the name says so.
    kLookStar,
    // A veil the code lays over a unit's head without an opacity of its own (a dead or unowned unit): a
    // translucent dark square, so the head and the figures on it stay in sight, dimmed.
    kLookShade,
    // A currency's sign beside a count or a price: a coin of the currency's colour with its letter, a
    // crystal as a cut gem.
    kLookCoin,
    // A letter: an envelope.
    kLookEnvelope,
    // Something not yet open: a padlock.
    kLookLock,
    // An attack or a fight: a sword, point up.
    kLookSword,
    // A top rank's crown: gold, silver or bronze by the number in its name.
    kLookCrown,
    // Something waits to be seen: a red dot.
    kLookDot,
    // A reward box: a chest, closed or open, of the metal its name gives.
    kLookChest,
    // Defence: a shield.
    kLookShield,
    // Support and healing: a green cross.
    kLookHeal,
    // Life: a red heart.
    kLookHeart,
    // Hitting the mark: a target's rings.
    kLookTarget,
    // Speed: a lightning bolt.
    kLookBolt,
    // A critical strike: a jagged burst.
    kLookBurst,
    // A ranged fighter: a bow with its arrow.
    kLookBow,
    // A caster: a staff crowned by a gem.
    kLookStaff,
    // A stage's marker on the map: a pin, red for a boss, purple for a limited stage, blue for the others.
    kLookPin,
    // The shadow under a figure's feet: a soft dark ellipse.
    kLookShadow,
    // A ring that pulses round what a hint points at: a round outline with a clear middle.
    kLookRing,
    // A hint's finger, laid on its right-hand end: an arrow pointing right along the picture.
    kLookArrow,
    // A medal: a disc on a ribbon.
    kLookMedal,
    // A head to choose (the role creation's kings): a bust of the name's colour on its tile.
    kLookBust,
    // Something chosen at random: a die showing five.
    kLookDie,
    // A pager's arrow pointing back (left); kLookArrow points on.
    kLookArrowBack,
};

// Whether a look is a sign that keeps its shape on a button's face too.
bool isSignLook(ArtLook look);

// The look of a picture by its file or frame name without folder and extension.
ArtLook artLookOf(const std::string& stem);

// The letter on a currency's coin and its colour's name, by the coin's picture name (or the currency's
// name); "" for a crystal, which is a gem; "?" for a name of no currency.
std::string coinLetterOf(const std::string& stem);

// The word a word picture spells (kLookWord), by the same name (a sheet's frame also by its folder and
// name, or as SHEET:FRAME by its sheet's name); empty for any other picture.
std::string wordOf(const std::string& stem);

#endif
