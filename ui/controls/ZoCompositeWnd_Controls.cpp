// The members of ZoCompositeWnd that make basic controls. They live here because the window layer knows no control.

#include "ui/controls/ZoButton.h"
#include "ui/controls/ZoStatic.h"
#include "ui/window/ZoCompositeWnd.h"

#include <memory>
#include <utility>

ZoTypedWndPtr<ZoButton> ZoCompositeWnd::CreateButton(const ZoString& text)
{
    auto button = std::make_unique<ZoButton>();
    button->SetSingleClicks(true);
    button->Create(this, text);
    return AddOwnedControl(std::move(button));
}

ZoTypedWndPtr<ZoStatic> ZoCompositeWnd::CreateStatic(const ZoString& text)
{
    auto control = std::make_unique<ZoStatic>();
    control->Create(this, text);
    return AddOwnedControl(std::move(control));
}

ZoTypedWndPtr<ZoStatic> ZoCompositeWnd::CreateLabelStatic()
{
    ZoTypedWndPtr<ZoStatic> separator = CreateStatic({});
    separator->ModifyStaticStyle(0, ZoStaticStyle::kSeparator);
    return separator;
}

void ZoCompositeWnd::AddLabel(const ZoWndPtr& control, const ZoString& text)
{
    const ZoTypedWndPtr<ZoStatic> label = CreateStatic(text);
    label->ModifyFormat(0, ZoTextFlags::kVCenter);
    AttachLabel(control, label);
}
