#pragma once
#include "tarvik/forms/UfDicEx.h"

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
};

} // namespace tarvik
