#pragma once

// The network controller's tunable times, in seconds.
struct NetSettings
{
    float transTimeout = 20.0f;     // "NetTransTimeout": silence while waiting before the time-out
    float tipTime = 1.5f;           // "NetTipTime": waiting before the waiting tip shows
    float heartBeat = 20.0f;        // "HeartBeat": idle time before a heartbeat
    float sendRecvTimeout = 15.0f;  // "NetSendRecvTimeout": longest a blocked send may wait
};

// Reads the settings through SystemConfig, which logs and replaces a value
// that is missing or not a positive number by its default.
NetSettings loadNetSettings();
