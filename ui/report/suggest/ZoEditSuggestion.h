#pragma once

#include "ui/report/suggest/ZoSuggestion.h"

class ZoEditCtrl;

// The suggestion controller that an edit control makes for itself, with one category that offers the control's own
// choices for the entry being typed. The edit control's model owns it.
class ZoEditSuggestion : public ZoSuggestion
{
public:
    explicit ZoEditSuggestion(ZoEditCtrl& edit) : m_edit(edit) {}
    ~ZoEditSuggestion() override;

    void CreateCategories() override;

    [[nodiscard]] ZoEditCtrl& GetEditCtrl() const { return m_edit; }

private:
    ZoEditCtrl& m_edit;
};
