#include "ui/controls/menu/ZoMenuInfo.h"

void ZoMenuInfo::SetText(const ZoString& itemText)
{
    text.fill(L'\0');
    itemText.View().copy(text.data(), text.size() - 1);
}

void ZoMenuInfoEx::Reset()
{
    *this = ZoMenuInfoEx();
}

void ZoMenuInfoEx::Assign(const ZoMenuInfo& other)
{
    commandId = other.commandId;
    SetText(ZoString(other.text.data(), kTextCapacity));
    menu = other.menu;
}
