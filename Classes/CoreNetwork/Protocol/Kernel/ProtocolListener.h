#pragma once

// A module's listener and its decoder's table come from one list of the messages that reach the
// listeners, written once in the module's header in command order:
//
//   #define USER_PROTOCOL_MESSAGES(REPLY, MESSAGE)  (each line but the last ends in a backslash)
//       REPLY(SendSelect)
//       MESSAGE(PushPlayerKickoff, 100, int)
//
// REPLY names a request class: its reply, on the request's method with the request's reply type, so
// a reply's command and type are written once, in the request. MESSAGE names a push, or the reply to
// a method the client never sends, with its command and value type. Each entry is one listener
// operation named after it: msgSendSelect(const BindPlayerVO&), msgSendPushPlayerKickoff(const int&).

#define PROTOCOL_LISTENER_REPLY(Request) \
    virtual void msg##Request(const Request::ReplyType&) {}
#define PROTOCOL_LISTENER_MESSAGE(Name, Command, Type) \
    virtual void msgSend##Name(const Type&) {}

// The operations of a module's list, for a listener class that declares more than its list.
#define PROTOCOL_LISTENER_OPERATIONS(Messages) Messages(PROTOCOL_LISTENER_REPLY, PROTOCOL_LISTENER_MESSAGE)

// The module's listener class, after its requests: one empty operation per message of the list.
#define PROTOCOL_LISTENER(Listener, Messages)  \
    class Listener                             \
    {                                          \
    public:                                    \
        PROTOCOL_LISTENER_OPERATIONS(Messages) \
    };
