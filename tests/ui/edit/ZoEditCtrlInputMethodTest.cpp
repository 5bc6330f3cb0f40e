#include "tests/ui/edit/EditFixture.h"
#include "ui/edit/ZoIMECompositionWnd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imm.h>

// The part of the input-method interface that is meant for input methods themselves.
extern "C"
{
    void* WINAPI ImmLockIMC(HIMC);
    BOOL WINAPI ImmUnlockIMC(HIMC);
    HANDLE WINAPI ImmReSizeIMCC(HANDLE, DWORD);
    void* WINAPI ImmLockIMCC(HANDLE);
    BOOL WINAPI ImmUnlockIMCC(HANDLE);
}

namespace
{
// The beginning of an input context.
struct InputContext
{
    HWND window;
    BOOL isOpen;
    POINT statusWindow, softKeyboard;
    DWORD conversion, sentence;
    LOGFONTW font;
    COMPOSITIONFORM compositionForm;
    CANDIDATEFORM candidateForms[4];
    HANDLE composition;
};

// A composition record whose text is both the one being composed and the result.
struct Composition
{
    DWORD size = sizeof(Composition);
    DWORD readingAndAttributes[10] = {};
    DWORD length = 0;
    DWORD offset = offsetof(Composition, text);
    DWORD cursorAndClauses[8] = {};
    DWORD resultLength = 0;
    DWORD resultOffset = offsetof(Composition, text);
    DWORD privateData[2] = {};
    wchar_t text[32] = {};
};

class ZoEditCtrlInputMethodTest : public EditFixture
{
protected:
    ZoEditCtrlInputMethodTest() { TestHost::UseFixedWidthFont(); }

    // Does what an input method does: puts the text into the window's context, and tells the window.
    void Compose(std::wstring_view text, DWORD part)
    {
        Composition composition;
        composition.length = composition.resultLength = text.copy(composition.text, std::size(composition.text));

        const HIMC handle = ::ImmGetContext(Host().GetHandle());
        auto& context = *static_cast<InputContext*>(::ImmLockIMC(handle));
        context.composition = ::ImmReSizeIMCC(context.composition, sizeof(composition));
        *static_cast<Composition*>(::ImmLockIMCC(context.composition)) = composition;
        ::ImmUnlockIMCC(context.composition);
        ::ImmUnlockIMC(handle);
        ::ImmReleaseContext(Host().GetHandle(), handle);

        Host().SendMessage(WM_IME_COMPOSITION, text.empty() ? 0 : text.back(), part);
    }

    static ZoRect GetCompositionRect()
    {
        ZoRect rect;
        ::GetWindowRect(::FindWindowW(ZoIMECompositionWnd::kWindowClass, nullptr), &rect);
        return rect;
    }
};
} // namespace

TEST_F(ZoEditCtrlInputMethodTest, ShowsTheCompositionAboveTheTextAndInsertsTheResult)
{
    ZoEditCtrl& edit = AddEdit({}, {}, kOtherRect);
    edit.SetFocus();
    const ZoRect area = edit.ClientToScreen(edit.GetTextRect());
    const int height = ZoLayoutWnd::GetButtonHeight();

    Compose(L"%s%n", GCS_COMPSTR);
    EXPECT_EQ(GetCompositionRect(), ZoRect({area.left - 6, area.top - 2 * height - 6}, ZoSize(120, height + 12)));
    EXPECT_TRUE(TestHost::HasLogged(L"ZoEditCtrl::OnIMEComposition", L"%s%n"));
    Compose(L"twenty characters ok", GCS_COMPSTR);
    EXPECT_EQ(GetCompositionRect().Width(), 24 * TestHost::kFixedCharWidth);
    TestPump::Drain();
    TestPicture::OfScreen(kHostRect).SaveScreenshot(L"edit-composition");
    EXPECT_THAT(TakeCodes(), testing::IsEmpty());

    Compose(L"\u65E5\u672C", GCS_RESULTSTR | GCS_COMPSTR);
    EXPECT_EQ(TextOf(edit), L"\u65E5\u672C");
    EXPECT_TRUE(GetCompositionRect().IsEmpty());

    Compose({}, GCS_COMPSTR);
    EXPECT_FALSE(GetCompositionRect().IsEmpty());
    Host().SendMessage(WM_IME_ENDCOMPOSITION);
    EXPECT_TRUE(GetCompositionRect().IsEmpty());
}

TEST_F(ZoEditCtrlInputMethodTest, AComposedPasswordStaysOutOfTheLog)
{
    AddEdit({}, {.password = true}).SetFocus();
    Compose(L"secret", GCS_COMPSTR);
    ASSERT_TRUE(TestHost::HasLogged(L"ZoEditCtrl::OnIMEComposition", L"Creating comp window"));
    EXPECT_FALSE(TestHost::HasLogged(L"ZoEditCtrl::OnIMEComposition", L"secret"));
    EXPECT_FALSE(TestHost::HasLogged(L"ZoEditCtrl::OnIMEComposition", std::to_wstring(L't') + L", 0x"));
}

TEST_F(ZoEditCtrlInputMethodTest, TheOwnerMayDeleteTheControlWhenTheResultArrives)
{
    ZoEditCtrl& edit = AddEdit();
    const ZoWndPtr alive(&edit);
    edit.SetFocus();
    OnNotification(edit, ZO_NOTIFY_EDIT_CHANGED, [&] { Host().RemoveControl(alive); });
    Compose(L"a", GCS_COMPSTR);
    Compose(L"a", GCS_RESULTSTR);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(GetCompositionRect().IsEmpty());
}

TEST_F(ZoEditCtrlInputMethodTest, AnswersOnlyThePositionQuery)
{
    ZoEditCtrl& edit = AddEdit();
    IMECHARPOSITION position{};
    EXPECT_FALSE(edit.OnIMERequest(IMR_DOCUMENTFEED, reinterpret_cast<LPARAM>(&position)));
    ASSERT_TRUE(edit.OnIMERequest(IMR_QUERYCHARPOSITION, reinterpret_cast<LPARAM>(&position)));
    EXPECT_EQ(position.dwSize, 36u);
    EXPECT_EQ(ZoRect(position.rcDocument), edit.ClientToScreen(edit.GetTextRect()));
    EXPECT_EQ(position.cLineHeight, 2u * TestHost::kFixedLineHeight);

    EXPECT_FALSE(ZoEditCtrl().OnIMEComposition(0, GCS_RESULTSTR)) << "without a native host";
}
