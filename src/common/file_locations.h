#pragma once

#include <string>

namespace kavrel {

// The six folders of the file-locations table, kept in memory for the whole
// run and shared by every screen: source folders of current accounts, stock
// and invoices (ec, es, ef) and their XML output folders (xc, xs, xf).
// Empty means "not set".
struct DosyaKonumlari {
    std::string ec, es, ef, xc, xs, xf;
};

}  // namespace kavrel
