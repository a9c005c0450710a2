#ifndef GAMEMODULE_GAMEMAIL_MAILSHARED_H
#define GAMEMODULE_GAMEMAIL_MAILSHARED_H

// What several of the sources of this folder share.
namespace MailShared {

const long long kSecondsPerDay = 24 * 60 * 60;

// The whole days in a count of seconds, rounded down also below zero.
inline long long dayOf(long long llSeconds)
{
    return llSeconds >= 0 ? llSeconds / kSecondsPerDay : -((-llSeconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

}  // namespace MailShared

#endif
