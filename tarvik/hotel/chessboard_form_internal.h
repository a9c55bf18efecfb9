#pragma once
// What the files of the chessboard form share: small value helpers and the stay editor set
// for the whole program.
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_form.h"

#include <QVariant>

#include <cstdint>

namespace tarvik::chessboard {

inline QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

inline bool isSet(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

inline QString message(const QString& key)
{
    return FormMessage(key);
}

inline TfCHECKBOARD::StayEditor& stayEditor()
{
    static TfCHECKBOARD::StayEditor editor;
    return editor;
}

} // namespace tarvik::chessboard
