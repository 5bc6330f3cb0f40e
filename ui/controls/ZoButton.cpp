#include "ui/controls/ZoButton.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "ui/controls/ZoScopedOpacity.h"
#include "ui/window/CGDIBuffer.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr wchar_t kDefaultSection[] = L"Frame";
constexpr wchar_t kDefaultItem[] = L"Button";

// In pixels at 96 DPI.
constexpr ZoSize kStandardSize(75, 23);
constexpr ZoSize kCaptionPadding(20, 8);
constexpr ZoRect kCaptionInsets(4, 1, 5, 2);
constexpr int kPressedShift = 1;

// A state that the skin has no image for borrows another's, drawn this faintly.
constexpr int kBorrowedImageOpacity = 100;

constexpr int kHitMaskImage = 4;
constexpr std::uint32_t kLeastHitAlpha = 100;
constexpr int kAlphaShift = 24;

ZoSize Larger(ZoSize a, ZoSize b)
{
    return {std::max(a.cx, b.cx), std::max(a.cy, b.cy)};
}

ZoRect GetCaptionRect(const ZoRect& client, bool pressed)
{
    const int shift = pressed ? ZoScale(kPressedShift) : 0;
    return client.Deflated({ZoScale(kCaptionInsets.left) + shift, ZoScale(kCaptionInsets.top) + shift,
                            ZoScale(kCaptionInsets.right), ZoScale(kCaptionInsets.bottom)});
}
} // namespace

bool ZoButton::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&)
{
    IZoSkinElement* element = GetSkinElement();
    const int image = element ? DrawFace(buffer.GetCanvas(), *element) : static_cast<int>(GetVisualState());

    DrawButtonText(buffer, GetCaptionRect(GetClientRect(), image == ZoSkinState::kPressed),
                   ZoString::Format(L"%s::%s", GetSkinSection(), GetSkinItem()), CaptionAlignment::Center);
    return true;
}

int ZoButton::DrawFace(IZoImage& canvas, IZoSkinElement& element) const
{
    const CLayoutHelper area(GetClientRect());
    const ZoRect rect =
        m_stretch ? area.full : area.CenterRect(element.GetImageSize(), CLayoutHelper::Fit::AllowLarger);

    const int wanted = static_cast<int>(GetVisualState());
    if (wanted < element.GetStateCount())
    {
        element.Draw(canvas, rect, wanted);
        return wanted;
    }

    const int borrowed = wanted == ZoSkinState::kDisabled ? ZoSkinState::kNormal : element.GetStateCount() - 1;
    const ZoScopedOpacity faint(element.GetImage(), kBorrowedImageOpacity);
    element.Draw(canvas, rect, borrowed);
    return borrowed;
}

SIZE& ZoButton::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest*)
{
    ZoSize size = m_standardSize ? ZoSize(ZoScale(kStandardSize.cx), ZoScale(kStandardSize.cy)) : ZoSize();
    if (const IZoSkinElement* element = HasCustomSkin() ? GetSkinElement() : nullptr)
        size = Larger(size, element->GetImageSize());

    const ZoString text = GetText();
    if (!m_standardSize && text.IsEmpty())
        return ideal = size;

    const ZoSize caption = GetHostFontFactory().MeasureText(text.c_str(), GetFont());
    return ideal = Larger(size, {caption.cx + ZoScale(kCaptionPadding.cx), caption.cy + ZoScale(kCaptionPadding.cy)});
}

bool ZoButton::HitTest(const ZoPoint& point, ZoHitMode mode) const
{
    if (!ZoButtonBase::HitTest(point, mode))
        return false;

    IZoSkinElement* element = GetSkinElement();
    if (!element || element->GetStateCount() <= kHitMaskImage)
        return true;

    const ZoBoundaryPtr<IZoImage> mask = CreateHostImage(GetClientRect().Size());
    if (!mask)
        return true;
    element->Draw(*mask, mask->GetRect(), kHitMaskImage);
    return mask->GetPixel(point.x, point.y) >> kAlphaShift >= kLeastHitAlpha;
}

void ZoButton::OnRepeat()
{
    static_cast<void>(Fire(ZO_NOTIFY_REPEAT));
}

void ZoButton::SetSkinSection(const ZoString& section)
{
    SetSkinName(m_skinSection, section, kDefaultSection);
}

void ZoButton::SetSkinItem(const ZoString& item)
{
    SetSkinName(m_skinItem, item, kDefaultItem);
}

void ZoButton::SetSkinName(ZoString& stored, const ZoString& name, const wchar_t* defaultName)
{
    if (name.EqualsNoCase(stored))
        return;

    stored = name.EqualsNoCase(defaultName) ? ZoString() : name;
    if (HasCustomSkin())
        m_standardSize = false;
    Invalidate();
}

void ZoButton::SetStandardSize(bool standardSize)
{
    if (std::exchange(m_standardSize, standardSize) != standardSize)
        Invalidate();
}

void ZoButton::SetStretch(bool stretch)
{
    if (std::exchange(m_stretch, stretch) != stretch)
        Invalidate();
}

const wchar_t* ZoButton::GetSkinSection() const
{
    return m_skinSection.IsEmpty() ? kDefaultSection : m_skinSection.c_str();
}

const wchar_t* ZoButton::GetSkinItem() const
{
    return m_skinItem.IsEmpty() ? kDefaultItem : m_skinItem.c_str();
}

IZoSkinElement* ZoButton::GetSkinElement() const
{
    return FindSkinElement(GetSkinSection(), GetSkinItem());
}
