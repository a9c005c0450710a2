#ifndef GAMEUI_INPUTUI_TYPEDBYTES_H
#define GAMEUI_INPUTUI_TYPEDBYTES_H

// Logs the bytes a keyboard typed, for whoever debugs a keyboard: in hexadecimal, then in binary; detail
// only.
void logTypedBytes(const char* pszText, int nLength);

#endif
