#ifndef GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTABCOMP_H
#define GAMEMODULE_GAMEEQUIP_VIEW_EQUIPCTRLTABCOMP_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

// A tab of the enhancement window: the layer of its own layout, taking touches only while it is the tab
// shown. The window resets every tab when the player changes tabs and primes the one chosen.
class EquipCtrlTabComp : public CCWidgetLayer
{
public:
    bool isTabEnabled() const { return m_bTabEnabled; }
    // How often the window reset the tab and primed it.
    int getResetCount() const { return m_nResetCount; }
    int getPrimeCount() const { return m_nPrimeCount; }

protected:
    template <class Tab>
    static Tab* createTab(const char* pszLayout)
    {
        Tab* pTab = new Tab();
        if (!pTab->initWidgetLayer(pszLayout, nullptr, nullptr)) {
            pTab->release();
            return nullptr;
        }
        pTab->autorelease();
        pTab->setTabEnabled(false);
        return pTab;
    }

    void setTabEnabled(bool bEnabled);
    void noteReset() { ++m_nResetCount; }
    void notePrimed() { ++m_nPrimeCount; }

private:
    bool m_bTabEnabled = false;
    int m_nResetCount = 0;
    int m_nPrimeCount = 0;
};

#endif
