/*
 * Names the numbers that tell one kind of packet from another. A handler lists the ids it claims
 * in `interectings()`, Commander maps each id to that handler, and a request starts from the same
 * constant, so sending and receiving share one table. The values are compile-time constants of
 * type int16_t, the type that Commander uses as its key, and need no definition elsewhere.
 */
#pragma once

#include <cstdint>

namespace jade {

/// The command ids of the game protocol.
struct Commands {
    /// Not a command: the handler registered under it gets whatever no other claims.
    static constexpr int16_t FALLBACK = 0;

    // Each value is written out, not counted up from the one before, because both ends of the
    // connection must agree on it. A new name can therefore go in anywhere without shifting the
    // others. It needs a number of its own: if two names shared one, Commander would throw as soon
    // as a second class claimed it.
    static constexpr int16_t MSG_BASE = 1000;
    static constexpr int16_t MSG_REGISTER = 1001;
    static constexpr int16_t MSG_LOGIN = 1002;
    static constexpr int16_t MSG_LOGOUT = 1003;
    static constexpr int16_t MSG_TALK = 1004;
    static constexpr int16_t MSG_WALK = 1005;
    static constexpr int16_t MSG_USERINFO = 1006;
    static constexpr int16_t MSG_MAGIC = 1007;
    static constexpr int16_t MSG_MAGICINFO = 1008;
    static constexpr int16_t MSG_ROLEATTRIB = 1009;
    static constexpr int16_t MSG_ACTION = 1010;
    // An id with INFO in its name is separate from its partner, and a handler gets both only if it
    // lists both. Neither can be worked out from the other: MSG_ITEMINFO is one below MSG_ITEM,
    // while MSG_EMAILINFO is one above MSG_EMAIL.
    static constexpr int16_t MSG_ITEMINFO = 1011;
    static constexpr int16_t MSG_ITEM = 1012;
    static constexpr int16_t MSG_GOODS = 1013;
    static constexpr int16_t MSG_PLAYER = 1014;
    static constexpr int16_t MSG_DIALOG = 1015;
    static constexpr int16_t MSG_PACKAGE = 1016;
    static constexpr int16_t MSG_STATUS = 1017;
    static constexpr int16_t MSG_TASK = 1018;
    static constexpr int16_t MSG_TEAMLIST = 1019;
    static constexpr int16_t MSG_TEAM = 1020;
    static constexpr int16_t MSG_TEAMINFO = 1021;
    static constexpr int16_t MSG_ARENA = 1022;
    static constexpr int16_t MSG_ARENAINFO = 1023;
    static constexpr int16_t MSG_ARENALIST = 1024;
    static constexpr int16_t MSG_CHAPTERINFO = 1025;
    static constexpr int16_t MSG_EMAIL = 1026;
    static constexpr int16_t MSG_EMAILINFO = 1027;
    static constexpr int16_t MSG_ACHIEVEINFO = 1028;
    static constexpr int16_t MSG_ACHIEVE = 1029;
    static constexpr int16_t MSG_BATTLEFIELD = 1030;
    static constexpr int16_t MSG_BATTLEFIELDINFO = 1031;
    static constexpr int16_t MSG_ARENARESULTLIST = 1032;
    static constexpr int16_t MSG_RANKLIST = 1033;
    static constexpr int16_t MSG_TEAMUSERLIST = 1034;
    static constexpr int16_t MSG_AUCTIONHOUSE_INFO = 1035;
    static constexpr int16_t MSG_AUCTIONHOUSE = 1036;
    static constexpr int16_t MSG_GANGEVENT = 1037;
    static constexpr int16_t MSG_GANGDUPLICATE = 1038;
    static constexpr int16_t MSG_EQUIPPART = 1039;
    static constexpr int16_t MSG_MAGICEFFECT = 1040;
    static constexpr int16_t MSG_GANGEMPERORBATTLE = 1041;
    static constexpr int16_t MSG_GANGEMPRANKLIST = 1042;
    static constexpr int16_t MSG_GANGWARRANKLIST = 1043;
    static constexpr int16_t MSG_TRANSACTION = 1044;
    static constexpr int16_t MSG_HALLOWS = 1045;
    static constexpr int16_t MSG_IMPERIAL_CROSS = 1046;
    static constexpr int16_t MSG_IMPERIAL_CROSS_XIANMENG_LIST = 1047;
    static constexpr int16_t MSG_ACHIEVE_TASK = 1048;
    // The numbers jump here from 1048 to 1051. No name stands for 1049 or 1050, so `getCommand`
    // gives null for them unless a class claims the bare number.
    static constexpr int16_t MSG_ACCOUNT = 1051;
    static constexpr int16_t MSG_CONNECT = 1052;
    static constexpr int16_t MSG_USERLOGIN = 1053;
    static constexpr int16_t MSG_FIGHTROLE_INFO = 1060;
    static constexpr int16_t MSG_BATTLE = 1061;
    static constexpr int16_t MSG_ANSWER = 1062;
    static constexpr int16_t MSG_PETINFO = 1063;
    static constexpr int16_t MSG_PET = 1064;
    static constexpr int16_t MSG_CLIENTCTRLBUF = 1065;
    static constexpr int16_t MSG_ANIMALSOUL = 1066;
    static constexpr int16_t MSG_ANIMALSOULINFO = 1067;
    static constexpr int16_t MSG_TUISHEN = 1068;
    static constexpr int16_t MSG_RIDING = 1070;
    static constexpr int16_t MSG_STRING = 1071;
    static constexpr int16_t MSG_QUERYOTHER = 1073;
    static constexpr int16_t MSG_FRIENDS = 1074;
    static constexpr int16_t MSG_FRIENDSINFO = 1075;
    static constexpr int16_t MSG_GANG = 1076;
    static constexpr int16_t MSG_GANGINFO = 1077;
    static constexpr int16_t MSG_GANGMEMBERLIST = 1078;
    // Another jump, from 1078 to 1082. The list stays in ascending order, which makes a repeated
    // number easy to spot.
    static constexpr int16_t MSG_GANGWARINFOLIST = 1082;
    static constexpr int16_t MSG_GANGWAR = 1083;
    static constexpr int16_t MSG_LUCKYLIST = 1084;
    static constexpr int16_t MSG_ARENADOMAININFO = 1085;
    static constexpr int16_t MSG_ARENADECISIVEINFO = 1086;
    static constexpr int16_t MSG_ARENADOMAIN = 1087;
    static constexpr int16_t MSG_ARENADECISIVE = 1088;
    static constexpr int16_t MSG_GEMSTONE = 1089;
    static constexpr int16_t MSG_GEMSTONEINFO = 1090;
    static constexpr int16_t MSG_FARMINFO = 1091;
    static constexpr int16_t MSG_GODWEAPON = 1092;
    static constexpr int16_t MSG_DUPLICATE = 1093;
    static constexpr int16_t MSG_ARENAACT = 1094;
    static constexpr int16_t MSG_ARENAROLEINFO = 1095;
    static constexpr int16_t MSG_MYARENAINFO = 1096;
    static constexpr int16_t MSG_COUPLE = 1097;
    static constexpr int16_t MSG_BROTHERHOOD = 1098;
    static constexpr int16_t MSG_BROTHERHOOD_LIST = 1099;
    static constexpr int16_t MSG_BROTHERHOOD_MEMBER_LIST = 1100;
    static constexpr int16_t MSG_FABAO_BASE = 1101;
    static constexpr int16_t MSG_FABAO_INFO = 1102;
    static constexpr int16_t MSG_SM_GUJI_ACT = 1103;
    static constexpr int16_t MSG_SM_GUJI_INFO = 1104;
    static constexpr int16_t MSG_SHENMO_INFO = 1105;
    // 1106 has no name either, so a loop over the range would meet ids that mean nothing here.
    static constexpr int16_t MSG_CROSSBATTLE = 1107;
    static constexpr int16_t MSG_SOULBEAD = 1108;
    static constexpr int16_t MSG_SOULBEADINFO = 1109;
    static constexpr int16_t MSG_BORDERLANDS = 1110;
    static constexpr int16_t MSG_CROSSSERVER = 1111;
    static constexpr int16_t MSG_CHAMPION = 1112;
    static constexpr int16_t MSG_TRIALSLAND = 1115;
    static constexpr int16_t MSG_ROOM = 1116;
    static constexpr int16_t MSG_ROOMLIST = 1117;
    static constexpr int16_t MSG_ROOMINFO = 1118;
    static constexpr int16_t MSG_WING = 1119;
    static constexpr int16_t MSG_EQUIPFORGE = 1120;
    static constexpr int16_t MSG_DEVAILBODY = 1121;
    static constexpr int16_t MSG_LOVEKNOT_ACTION = 1123;
    static constexpr int16_t MSG_PROTECTAUS = 1124;
    static constexpr int16_t MSG_CONTENTION = 1125;
    static constexpr int16_t MSG_GODARMS = 1126;
    static constexpr int16_t MSG_MAP_TRAVEL = 1127;
    static constexpr int16_t MSG_CROSSSERVER_UTILACTION = 1128;
    static constexpr int16_t MSG_LIMITCHALLENGE = 1129;
    static constexpr int16_t MSG_QUVARDENBANG = 1130;
    // Ids from here to 1135 follow one another without a gap.
    static constexpr int16_t MSG_TREASURECAVE = 1131;
    static constexpr int16_t MSG_GODBATTLE = 1132;
    static constexpr int16_t MSG_CHANGENAME = 1133;
    static constexpr int16_t MSG_CHALLENGE_DREAMLANDBOSS = 1134;
    static constexpr int16_t MSG_CAMPWAR = 1135;
    // The numbers leap from 1135 to 3004, so the ids in use are not one dense range. Commander
    // keeps them in a hash map, where such gaps cost nothing, whereas an array indexed by id would
    // be mostly empty.
    static constexpr int16_t MSG_TICK = 3004;
    static constexpr int16_t MSG_WALKEX = 3005;
    static constexpr int16_t MSG_NOTIFY = 3006;
    // Higher than the ids listed before it, which end at 3006, and lower than the 10001 below.
    // That local id therefore cannot meet a listed one, yet it still fits int16_t, whose limit is
    // 32767, so a handler can claim it through `interectings()` just like a packet id.
    static constexpr int16_t MSG_MAX = 4000;

    /// Never on the wire: how a change of the connection's state reaches the main thread.
    static constexpr int16_t MSG_TCP_STATUS_CHANGED = 10001;
};

}  // namespace jade
