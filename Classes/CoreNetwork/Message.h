#pragma once

#include <cstddef>

// Server module ids, written as the module byte of every request.
const int Module_Common = 0;
const int Module_User = 1;
const int Module_Fight = 3;
const int Module_Item = 4;
const int Module_Formation = 6;
const int Module_Chat = 7;
const int Module_Shop = 8;
const int Module_Map = 9;
const int Module_Pet = 10;
const int Module_Task = 11;
const int Module_Equip = 13;
const int Module_Friend = 14;
const int Module_GoldMst = 15;
const int Module_Arena = 16;
const int Module_Mail = 18;
const int Module_EquipTower = 19;
const int Module_Notice = 20;
const int Module_Hero = 21;
const int Module_Vip = 23;
const int Module_Rank = 24;
const int Module_TimeDungeon = 25;
const int Module_Lottery = 26;

// Hands a received message that no reply handler took (every push, and every
// reply whose request had no callback) to the decoder of its module. `data` is
// the message from its command byte on, `length` its size; the caller keeps
// the buffer. The decoder reads the command from the message itself, so the
// `command` argument only names the message in the log of a dropped one.
// A module without a decoder drops the message with a log line.
void DoMessage(int moduleId, unsigned char command, const char* data, std::size_t length);
