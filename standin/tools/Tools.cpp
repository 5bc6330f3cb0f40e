#include "standin/tools/Tools.h"

#include "standin/tools/DecompressorFactory.h"

namespace
{
constexpr unsigned BitOf(StandInService service)
{
    return 1u << static_cast<unsigned>(service);
}
} // namespace

// Modules start and end under the loader's lock, which keeps this and Uninitialize apart.
Tools& Tools::Acquire()
{
    // The count of modules owns the one instance, so that it outlives the static destructors.
    if (!s_instance)
        s_instance = new Tools; // NOLINT(cppcoreguidelines-owning-memory): the modules own it
    return *s_instance;
}

void Tools::Initialize(bool, HINSTANCE)
{
    ++m_moduleCount;
}

void Tools::Uninitialize(bool, HINSTANCE)
{
    if (--m_moduleCount == 0)
        delete s_instance.exchange(nullptr); // NOLINT(cppcoreguidelines-owning-memory): the last module
}

IZoProductInfo* Tools::GetProductInfo(bool create)
{
    if (create)
        m_hasProductInfo = true;
    return m_hasProductInfo ? IfAvailable(StandInService::ProductInfo, m_productInfo) : nullptr;
}

IMainThreadMessageManager* Tools::GetMainThreadMessageManager(bool)
{
    return IfAvailable(StandInService::MainThreadMessages, m_mainThreadMessages);
}

IZoSettingsKey* Tools::OpenSettingsKey(const wchar_t* path, ZoSettingsScope scope, int)
{
    return IsAvailable(StandInService::Settings) ? m_settings.Open(path, scope).release() : nullptr;
}

IZoDecompressorFactory* Tools::CreateDecompressorFactory()
{
    return new DecompressorFactory;
}

void Tools::AddPopupWindow(HWND window)
{
    // Other modules remove entries by lowering the count.
    m_popupStorage.resize(m_popups.count);
    m_popupStorage.push_back(window);
    m_popups = {static_cast<int>(m_popupStorage.size()), m_popupStorage.data()};
}

void Tools::SetServiceAvailable(StandInService service, bool available)
{
    if (available)
        m_withheldServices &= ~BitOf(service);
    else
        m_withheldServices |= BitOf(service);
    m_uiContext.SetFocusTrackerAvailable(IsAvailable(StandInService::FocusTracker));
}

void Tools::SetScaleFactor(double factor)
{
    m_uiContext.SetScaleFactor(factor);
    m_images.SetScaleFactor(factor);
    m_skin.SetScaleFactor(factor);
}

bool Tools::IsAvailable(StandInService service) const
{
    return (m_withheldServices & BitOf(service)) == 0;
}
