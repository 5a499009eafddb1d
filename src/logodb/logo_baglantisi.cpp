/*
 * Keeps the connection used for e-invoice lookups, together with the firm read from the settings.
 * The connection is opened through the injected Connector, which defaults to connectLogoDatabase.
 * Each lookup wraps the live connection in a new LogoEInvoiceDirectory, or falls back to
 * NoEInvoiceConnection when none is open.
 */
#include "logodb/logo_baglantisi.h"

#include "logodb/logo_connection.h"
#include "logodb/logo_einvoice_directory.h"

namespace kavrel {

LogoBaglantisi::LogoBaglantisi(Connector connector) : connector_(std::move(connector)) {}

LogoBaglantisi::LogoBaglantisi() : LogoBaglantisi(connectLogoDatabase) {}

bool LogoBaglantisi::sqlyukle(const ProgramFolder& folder, Ui& ui) {
    const SqlSettings settings = sqlbaglanOku(folder);
    if (!settings.complete()) {
        ui.message(kMissingSqlSettings, kTitleWarning, MessageIcon::Error);
        // Incomplete settings leave any earlier connection and firm in place, and that connection
        // still counts in the result.
        return connected();
    }
    // The firm is stored before connecting, so it changes even when the connection then fails.
    firma_ = settings.firma;
    return sqlbaglan(settings, ui);
}

bool LogoBaglantisi::sqlbaglan(const SqlSettings& settings, Ui& ui) {
    // The old connection is dropped first, so a failed attempt leaves none open.
    connection_.reset();
    std::unique_ptr<SqlConnection> opened;
    if (Status s = connector_(settings, opened); !s) {
        ui.message(s.message(), "", MessageIcon::None);
        return false;
    }
    connection_ = std::move(opened);
    return connected();
}

Status LogoBaglantisi::acceptsEInvoice(const std::string& customerCode, bool& accepts) {
    if (!connection_) return NoEInvoiceConnection().acceptsEInvoice(customerCode, accepts);
    return LogoEInvoiceDirectory(*connection_, firma_).acceptsEInvoice(customerCode, accepts);
}

Status LogoBaglantisi::acceptsEInvoices(const std::vector<std::string>& customerCodes, std::vector<bool>& accepts) {
    if (!connection_) return NoEInvoiceConnection().acceptsEInvoices(customerCodes, accepts);
    return LogoEInvoiceDirectory(*connection_, firma_).acceptsEInvoices(customerCodes, accepts);
}

}  // namespace kavrel
