#pragma once

#include "core/system/ZoUniqueHandle.h"
#include "standin/app/HostPainter.h"
#include "standin/app/HostedPlugin.h"
#include "standin/server/SimulatedHome.h"

#include <string>
#include <vector>

// The host program's window: the plug-in's entries, a Configure button and the simulated lights. It is plain Win32, so
// that whatever the product's window framework does in this process is the product's own doing.
class HostWindow
{
public:
    // Whether there is a display to open a window on.
    static bool CanOpen();

    // Both outlive the window. The home is that of this program, and shown, when the lights are simulated; other
    // lights are not shown.
    HostWindow(HostedPlugin& plugin, HostLights lights, const SimulatedHome* home, double scale = 1);

    // Shows the window, with the plug-in's dialog over it if asked, until the user closes it.
    void Run(bool configure);

    [[nodiscard]] HWND GetHandle() const { return m_window.Get(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, const ZoRect& rect, int id);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code);
    void OnPaint();
    void OnDrawItem(const DRAWITEMSTRUCT& item) const;

    [[nodiscard]] int GetSelection() const;
    void ActivateSelection();
    void Configure();
    void ShowEntries();
    void ShowLights();

    HostedPlugin& m_plugin;
    HostLights m_lightsShown;
    const SimulatedHome* m_home;
    HostPainter m_painter;
    std::wstring m_title;
    std::vector<HostEntry> m_entries;
    std::vector<SimulatedHome::Light> m_lights;
    HWND m_list = nullptr;
    HWND m_button = nullptr;
    ZoUniqueHandle<HWND, ::DestroyWindow> m_window;
};
