#include "standin/tools/ImageLibrary.h"

#include "core/ZoBoundary.h"
#include "core/system/ZoLibrary.h"
#include "standin/IStandInImageApp.h"
#include "standin/tools/ToolsModule.h"

#include <string>
#include <utility>

namespace
{
std::wstring GetSiblingPath(const wchar_t* fileName)
{
    std::wstring path(kPathBufferLength, L'\0');
    path.resize(::GetModuleFileNameW(GetToolsModule(), path.data(), kPathBufferLength));
    return path.substr(0, path.rfind(L'\\') + 1) + fileName;
}
} // namespace

ImageLibrary::~ImageLibrary()
{
    if (m_app)
        m_app->Uninitialize(/*standalone=*/false);
}

ZoBoundaryPtr<IZoImage> ImageLibrary::CreateImage()
{
    IStandInImageApp* app = Load();
    return ZoBoundaryPtr<IZoImage>(app ? app->CreateImage() : nullptr);
}

void ImageLibrary::SetScaleFactor(double factor)
{
    if (std::exchange(m_scaleFactor, factor) != factor)
        ApplyTextLook();
}

void ImageLibrary::SetFixedWidthFont(bool enabled)
{
    if (std::exchange(m_fixedWidthFont, enabled) != enabled)
        ApplyTextLook();
}

IStandInImageApp* ImageLibrary::Load()
{
    const ZoAutoLock lock(m_lock);
    if (m_app)
        return m_app;

    m_module.Reset(::LoadLibraryW(GetSiblingPath(L"ZoImage.dll").c_str()));
    if (const auto getApp = ZoGetExport<IZoImageApp*()>(m_module, "GetZoImageAppDLL"))
    {
        m_app = static_cast<IStandInImageApp*>(getApp());
        m_app->Initialize(/*standalone=*/false);
    }
    return m_app;
}

void ImageLibrary::ApplyTextLook()
{
    if (IStandInImageApp* app = Load())
        app->SetTextLook(m_scaleFactor, m_fixedWidthFont);
}
