#pragma once
#include <QString>

class QWidget;

namespace tarvik {

// The modal dialog that asks a user name and a password (the administrator's, the
// replication user's). The settings subsystem's own window replaces it once built.
struct TfUserPassword {
    // Fills the fields with user and password, lets the name be edited only when
    // canEditUser, sets the labels that are given; true on OK with the entered values,
    // false with both emptied.
    static bool GetUserAndPassword(const QString& caption, QString& user, QString& password, bool canEditUser,
                                   const QString& userCaption = {}, const QString& passCaption = {}, QWidget* owner = nullptr);
};

}  // namespace tarvik
