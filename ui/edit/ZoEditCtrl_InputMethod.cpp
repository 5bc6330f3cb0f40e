// The edit control's input-method composition and its window.

#include "ui/edit/ZoEditCtrl.h"

#include "core/host/HostServices.h"
#include "core/host/ZoScopedTimingLog.h"
#include "core/host/api/IZoFont.h"
#include "core/system/ZoScopeExit.h"
#include "ui/edit/ZoIMECompositionWnd.h"

#include <imm.h>

#include <algorithm>

namespace
{
constexpr const wchar_t* kCompositionLogSource = L"ZoEditCtrl::OnIMEComposition";

// Serves the log only; which requests are answered is decided in OnIMERequest.
const wchar_t* DescribeRequest(WPARAM request)
{
    switch (request)
    {
    case IMR_COMPOSITIONWINDOW:
        return L"request composition window info";
    case IMR_CANDIDATEWINDOW:
        return L"request candiate window info";
    case IMR_COMPOSITIONFONT:
        return L"request composition font";
    case IMR_RECONVERTSTRING:
        return L"request reconvert string";
    case IMR_CONFIRMRECONVERTSTRING:
        return L"request confirm reconversion string";
    case IMR_QUERYCHARPOSITION:
        return L"query char position";
    case IMR_DOCUMENTFEED:
        return L"request document feed";
    default:
        return L"unknown request";
    }
}

// `part` is GCS_RESULTSTR or GCS_COMPSTR. Nothing when the window has no input context.
std::optional<ZoString> ReadComposition(HWND host, DWORD part)
{
    const HIMC context = ::ImmGetContext(host);
    if (!context)
    {
        ZoLog(kCompositionLogSource, L"NULL context");
        return std::nullopt;
    }
    // Each context obtained must be released again, on every way out of the function.
    const ZoScopeExit release([&] { ::ImmReleaseContext(host, context); });

    // The sizes are in bytes. A negative one is an error code, and counts as no text.
    const auto read = [&](wchar_t* buffer, int length) {
        // A negative size has to become 0 before the division: sizeof is unsigned, and would turn
        // an error code into a huge count.
        const LONG size = ::ImmGetCompositionStringW(context, part, buffer, length * sizeof(wchar_t));
        return static_cast<int>(std::max(size, 0L) / sizeof(wchar_t));
    };

    ZoString text;
    // The first call, without a buffer, asks for the size, and the second fetches the text: 6
    // bytes make 3 characters. The second answer is capped at the length allocated, in case it
    // differs from the first. An empty composition gives an empty string, which is not the same as
    // no input context.
    if (const int length = read(nullptr, 0); length > 0)
        text.ReleaseBuffer(std::min(read(text.GetBuffer(length), length), length));
    return text;
}
} // namespace

bool ZoEditCtrl::OnIMERequest(WPARAM request, LPARAM data)
{
    const ZoScopedTimingLog log(L"ZoEditCtrl::OnIMERequest");
    ZoLog(log.GetName(), L"%I64d, %I64d", request, data);
    ZoLog(log.GetName(), DescribeRequest(request));
    // `data` is the address of the structure to fill, so there is nothing to answer without it.
    // The line height reported is twice the font's: 32 for a font 16 high.
    if (request != IMR_QUERYCHARPOSITION || data == 0)
        return false;

    // The candidates go under the whole text area's first lines, wherever the caret is.
    const ZoRect area = ClientToScreen(GetTextRect());
    *reinterpret_cast<IMECHARPOSITION*>(data) = {.dwSize = sizeof(IMECHARPOSITION),
                                                 .dwCharPos = 0,
                                                 .pt = area.TopLeft(),
                                                 .cLineHeight = static_cast<UINT>(2 * GetTextFont().GetHeight()),
                                                 .rcDocument = area};
    return true;
}

bool ZoEditCtrl::OnIMEComposition(WPARAM character, LPARAM flags)
{
    const ZoScopedTimingLog log(kCompositionLogSource);
    // Neither the characters nor the composed text of a password field may reach the log.
    const bool isSecret = Options().password;
    ZoLog(log.GetName(), L"%I64d, 0x%x", isSecret ? 0 : character, flags);

    // The control is windowless, so the input context is that of the native window hosting it.
    const HWND host = GetNativeHost(ZoNativeHostSearch::FromSelf).GetHandle();
    if (!host)
    {
        ZoLog(log.GetName(), L"host window invlid.  Returning false");
        return false;
    }
    if ((flags & (GCS_RESULTSTR | GCS_COMPSTR)) == 0)
        return false;

    // When both flags are set, the finished text wins and the unfinished part is not shown.
    const bool isResult = (flags & GCS_RESULTSTR) != 0;
    // Closed before reading, so that no outdated text stays on screen if the read fails.
    CloseCompositionWindow();
    const std::optional<ZoString> text = ReadComposition(host, isResult ? GCS_RESULTSTR : GCS_COMPSTR);
    if (!text)
        return false;

    if (isResult)
    {
        // The handler ends here, whatever becomes of the control.
        static_cast<void>(InsertText(*text));
        return true;
    }

    if (!isSecret)
        ZoLog(log.GetName(), L"%s", *text);
    ShowCompositionWindow(*text);
    return true;
}

// There is nothing to prepare, as the window is made when the first text arrives.
bool ZoEditCtrl::OnIMEStartComposition(WPARAM, LPARAM)
{
    const ZoScopedTimingLog log(L"ZoEditCtrl::OnIMEStartComposition");
    return true;
}

bool ZoEditCtrl::OnIMEEndComposition(WPARAM, LPARAM)
{
    const ZoScopedTimingLog log(L"ZoEditCtrl::OnIMEEndComposition");
    // Covers a composition that ends without a result, after which no further text would close the
    // window.
    CloseCompositionWindow();
    return true;
}

// Expects the previous window to be closed already; assigning over it would destroy it without the
// Hide that CloseCompositionWindow does.
void ZoEditCtrl::ShowCompositionWindow(const ZoString& text)
{
    ZoLog(kCompositionLogSource, L"Creating comp window");
    m_compositionWnd = std::make_unique<ZoIMECompositionWnd>(text);
    m_compositionWnd->ShowAbove(ClientToScreen(GetTextRect()));
}

void ZoEditCtrl::CloseCompositionWindow()
{
    // Moving the window out first leaves the member null while Hide runs, so a nested call finds
    // nothing to close. The window is destroyed when the `if` ends.
    if (const std::unique_ptr<ZoIMECompositionWnd> window = std::move(m_compositionWnd))
        window->Hide();
}
