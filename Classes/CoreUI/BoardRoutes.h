#ifndef COREUI_BOARDROUTES_H
#define COREUI_BOARDROUTES_H

class IGameScene;

// The boards one feature opens of another, by name. A feature opens another feature's board through its
// route, never through the board's header; the composition root, which knows every board, defines the
// routes.
namespace BoardName {
// The mail window on the system box.
const char* const kMail = "mail";
// The mail window's writing board, to the player whose id the route is given.
const char* const kMailWrite = "mail.write";
}  // namespace BoardName

namespace BoardRoutes {
// Opens the board the name stands for, with the argument its route takes (0 when it takes none). False,
// with a logged error, for a name no route has.
bool open(const char* pszName, long long llArg = 0);
// Adds the boards of the main scene to it in their fixed order, the home screen first.
void addMainSceneBoards(IGameScene& scene);
}  // namespace BoardRoutes

#endif
