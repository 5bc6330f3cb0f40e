#pragma once

#include "core/system/ZoThread.h"
#include "ui/controls/ITooltipGetInfo.h"

#include <functional>

// Runs a slow tooltip source's Resolve once, off the user-interface thread, on content that nobody else touches
// meanwhile. The tooltip window owns it; deleting it waits for the thread and drops an undelivered result.
class CTooltipGetInfoThread : public ZoThread
{
public:
    // Called on the user-interface thread, unless a stop was requested. It may delete the worker.
    using Completion = std::function<void(CTooltipContent content)>;

    // An image that is only borrowed is copied.
    CTooltipGetInfoThread(ITooltipGetInfo& source, const CTooltipKey& key, CTooltipContent content,
                          Completion completion);
    ~CTooltipGetInfoThread() override;

private:
    bool Run() override;
    bool OnMainThreadMessage(int message, std::int64_t param) override;

    ITooltipGetInfo& m_source;
    CTooltipKey m_key;
    CTooltipContent m_content;
    Completion m_completion;
};
