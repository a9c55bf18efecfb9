#pragma once
// The club's pack catalogue: the packs in their folders with their weekdays, hours and
// fiscal settings, and below them each pack's price variants.
#include "common/util/text.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

class QListWidget;
class QSplitter;
class QTabWidget;

namespace tarvik {

class TfDIC_FT_PACK : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_FT_PACK(QWidget* owner = nullptr);
    QSplitter* spDetail = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    DayNames DaysOfWeek;

    void FormCreate() override;
    void UpdateActions(QObject* sender) override;
    void UpdateMasterRights(QObject* sender) override;
    // What the user may do in the folder of the current pack ("D", "I" or "U"); nothing
    // for a pack without folder.
    bool PackFolderAllows(const char* act) const;

private:
    void applyPackRights();
};

// A pack: general (name, activity, weekdays, hours) and fiscal options.
class TfDIC_FT_PACK_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_FT_PACK_EDITOR(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    QListWidget* clbDays = nullptr;
    void FormShow() override;

private:
    void daysToList();
    void listToDays();
    bool m_loading = false;
};

// A price variant of a pack.
class TfDIC_FT_PACK_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_FT_PACK_DT_EDITOR(QWidget* owner = nullptr);
};

void RegisterFitnessPackForms();

} // namespace tarvik
