#pragma once
#include <stdexcept>

namespace tarvik {

// A date editor refused a date outside its bounds; the program's exception boundary
// answers it with the warning "dateoutofbounds".
class EDateValidationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvik
