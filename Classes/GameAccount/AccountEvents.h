#ifndef GAMEACCOUNT_ACCOUNTEVENTS_H
#define GAMEACCOUNT_ACCOUNTEVENTS_H

#include <string>

// What the game does when the channel account service reports back. A channel's controller calls
// these on the main thread.

// Set by a channel login, cleared by the logout that follows it.
extern bool g_bPPCanLoginOut;

// Set by a tap on enter that had to start the account login first: its acceptance goes on into the game.
// Cleared by that acceptance and by a logout.
extern bool g_bEnterOnAccountLogin;

// The token becomes the account of the next game-server login.
void onChannelLoginSucceed(const std::string& strToken);

// Ends the game session and returns to the login scene; a logout without a login since the last
// one does nothing, and on the login view only the login state is cleared.
void onChannelLogout();

#endif
