#pragma once

#include "core/host/api/IZoTools.h"
#include "core/host/api/ZoPopupWindowList.h"
#include "standin/IStandInControl.h"
#include "standin/tools/DateParser.h"
#include "standin/tools/Dialogs.h"
#include "standin/tools/ImageLibrary.h"
#include "standin/tools/Logger.h"
#include "standin/tools/MainThreadMessages.h"
#include "standin/tools/ObserverLink.h"
#include "standin/tools/PathChecker.h"
#include "standin/tools/ProductInfo.h"
#include "standin/tools/SettingsStore.h"
#include "standin/tools/StringTools.h"
#include "standin/tools/Translator.h"
#include "standin/tools/skin/Skin.h"
#include "standin/tools/skin/StateImages.h"
#include "standin/tools/window/UIContext.h"

#include <atomic>
#include <vector>

// The tools library's root object, which owns every service. It lives from the first module's request to the last
// module's Uninitialize. It is not a static, because at process exit that call comes after our static destructors.
class Tools final : public IZoTools, public IStandInControl
{
public:
    // The first thread to ask becomes the user-interface thread.
    static Tools& Acquire();
    static Tools* Find() { return s_instance; }

    void Initialize(bool standalone, HINSTANCE module) override;
    void Uninitialize(bool standalone, HINSTANCE module) override;
    void OnExitInstance(HINSTANCE) override {}
    void FinishStartup(bool) override {}
    void OnInstallPathChanged() override {}

    IZoStringTools* GetStringTools(bool) override { return &m_stringTools; }
    IZoTranslator* GetTranslator(bool) override { return IfAvailable(StandInService::Translator, m_translator); }
    IZoSkin* GetSkin(bool) override { return IfAvailable(StandInService::Skin, m_skin); }
    IZoProductInfo* GetProductInfo(bool create) override;
    IZoLogger* GetLogger(bool) override { return IfAvailable(StandInService::Logger, m_logger); }
    IZoDialogs* GetDialogs(bool) override { return &m_dialogs; }
    IZoStateImages* GetStateImages(bool) override { return IfAvailable(StandInService::StateImages, m_stateImages); }
    IMainThreadMessageManager* GetMainThreadMessageManager(bool create) override;
    IZoDateParser* GetDateParser(bool) override { return IfAvailable(StandInService::DateParser, m_dateParser); }
    IZoPathChecker* GetPathChecker(bool) override { return &m_pathChecker; }
    IZoUIContext* GetUIContext(bool) override
    {
        IZoUIContext* const other = m_otherUIContext.load(std::memory_order_acquire);
        return other ? other : &m_uiContext;
    }
    IZoSettingsKey* OpenSettingsKey(const wchar_t* path, ZoSettingsScope scope, int flags) override;
    IZoDecompressorFactory* CreateDecompressorFactory() override;
    ZoPopupWindowList& GetPopupWindowList() override { return m_popups; }
    void AddPopupWindow(HWND window) override;

    void SetObserver(IStandInObserver* observer) override { m_observer.Set(observer); }
    void UsePrivateSettings() override { m_settings.MakePrivate(); }
    void SetServiceAvailable(StandInService service, bool available) override;
    void SetScaleFactor(double factor) override;
    void SetFixedWidthFont(bool enabled) override { m_images.SetFixedWidthFont(enabled); }
    void CancelWaitMessages() override { m_dialogs.CancelWaitMessages(); }
    void SetUIContext(IZoUIContext* context) override { m_otherUIContext.store(context, std::memory_order_release); }

private:
    Tools() = default;
    ~Tools() = default;

    bool IsAvailable(StandInService service) const;

    template <typename Service>
    Service* IfAvailable(StandInService id, Service& service) const
    {
        return IsAvailable(id) ? &service : nullptr;
    }

    static inline std::atomic<Tools*> s_instance = nullptr;

    std::atomic<int> m_moduleCount = 0;
    // One bit for each StandInService.
    std::atomic<unsigned> m_withheldServices = 0;
    std::atomic<bool> m_hasProductInfo = false;
    std::vector<HWND> m_popupStorage;
    ZoPopupWindowList m_popups;

    ObserverLink m_observer;
    ImageLibrary m_images;
    SettingsStore m_settings;
    StringTools m_stringTools;
    Translator m_translator{m_observer};
    ProductInfo m_productInfo;
    Logger m_logger{m_observer};
    Dialogs m_dialogs{m_observer, m_settings};
    MainThreadMessages m_mainThreadMessages;
    DateParser m_dateParser;
    PathChecker m_pathChecker;
    UIContext m_uiContext;
    std::atomic<IZoUIContext*> m_otherUIContext = nullptr;
    Skin m_skin{m_images};
    StateImages m_stateImages{m_skin};
};
