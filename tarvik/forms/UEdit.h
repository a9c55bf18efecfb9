#pragma once
#include <QLineEdit>

namespace tarvik {

// The library's plain edit. On the shop windows it is the barcode edit: the front window
// base gives it the workstation's barcode font, and no other kind of edit takes that font.
class TUEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TUEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

} // namespace tarvik
