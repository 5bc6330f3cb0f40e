#include "core/host/ZoMessageBox.h"

#include "core/host/HostServices.h"
#include "core/host/api/ZoMessageBoxInfo.h"

void ZoMessageBox(const ZoString& text, const ZoString& caption, const ZoString& dontShowKey)
{
    IZoDialogs& dialogs = GetHostDialogs();
    ZoMessageBoxInfo box;
    box.text = text.c_str();
    box.caption = caption.c_str();
    box.isQuestion = false;
    dialogs.InitMessageBox(box, MB_OK, IDOK, IDOK);
    if (!dontShowKey.IsEmpty())
    {
        box.dontShowKey = dontShowKey.c_str();
        box.dontShowText = ZoBstr();
        box.dontShowExtraText = ZoBstr();
        box.dontShowChecked = false;
    }
    dialogs.ShowMessageBox(box);
}

int ZoMessageBoxYesNo(const ZoString& text, const ZoString& caption, const ZoString& dontShowKey,
                      const ZoString& extraText)
{
    IZoDialogs& dialogs = GetHostDialogs();
    ZoMessageBoxInfo box;
    box.text = text.c_str();
    box.caption = caption.c_str();
    dialogs.InitMessageBox(box, MB_YESNO, IDYES, IDNO);
    if (!dontShowKey.IsEmpty())
    {
        box.dontShowKey = dontShowKey.c_str();
        box.dontShowText = dialogs.GetDontShowAgainText();
        box.dontShowExtraText = extraText.c_str();
        box.dontShowChecked = false;
    }
    dialogs.ShowMessageBox(box);
    return dialogs.GetMessageBoxAnswer(box.resultText.c_str());
}
