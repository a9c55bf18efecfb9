#pragma once
// The editor of one accommodation of a reservation line (a room with its planned start
// and end and its settlement type) and the dialog of a move to another room.
#include "tarvik/forms/UfEditor.h"

#include <QDateTime>
#include <QLineEdit>
#include <QVariant>

namespace tarvik {

class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;
class TUDateTimeEditor;

class TfJOR_HT_ACCOM_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_ACCOM_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    TUDBComboBoxEx* cbTYPE_ID = nullptr;
    TUDBEdit* edSUMM = nullptr;
    TUDBLookupCombo* edROOM_ID = nullptr;
    TUDBDateTimeEditor* edDATE_START = nullptr;
    TUDBDateTimeEditor* edDATE_STOP = nullptr;
};

// "Resettlement": the room the guest moves to and the moment of the move.
class TfJOR_HT_RESETL_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_RESETL_EDITOR(QWidget* owner = nullptr);
    void done(int r) override;
    QVariant roomId() const { return m_room; }
    QDateTime moveDate() const;
    void setRoom(const QVariant& id);
    QLineEdit* edRoom = nullptr;
    TUDateTimeEditor* deStart = nullptr;

private:
    QVariant m_room;
};

} // namespace tarvik
