#pragma once

#include "ui/controls/ZoButtonBase.h"

#include <cstdint>

class IZoSkinElement;

enum class ZoCheckState : std::uint32_t
{
    Unchecked,
    Checked,
    Indeterminate,
};

// A check box: a glyph from the host's skin with a caption beside it. Every change of the check fires ZO_NOTIFY_CLICK.
// Construct one, call Create(parent, text) and hand it to the parent to own.
class ZoCheckbox : public ZoButtonBase
{
public:
    ZO_WND_CLASS(ZoCheckbox, ZoButtonBase);

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    bool HitTest(const ZoPoint& point, ZoHitMode mode) const override;
    void OnClick() override;

    ZoCheckState GetCheck() const { return m_check; }

    // Notifies the owner just as a click does, so it too may delete the control.
    void SetCheck(ZoCheckState check);

private:
    ZoRect GetGlyphRect(ZoSize glyph) const;
    void DrawGlyph(IZoImage& canvas, IZoSkinElement& element) const;

    ZoCheckState m_check = ZoCheckState::Unchecked;
    // The glyph and the caption as they were last drawn; the blank space after them takes no clicks.
    ZoRect m_hitArea;
};
