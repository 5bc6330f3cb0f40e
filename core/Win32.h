#pragma once

// The only place that includes the Windows headers. They define many plain words as macros that pick an A or W
// function, which would silently rename our members; those are undefined here. Call the W functions by name.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN

#include <windows.h>

#include <imm.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>

#undef AppendMenu
#undef CopyFile
#undef CreateDirectory
#undef CreateFile
#undef CreateFont
#undef CreateWindow
#undef DeleteFile
#undef DispatchMessage
#undef DrawState
#undef DrawText
#undef FindText
#undef FindWindow
#undef GetCharWidth
#undef GetClassName
#undef GetCommandLine
#undef GetCurrentTime
#undef GetFileAttributes
#undef GetMessage
#undef GetMonitorInfo
#undef GetObject
#undef GetTempPath
#undef GetWindowText
#undef InsertMenu
#undef InsertMenuItem
#undef IsMaximized
#undef IsMinimized
#undef LoadCursor
#undef LoadImage
#undef LoadLibrary
#undef MessageBox
#undef MoveFile
#undef PostMessage
#undef RegisterClass
#undef RemoveDirectory
#undef ReplaceFile
#undef ReplaceText
#undef SendMessage
#undef SetFileAttributes
#undef SetWindowText
#undef Yield
