// The command codes between the GUI programs and the controller, grouped by
// the form they travel in. The same number means different things in
// different forms (36, 48, 49 and 50 exist in both directions), so each form
// has a namespace of its own and a code is always named, never looked up by
// number.
//
// Forms:
//   gui_to_controller      "GUI_TO_CONTROLLER_MSG", wParam = code, lParam = argument
//   music_transport,
//   movie_transport        "GUI_TO_CONTROLLER_MSG", wParam = MUSIC_GUI_TRANSPORT or
//                          MOVIE_GUI_TRANSPORT, lParam = sub-code (always sent)
//   controller_to_gui      "CONTROLLER_TO_GUI_MSG", wParam = code (>= 33), lParam = argument
//   channel, channel_code  "CONTROLLER_TO_GUI_MSG", wParam = channel, lParam = code
//   copydata_to_controller WM_COPYDATA, wParam = the sender's "GUI_TO_CONTROLLER_MSG" id
//   copydata_to_gui        WM_COPYDATA, wParam = the controller's "CONTROLLER_TO_GUI_MSG" id
//
// Codes are posted unless their line says "Send". A line saying "handled
// only" names a code no program of the system sends; "no receiver" one that
// no program handles. Both are part of the protocol all the same.
#pragma once

#include <cstdint>

namespace ipc {

using Code = uint32_t;

// GUI programs (and the controller itself) to the controller, plain form.
namespace gui_to_controller {

// Screen switches: requests that the controller's switch table decides.
// All posted with argument 0.
constexpr Code MAINSCREEN_TO_NAVIGATION = 7; // also self (start screen 1)
constexpr Code MAINSCREEN_TO_DMB = 8;        // also self (start screen 2)
constexpr Code MAINSCREEN_TO_MOVIE = 9;
constexpr Code MAINSCREEN_TO_MUSIC = 10; // also self (start screen 3)
constexpr Code MAINSCREEN_TO_PHOTO = 11;
constexpr Code MAINSCREEN_TO_SETTING = 12;
constexpr Code MAINSCREEN_TO_TELMO = 13;
constexpr Code MOVIE_TO_NAVIGATION = 14;
constexpr Code MOVIE_TO_DMB = 15;
constexpr Code MOVIE_TO_MAINSCREEN = 16;
constexpr Code MOVIE_TO_MUSIC = 17;
constexpr Code MOVIE_TO_PHOTO = 18; // handled only
constexpr Code MOVIE_TO_SETTING = 19;
constexpr Code MUSIC_TO_NAVIGATION = 21;
constexpr Code MUSIC_TO_DMB = 22;
constexpr Code MUSIC_TO_MAINSCREEN = 23;
constexpr Code MUSIC_TO_MOVIE = 24;
constexpr Code MUSIC_TO_SETTING = 25;
constexpr Code MUSIC_TO_PHOTO = 26; // handled only
constexpr Code TELMO_TO_MAINSCREEN = 28;
constexpr Code PHOTO_TO_NAVIGATION = 38;
constexpr Code PHOTO_TO_DMB = 39;
constexpr Code PHOTO_TO_MAINSCREEN = 40;
constexpr Code PHOTO_TO_MOVIE = 41;
constexpr Code PHOTO_TO_MUSIC = 42;
constexpr Code SETTING_TO_NAVIGATION = 56;
constexpr Code SETTING_TO_PHOTO = 57;
constexpr Code SETTING_TO_DMB = 58;
constexpr Code SETTING_BACK_TO_DMB = 59;   // self, after SET_GUI_CLOSE
constexpr Code SETTING_TO_MAINSCREEN = 60; // settings program; self after SET_GUI_CLOSE
constexpr Code SETTING_TO_MOVIE = 61;
constexpr Code SETTING_BACK_TO_MOVIE = 62; // self, after SET_GUI_CLOSE
constexpr Code SETTING_TO_MUSIC = 63;      // settings program; self after SET_GUI_CLOSE
constexpr Code POPUP_TO_MAIN = 64;
constexpr Code POPUP_TO_SETTING = 65;
constexpr Code POPUP_TO_MOVIE = 66; // argument 0, or 100 from the movie warning
constexpr Code POPUP_TO_MUSIC = 67;
constexpr Code POPUP_TO_PHOTO = 68;
constexpr Code POPUP_TO_DMB = 69;
constexpr Code DMB_GUI_CLOSE = 208; // DMB; self (remote key)
constexpr Code DMB_TO_MAINSCREEN = 209;
constexpr Code DMB_TO_NAVIGATION = 210;
constexpr Code DMB_TO_MUSIC = 211;
constexpr Code DMB_TO_MOVIE = 212;
constexpr Code DMB_TO_PHOTO = 213; // handled only
constexpr Code DMB_TO_SETTING = 214;
constexpr Code QUICK_MENU_TO_MAINSCREEN = 231;
constexpr Code QUICK_MENU_TO_DMB = 232;
constexpr Code QUICK_MENU_TO_MUSIC = 233;
constexpr Code QUICK_MENU_TO_MOVIE = 234;
constexpr Code QUICK_MENU_TO_PHOTO = 235; // handled only
constexpr Code UPGRADE_GUI_FAIL = 236;    // handled only (from the upgrade viewer)

// Start-up, close and module codes.
constexpr Code MUSIC_GUI_TRANSPORT = 2; // Send; lParam = a music_transport code
constexpr Code MOVIE_GUI_TRANSPORT = 3; // Send; lParam = a movie_transport code
constexpr Code MOVIE_GUI_CLOSE = 20;
constexpr Code MUSIC_GUI_CLOSE = 27;
constexpr Code LCD_ON_OFF = 29;          // handled only
constexpr Code CHECKING_LCD_STATUS = 30; // handled only
constexpr Code MAIN_GUI_INIT = 31;
constexpr Code PHOTO_GUI_INIT = 36;
constexpr Code PHOTO_GUI_CLOSE = 46;
constexpr Code PHOTO_GUI_RESET = 50;
constexpr Code PHOTO_SET_SLIDE_TIME = 52; // Send; interval in ms
constexpr Code PHOTO_SET_ROTATION = 53;   // Send; 0-3
constexpr Code PHOTO_SET_FILENAME = 54;   // Send; 0/1
constexpr Code POPUP_GUI_RESET_ALL_OK = 71;
constexpr Code POPUP_GUI_UPGRADE_YES = 72;
constexpr Code POPUP_GUI_UPGRADE_NOSDCARD_OK = 73; // handled only
constexpr Code POPUP_GUI_UPGRADE_OK = 74;
constexpr Code POPUP_GUI_TURNON_DMB = 75;
constexpr Code POPUP_GUI_TURNON_MOVIE = 76;
constexpr Code POPUP_GUI_INIT = 77; // handled only; argument the popup window
constexpr Code MUSIC_GUI_INIT = 144;
constexpr Code MOVIE_GUI_INIT = 173;
constexpr Code TELMO_GUI_INIT = 204;
constexpr Code DMB_GUI_INIT = 206;
constexpr Code DMB_GUI_SET_MUTE = 216;   // 0/1
constexpr Code DMB_GUI_SET_VOLUME = 225; // Send; 0-10
constexpr Code GUI_SET_ON_SCREENSAVER = 229;
constexpr Code GUI_SET_OFF_SCREENSAVER = 230; // handled only
constexpr Code MAIN_GUI_UPGRADE = 239;
constexpr Code GUI_CHANGE_TO_REVGUIDE = 240; // handled only
constexpr Code DMB_GUI_SET_LAYOUT = 247;     // 0-3
constexpr Code GUI_LCD_ON = 259;             // handled only
constexpr Code GUI_LCD_OFF = 260;            // handled only
constexpr Code GUI_KEY_F7 = 261;             // handled only
constexpr Code GUI_KEY_F8 = 262;             // handled only

// From the settings program (outside the system); the answer code follows
// in the comment where there is one.
constexpr Code SETTING_INCREASE_SYSTEMVOLUME = 78;
constexpr Code SETTING_DEINCREASE_SYSTEMVOLUME = 79;
constexpr Code SET_GUI_INIT = 89; // argument the settings window
constexpr Code SET_GUI_CONFIG = 91;
constexpr Code GUI_STARTMENU = 93;  // answer 94
constexpr Code GUI_WARNSCREEN = 95; // answer 96
constexpr Code GUI_SCRSAVER = 97;   // answer 98
constexpr Code GUI_REVGUIDE = 99;   // answer 100
constexpr Code GUI_BRIGHT_SYS_INC = 101;
constexpr Code GUI_BRIGHT_SYS_DEC = 102;      // answer 103
constexpr Code SET_GUI_BRIGHT_MODE = 104;     // answer 105
constexpr Code SET_GUI_AMHOUR_DEC = 106;      // answer 108
constexpr Code SET_GUI_AMHOUR_INC = 107;      // answer 108
constexpr Code SET_GUI_PMHOUR_DEC = 109;      // answer 111
constexpr Code SET_GUI_PMHOUR_INC = 110;      // answer 111
constexpr Code SET_GUI_DAYBRIGHT_INC = 112;   // answer 114
constexpr Code SET_GUI_DAYBRIGHT_DEC = 113;   // answer 114
constexpr Code SET_GUI_NIGHTBRIGHT_INC = 115; // answer 117
constexpr Code SET_GUI_NIGHTBRIGHT_DEC = 116; // answer 117
constexpr Code SET_GUI_MULTISOUND_MODE = 118; // answer 119
constexpr Code SET_GUI_FMT_MODE = 120;        // answer 121; Send from music and movie
constexpr Code SET_GUI_FMT_FREQ = 122;        // answer 123
constexpr Code SET_GUI_FMTSOUND_MODE = 124;   // answer 125
constexpr Code SET_GUI_SD_USAGE = 126;        // answer 127
constexpr Code SET_GUI_POPUP_7 = 128;
constexpr Code SET_GUI_RESET_SCREEN = 129;
constexpr Code SET_GUI_RESET_BRIGHTNESS = 130;
constexpr Code SET_GUI_RESET_SOUND = 131;
constexpr Code SET_GUI_RESET_ALL = 132;
constexpr Code SET_GUI_BRIGHT_SYS_LEVEL = 133;   // answer 103
constexpr Code SET_GUI_DAYBRIGHT_LEVEL = 134;    // answer 114
constexpr Code SET_GUI_NIGHTBRIGHT_LEVEL = 135;  // answer 117
constexpr Code SET_GUI_SYSTEMVOLUME_LEVEL = 136; // answer 80
constexpr Code SET_GUI_FACTORY_MODE = 137;
constexpr Code SET_GUI_CLOSE = 140;
constexpr Code SET_GUI_CALIBRATE_TOUCH = 241;
constexpr Code SET_GUI_SPEED_VOLUME = 250; // answer 251
constexpr Code SET_GUI_TRIP_MODE = 252;    // answer 253
constexpr Code SET_GUI_TRIP_MENU = 254;

} // namespace gui_to_controller

// Sub-codes in lParam when wParam is gui_to_controller::MUSIC_GUI_TRANSPORT.
namespace music_transport {
constexpr Code MUSIC_GUI_PLAY_PAUSE = 146;
constexpr Code MUSIC_GUI_PAUSE = 147; // self, before a screen switch
constexpr Code MUSIC_GUI_STOP = 148;
constexpr Code MUSIC_GUI_CLOSE_SOURCE = 149;
constexpr Code MUSIC_GUI_GET_META = 152;
} // namespace music_transport

// Sub-codes in lParam when wParam is gui_to_controller::MOVIE_GUI_TRANSPORT.
namespace movie_transport {
constexpr Code MOVIE_GUI_PLAY_PAUSE = 176;
constexpr Code MOVIE_GUI_PAUSE = 177;
constexpr Code MOVIE_GUI_STOP = 178;
constexpr Code MOVIE_GUI_CLOSE_SOURCE = 179;
constexpr Code MOVIE_GUI_FAST_FORWARD = 180;
constexpr Code MOVIE_GUI_FAST_BACKWARD = 181;
} // namespace movie_transport

// Controller to the GUI programs, plain form (wParam = code).
namespace controller_to_gui {
constexpr Code CONTROLLER_2_MAINSCREEN_REFRESH = 33; // no receiver
constexpr Code CONTROLLER_2_PHOTO_GUI_READY = 43;    // Send
constexpr Code CONTROLLER_2_PHOTO_GUI_FREEZE = 44;   // handled only
constexpr Code CONTROLLER_2_PHOTO_GUI_UNFREEZE = 45; // handled only
constexpr Code CONTROLLER_2_SETTING_VOLUME = 80;
constexpr Code CONTROLLER_2_GUI_ANNUNCIATOR = 81; // handled only
constexpr Code CONTROLLER_2_GUI_SD_INSERTED = 82; // to all top-level windows; SD used %
constexpr Code CONTROLLER_2_GUI_SD_REMOVED = 83;  // to all top-level windows
constexpr Code CONTROLLER_2_GUI_USB_STATE = 84;   // to all top-level windows; 1/0
constexpr Code CLOSE_PHOTO_APPLICATION = 86;      // Post or Send
constexpr Code CONTROLLER_2_SETTING_STARTMENU = 94;
constexpr Code CONTROLLER_2_SETTING_WARNSCREEN = 96;
constexpr Code CONTROLLER_2_SETTING_SCRSAVER = 98;
constexpr Code CONTROLLER_2_SETTING_REVGUIDE = 100;
constexpr Code CONTROLLER_2_SETTING_BRIGHT_SYS = 103;
constexpr Code CONTROLLER_2_SETTING_BRIGHT_MODE = 105;
constexpr Code CONTROLLER_2_SETTING_AMHOUR = 108;
constexpr Code CONTROLLER_2_SETTING_PMHOUR = 111;
constexpr Code CONTROLLER_2_SETTING_DAYBRIGHT = 114;
constexpr Code CONTROLLER_2_SETTING_NIGHTBRIGHT = 117;
constexpr Code CONTROLLER_2_GUI_MULTISOUND_MODE = 119;
constexpr Code CONTROLLER_2_GUI_FMT_MODE = 121;
constexpr Code CONTROLLER_2_GUI_FMT_FREQ = 123;      // to all top-level windows
constexpr Code CONTROLLER_2_GUI_FMTSOUND_MODE = 125; // to all top-level windows; no receiver
constexpr Code CONTROLLER_2_SETTING_SD_USAGE = 127;
constexpr Code CONTROLLER_2_SETTING_REFRESH = 139;
constexpr Code POPUP_CTR_CREATE_POPUP_SCREEN = 142; // popup kind 0-23
constexpr Code POPUP_CTR_BACK_CURRENT_APP = 143;    // handled only
constexpr Code CONTROLLER_2_GUI_KEY_PLAY = 164;     // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_STOP = 165;     // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_NEXT = 166;     // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_PREV = 167;     // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_FF = 168;       // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_FB = 169;       // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_REPEAT = 170;   // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_SHUFFLE = 171;  // to all top-level windows, Send
constexpr Code CONTROLLER_2_GUI_KEY_FMT = 172;      // handled only
constexpr Code CONTROLLER_2_MOVIE_GUI_SCREEN_MODE = 193;
constexpr Code CONTROLLER_2_MOVIE_GUI_SHOW_202 = 202; // handled only
constexpr Code CONTROLLER_2_MOVIE_GUI_HIDE_203 = 203; // handled only
constexpr Code CONTROLLER_2_TELMO_GUI_READY = 205;
constexpr Code CONTROLLER_2_DMB_EXIT = 207; // handled only
constexpr Code CONTROLLER_2_DMB_LAYOUT_NORMAL = 217;
constexpr Code CONTROLLER_2_DMB_LAYOUT_SPLIT = 218; // Post or Send
constexpr Code CONTROLLER_2_DMB_LAYOUT_FULL = 219;
constexpr Code CONTROLLER_2_DMB_LAYOUT_SPLIT2 = 220;
constexpr Code CONTROLLER_2_DMB_NAV_STATE = 224;      // Send; 0/1
constexpr Code CONTROLLER_2_DMB_PLACE_WINDOW = 226;   // Send
constexpr Code CONTROLLER_2_DMB_VOLUME_CHANGED = 227; // Send; no receiver
constexpr Code CONTROLLER_2_DMB_NAV_VOLUME = 228;     // volume 0-10
constexpr Code CONTROLLER_2_GUI_PLAYER_RESET = 237;   // handled only
constexpr Code CONTROLLER_2_GUI_SOUND_RESET = 238;
constexpr Code DMB_2_GUI_ANTENNA_LEVEL = 242; // from the DMB program to all, Send; no receiver
constexpr Code CONTROLLER_2_POPUP_TIMEOUT = 245;
constexpr Code CONTROLLER_2_SETTING_SPEED_VOLUME = 251;
constexpr Code CONTROLLER_2_SETTING_TRIP_MODE = 253;
constexpr Code CTR_DMB_MUTE_STATUS = 255; // Send; 0/1
constexpr Code CONTROLLER_2_MOVIE_GUI_NAV_VOLUME = 256;
constexpr Code CONTROLLER_2_MUSIC_GUI_NAV_VOLUME = 257;
constexpr Code CONTROLLER_2_PHOTO_GUI_NAV_VOLUME = 258;

// Every plain code is at least this, so a smaller wParam is a channel.
constexpr Code kLowestCode = 33;
} // namespace controller_to_gui

// Channel numbers: wParam of "CONTROLLER_TO_GUI_MSG" when lParam carries the code.
namespace channel {
constexpr uint32_t CONTROLLER_2_MOVIE_GUI = 0;
constexpr uint32_t CONTROLLER_2_MUSIC_GUI = 1;
constexpr uint32_t CONTROLLER_2_POPUP = 5;
constexpr uint32_t CONTROLLER_2_TELMO_GUI = 6;

// A receiver of "CONTROLLER_TO_GUI_MSG" tells the two forms apart by wParam:
// these four values are channels, never codes.
constexpr bool IsChannel(uintptr_t wParam) {
    return wParam == CONTROLLER_2_MOVIE_GUI || wParam == CONTROLLER_2_MUSIC_GUI ||
           wParam == CONTROLLER_2_POPUP || wParam == CONTROLLER_2_TELMO_GUI;
}
} // namespace channel

// Codes in lParam under a channel (all posted).
namespace channel_code {
constexpr Code CLOSE_APPLICATION = 85; // every channel: close yourself
// Movie channel (0).
constexpr Code CONTROLLER_2_MOVIE_GUI_PLAY_STARTED = 185;
constexpr Code CONTROLLER_2_MOVIE_GUI_PLAY_FAILED = 186;
constexpr Code CONTROLLER_2_MOVIE_GUI_END_OF_FILE = 187;
constexpr Code CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE = 189;
constexpr Code CONTROLLER_2_MOVIE_GUI_PLAYING = 191;
constexpr Code CONTROLLER_2_MOVIE_GUI_PAUSED = 192;
constexpr Code CONTROLLER_2_MOVIE_GUI_RESUME = 194;
// Music channel (1).
constexpr Code CONTROLLER_2_MUSIC_GUI_PLAY_STARTED = 155;
constexpr Code CONTROLLER_2_MUSIC_GUI_PLAY_FAILED = 156;
constexpr Code CONTROLLER_2_MUSIC_GUI_END_OF_FILE = 157;
constexpr Code CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE = 159;
constexpr Code CONTROLLER_2_MUSIC_GUI_PLAYING = 161;
constexpr Code CONTROLLER_2_MUSIC_GUI_PAUSED = 162;
} // namespace channel_code

// WM_COPYDATA to the controller: dwData codes (wParam = the sender's
// "GUI_TO_CONTROLLER_MSG" id). The payload kind follows in the comment.
namespace copydata_to_controller {
constexpr Code PHOTO_GUI_GET_THUMBNAIL = 48;   // path
constexpr Code PHOTO_GUI_GET_PICTURE = 49;     // path
constexpr Code CONTROLLER_PHOTO_DELETE = 51;   // path
constexpr Code MUSIC_GUI_PLAY_FILE = 145;      // path
constexpr Code MUSIC_GUI_SET_VOLUME = 150;     // int32 level 0-10
constexpr Code MUSIC_GUI_SEEK = 151;           // int32 seconds
constexpr Code MUSIC_GUI_SET_EQ = 153;         // int32 preset
constexpr Code MOVIE_GUI_PLAY_FILE = 174;      // path; also self (rear camera)
constexpr Code MOVIE_GUI_SET_VIDEO_RECT = 175; // rectangle
constexpr Code MOVIE_GUI_SET_VOLUME = 182;     // int32 level 0-10
constexpr Code MOVIE_GUI_SEEK = 183;           // int32 seconds
constexpr Code MOVIE_GUI_SET_SUBTITLE = 184;   // flag byte
} // namespace copydata_to_controller

// WM_COPYDATA from the controller: dwData codes (wParam = the controller's
// "CONTROLLER_TO_GUI_MSG" id). "all" is the controller's copy to every
// cached window, not HWND_BROADCAST.
namespace copydata_to_gui {
constexpr Code PHOTO_INITIALIZE = 36;                   // all; settings record
constexpr Code PHOTO_PREDRAW_THUMPNAILLIST_ITEM = 47;   // all; path
constexpr Code CONTROLLER_2_PHOTO_GUI_THUMBNAIL = 48;   // all; thumbnail answer
constexpr Code CONTROLLER_2_PHOTO_GUI_PICTURE = 49;     // all; picture answer
constexpr Code CONTROLLER_2_PHOTO_GUI_RESET = 50;       // all; settings record
constexpr Code CONTROLLER_2_MUSIC_GUI_POSITION = 158;   // all; position
constexpr Code CONTROLLER_2_MUSIC_GUI_META = 160;       // all; track information
constexpr Code CONTROLLER_2_MOVIE_GUI_POSITION = 188;   // all; position
constexpr Code CONTROLLER_2_MOVIE_GUI_SUBTITLE = 190;   // all; subtitle
constexpr Code CONTROLLER_SEND_TO_GUI_ALL_CONFIG = 196; // all or one window; settings record
constexpr Code CONTROLLER_2_MUSIC_GUI_SETUP = 197;      // all; settings record
constexpr Code CONTROLLER_2_MOVIE_GUI_SETUP = 198;      // movie; settings record
constexpr Code CONTROLLER_2_DMB_GUI_SETUP = 199;        // DMB; settings record
} // namespace copydata_to_gui

// Messages exchanged with the navigation and trip programs, the
// fixed-number window messages (remote key, rear camera, media events) and
// the TPEG decoder's records belong in this header too, each in a
// namespace of its own after this line, so every process finds the whole
// protocol in one place.

} // namespace ipc
