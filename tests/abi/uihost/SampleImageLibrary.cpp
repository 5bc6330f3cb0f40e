// An image library for the product, built as the host's is, by another compiler and in Microsoft's x64 C++ ABI, from
// the operations as the host declares them: a font descriptor taken by value and destroyed here, class results by
// value, real virtual destructors. It draws nothing, and measures every character of every font as one cell.
//
// It keeps a ledger of what crosses: the images and fonts it makes for the product and how many of them end, and each
// string block that it writes into the product's descriptors. Such a block is made by the product's string manager,
// but its header names the ledger, so that every release of it comes here; the ledger keeps released blocks until the
// end, so that a block released twice shows as such instead of corrupting one that the product has made anew.

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/ZoSize.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoImageApp.h"
#include "core/host/api/Opacity.h"
#include "core/host/api/ZoTextFlags.h"
#include "core/text/IZoStringManager.h"
#include "tests/abi/uihost/HostString.h"
#include "tests/abi/uihost/SampleImageLedger.h"

#include <cstdint>

class ZoPropertyMap;

// The host's declarations, in the slot order of its headers.

class ZoSerializeHelper
{
public:
    // The destructor holds the first slot and Serialize the second, so a virtual added or moved
    // here shifts the calls that the other side makes.
    virtual ~ZoSerializeHelper() = default;
    virtual void Serialize(bool load, ZoPropertyMap& map) = 0;
};

// The library only fills descriptors that the product made, and destroys those it was given.
struct ZoFontDescriptor final : ZoSerializeHelper
{
    // Declaring this also suppresses the default constructor, so no code here can make a
    // descriptor, only work on one it was handed.
    ZoFontDescriptor(const ZoFontDescriptor&) = delete;
    ZoFontDescriptor& operator=(const ZoFontDescriptor&) = delete;
    ~ZoFontDescriptor() override = default;
    void Serialize(bool, ZoPropertyMap&) override {}

    double scale;
    std::uint32_t weight;
    bool italic;
    bool strikeout;
    ZoString faceName;
    std::uint32_t intraLineTrim;
    std::uint32_t flags;
    double height;
};
// The table pointer and scale take 16 bytes, weight 4, the two flags 2 with 2 of padding, which
// makes 24; faceName 8, the two integers 8 and height 8 bring it to 48. A field moved or resized
// would be read at the wrong offset by one side.
static_assert(sizeof(ZoFontDescriptor) == 48);

class IZoFontFactory
{
public:
    virtual IZoFont* GetDefaultFont() = 0;
    virtual void GetDefaultDescriptor(ZoFontDescriptor& descriptor) = 0;
    virtual IZoFont* CreateFont(int sizePercent, UINT weightPercent, bool italic) = 0;
    virtual IZoFont* CreateFromDescriptor(ZoFontDescriptor descriptor, int flags) = 0;
    virtual IZoFont* FromHFONT(HFONT font) = 0;
    virtual void ReleaseFont(IZoFont* font) = 0;
    // In this ABI a member function returns a class through a hidden address, whatever its size,
    // so an integer type of the same width in place of ZoSize would change the call.
    virtual ZoSize MeasureText(const wchar_t* text, const IZoFont* font, std::uint32_t flags, int maxWidth) = 0;

protected:
    // Neither public nor virtual: it takes no slot, and nobody can delete the factory through this
    // interface.
    ~IZoFontFactory() = default;
};

// With the underlying type fixed, the modes can be stored and returned without naming a single
// value.
enum class ZoDrawMode : int;
enum class ZoImageQuality : int;

class IZoImage
{
public:
    // Public and virtual, unlike the factory's, because whoever asked for an image ends it by
    // deleting it through this interface.
    virtual ~IZoImage() = default;

    virtual bool Create(int width, int height, HDC compatibleDC, int flags) = 0;
    virtual bool CreateShape(const ZoRect& rect, int edgeWidth, int cornerRadius, int opacity, COLORREF color,
                             bool hollow, bool overScreen) = 0;
    virtual bool CopyFrom(const IZoImage& source) = 0;
    virtual bool IsValid() const = 0;
    virtual ZoRect GetRect() const = 0;
    virtual ZoSize GetSize() const = 0;
    virtual void SetGDIBufferMode(bool enabled) = 0;
    virtual bool HasDC() const = 0;
    virtual HDC GetDC() = 0;
    virtual void SetClipRect(const ZoRect& rect, bool relativeToOrigin) = 0;
    virtual ZoRect* GetClipRect(ZoRect& rect, bool relativeToOrigin) const = 0;
    virtual void SetOrigin(const ZoPoint& origin) = 0;
    virtual ZoPoint GetOrigin() const = 0;
    virtual ZoPoint GetDrawOffset() const = 0;
    virtual ZoDrawMode GetDrawMode() const = 0;
    virtual void SetDrawMode(ZoDrawMode mode) = 0;
    virtual int GetOpacity() const = 0;
    virtual void SetOpacity(int opacity) = 0;
    virtual void SetQuality(ZoImageQuality quality) = 0;
    virtual void SetFrameMode(bool enabled) = 0;
    virtual ZoRect GetFrameInsets() const = 0;
    virtual void MarkInnerRect(const ZoRect& rect, int edgeWidth, int cornerRadius) = 0;
    virtual void Fill(COLORREF color, int alpha) = 0;
    virtual void FillRect(const ZoRect& rect, COLORREF color, int alpha, int strength) = 0;
    virtual void FillGradient(const ZoRect& rect, COLORREF topLeft, COLORREF topRight, COLORREF bottomLeft,
                              COLORREF bottomRight) = 0;
    virtual void Draw3dRect(const ZoRect& rect, COLORREF topLeft, COLORREF bottomRight, int opacity) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int opacity) = 0;
    virtual void SetPixel(int x, int y, std::uint32_t argb) = 0;
    virtual std::uint32_t GetPixel(int x, int y) const = 0;
    virtual void SetAlpha(int alpha, const ZoRect& rect) = 0;
    virtual void ApplyAlphaGradient(double from, double to, bool vertical, const ZoRect& area) = 0;
    virtual ZoRect DrawText(const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                            std::uint32_t flags, int length, int opacity) = 0;
    virtual void DrawTextInRect(const wchar_t* text, ZoRect& rect, COLORREF color, const IZoFont* font,
                                std::uint32_t flags, int opacity) = 0;
    virtual void DrawTextSimple(const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                                std::uint32_t flags, int length) = 0;
    virtual ZoSize MeasureText(const wchar_t* text, const IZoFont* font, std::uint32_t flags, int maxWidth) const = 0;
    virtual void DrawTo(IZoImage& target, const ZoRect& destination, int flags) const = 0;
    virtual void DrawRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const = 0;
    virtual void CopyRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const = 0;
    virtual void BlitToDC(HDC dc, const ZoRect& destination, const ZoRect& source, int flags) const = 0;
    virtual void SetFrameLayout(int frameCount, const ZoRect& margins) = 0;
    virtual void DrawFrame(IZoImage& target, const ZoRect& destination, int frame, bool keepSize, bool keepMargins,
                           double opacity) const = 0;
};

namespace
{
constinit SampleImageLedger g_ledger;

// The blocks that this library has written into the product's strings, through the product's own manager.
class BlockLedger final : public IZoStringManager
{
public:
    // Bounds each of the two lists. When the live list is full, Label leaves a new block under the
    // manager it came with, so that block is not counted.
    static constexpr int kCapacity = 4096;

    // A block for the text, made by the manager that `current` names, to go where `current` was.
    wchar_t* MakeLike(const ZoStringBlock& current, const wchar_t* text)
    {
        // The product's manager is learned from the first descriptor string seen. A header that
        // already names this ledger teaches nothing, and taking it would make the ledger forward
        // calls to itself; the result is then null and the caller keeps its old string.
        if (!m_product)
            m_product = current.manager == this ? nullptr : current.manager;
        return m_product ? Label(m_product->Create(text, -1, -1, /*forceBlock=*/true, false, /*useCache=*/false))
                         : nullptr;
    }

    // Reached through a header that Label has changed. MakeLike sets m_product before the first
    // such header exists, so the forwarding calls here need no null test.
    ZoStringBlock* Allocate(int length, bool) override
    {
        ZoStringBlock* const block = m_product->Allocate(length, /*useCache=*/false);
        // Label works from the characters and finds the header itself; what it returns is the
        // address passed in, so it can be dropped.
        Label(block->GetCharacters());
        return block;
    }

    // Gives no memory back. A first release moves the block from the live list to the released
    // one, and where a block is found decides which counter goes up.
    void Free(ZoStringBlock* block) override
    {
        if (!block)
            return;
        const int live = Find(m_live, m_liveCount, block);
        if (live >= 0)
        {
            // The last entry fills the gap, so order is not kept: freeing A from A, B, C leaves C,
            // B. If the block is itself the last, it is written onto itself and dropped by the
            // count.
            m_live[live] = m_live[--m_liveCount];
            if (m_releasedCount < kCapacity)
                m_released[m_releasedCount++] = block;
            ++g_ledger.blocksReleased;
        }
        else if (Find(m_released, m_releasedCount, block) >= 0)
            ++g_ledger.blocksReleasedAgain;
        else
            ++g_ledger.blocksUnknown;
    }

    wchar_t* AllocateEmpty() override { return Label(m_product->AllocateEmpty()); }
    wchar_t* AllocateZeroed(int length) override { return Label(m_product->AllocateZeroed(length)); }
    wchar_t* CreateFromLatin1(const char* text) override { return Label(m_product->CreateFromLatin1(text)); }
    // The two unnamed flags are ignored: the product's manager is asked for a forced block outside
    // the cache whatever the caller wanted.
    wchar_t* Create(const wchar_t* source, int sourceLength, int capacity, bool, bool exactLength, bool) override
    {
        return Label(m_product->Create(source, sourceLength, capacity, /*forceBlock=*/true, exactLength, false));
    }
    // Passed on without Label, so its header keeps the manager it had.
    wchar_t* GetEmpty() override { return m_product->GetEmpty(); }

    // Gives the released blocks back to the product's manager, once nothing refers to them any more.
    void ReturnReleased()
    {
        // If m_product is still null then nothing was ever labelled, the released list is empty
        // and the loop does not run. Live blocks are left alone.
        for (int index = 0; index < m_releasedCount; ++index)
        {
            // The header must name its maker again before the block goes back, or it would return
            // to the product still pointing at this ledger.
            m_released[index]->manager = m_product;
            m_product->Free(m_released[index]);
        }
        m_releasedCount = 0;
    }

private:
    // Compares addresses and never reads through them, so a pointer that is in neither list can be
    // looked up too. Returns -1 when there is no match.
    static int Find(ZoStringBlock* const* blocks, int count, const ZoStringBlock* block)
    {
        for (int index = 0; index < count; ++index)
        {
            if (blocks[index] == block)
                return index;
        }
        return -1;
    }

    wchar_t* Label(wchar_t* characters)
    {
        ZoStringBlock& block = ZoStringBlock::Of(characters);
        // Permanent blocks keep their header as it is, and so does a block for which the live list
        // has no room; neither is counted.
        if (block.IsPermanent() || m_liveCount == kCapacity)
            return characters;
        // From here on a release through the header comes to Free, which is why the block must
        // enter the live list in the same step.
        block.manager = this;
        m_live[m_liveCount++] = &block;
        ++g_ledger.blocksMade;
        return characters;
    }

    // Null until MakeLike first finds a manager, and then kept for good.
    IZoStringManager* m_product = nullptr;
    ZoStringBlock* m_live[kCapacity] = {};
    int m_liveCount = 0;
    ZoStringBlock* m_released[kCapacity] = {};
    int m_releasedCount = 0;
};

// Its address is written into the product's strings, so this module must stay loaded for as long
// as one of them lives.
constinit BlockLedger g_blocks;

// The cell of a font at 100 percent; other sizes scale from it.
constexpr int kCellWidth = 8;
constexpr int kLineHeight = 15;
constexpr int kPercent = 100;
constexpr const wchar_t* kFaceName = L"Sample Sans";

// A null text counts as empty.
int Length(const wchar_t* text)
{
    int length = 0;
    while (text && text[length])
        ++length;
    return length;
}

class SampleFont final : public IZoFont
{
public:
    // Decides what Release does: a Caller font is deleted, a Library font ignores the call.
    enum class Ownership
    {
        Library,
        Caller,
    };

    // A size below 1 becomes 100 percent, so m_sizePercent is positive in every font. Being
    // constexpr, this lets the factory hold its default font and still be constinit.
    constexpr SampleFont(int sizePercent, std::uint32_t weight, bool italic, Ownership ownership)
        : m_sizePercent(sizePercent < 1 ? kPercent : sizePercent), m_weight(weight), m_italic(italic),
          m_ownership(ownership)
    {
    }

    SampleFont(const SampleFont&) = delete;
    SampleFont& operator=(const SampleFont&) = delete;

    // A font for the caller, who releases it.
    static SampleFont* Make(int sizePercent, std::uint32_t weight, bool italic)
    {
        // Counted here and not in the constructor, so the library's own font never enters the
        // ledger and made and ended counts can match.
        ++g_ledger.fontsMade;
        return new SampleFont(sizePercent, weight, italic, Ownership::Caller);
    }

    // The library's own font stays.
    void Release() override
    {
        if (m_ownership != Ownership::Caller)
            return;
        // The object is gone after the delete, so no member may be touched beyond it and the
        // caller's pointer is dead.
        ++g_ledger.fontsEnded;
        delete this;
    }

    // A stock object, the same for every size and weight, which nobody has to delete.
    HFONT GetHFONT() const override { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }
    int GetHeight() const override { return Scaled(kLineHeight); }
    int GetAverageCharWidth() const override { return Scaled(kCellWidth); }

    // Overwrites every field. Only the face name can stay as it was, when the ledger knows no
    // manager to make the block.
    bool GetDescriptor(ZoFontDescriptor& descriptor) const override
    {
        descriptor.scale = 1.0;
        descriptor.weight = m_weight;
        descriptor.italic = m_italic;
        descriptor.strikeout = false;
        // The string now in the descriptor shows which manager to use, so its block has to be read
        // before Adopt replaces it.
        if (wchar_t* const face = g_blocks.MakeLike(descriptor.faceName.GetBlock(), kFaceName))
            descriptor.faceName.Adopt(face);
        descriptor.intraLineTrim = 0;
        descriptor.flags = 0;
        // Holds the size in percent, which CreateFromDescriptor reads back the same way: a font of
        // 150 gives 150 here and becomes 150 again.
        descriptor.height = m_sizePercent;
        return true;
    }

    void DrawText(IZoImage&, const wchar_t*, const ZoRect&, COLORREF, std::uint32_t, int, COLORREF, int, int, bool, int,
                  int, int) const override
    {
    }

    // Every character one cell; a text that may wrap takes as many lines as the width needs.
    ZoSize Measure(const wchar_t* text, std::uint32_t flags, int maxWidth) const
    {
        // Five characters at 150 percent are 5 cells of 8 * 150 / 100 = 12, so 60 wide.
        const int width = Length(text) * GetAverageCharWidth();
        // A width limit of zero or less means no limit, and this test also keeps zero from
        // reaching the division below.
        if ((flags & ZoTextFlags::kSingleLine) != 0 || maxWidth <= 0 || width <= maxWidth)
            return {width, GetHeight()};
        // Rounds the line count up: a width of 60 in 25 gives (60 + 24) / 25 = 3 lines, at 150
        // percent 3 * 22 = 66 high. The result is as wide as the limit, even if the last line is
        // short.
        return {maxWidth, (width + maxWidth - 1) / maxWidth * GetHeight()};
    }

private:
    // Multiplies before dividing, as 50 / 100 on its own would be 0. The fraction is dropped: 15
    // at 50 percent is 7.
    int Scaled(int length) const { return length * m_sizePercent / kPercent; }

    int m_sizePercent;
    std::uint32_t m_weight;
    bool m_italic;
    Ownership m_ownership;
};

// Hands out one shared default font and any number of caller-owned ones; all are SampleFont, which
// MeasureText relies on.
class SampleFontFactory final : public IZoFontFactory
{
public:
    // The same object on each call. Passing it to ReleaseFont does nothing, so a caller need not
    // tell it from a font it owns.
    IZoFont* GetDefaultFont() override { return &m_default; }
    void GetDefaultDescriptor(ZoFontDescriptor& descriptor) override { m_default.GetDescriptor(descriptor); }

    IZoFont* CreateFont(int sizePercent, UINT weightPercent, bool italic) override
    {
        // The weight is a percentage of 400, multiplied first to keep the integer division exact
        // enough: 175 gives 70000 / 100 = 700.
        return SampleFont::Make(sizePercent, kNormalWeight * weightPercent / kPercent, italic);
    }

    // The descriptor is this library's copy, destroyed on the way out.
    IZoFont* CreateFromDescriptor(ZoFontDescriptor descriptor, int) override
    {
        // A height of zero or less falls back to 100. One between 0 and 1 passes this test, is cut
        // to 0 by the cast and then becomes 100 in the constructor.
        const double height = descriptor.height > 0 ? descriptor.height : kPercent;
        return SampleFont::Make(static_cast<int>(height), descriptor.weight, descriptor.italic);
    }

    IZoFont* FromHFONT(HFONT font) override
    {
        // The handle is only tested for null. It is neither read nor kept, so the caller still
        // owns it, and the new font is of plain size and weight whatever the handle describes.
        return font ? SampleFont::Make(kPercent, kNormalWeight, false) : nullptr;
    }

    void ReleaseFont(IZoFont* font) override
    {
        if (font)
            font->Release();
    }

    ZoSize MeasureText(const wchar_t* text, const IZoFont* font, std::uint32_t flags, int maxWidth) override
    {
        // The cast is unchecked, so a font passed here must have come from this factory. Null
        // stands for the default font.
        return (font ? *static_cast<const SampleFont*>(font) : m_default).Measure(text, flags, maxWidth);
    }

private:
    static constexpr std::uint32_t kNormalWeight = 400;

    SampleFont m_default{kPercent, kNormalWeight, false, SampleFont::Ownership::Library};
};

// Defined ahead of SampleImage, whose text measuring goes through it.
constinit SampleFontFactory g_fonts;

// Keeps its size, origin, clip and how it is to be drawn. A paint buffer has a memory DC with a bitmap of its size.
class SampleImage final : public IZoImage
{
public:
    // Counted for every object, and again in the destructor, so made less ended is the number of
    // images still alive.
    SampleImage() { ++g_ledger.imagesMade; }
    SampleImage(const SampleImage&) = delete;
    SampleImage& operator=(const SampleImage&) = delete;

    ~SampleImage() override
    {
        ReleaseDC();
        ++g_ledger.imagesEnded;
    }

    bool Create(int width, int height, HDC, int) override
    {
        // Negative sides become zero, which leaves an image that exists but is not valid.
        const ZoSize size{width > 0 ? width : 0, height > 0 ? height : 0};
        // Only buffer mode makes a DC, so the mode must be set before Create. A repeat at the same
        // size keeps the DC and bitmap, and handles fetched through GetDC stay good.
        if (m_gdiMode && (!m_dc || size != m_size))
        {
            ReleaseDC();
            m_dc = ::CreateCompatibleDC(nullptr);
            // CreateBitmap answers a zero side with a monochrome bitmap, so each side is at least
            // 1 to keep the 32 bits per pixel.
            m_bitmap = ::CreateBitmap(size.cx > 0 ? size.cx : 1, size.cy > 0 ? size.cy : 1, 1, 32, nullptr);
            // The bitmap that came with the DC is remembered, since ours cannot be deleted while
            // it is selected.
            m_oldBitmap = ::SelectObject(m_dc, m_bitmap);
        }
        // Stored only now, because the test above compares the new size with the old one.
        m_size = size;
        // Origin and clip start afresh on each Create, even if the DC was kept; draw mode and
        // opacity carry over.
        m_origin = {};
        m_clip = {};
        return IsValid();
    }

    bool CreateShape(const ZoRect& rect, int, int, int, COLORREF, bool, bool) override
    {
        return Create(rect.Width(), rect.Height(), nullptr, 0);
    }

    bool CopyFrom(const IZoImage& source) override
    {
        // Asks through the interface, so the source may be any image. Only its size is taken;
        // pixels, origin, clip and opacity are not.
        const ZoSize size = source.GetSize();
        return Create(size.cx, size.cy, nullptr, 0);
    }

    bool IsValid() const override { return m_size.cx > 0 && m_size.cy > 0; }
    ZoRect GetRect() const override { return {0, 0, m_size.cx, m_size.cy}; }
    ZoSize GetSize() const override { return m_size; }
    // Sets the flag and nothing more; the DC appears at the next Create.
    void SetGDIBufferMode(bool enabled) override { m_gdiMode = enabled; }
    bool HasDC() const override { return m_dc != nullptr; }
    HDC GetDC() override { return m_dc; }
    void SetClipRect(const ZoRect& rect, bool) override { m_clip = rect; }

    ZoRect* GetClipRect(ZoRect& rect, bool) const override
    {
        // A clip equal to a default ZoRect means none is set, so passing such a rectangle to
        // SetClipRect removes the clip. The caller's rectangle is then left untouched.
        if (m_clip == ZoRect())
            return nullptr;
        rect = m_clip;
        return &rect;
    }

    void SetOrigin(const ZoPoint& origin) override { m_origin = origin; }
    ZoPoint GetOrigin() const override { return m_origin; }
    ZoPoint GetDrawOffset() const override { return {}; }
    ZoDrawMode GetDrawMode() const override { return m_drawMode; }
    void SetDrawMode(ZoDrawMode mode) override { m_drawMode = mode; }
    int GetOpacity() const override { return m_opacity; }
    void SetOpacity(int opacity) override { m_opacity = opacity; }
    void SetQuality(ZoImageQuality) override {}
    void SetFrameMode(bool) override {}
    ZoRect GetFrameInsets() const override { return {}; }
    void MarkInnerRect(const ZoRect&, int, int) override {}
    void Fill(COLORREF, int) override {}
    void FillRect(const ZoRect&, COLORREF, int, int) override {}
    void FillGradient(const ZoRect&, COLORREF, COLORREF, COLORREF, COLORREF) override {}
    void Draw3dRect(const ZoRect&, COLORREF, COLORREF, int) override {}
    void DrawLine(int, int, int, int, COLORREF, int) override {}
    void SetPixel(int, int, std::uint32_t) override {}
    std::uint32_t GetPixel(int, int) const override { return 0; }
    void SetAlpha(int, const ZoRect&) override {}
    void ApplyAlphaGradient(double, double, bool, const ZoRect&) override {}

    ZoRect DrawText(const wchar_t* text, const ZoRect& rect, COLORREF, const IZoFont* font, std::uint32_t flags, int,
                    int) override
    {
        // Four characters in the default font, drawn from left 10, end at 10 + 4 * 8 = 42. The
        // bottom is the caller's, even when the text wraps to several lines.
        const ZoSize size = MeasureText(text, font, flags, rect.Width());
        return {rect.left, rect.top, rect.left + size.cx, rect.bottom};
    }

    void DrawTextInRect(const wchar_t* text, ZoRect& rect, COLORREF color, const IZoFont* font, std::uint32_t flags,
                        int opacity) override
    {
        // DrawText reads rect by reference but returns a new value, so rect changes only after the
        // last read. The length of -1 is ignored.
        rect = DrawText(text, rect, color, font, flags, -1, opacity);
    }

    void DrawTextSimple(const wchar_t*, const ZoRect&, COLORREF, const IZoFont*, std::uint32_t, int) override {}

    ZoSize MeasureText(const wchar_t* text, const IZoFont* font, std::uint32_t flags, int maxWidth) const override
    {
        return g_fonts.MeasureText(text, font, flags, maxWidth);
    }

    void DrawTo(IZoImage&, const ZoRect&, int) const override {}
    void DrawRectTo(IZoImage&, const ZoRect&, const ZoRect&) const override {}
    void CopyRectTo(IZoImage&, const ZoRect&, const ZoRect&) const override {}
    void BlitToDC(HDC, const ZoRect&, const ZoRect&, int) const override {}
    void SetFrameLayout(int, const ZoRect&) override {}
    void DrawFrame(IZoImage&, const ZoRect&, int, bool, bool, double) const override {}

private:
    void ReleaseDC()
    {
        // m_dc alone tells whether there is anything to release; the bitmap handles mean nothing
        // while it is null. This lets Create and the destructor call in without asking first.
        if (!m_dc)
            return;
        ::SelectObject(m_dc, m_oldBitmap);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
        m_dc = nullptr;
    }

    ZoSize m_size;
    ZoPoint m_origin;
    ZoRect m_clip;
    ZoDrawMode m_drawMode{};
    int m_opacity = kOpaque;
    bool m_gdiMode = false;
    // Owned together with m_bitmap; GetDC lends it, and it ends with the image or with the next
    // Create of another size in buffer mode.
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
};

class SampleImageApp final : public IZoImageApp
{
public:
    // Nothing to set up or tear down, as the objects it hands out are constant-initialized or made
    // on request.
    void Initialize(bool) override {}
    void Uninitialize(bool) override {}
    // The caller owns the image. Its virtual destructor also frees the memory, in this module, so
    // the two sides need not share a heap.
    IZoImage* CreateImage() override { return new SampleImage; }
    IZoFontFactory* GetFontFactory() override { return &g_fonts; }
};

constinit SampleImageApp g_app;
} // namespace

// Does no work at load time; the globals above are constinit and wait for no initializer to run.
extern "C" BOOL WINAPI SampleImageLibraryEntry(HINSTANCE, DWORD, void*)
{
    return TRUE;
}

// The same static object on every call, which the caller must not delete.
extern "C" __declspec(dllexport) IZoImageApp* GetZoImageAppDLL()
{
    return &g_app;
}

// Hands the released string blocks back to the product's manager first, so it is called once everything has ended.
extern "C" __declspec(dllexport) void CloseSampleImageLedger(SampleImageLedger* ledger)
{
    // By the time the blocks are freed their headers name the product's manager again, so these
    // releases do not come back here and leave the counts below unchanged.
    g_blocks.ReturnReleased();
    *ledger = g_ledger;
}
