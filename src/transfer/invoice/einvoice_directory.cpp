#include "transfer/invoice/einvoice_directory.h"

#include "transfer/invoice/invoice_columns.h"

namespace kavrel {

Status NoEInvoiceConnection::acceptsEInvoice(const std::string&, bool& accepts) {
    accepts = false;
    return Status::fail("Logo veritabanı bağlantısı yok.");
}

void efaturabul(ListModel& l1, EInvoiceDirectory& directory, Ui& ui) {
    ProgressRun progress(ui, static_cast<long long>(l1.rowCount()));
    ListModel::Batch batch(l1);
    for (std::size_t row = 0; row < l1.rowCount(); ++row) {
        bool accepts = false;
        if (Status s = directory.acceptsEInvoice(l1.cell(row, invoice_column::kCustomerCode), accepts); !s) {
            ui.message(s.message() + " E-Fatura Okunurken Hata Oluştu", kTitleWarning, MessageIcon::Error);
            return;
        }
        if (accepts) l1.setCell(row, invoice_column::kEInvoice, kEInvoiceYes);
        progress.step(static_cast<long long>(row + 1));
    }
}

}  // namespace kavrel
