#pragma once

// The commands of the edit control's context menu. A derived control that adds its own keeps clear of 10000 to 10499.

inline constexpr int ZO_EDIT_ID_CUT = 10000;
inline constexpr int ZO_EDIT_ID_COPY = 10001;
inline constexpr int ZO_EDIT_ID_PASTE = 10002;
inline constexpr int ZO_EDIT_ID_DELETE = 10003;
inline constexpr int ZO_EDIT_ID_UNDO = 10004;
inline constexpr int ZO_EDIT_ID_REDO = 10005;
inline constexpr int ZO_EDIT_ID_SELECT_ALL = 10006;

inline constexpr int ZO_EDIT_ID_SPELL_REPLACE = 10100; // second text: the items token, start, end and replacement
inline constexpr int ZO_EDIT_ID_SPELL_ADD = 10101;     // second text: the word

inline constexpr int ZO_EDIT_ID_BOLD = 10200;
inline constexpr int ZO_EDIT_ID_ITALIC = 10201;
inline constexpr int ZO_EDIT_ID_UNDERLINE = 10202;

inline constexpr int ZO_EDIT_ID_SIZE_SMALL = 10300;
inline constexpr int ZO_EDIT_ID_SIZE_MEDIUM = 10301;
inline constexpr int ZO_EDIT_ID_SIZE_LARGE = 10302;
inline constexpr int ZO_EDIT_ID_COLOR = 10303; // data: the COLORREF

inline constexpr int ZO_EDIT_ID_VIEW_MODE = 10400; // data: 1 for design view, 0 for HTML view
