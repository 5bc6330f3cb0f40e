/*
 * Turns a text token into draw pieces for a layout. LayoutFrom picks the way: in design view a
 * MarkupRenderer reads the markup and interprets its tags, and otherwise a literal lexer yields a
 * piece for each step. The renderer carries the current format and link flags from one event to
 * the next and stamps them on the pieces it adds. Both ways can begin at a resume point and stop
 * as soon as the layout has caught up.
 */
#include "ui/edit/model/ZoEditCtrlTextToken.h"

#include "core/text/ZoNumberText.h"
#include "ui/edit/model/ZoEditCtrlLayout.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include <algorithm>
#include <array>

namespace
{
constexpr ZoEditCtrlTextStyle kLabelStyle{.sizePercent = 75, .italic = true};
constexpr std::wstring_view kBullet = L"   \u25CF";
constexpr std::wstring_view kBeforeLabel = L"   ";
constexpr std::wstring_view kAfterLabel = L" ";
constexpr std::array kFormatTags{MarkupTag::kFont, MarkupTag::kItalic, MarkupTag::kBold, MarkupTag::kUnderline};

COLORREF ParseColor(const ZoString& text)
{
    const std::wstring_view prefix = L"0x";
    // "0xFF8000" is read from behind its prefix as 0xFF8000, and swapping red and blue makes it
    // the COLORREF 0x0080FF.
    const DWORD rgb = ZoHexTextToUInt(text.c_str() + (text.View().starts_with(prefix) ? prefix.size() : 0));
    return ZoSwapRedAndBlue(rgb);
}

// Turns the markup of one token into pieces.
class MarkupRenderer
{
public:
    // Format and flags come from the resume point, but the reader starts with no open tags. That
    // is why Render allows resuming only at characters outside every open tag.
    MarkupRenderer(ZoEditCtrlLayout& layout, std::wstring_view markup, const ZoEditCtrlLayoutResume& resume)
        : m_layout(layout), m_markup(markup), m_labelFormat(layout.GetFormat(kLabelStyle)), m_position(resume.offset),
          m_format(resume.format), m_flags(resume.flags)
    {
    }

    void Render()
    {
        while (m_position < std::ssize(m_markup) && !m_layout.HasCaughtUp())
        {
            // ReadChar also moves m_position past what it read, which is what brings the loop to
            // its end.
            const ZoEditCtrlMarkupEvent event = m_reader.ReadChar(m_markup, m_position);
            if (event.kind != ZO_MARKUP_NONE)
                OnTag(event);
            else if (event.step.IsVisible())
                AddCharacter(event.step.ch, event.step.ch2, event.step.begin,
                             m_reader.GetOpenTags().empty() ? ZoEditCtrlLayout::ResumeHere::Yes
                                                            : ZoEditCtrlLayout::ResumeHere::No);
        }
        // The marker gives the caret a place behind the last character. A layout that has caught
        // up goes on with the pieces it kept, so nothing is added to it.
        if (!m_layout.HasCaughtUp())
            AddMarker(m_position);
    }

private:
    void OnTag(const ZoEditCtrlMarkupEvent& event)
    {
        const ZoEditCtrlStep& step = event.step;
        // The step tells which tag stands here, and the event what the reader made of it. A
        // closing list item tag that the reader does not report as a close adds no line feed.
        const auto isThisTag = [&](const wchar_t* name) { return ZoIsSameMarkupName(step.name, name); };

        if (step.Opens(MarkupTag::kField))
            BeginField(*event.tag);
        else if (step.Closes(MarkupTag::kField))
            EndField(event);
        else if (step.Opens(MarkupTag::kListItem))
            AddText(kBullet, step.begin);
        else if (step.Closes(MarkupTag::kListItem) && event.kind == ZO_MARKUP_CLOSE)
            AddText(L"\n", step.begin);
        else if (std::ranges::any_of(kFormatTags, isThisTag))
            m_format = &m_layout.GetFormat(GetOpenStyle());
        else if (step.Opens(MarkupTag::kLink))
            m_flags |= ZO_PIECE_LINK;
        else if (step.Closes(MarkupTag::kLink))
            m_flags &= ~ZO_PIECE_LINK;
    }

    // A hidden field is passed over whole. The Ctrl link flag set here stays on for the pieces
    // that follow, until EndField clears it.
    void BeginField(const ZoEditCtrlTag& field)
    {
        if (ZoTextToInt(field.GetAttribute(L"hidden")) != 0)
            SkipField();
        else if (field.GetAttribute(L"name").EqualsNoCase(L"Website"))
            m_flags |= ZO_PIECE_CTRL_LINK;
    }

    // Reads up to and including the first closing field tag, so EndField does not run for a hidden
    // field and it gets neither marker nor label. Without a closing tag, the rest of the markup
    // stays hidden.
    void SkipField()
    {
        while (m_position < std::ssize(m_markup))
        {
            if (m_reader.ReadChar(m_markup, m_position).step.Closes(MarkupTag::kField))
                return;
        }
    }

    void EndField(const ZoEditCtrlMarkupEvent& event)
    {
        // Even a field without text thus has a place for the caret.
        AddMarker(event.step.begin);
        // The label is made from the attributes of the opening tag, so a closing tag without one
        // gets none.
        if (event.tag && m_layout.GetOptions().fieldLabels)
        {
            ZoString label = event.tag->GetAttribute(L"type");
            if (label.IsEmpty())
                label = event.tag->GetAttribute(L"name");
            label.MakeLower();

            AddLabelText(kBeforeLabel, *event.tag, m_flags);
            // Only the label's words are a link at all times; the blanks around it keep the flags
            // of the field's text.
            AddLabelText(label.View(), *event.tag, m_flags | ZO_PIECE_LINK);
            AddLabelText(kAfterLabel, *event.tag, m_flags);
        }
        m_flags &= ~ZO_PIECE_CTRL_LINK;
    }

    // Worked out afresh from all tags still open, after opening and closing tags alike, so closing
    // an inner tag brings back the format of the outer ones. A missing size or colour leaves the
    // default of the style.
    ZoEditCtrlTextStyle GetOpenStyle() const
    {
        ZoEditCtrlTextStyle style{.bold = m_reader.FindOpenTag(MarkupTag::kBold) != nullptr,
                                  .italic = m_reader.FindOpenTag(MarkupTag::kItalic) != nullptr,
                                  .underline = m_reader.FindOpenTag(MarkupTag::kUnderline) != nullptr};
        if (const ZoString size = m_reader.FindOpenAttribute(MarkupTag::kFont, L"size"); !size.IsEmpty())
            style.sizePercent = ZoTextToInt(size);
        if (const ZoString color = m_reader.FindOpenAttribute(MarkupTag::kFont, L"color"); !color.IsEmpty())
            style.color = ParseColor(color);
        return style;
    }

    void AddCharacter(wchar_t ch, wchar_t ch2, int offset, ZoEditCtrlLayout::ResumeHere resume)
    {
        m_layout.AddPiece({.ch = ch, .ch2 = ch2, .offset = offset, .flags = m_flags, .format = m_format}, resume);
    }

    // Pieces that a tag makes: a layout that began again at their offset would read the tag, and the state of the
    // markup before it, once more.
    void AddText(std::wstring_view text, int offset)
    {
        for (const wchar_t ch : text)
            AddCharacter(ch, 0, offset, ZoEditCtrlLayout::ResumeHere::No);
    }

    void AddMarker(int offset) { m_layout.AddPiece({.offset = offset, .flags = m_flags, .format = &m_labelFormat}); }

    // All the characters share the label offset, which names no place in the text. The position of
    // the opening tag goes along instead, and GetSourcePosition returns it for these pieces.
    void AddLabelText(std::wstring_view text, const ZoEditCtrlTag& field, std::uint32_t flags)
    {
        for (const wchar_t ch : text)
        {
            m_layout.AddPiece({.ch = ch,
                               .offset = ZoEditCtrlTextDrawPiece::kLabelOffset,
                               .tagPosition = field.GetSourcePosition(),
                               .flags = flags,
                               .format = &m_labelFormat});
        }
    }

    ZoEditCtrlLayout& m_layout;
    const std::wstring_view m_markup;
    ZoEditCtrlTextDrawFormat& m_labelFormat;
    ZoEditCtrlMarkupReader m_reader;
    int m_position = 0;
    ZoEditCtrlTextDrawFormat* m_format = nullptr;
    std::uint32_t m_flags = 0;
};
} // namespace

bool ZoEditCtrlTextToken::IsKindOf(const char* name) const
{
    return std::string_view(name) == kClassName || ZoEditCtrlToken::IsKindOf(name);
}

bool ZoEditCtrlTextToken::SetText(const ZoString& text)
{
    m_text = text;
    return true;
}

void ZoEditCtrlTextToken::Layout(ZoEditCtrlLayout& layout) const
{
    // One piece for each character and one for the end marker. This is an estimate, as tags take
    // no piece of their own while bullets and labels add some.
    layout.ReservePieces(m_text.GetLength() + 1);
    LayoutFrom(layout, {});
}

void ZoEditCtrlTextToken::LayoutFrom(ZoEditCtrlLayout& layout, const ZoEditCtrlLayoutResume& resume) const
{
    if (layout.GetOptions().designView)
        return MarkupRenderer(layout, m_text.View(), resume).Render();

    // Tags are plain characters here and no state passes from one to the next, so a layout may
    // resume at each of them.
    const ZoEditCtrlLexer lexer(m_text.View(), ZoEditCtrlLexer::Syntax::Literal);
    for (ZoEditCtrlStep step = lexer.StepAt(resume.offset); step.begin < lexer.GetLength() && !layout.HasCaughtUp();
         step = lexer.StepAt(step.end))
    {
        layout.AddPiece({.ch = step.ch, .ch2 = step.ch2, .offset = step.begin}, ZoEditCtrlLayout::ResumeHere::Yes);
    }
}

std::unique_ptr<ZoEditCtrlToken> ZoEditCtrlTextToken::Clone() const
{
    return std::make_unique<ZoEditCtrlTextToken>(m_text);
}
