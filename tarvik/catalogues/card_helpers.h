#pragma once
// The small builders the counterparty cards share: a page holding one list, a feature
// edit of a card, and whether the card's record is being written.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvik::card_helpers {

// The list frame filling a page; the frame may be of a kind of its own.
template <class Frame = uGeoGrid::TfrGrid> Frame* pageGrid(QWidget* page, const char* name)
{
    auto* g = new Frame(page);
    g->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(g);
    return g;
}

// A feature edit of the card: the folder of the catalogue mark and the field.
inline uLookup::TUDBButtonEdit* featureEdit(QWidget* page, const char* field, const QString& dicMark, int x, int y,
                                            int w)
{
    auto* l = new QLabel(QString::fromLatin1(field).left(3), page);
    l->setGeometry(x, y, w, 16);
    auto* e = new uLookup::TUDBButtonEdit(page);
    e->setObjectName(QStringLiteral("ed") + QLatin1String(field));
    e->setDataField(QLatin1String(field));
    e->setLookupKind(lkAddFeat);
    e->AF_MARK = dicMark;
    e->AF_SUB_MARK = QString::fromLatin1(field).left(3);
    e->setGeometry(x, y + 18, w, 24);
    return e;
}

inline bool editing(const TfEditor* card)
{
    dataset::Query* q = card->DataSource();
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

} // namespace tarvik::card_helpers
