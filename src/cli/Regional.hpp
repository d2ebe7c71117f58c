#pragma once
// The decimal character of the user's regional number format, as the
// system's locale settings (LC_ALL, LC_NUMERIC, LANG) give it.
namespace zenta {

char DecimalRegional();

} // namespace zenta
