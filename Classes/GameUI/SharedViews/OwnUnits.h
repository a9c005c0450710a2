#ifndef GAMEUI_SHAREDVIEWS_OWNUNITS_H
#define GAMEUI_SHAREDVIEWS_OWNUNITS_H

#include <optional>
#include <string>

// What the skill tip and the hero detail's information tab read of the units the player owns beyond their
// records: the own king's quality, the owned heroes and the quality a hero stands at. The composition root
// feeds it from the king's and the team's managers.
class IOwnUnits
{
public:
    // An owned hero as the views name it.
    struct OwnedPet
    {
        std::string strName;
        int nQuality = 0;
        // The quality identity, whose row gives the step after the name.
        int nQualityIdentity = 0;
    };

    virtual ~IOwnUnits() = default;
    // The quality grade and step of the player's own king (grade 1, step 0 for a king of no row).
    virtual void ownKingQuality(int nKingId, int& nQuality, int& nUpgradeCount) const = 0;
    // The owned hero of the base id; none when the roster does not hold it.
    virtual std::optional<OwnedPet> ownedPet(int nBaseId) const = 0;
    // The quality identity of the hero: the owned hero's, else its record's; 0 without either.
    virtual int heroQualityIdentity(int nBaseId) const = 0;
    // The hero's own quality identity after the one given; 0 at its top.
    virtual int heroNextQualityIdentity(int nBaseId, int nQualityIdentity) const = 0;
};

// Defined by the composition root, which knows the features behind it.
IOwnUnits& ownUnits();

#endif
