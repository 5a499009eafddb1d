#pragma once

#include <string>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// The Logo database connection settings kept in sqlbaglan.vyk: one value a
// line, in this order. The sixth line, naming the ODBC driver, is optional; a
// file of five lines leaves the choice to the installed drivers.
struct SqlSettings {
    static constexpr const char* kFile = "sqlbaglan.vyk";
    static constexpr const char* kInitialUser = "sa";

    std::string server;                 // line 1
    std::string kuladi = kInitialUser;  // line 2
    std::string sifre;                  // line 3
    std::string database;               // line 4
    std::string firma;                  // line 5: the chosen firm item, "1- MERKEZ"
    std::string driver;                 // line 6, may be empty

    // How many of the five lines the file gave (0 when it is missing); the
    // fields past them keep their initial values.
    int linesRead = 0;

    // What connecting needs: server, user and database (an empty password is accepted).
    bool canConnect() const { return !server.empty() && !kuladi.empty() && !database.empty(); }
    // What the invoice screen needs: all five lines read and none of them empty.
    bool complete() const;
};

// Shown when the settings are not enough for the invoice screen's connection.
inline const std::string kMissingSqlSettings = "Bağlantı Bilgilerinde Eksikler Var...";

// Reads sqlbaglan.vyk line by line; a missing or short file is not an error
// here, linesRead says how far it went.
SqlSettings sqlbaglanOku(const ProgramFolder& folder);

// Writes the five lines, then the driver line when a driver is named. The file
// holds the password in plain text, so it is created readable and writable by
// its owner only, and replaced in one step.
Status sqlbaglanYaz(const ProgramFolder& folder, const SqlSettings& settings);

}  // namespace kavrel
