#pragma once
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfJorEx.h"

#include <cstdint>

namespace tarvik {

// The demo catalogue "fDIC_DEMO": goods in a group tree, through the stored SQL of the
// form, with the texts of the user's language and the layout of the base form.
class TfDIC_DEMO : public TfDicEx {
    Q_OBJECT
public:
    // The form translates itself in the user's language; the language argument is kept
    // for the callers that pass it.
    explicit TfDIC_DEMO(std::int64_t lngId, QWidget* parent = nullptr);
    // The rows open in the demo goods editor.
    void FormCreate() override;
};

// The demo journal "fJOR_DEMO": documents by period and group, posted and unposted, with
// their lines below them.
class TfJOR_DEMO : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_DEMO(std::int64_t lngId, QWidget* parent = nullptr);
    // Documents and their lines open in the demo editors.
    void FormCreate() override;
};

} // namespace tarvik
