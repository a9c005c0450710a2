#pragma once

// Server module ids, written as the module byte of every request and read from
// the module byte of every message. The modules take their ids from here, so
// the dispatcher that routes to them sits above them and never below.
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
const int Module_Charge = 22;
const int Module_Vip = 23;
const int Module_Rank = 24;
const int Module_TimeDungeon = 25;
const int Module_Lottery = 26;
const int Module_Boss = 28;
