#ifndef ENGINE_APPLICATION_CCAPPLICATION_H
#define ENGINE_APPLICATION_CCAPPLICATION_H

// The one application object. The game derives from it; run() launches it and drives the director.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

enum ccLanguageType
{
    kLanguageEnglish = 0,
    kLanguageChinese,
    kLanguageFrench,
    kLanguageItalian,
    kLanguageGerman,
    kLanguageSpanish,
    kLanguageDutch,
    kLanguageRussian,
    kLanguageKorean,
    kLanguageJapanese,
    kLanguageHungarian,
    kLanguagePortuguese,
    kLanguageArabic,
};

enum TargetPlatform
{
    kTargetWindows,
    kTargetLinux,
    kTargetMacOS,
    kTargetAndroid,
    kTargetIphone,
    kTargetIpad,
    kTargetBlackBerry,
    kTargetNaCl,
    kTargetEmscripten,
    kTargetTizen,
    kTargetWinRT,
    kTargetWP8,
};

class CCApplication
{
public:
    // Registers this object as the shared application.
    CCApplication();
    virtual ~CCApplication();

    static CCApplication* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Also the director's frame interval.
    virtual void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_dAnimationInterval; }

    virtual ccLanguageType getCurrentLanguage() { return m_eLanguage; }
    virtual TargetPlatform getTargetPlatform() { return m_ePlatform; }
    // [H]
    void setCurrentLanguage(ccLanguageType language) { m_eLanguage = language; }
    void setTargetPlatform(TargetPlatform platform) { m_ePlatform = platform; }

    // Launches, then runs frames in real time until the director ends. Returns 0, or 1 when the launch
    // failed.
    int run();
    // [H] Launches and runs at most maxFrames frames without waiting between them.
    int run(int maxFrames);

    // [H] What the platform does when the application is put away and brought back.
    void simulateEnterBackground();
    void simulateEnterForeground();

private:
    int runFrames(int maxFrames, bool bRealTime);

    double m_dAnimationInterval;
    ccLanguageType m_eLanguage;
    TargetPlatform m_ePlatform;
};

class CCDevice
{
public:
    // 160 unless set.
    static int getDPI();
    // [H]
    static void setDPI(int dpi);
};

NS_CC_END

#endif
