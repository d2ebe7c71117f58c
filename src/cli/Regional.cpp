#include "cli/Regional.hpp"

#include <clocale>
#include <string>

namespace zenta {

char DecimalRegional() {
    // Ask for the user's numeric settings without changing the process's
    // own locale, which the rest of the tool relies on.
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    std::string guardado = anterior ? anterior : "C";
    char decimal = '.';
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* punto = std::localeconv()->decimal_point;
        if (punto && (*punto == ',' || *punto == '.'))
            decimal = *punto;
    }
    std::setlocale(LC_NUMERIC, guardado.c_str());
    return decimal;
}

} // namespace zenta
