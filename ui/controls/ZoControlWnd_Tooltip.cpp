// A control's own tooltip: showing it, relaying the mouse to it, and the default source of its text.

#include "ui/window/ZoControlWnd.h"

#include "ui/controls/ZoTooltipWnd.h"

ZoControlWnd::CTooltip::CTooltip() = default;

ZoControlWnd::CTooltip::~CTooltip() = default;

void ZoControlWnd::CTooltip::Set(const ZoString& text, IZoImage* object, const ZoTooltipShowRules& rules)
{
    m_text = text;
    m_object = object;
    if (!m_window)
        return;

    m_window->GetOptions().obeySetting = rules.obeySetting;
    m_window->GetOptions().ignoreCover = rules.ignoreCover;
    FillDefaultSource();
    m_window->Update(/*force=*/true);
}

void ZoControlWnd::CTooltip::RelayMouseMove(ZoControlWnd& owner)
{
    if (!m_window)
    {
        if (m_text.IsEmpty() && !m_object)
            return;

        m_window = std::make_unique<ZoTooltipWnd>();
        m_window->GetOptions().showDelayMs = static_cast<int>(m_delay);
        m_window->SetOwner(&owner);
        FillDefaultSource();
    }
    m_window->SetSource(&m_window->GetDefaultSource());
    m_window->OnOwnerMouseMove();
}

void ZoControlWnd::CTooltip::Show()
{
    if (m_window)
        m_window->Fetch();
}

void ZoControlWnd::CTooltip::DeleteWindow()
{
    m_window.reset();
}

void ZoControlWnd::CTooltip::FillDefaultSource()
{
    ITooltipGetInfo& source = m_window->GetDefaultSource();
    source.SetInfoText(m_text);
    source.SetObject(m_object);
    source.SetFixedPosition(m_position);
}
