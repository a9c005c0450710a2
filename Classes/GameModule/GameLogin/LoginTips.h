#ifndef GAMEMODULE_GAMELOGIN_LOGINTIPS_H
#define GAMEMODULE_GAMELOGIN_LOGINTIPS_H

// The floating tip that TipConfig files under a server module and a result code ("M_C"); a code
// without a row is logged and shows nothing. The login module's replies show their results here.
void showLoginNetTip(int nModule, int nCode);

#endif
