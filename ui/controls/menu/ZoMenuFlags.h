#pragma once

#include <cstdint>

// The flags of a menu item.

inline constexpr std::uint32_t ZO_MENU_DISABLED = 0x1;
inline constexpr std::uint32_t ZO_MENU_CHECKED = 0x8;
inline constexpr std::uint32_t ZO_MENU_SEPARATOR = 0x800;
// Stands for the scroll bands of a menu that is too tall. Only the menu's window adds one.
inline constexpr std::uint32_t ZO_MENU_SCROLL = 0x10000;
// An item with a submenu that can also be chosen itself.
inline constexpr std::uint32_t ZO_MENU_SUBMENU_COMMAND = 0x20000;
// Shows the control of an IZoMenuSource.
inline constexpr std::uint32_t ZO_MENU_SOURCE = 0x80000;
// Choosing it goes to IZoMenuCallback::OnItemInvoked and leaves the menu open.
inline constexpr std::uint32_t ZO_MENU_KEEP_OPEN = 0x100000;
inline constexpr std::uint32_t ZO_MENU_SOURCE_NOT_OWNED = 0x200000;
// A bold heading; the items after it are indented.
inline constexpr std::uint32_t ZO_MENU_TITLE = 0x400000;
inline constexpr std::uint32_t ZO_MENU_MULTILINE = 0x800000;

// Such items are skipped by the arrow keys, never highlighted and never chosen.
inline constexpr std::uint32_t ZO_MENU_UNSELECTABLE =
    ZO_MENU_TITLE | ZO_MENU_SOURCE | ZO_MENU_SCROLL | ZO_MENU_SEPARATOR | ZO_MENU_DISABLED;

// The command id of an item that stands for no command, and of a result when nothing was chosen.
inline constexpr int kNoMenuCommand = -1;
