#ifndef GAMEUI_COMPONENT_COMMONWIDGETFRAMES_H
#define GAMEUI_COMPONENT_COMMONWIDGETFRAMES_H

// Loads a sheet of the UI folder (its name without the extension, "Common/NoticeBar0") when the frame
// cache does not hold the frame a widget is about to ask for, without asking the cache for it (which
// logs a frame it lacks as missing).
void loadSheetForFrame(const char* pszSheet, const char* pszFrame);

// The same for the sheet of the common widgets' frames (list rows and toggles, page tabs, the golden
// bar), which the screens that show those widgets do not load themselves.
void loadCommonWidgetFrame(const char* pszFrame);

#endif
