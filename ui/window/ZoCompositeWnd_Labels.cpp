/*
 * Keeps the labels attached to this window's child controls and makes room for them when a control
 * is measured or placed. Attaching just stores a record; aligned left labels get a shared column
 * width later, when a control with an unmeasured one is first measured or placed. The ideal-size
 * methods add the labels' share to what the base class reports for the control alone, and
 * PlaceAttachedLabels then lays the labels out around it. Both sides must count the same gaps, or
 * controls would not fit the room measured for them.
 */
#include "ui/window/ZoCompositeWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace
{
constexpr int kGapBelowLabel = 3;

// A row of up to this many button heights has its left label centred; a taller one leaves it at the top.
constexpr double kSingleRowHeights = 1.5;

auto IsLabelOf(const ZoWndPtr& control)
{
    // The predicate holds a reference, so it must not outlive the control pointer it was made
    // from. A record with a null label never matches.
    return [&control](const auto& info) { return info.label && info.control.IsSame(control); };
}
} // namespace

bool ZoCompositeWnd::ZoControlAttachedLabelInfo::IsAligned() const
{
    return placement == LabelPlacement::LeftAligned || placement == LabelPlacement::LeftNewGroup;
}

void ZoCompositeWnd::AttachLabel(const ZoWndPtr& control, const ZoWndPtr& label, LabelPlacement placement)
{
    // The empty extent marks the label as unmeasured. For an aligned one, the next
    // GetMeasuredLabels for its control measures the columns again.
    m_labels.push_back({.control = control, .label = label, .placement = placement, .extent = {}});
}

std::vector<ZoWndPtr> ZoCompositeWnd::DetachLabels(const ZoWndPtr& control)
{
    std::vector<ZoWndPtr> labels;
    // std::erase_if applies the predicate exactly once to each record, so collecting the labels
    // inside it yields no duplicates. A record with a null label is dropped without being
    // returned.
    std::erase_if(m_labels, [&](const ZoControlAttachedLabelInfo& info) {
        const bool attached = info.control.IsSame(control);
        if (attached && info.label)
            labels.push_back(info.label);
        return attached;
    });
    return labels;
}

void ZoCompositeWnd::LayoutAttachedLabels()
{
    // These point into m_labels, so nothing may be added to or removed from that list before the
    // last group is closed.
    std::vector<ZoControlAttachedLabelInfo*> group;
    int widest = 0;
    // Gives the members of a group the width of the widest: labels 40, 65 and 50 wide all get an
    // extent of 65.
    const auto closeGroup = [&] {
        for (ZoControlAttachedLabelInfo* member : group)
            member->extent = widest;
        group.clear();
        widest = 0;
    };

    // The walk follows the controls, so groups form in control order and not in the order of
    // attaching. A label whose control is not in m_controls gets no extent here.
    for (const CControl& record : m_controls)
    {
        for (ZoControlAttachedLabelInfo& info : m_labels)
        {
            if (!info.IsAligned() || !IsLabelOf(record.control)(info))
                continue;
            // The old group is closed before this label joins, which makes it the first member of
            // the new one.
            if (info.placement == LabelPlacement::LeftNewGroup)
                closeGroup();
            group.push_back(&info);
            widest = std::max(widest, GetControlIdealWidth(info.label));
        }
    }
    // No later label closes the last group.
    closeGroup();
}

// Copies, because placing a label calls out of this window.
std::vector<ZoCompositeWnd::ZoControlAttachedLabelInfo> ZoCompositeWnd::GetMeasuredLabels(const ZoWndPtr& control)
{
    const auto isLabel = IsLabelOf(control);
    const auto isUnmeasured = [&](const ZoControlAttachedLabelInfo& info) {
        return isLabel(info) && info.IsAligned() && !info.extent;
    };
    // One unmeasured label of this control has the columns of the whole window measured, since its
    // width depends on the other members of its group.
    if (std::ranges::any_of(m_labels, isUnmeasured))
        LayoutAttachedLabels();

    std::vector<ZoControlAttachedLabelInfo> labels;
    std::ranges::copy_if(m_labels, std::back_inserter(labels), isLabel);
    return labels;
}

// The width that a label takes from its control's row, gap included.
int ZoCompositeWnd::GetLabelWidth(const ZoControlAttachedLabelInfo& info)
{
    if (info.placement == LabelPlacement::Above)
        return 0;
    // An aligned label takes its whole column: one 40 wide in a column of 65 takes 65 plus the
    // gap.
    return (info.extent ? *info.extent : GetControlIdealWidth(info.label)) + GetStandardGap();
}

int ZoCompositeWnd::GetControlIdealHeight(ZoByValue<ZoWndPtr> controlCopy, int width)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    int labelsAbove = 0;
    for (const ZoControlAttachedLabelInfo& info : GetMeasuredLabels(control))
    {
        if (info.placement == LabelPlacement::Above)
            labelsAbove += GetControlIdealHeight(info.label, width) + ZoScale(kGapBelowLabel);
        // Each side label narrows what is left for later labels and the control, so the order of
        // attaching matters: an upper label attached after a left one is measured at the reduced
        // width.
        width -= GetLabelWidth(info);
    }
    // The qualified call measures the control alone; an unqualified one would come back here
    // without end.
    return labelsAbove + ZoLayoutWnd::GetControlIdealHeight(ZoCopyForCallee(control), width);
}

// Adds the labels at the sides; one above adds 0, even if it is wider than the control. Each
// addition is capped by the room left up to the largest int, so at that maximum a label adds 0
// where a plain sum would overflow.
int ZoCompositeWnd::GetControlIdealWidth(ZoByValue<ZoWndPtr> controlCopy)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    // A control without a wish takes all the room there is, with labels or without.
    int width = ZoLayoutWnd::GetControlIdealWidth(ZoCopyForCallee(control));
    if (width < 0)
        return width;

    // An unlimited width stays unlimited.
    for (const ZoControlAttachedLabelInfo& info : GetMeasuredLabels(control))
        width += std::min(GetLabelWidth(info), std::numeric_limits<int>::max() - width);
    return width;
}

void ZoCompositeWnd::PlaceAttachedLabels(ZoByValue<ZoWndPtr> controlCopy, CLayoutHelper& layout)
{
    const ZoReceivedCopy controlReceived(controlCopy);
    const ZoWndPtr& control = controlReceived.Value();
    // Placing a label can delete this window, so the loop asks after each one and touches no
    // member once it is gone.
    const ZoWndDeleteProbe probe(this);
    for (const ZoControlAttachedLabelInfo& info : GetMeasuredLabels(control))
    {
        PlaceLabel(info, layout);
        if (probe.IsDeleted())
            return;
    }
}

void ZoCompositeWnd::PlaceLabel(const ZoControlAttachedLabelInfo& info, CLayoutHelper& layout)
{
    if (info.placement == LabelPlacement::Above)
        LayoutTop(info.label, layout, ZoScale(kGapBelowLabel));
    else if (info.placement == LabelPlacement::Right)
        LayoutRight(info.label, layout);
    else
        PlaceLeftLabel(info, layout);
}

void ZoCompositeWnd::PlaceLeftLabel(const ZoControlAttachedLabelInfo& info, CLayoutHelper& layout)
{
    // With a button height of 23 the limit is 34.5, rounded to 35: a row of 35 still centres its
    // label, one of 36 does not.
    const bool isTall = layout.remaining.Height() > std::lround(kSingleRowHeights * GetButtonHeight());
    LayoutLeft(info.label, layout, kDefaultGap, isTall ? VerticalMode::Stretch : VerticalMode::Center);

    // Skips the unused part of the column so that the controls of a group start at the same left
    // edge: a label 40 wide in a column of 65 moves it by 25 more. Only the copied record and the
    // layout are used here, as placing the label may have deleted this window.
    if (info.extent && info.label)
        layout.remaining.left += std::max(*info.extent - info.label->GetRectInParent().Width(), 0);
}
