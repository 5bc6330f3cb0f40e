#include "ui/controls/CTooltipGetInfoThread.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"

#include <utility>

namespace
{

ZoOwnedPtr<IZoImage> TakeOrCopy(ZoOwnedPtr<IZoImage> image)
{
    if (!image || image.IsOwned())
        return image;

    ZoBoundaryPtr<IZoImage> copy = CreateHostImage();
    copy->CopyFrom(*image);
    return copy;
}

} // namespace

CTooltipGetInfoThread::CTooltipGetInfoThread(ITooltipGetInfo& source, const CTooltipKey& key, CTooltipContent content,
                                             Completion completion)
    : m_source(source), m_key(key), m_content(std::move(content)), m_completion(std::move(completion))
{
    m_content.object = TakeOrCopy(std::move(m_content.object));
    SetDispatchOnStop(false);
}

CTooltipGetInfoThread::~CTooltipGetInfoThread()
{
    Stop();
}

bool CTooltipGetInfoThread::Run()
{
    m_content = m_source.Resolve(m_key, std::move(m_content));
    PostToMainThread(0);
    return true;
}

bool CTooltipGetInfoThread::OnMainThreadMessage(int message, std::int64_t)
{
    if (message == kPostedMessage && !IsStopRequested())
    {
        // The completion deletes this object, so it must not run out of a member.
        const Completion completion = std::move(m_completion);
        completion(std::move(m_content));
    }
    return true;
}
