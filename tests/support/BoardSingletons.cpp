/*
 * Hands over to destroyAllSingletons, giving board tests one teardown call.
 */
#include "support/BoardSingletons.h"

#include "Common/SingletonList.h"

void destroyBoardSingletons()
{
    destroyAllSingletons();
}
