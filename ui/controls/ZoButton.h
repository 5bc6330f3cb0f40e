#pragma once

#include "ui/controls/ZoButtonBase.h"

class IZoSkinElement;

// The push button, drawn from an element of the host's skin: one image for each state, and perhaps a fifth whose alpha
// says where the button can be hit. ZoCompositeWnd::CreateButton makes one that its parent owns.
class ZoButton : public ZoButtonBase
{
public:
    ZO_WND_CLASS(ZoButton, ZoButtonBase);

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    bool HitTest(const ZoPoint& point, ZoHitMode mode) const override;
    void OnRepeat() override;

    // The skin element, "Frame" / "Button" at first. Choosing another also gives up the standard size.
    void SetSkinSection(const ZoString& section);
    void SetSkinItem(const ZoString& item);

    // Whether the button wants at least the size of a dialog's buttons, however little it shows.
    bool HasStandardSize() const { return m_standardSize; }
    void SetStandardSize(bool standardSize);

    // Whether the skin's image fills the button or is centred at its own size.
    void SetStretch(bool stretch);

private:
    const wchar_t* GetSkinSection() const;
    const wchar_t* GetSkinItem() const;
    bool HasCustomSkin() const { return !m_skinSection.IsEmpty() || !m_skinItem.IsEmpty(); }
    IZoSkinElement* GetSkinElement() const;
    void SetSkinName(ZoString& stored, const ZoString& name, const wchar_t* defaultName);

    // Answers the index of the image that it drew.
    int DrawFace(IZoImage& canvas, IZoSkinElement& element) const;

    bool m_standardSize = true;
    // Each is empty while it has its default.
    ZoString m_skinSection;
    ZoString m_skinItem;
    bool m_stretch = true;
};
