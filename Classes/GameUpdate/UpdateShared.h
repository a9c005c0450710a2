#ifndef GAMEUPDATE_UPDATESHARED_H
#define GAMEUPDATE_UPDATESHARED_H

#include <cstdio>

// What several of the sources of this folder share.
namespace UpdateShared {

// Closes the file a std::unique_ptr holds.
struct FileCloser
{
    void operator()(FILE* pFile) const { fclose(pFile); }
};

}  // namespace UpdateShared

#endif
