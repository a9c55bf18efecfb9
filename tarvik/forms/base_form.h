#pragma once
#include "tarvik/forms/form_components.h"

#include <QDialog>
#include <QKeySequence>

class QAction;

namespace tarvik {

// What both base forms take from the library form: a border style, and creation work
// (FormCreate) that runs once, after the descendant's constructor has built its
// controls and before the form is first polished or shown (one made to be created on
// first use: before its first show or ensureCreated); FormShow runs at each show.
class TBaseForm : public QDialog {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* owner = nullptr);

    // Runs FormCreate now when it has not run yet.
    void ensureCreated();
    bool isCreated() const { return m_created; }
    // For a form made at the start but shown later: its FormCreate waits for its first
    // show or ensureCreated instead of running when the event loop first polishes it.
    void createOnFirstUse() { m_createOnUse = true; }

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(TFormBorderStyle style);

    virtual void FormCreate() {}
    // Runs once FormCreate of the whole chain has returned: every control and action the
    // descendants made exists.
    virtual void FormCreated() {}
    virtual void FormShow() {}

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // The form's name without a copy index: the key of its stored texts and layouts.
    QString storedName() const;
    // Ends the form with a result; a form shown in an MDI child window closes that too.
    void finish(int r);
    // An action of the form named after itself, reachable by its key while the form is active.
    QAction* addFormAction(const QString& name, const QKeySequence& key = {});

private:
    bool m_created = false;
    bool m_creating = false;
    bool m_createOnUse = false;
    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
};

} // namespace tarvik
