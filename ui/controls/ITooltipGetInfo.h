#pragma once

#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/containers/ZoOwnedPtr.h"
#include "core/host/api/IZoImage.h"
#include "core/text/ZoString.h"

#include <cstdint>

// Names what a tooltip is about, so that its window can tell whether the cursor still points at the same thing.
struct CTooltipKey
{
    std::uint64_t object = 0; // a kind, or the address of an item
    std::int64_t subId = -1;
    std::uint64_t hash = 0;

    friend bool operator==(const CTooltipKey&, const CTooltipKey&) = default;
};

// What a tooltip shows: with neither text nor object no tooltip appears.
struct CTooltipContent
{
    ZoString text{};
    ZoOwnedPtr<IZoImage> object{};
    // Producing the content is slow: the source's Resolve completes it on a worker thread.
    bool async = false;
};

// The source that a tooltip window asks what to show and where. As it stands it serves a stored text and image;
// menus and lists override it to answer for the item under the cursor. Points and rectangles are in screen coordinates.
class ITooltipGetInfo
{
public:
    static constexpr int kDefaultDelay = -1;
    static constexpr ZoPoint kNoFixedPosition{-1, -1};

    // The distance between a tooltip's edge and its content.
    static constexpr int kContentMargin = 6;

    // Any bit of the low byte asks for the image library's frame decoration.
    static constexpr std::uint32_t kFlagFrame = 0x01;
    static constexpr std::uint32_t kFrameFlagsMask = 0xFF;

    ITooltipGetInfo();
    virtual ~ITooltipGetInfo();

    ITooltipGetInfo(const ITooltipGetInfo&) = delete;
    ITooltipGetInfo& operator=(const ITooltipGetInfo&) = delete;

    // By default, a hash of the stored text.
    [[nodiscard]] virtual CTooltipKey GetKey(const ZoPoint& cursor);

    // Supplies the content, or its start when producing it is slow.
    virtual CTooltipContent GetInfo(const CTooltipKey& key);

    // Runs on a worker thread, on a copy of what GetInfo supplied, and answers the completed content.
    virtual CTooltipContent Resolve(const CTooltipKey& key, CTooltipContent content);

    // Milliseconds before the tooltip appears; below 1 leaves the choice to the window.
    [[nodiscard]] virtual int GetDelay(const CTooltipKey& key);

    // Has the last word on the tooltip's position. By default it puts the content at the fixed position, if any.
    virtual void AdjustRect(const CTooltipKey& key, ZoRect& rect);

    // The rectangle that the tooltip is placed against and keeps clear of; by default a box around the cursor.
    [[nodiscard]] virtual ZoRect GetHotRect(const CTooltipKey& key, const ZoPoint& cursor);

    [[nodiscard]] virtual std::uint32_t GetFlags();

    void SetInfoText(const ZoString& text) { m_infoText = text; }
    void SetFixedPosition(const ZoPoint& position) { m_fixedPosition = position; }
    void SetInfoFlags(std::uint32_t flags) { m_infoFlags = flags; }

    // The image is not owned.
    void SetObject(IZoImage* object);

private:
    ZoString m_infoText;
    ZoOwnedPtr<IZoImage> m_infoObject;
    std::uint32_t m_infoFlags = kFlagFrame;
    ZoPoint m_fixedPosition = kNoFixedPosition;
};
