#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "common/status.h"
#include "common/ui_port.h"
#include "logodb/sql_connection.h"
#include "logodb/sql_settings.h"
#include "transfer/invoice/einvoice_directory.h"

namespace kavrel {

inline const std::string kSqlConnected = "SQL Bağlantı Var";
inline const std::string kSqlNotConnected = "SQL Bağlantı Yok";

// The invoice screen's own Logo connection and saved firm selection, opened
// from sqlbaglan.vyk; it answers efaturabul's lookups. Without a connection
// every lookup fails, so the user learns that no e-invoice flag was read.
class LogoBaglantisi : public EInvoiceDirectory {
public:
    using Connector = std::function<Status(const SqlSettings&, std::unique_ptr<SqlConnection>&)>;

    explicit LogoBaglantisi(Connector connector);
    LogoBaglantisi();  // connects through ODBC

    // Reads sqlbaglan.vyk; with all five lines filled in keeps line 5 as the
    // firm selection and connects (sqlbaglan), otherwise says that settings
    // are missing. Returns whether there is a connection afterwards.
    bool sqlyukle(const ProgramFolder& folder, Ui& ui);
    // Opens a new connection in place of the old one; a failure is shown as
    // the driver's description alone.
    bool sqlbaglan(const SqlSettings& settings, Ui& ui);

    bool connected() const { return connection_ != nullptr; }
    // The state label's text.
    const std::string& durumYazisi() const { return connected() ? kSqlConnected : kSqlNotConnected; }
    const std::string& firma() const { return firma_; }

    Status acceptsEInvoice(const std::string& customerCode, bool& accepts) override;
    Status acceptsEInvoices(const std::vector<std::string>& customerCodes, std::vector<bool>& accepts) override;

private:
    Connector connector_;
    std::unique_ptr<SqlConnection> connection_;
    std::string firma_;
};

}  // namespace kavrel
