/*
 * Marks the rows of the invoice list whose customers accept e-invoices. efaturabul splits l1 into
 * batches of kEInvoiceBatch rows and hands each batch's customer codes to acceptsEInvoices. It
 * writes "Evet" for each positive answer and advances the progress per answered row. The default
 * acceptsEInvoices asks code by code, and NoEInvoiceConnection fails on any code.
 */
#include "transfer/invoice/einvoice_directory.h"

#include <algorithm>
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {

Status NoEInvoiceConnection::acceptsEInvoice(const std::string&, bool& accepts) {
    accepts = false;
    return Status::fail("Logo veritabanı bağlantısı yok.");
}

Status EInvoiceDirectory::acceptsEInvoices(const std::vector<std::string>& customerCodes, std::vector<bool>& accepts) {
    accepts.clear();
    for (const auto& code : customerCodes) {
        bool answer = false;
        if (Status s = acceptsEInvoice(code, answer); !s) return s;
        accepts.push_back(answer);
    }
    return Status::ok();
}

void efaturabul(ListModel& l1, EInvoiceDirectory& directory, Ui& ui) {
    ProgressRun progress(ui, static_cast<long long>(l1.rowCount()));
    ListModel::Batch batch(l1);
    for (std::size_t first = 0; first < l1.rowCount(); first += kEInvoiceBatch) {
        const std::size_t end = std::min(l1.rowCount(), first + kEInvoiceBatch);
        std::vector<std::string> codes;
        for (std::size_t row = first; row < end; ++row) codes.push_back(l1.cell(row, invoice_column::kCustomerCode));
        std::vector<bool> accepts;
        const Status s = directory.acceptsEInvoices(codes, accepts);
        // The answers returned are applied even when the call failed, bounded by the batch end. If
        // 500 codes fail after 120 answers, those 120 rows are marked before the message.
        for (std::size_t i = 0; i < accepts.size() && first + i < end; ++i) {
            if (accepts[i]) l1.setCell(first + i, invoice_column::kEInvoice, kEInvoiceYes);
            progress.step(static_cast<long long>(first + i + 1));
        }
        if (!s) {
            ui.message(s.message() + " E-Fatura Okunurken Hata Oluştu", kTitleWarning, MessageIcon::Error);
            return;
        }
    }
}

}  // namespace kavrel
