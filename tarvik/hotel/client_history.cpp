/*
 * Shows one client's stays in a grid without editing, inside a modal window. The static entry
 * builds the form on the stack and runs its creation step, which takes the editing commands off
 * the grid and sets the hook that fills the query's parameter. The client's key is stored after
 * that and before the grid opens, because the hook reads it at the moment of opening.
 */
#include "tarvik/hotel/client_history.h"

#include "tarvik/controls/align.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace tarvik {

TfJOR_HT_RESERV_CLIENT_HISTORY::TfJOR_HT_RESERV_CLIENT_HISTORY(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_RESERV_CLIENT_HISTORY"));
    setWindowTitle(QStringLiteral("Client history"));
    resize(1000, 500);
    frClientHistory = new uGeoGrid::TfrGrid(this);
    frClientHistory->setObjectName(QStringLiteral("frClientHistory"));
    frClientHistory->setGeometry(0, 0, 1000, 466);
    // The window's title names what the list holds.
    frClientHistory->setCaptionVisible(false);
    SetAnchors(frClientHistory, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
}

TfJOR_HT_RESERV_CLIENT_HISTORY::~TfJOR_HT_RESERV_CLIENT_HISTORY()
{
    // Deleting the grid here takes it out of the form's list of children, so the QWidget
    // destructor does not delete it a second time.
    delete frClientHistory;
    frClientHistory = nullptr;
}

void TfJOR_HT_RESERV_CLIENT_HISTORY::FormCreate()
{
    TfEditor::FormCreate();
    // The stays are read, never changed here.
    for (QAction* a :
         {frClientHistory->acCopy, frClientHistory->acAdd, frClientHistory->acEdit, frClientHistory->acDel}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    for (QWidget* b : {static_cast<QWidget*>(frClientHistory->tbCopy), static_cast<QWidget*>(frClientHistory->tbAdd),
                       static_cast<QWidget*>(frClientHistory->tbEdit), static_cast<QWidget*>(frClientHistory->tbDel)})
        if (b)
            b->setVisible(false);
    frClientHistory->setCanInsert(false);
    frClientHistory->setCanUpdate(false);
    frClientHistory->setCanDelete(false);
    // The hook captures the form, not the key, so a key set after creation still reaches the
    // query.
    frClientHistory->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("CLIENT_ID"), QVariant::fromValue<qlonglong>(FClientID));
    };
}

void TfJOR_HT_RESERV_CLIENT_HISTORY::ShowClientHistory(std::int64_t clientId)
{
    TfJOR_HT_RESERV_CLIENT_HISTORY form(nullptr);
    form.ensureCreated();
    form.FClientID = clientId;
    form.frClientHistory->Open();
    form.SetGridDefColumnWidth(form.frClientHistory, {0.09, 0.09, 0.3, 0.07, 0.07, 0.07, 0.07, 0.07, 0.14});
    // Centred on the main window (the active one when there is no main window).
    QWidget* main = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("tarvik::TfMain") && w->isVisible())
            main = w;
    if (!main)
        main = QApplication::activeWindow();
    if (main) {
        const QRect r = main->frameGeometry();
        // The window's top left corner is the centre less half its size: at 1000 by 500 that is
        // 500 to the left and 250 up.
        form.move(r.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.exec();
}

} // namespace tarvik
