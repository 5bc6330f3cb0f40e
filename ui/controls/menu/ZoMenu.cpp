#include "ui/controls/menu/ZoMenu.h"

#include "core/containers/ZoOwnership.h"
#include "core/containers/ZoUniqueList.h"
#include "core/host/HostServices.h"
#include "ui/controls/menu/IZoMenuSource.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/controls/menu/ZoMenuWnd.h"
#include "ui/window/ZoPopupTransparency.h"
#include "ui/window/ZoWndMessages.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{
constexpr wchar_t kPathSeparator[] = L"\\";

// In lower case. A mark at the very end marks nothing.
std::optional<wchar_t> GetMnemonic(const ZoString& text)
{
    const int mark = ZoMenu::FindMnemonicMark(text);
    if (mark < 0 || mark + 1 == text.GetLength())
        return std::nullopt;
    return ZoStringGlobals::ToLower(text[mark + 1]);
}

void MarkFreeCharacter(ZoString& text, ZoUniqueList<wchar_t>& used)
{
    for (int index = 0; index < text.GetLength() && text[index] != L'\t'; ++index)
    {
        const wchar_t lower = ZoStringGlobals::ToLower(text[index]);
        if (ZoStringGlobals::IsPrintable(text[index]) && lower != L' ' && !used.Contains(lower))
        {
            used.Add(lower);
            text.InsertChar(index, L'&');
            return;
        }
    }
}
} // namespace

ZoMenu::ZoMenu(ZoMenuManager& manager, ZoMenuItem* parentItem)
    : m_parentItem(parentItem), m_manager(manager), m_translucent(ZoGetPopupTransparencyMode() != kPopupTransparencyOff)
{
}

ZoMenu::~ZoMenu()
{
    m_window.reset();

    // The window releases the sources that it showed, but the level may never have had one.
    for (ZoMenuItem* item : m_items)
        item->ReleaseSource();
}

int ZoMenu::InsertItem(int position, int id, const ZoString& text, std::uint32_t flags, std::uint64_t data,
                       const ZoString& secondText, const ZoString& thirdText)
{
    auto item = std::make_unique<ZoMenuItem>();
    item->text = text;
    item->displayText = text;
    item->commandId = id;
    item->flags = flags;
    item->data = data;
    item->secondText = secondText;
    item->thirdText = thirdText;
    item->parentItem = m_parentItem;
    item->menu = this;
    return m_items.InsertAt(position, std::move(item));
}

int ZoMenu::AddItem(int id, const ZoString& text, std::uint32_t flags, std::uint64_t data, const ZoString& secondText)
{
    return InsertItem(m_items.GetCount(), id, text, flags, data, secondText);
}

void ZoMenu::AddItemByPath(int id, const ZoString& path, std::uint32_t flags, std::uint64_t data,
                           const ZoString& secondText, bool submenusAreCommands)
{
    ZoStringArray parts;
    parts.Split(path, kPathSeparator);
    if (parts.IsEmpty())
        return;

    const ZoString first = parts[0];
    parts.RemoveAt(0);
    const ZoMenuItem* existing = FindItem(first);
    if (parts.IsEmpty())
    {
        if (!existing)
            AddItem(id, first, flags, data, secondText);
    }
    else if (IZoMenu* submenu = existing ? existing->submenu : AddSubmenu(first, id, submenusAreCommands))
    {
        submenu->AddItemByPath(id, parts.Join(kPathSeparator), flags, data, secondText, submenusAreCommands);
    }
}

ZoMenuItem* ZoMenu::FindItem(const ZoString& text) const
{
    const auto found = std::ranges::find(m_items, text, &ZoMenuItem::text);
    return found != m_items.end() ? *found : nullptr;
}

void ZoMenu::AddSeparator()
{
    if (m_items.IsEmpty() || !m_items.GetLast()->HasFlag(ZO_MENU_SEPARATOR))
        AddItem(kNoMenuCommand, {}, ZO_MENU_SEPARATOR);
}

int ZoMenu::AddTitle(const ZoString& text)
{
    return AddItem(kNoMenuCommand, text, ZO_MENU_TITLE);
}

IZoMenu* ZoMenu::AddSubmenu(const ZoString& text, int id, bool isCommand, std::uint64_t data,
                            const ZoString& secondText)
{
    ZoMenuItem* item = m_items[AddItem(id, text, isCommand ? ZO_MENU_SUBMENU_COMMAND : 0, data, secondText)];
    item->submenu = m_manager.NewMenu(item);
    return item->submenu;
}

void ZoMenu::AddSourceItem(IZoMenuSource* source, ZoOwnership ownership)
{
    if (!source)
        return;

    source->Attach(m_manager, ownership);
    AddItem(kNoMenuCommand, {}, ZO_MENU_SOURCE | (ownership == ZoOwnership::Owned ? 0 : ZO_MENU_SOURCE_NOT_OWNED), 0,
            ZoString::FromPointer(source));
}

void ZoMenu::Sort(bool recursive)
{
    m_manager.SortMenu(*this, recursive);
}

bool ZoMenu::HitTest(const ZoPoint& screen) const
{
    return m_window && m_window->GetWindowRect().Contains(screen);
}

int ZoMenu::FindMnemonicMark(const ZoString& text)
{
    int mark = text.Find(L'&');
    while (mark >= 0 && text[mark + 1] == L' ')
        mark = text.Find(L'&', mark + 1);
    return mark;
}

void ZoMenu::AssignMnemonics()
{
    ZoUniqueList<wchar_t> used;
    for (const ZoMenuItem* item : m_items)
    {
        if (const std::optional<wchar_t> mnemonic = GetMnemonic(item->displayText))
            used.Add(*mnemonic);
    }

    for (ZoMenuItem* item : m_items)
    {
        if (!GetMnemonic(item->displayText))
            MarkFreeCharacter(item->displayText, used);
    }
}

ZoMenuItem* ZoMenu::GetScrollItem() const
{
    // It is the last item, unless a callback has added more since.
    for (int index = m_items.GetCount() - 1; index >= 0; --index)
    {
        if (m_items[index]->HasFlag(ZO_MENU_SCROLL))
            return m_items[index];
    }
    return nullptr;
}

void ZoMenu::RemoveScrollItem()
{
    m_items.Remove(GetScrollItem());
}

void ZoMenu::ShowWindow(const ZoRect& anchor)
{
    const ZoDeleteProbe probe(this);
    if (!m_window)
        CreateMenuWindow();
    if (!probe.IsGone() && !std::exchange(m_filled, true))
        m_manager.FillMenu(*this);
    if (probe.IsGone())
        return;

    TrimSeparators();
    AssignMnemonics();
    m_direction = m_parentItem ? GetParentMenu()->m_direction : MenuDirection::Right;
    m_window->PlaceAndShow(anchor);
}

void ZoMenu::CreateMenuWindow()
{
    m_window = std::make_unique<ZoMenuWnd>(*this);
    if (m_window->Create(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kMenuWindowClass, L"", WS_POPUP | WS_CLIPCHILDREN, {},
                         m_manager.GetOwner()))
    {
        GetLoadedZoTools()->AddPopupWindow(m_window->GetHandle());
    }
}

void ZoMenu::TrimSeparators()
{
    while (!m_items.IsEmpty() && m_items.GetLast()->HasFlag(ZO_MENU_SEPARATOR))
        m_items.RemoveAt(m_items.GetCount() - 1);
    while (!m_items.IsEmpty() && m_items[0]->HasFlag(ZO_MENU_SEPARATOR))
        m_items.RemoveAt(0);
}
