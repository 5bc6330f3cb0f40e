/*
 * Plays the host's side of a list: it logs the calls it gets, pulls texts from the items' text
 * controllers and reports commands to the list's controller. Items are made by CreateItem and
 * shown only after AddItem. One array owns all items made, while the other holds the shown ones in
 * order and owns nothing. RemoveAllItems empties both together, so that no shown entry outlives
 * its item.
 */
#include "tests/abi/host/SampleList.h"

#include "plugin/api/IGallerionScreenObjectListController.h"
#include "plugin/api/IGallerionScreenObjectTextReaderListItemController.h"
#include "tests/abi/host/SampleHost.h"
#include "tests/abi/runtime/ConsoleLine.h"
#include "tests/abi/runtime/WideText.h"

#include <utility>

void SampleItem::PullTexts()
{
    if (!m_texts)
        return;
    bool flag = false;
    // Keep copies the text and frees it, so nothing is left to release here.
    Keep(m_texts->GetItemName(m_index, &flag), m_name);
    Keep(m_texts->GetItemDescription(m_index), m_description);
}

void SampleItem::PrintExtras() const
{
    if (!m_texts)
        return;
    // The flags and the value are set beforehand, so the printed line is well defined even if the
    // controller leaves them alone.
    bool textFlag = false;
    const BSTR extraText = m_texts->GetItemExtraText(m_index, &textFlag);
    int value = 0;
    const int extraValue = m_texts->GetItemExtraValue(m_index, &value);
    bool nameFlag = false;
    const BSTR name = m_texts->GetItemName(m_index, &nameFlag);
    ConsoleLine() << "item " << m_index << " extra text " << extraText << ' ' << textFlag << ", extra value "
                  << extraValue << ' ' << value << ", name flag " << nameFlag << ", mode " << m_texts->GetItemMode();
    ::SysFreeString(extraText);
    ::SysFreeString(name);
}

void SampleItem::SetActive(bool active)
{
    ConsoleLine() << "item " << m_index << " SetActive " << active;
    m_active = active;
}

void SampleItem::HandleCommand(GallerionCommand command, GallerionCommandData)
{
    ConsoleLine() << "item " << m_index << " HandleCommand " << static_cast<int>(command);
}

void SampleItem::Keep(BSTR text, wchar_t (&into)[kTextCapacity])
{
    int length = 0;
    // Stops one short of the capacity to leave room for the terminator, so longer texts are cut. A
    // null text gives an empty one, and SysFreeString accepts null.
    for (; text && text[length] && length < kTextCapacity - 1; ++length)
        into[length] = text[length];
    into[length] = L'\0';
    ::SysFreeString(text);
}

SampleList::~SampleList()
{
    // Deleting the created items is enough, as the shown ones are among them.
    for (int index = 0; index < m_createdCount; ++index)
        delete m_created[index];
}

const SampleItem* SampleList::GetItem(int index) const
{
    return FindItem(index);
}

bool SampleList::Activate(int index)
{
    if (!FindItem(index))
        return false;
    if (index != m_current)
    {
        // The new index is stored before Leave is reported, so a controller that asks for the
        // current index meanwhile gets the new one. With entry 0 current, Activate(2) reports
        // Leave for 0, then Enter and Activate for 2; a second Activate(2) reports Activate alone.
        Report(std::exchange(m_current, index), GallerionCommand::Leave);
        Report(index, GallerionCommand::Enter);
    }
    // Looked up again by index, because the controller may have removed the items during the
    // earlier reports; the answer is then false.
    return Report(index, GallerionCommand::Activate);
}

void SampleList::PrintEntries() const
{
    for (int index = 0; index < m_itemCount; ++index)
        ConsoleLine() << "entry " << index << ": " << m_items[index]->GetName() << " | "
                      << m_items[index]->GetDescription();
}

void SampleList::Destroy()
{
    ConsoleLine() << "list Destroy";
    // This deletes the list.
    m_host.EndList(*this);
}

void SampleList::SetController(IGallerionScreenObjectListController* controller)
{
    ConsoleLine() << "list SetController" << (controller ? "" : " null");
    m_controller = controller;
}

void SampleList::AddItem(IGallerionScreenObject* item)
{
    // Until the pointer is found among the created items it is only compared, never followed.
    SampleItem* const own = static_cast<SampleItem*>(item);
    bool known = false;
    for (int index = 0; index < m_createdCount; ++index)
        known = known || m_created[index] == own;
    if (!known || m_itemCount == kCapacity)
    {
        ConsoleLine() << "list AddItem refused";
        return;
    }
    // The index is the position in the shown order, which the item passes to its text controller.
    own->SetIndex(m_itemCount);
    m_items[m_itemCount++] = own;
    ConsoleLine() << "list AddItem " << own->GetIndex();
}

void SampleList::RemoveAllItems(int reserved)
{
    ConsoleLine() << "list RemoveAllItems " << reserved;
    // Goes through the created items, so those that were never added are deleted as well.
    for (int index = 0; index < m_createdCount; ++index)
        delete m_created[index];
    m_createdCount = 0;
    m_itemCount = 0;
    m_current = kNoItem;
}

IGallerionScreenObject* SampleList::CreateItem(const wchar_t* type)
{
    ConsoleLine() << "list CreateItem " << type;
    // Items already created count against the capacity even if they were not added. The list keeps
    // ownership of what it returns.
    if (!IsSameText(type, L"Text Reader") || m_createdCount == kCapacity)
        return nullptr;
    return m_created[m_createdCount++] = new SampleItem;
}

int SampleList::GetCurrentIndex()
{
    ConsoleLine() << "list GetCurrentIndex";
    return m_current;
}

IGallerionScreenObject* SampleList::GetCommandItem(void* target, GallerionCommand command, GallerionCommandData)
{
    ConsoleLine() << "list GetCommandItem " << static_cast<int>(command);
    for (int index = 0; index < m_itemCount; ++index)
    {
        // Only addresses are compared, so a target that is no shown item yields null without being
        // read.
        if (m_items[index] == target)
            return m_items[index];
    }
    return nullptr;
}

void SampleList::ResetList()
{
    ConsoleLine() << "list ResetList";
    // The items stay, but no entry is current any more, so activating the same one reports Enter
    // again.
    m_current = kNoItem;
}

void SampleList::SetListType(const wchar_t* type)
{
    ConsoleLine() << "list SetListType " << type;
}

void SampleList::SetListMetrics(GallerionListMetrics metrics)
{
    ConsoleLine() << "list SetListMetrics " << metrics.first << ' ' << metrics.second;
}

void SampleList::SetListOptionA(bool on)
{
    ConsoleLine() << "list SetListOptionA " << on;
}

void SampleList::SetListOptionB(bool on)
{
    ConsoleLine() << "list SetListOptionB " << on;
}

void SampleList::SetListOptionC(bool on)
{
    ConsoleLine() << "list SetListOptionC " << on;
}

void SampleList::Layout(const RECT* rect)
{
    if (rect)
        ConsoleLine() << "list Layout " << static_cast<int>(rect->left) << ' ' << static_cast<int>(rect->top) << ' '
                      << static_cast<int>(rect->right) << ' ' << static_cast<int>(rect->bottom);
    else
        ConsoleLine() << "list Layout null";
    // Texts are pulled on each layout, even when the rectangle is null.
    PullTexts();
}

bool SampleList::SendCommand(GallerionCommand command, const wchar_t* text)
{
    ConsoleLine() << "list SendCommand " << static_cast<int>(command) << " \"" << text << '"';
    // RefreshTexts is the one command acted on; others are logged and answered with false.
    if (command != GallerionCommand::RefreshTexts)
        return false;
    PullTexts();
    return true;
}

void SampleList::UpdateItem(int index)
{
    ConsoleLine() << "list UpdateItem " << index;
    // An index outside the shown entries is ignored.
    if (SampleItem* const item = FindItem(index))
        item->PullTexts();
}

void SampleList::SetListOptionD(bool on)
{
    ConsoleLine() << "list SetListOptionD " << on;
}

SampleItem* SampleList::FindItem(int index) const
{
    return index >= 0 && index < m_itemCount ? m_items[index] : nullptr;
}

bool SampleList::Report(int index, GallerionCommand command)
{
    SampleItem* const item = FindItem(index);
    // Without an item or a controller nothing is sent and the answer is false; otherwise the
    // controller decides.
    return item && m_controller && m_controller->OnListCommand(item, command, 0);
}

void SampleList::PullTexts()
{
    for (int index = 0; index < m_itemCount; ++index)
        m_items[index]->PullTexts();
}
