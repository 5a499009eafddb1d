/*
 * Reads the distributor's invoice file line by line into l1, one row per invoice header, and books
 * a cash collection against invoices. Product lines are only checked, headers add a row, and
 * collection records set the rate and amount of the newest row. The Collection state decides how a
 * row is closed: an invoice still Open when the next header or the end of the file arrives is
 * booked at 100% of its total. Each booking advances the counter in result, which gives the NT and
 * KN numbers. Rows with a bad number are flagged and removed at the end.
 */
#include "transfer/invoice/bif_reader.h"

#include "common/cash_counter.h"
#include "common/date_text.h"
#include "common/number_text.h"
#include "common/text_lines.h"
#include "transfer/invoice/bif_records.h"
#include "transfer/invoice/invoice_columns.h"
#include "transfer/invoice/invoice_lines.h"

namespace kavrel {
namespace {

// Whether a collection record followed the current invoice.
enum class Collection { None, Open, Closed };

namespace doc = invoice_column;

// This is the number of lines between progress steps; the step value itself is the file position
// in units of 1024 bytes.
constexpr std::uint64_t kProgressEvery = 4096;  // lines

class Reading {
public:
    Reading(std::int64_t counter, const BifReadInputs& inputs, ListModel& l1, BifReadResult& result)
        : inputs_(inputs), l1_(l1), result_(result) {
        result_.counter = counter;
    }

    // Headers that isInvoiceHeader rejects, and Other lines, change neither the list nor the
    // state.
    void line(std::string_view raw, std::uint64_t number) {
        switch (bifKind(raw)) {
            case BifKind::Line:
                productLine(raw, number);
                break;
            case BifKind::Header:
                if (isInvoiceHeader(raw)) header(raw, number);
                break;
            case BifKind::Collection:
                collection(raw, number);
                break;
            case BifKind::Other:
                break;
        }
    }

    // The end of the file closes the last invoice like the next header would.
    void end() {
        // The last invoice is booked in full only if no collection record followed it.
        if (state_ == Collection::Open) closeInFull();
        // Flagged rows are removed only here, so the row indexes used while reading stay valid
        // until every line is done.
        l1_.removeRowsWhere([&](std::size_t row) { return leftOut_[row]; });
    }

private:
    void productLine(std::string_view raw, std::uint64_t number) {
        const BifLine line = parseBifLine(raw);
        // A price of zero or below counts as missing, and each such code is added with two leading
        // blanks, repeats included.
        if (inputs_.prices.fiyat(line.productCode) <= 0) result_.missingPrices += "  " + line.productCode;
        check(line.quantity, "Miktar", number);
        check(line.unitPrice, "Birim Fiyat", number);
        check(line.amount, "Tutar", number);
    }

    void header(std::string_view raw, std::uint64_t number) {
        // An Open invoice is booked in full before the new row; after a collection, nothing is
        // booked. Example: with counter 10, a first header raises it to 11 while l1 is empty, and
        // the next header books row 0 with 12.
        if (state_ != Collection::Closed) {
            if (l1_.empty())
                ++result_.counter;
            else
                closeInFull();
        }
        state_ = Collection::Open;
        const BifHeader h = parseBifHeader(raw);
        std::vector<std::string> cells(doc::kCount);
        cells[doc::kCustomerCode] = h.customerCode;
        cells[doc::kCustomerName] = h.customerName;
        cells[doc::kNumber] = h.number;
        cells[doc::kDate] = tarihnoktali(h.date);
        // The salesperson column gets the code mapped through perseslestir with inputs_.persl,
        // while the supplier column keeps it as read.
        cells[doc::kSalesperson] = perseslestir(inputs_.persl, h.salesperson);
        cells[doc::kSupplierSalesperson] = h.salesperson;
        l1_.addRow(std::move(cells));
        // leftOut_ grows together with l1, so it always holds one flag per row.
        leftOut_.push_back(false);
        const std::size_t row = l1_.rowCount() - 1;
        // A field that does not parse leaves the cell empty and flags this row.
        l1_.setCell(row, doc::kTotal, amountCell(h.total, "Toplam Tutar", number));
        l1_.setCell(row, doc::kGrandTotal, amountCell(h.grandTotal, "Genel Toplam", number));
        // From the cell's #0.0000 text, not the field: the list shows the VAT of the rounded total.
        if (const auto grand = parseNumber(l1_.cell(row, doc::kGrandTotal)))
            l1_.setCell(row, doc::kVatTotal, formatNumber(*grand * kLineVatPercent / 100, "#0.0000"));
        l1_.setCell(row, doc::kDiscountTotal, amountCell(h.discount, "İndirim Toplamı", number));
    }

    void collection(std::string_view raw, std::uint64_t number) {
        // Any collection record closes the invoice, even a non-cash one or one with a bad or zero
        // rate, so that invoice is not booked in full later.
        state_ = Collection::Closed;
        const BifCollection c = parseBifCollection(raw);
        if (!c.cash) return;
        const auto rate = parseNumber(c.rate);
        if (!rate) {
            problem(number, "Tahsilat Oranı", c.rate);
            return;
        }
        // A rate of zero or below books nothing and uses no number.
        if (*rate <= 0) return;
        ++result_.counter;
        // The counter still advances when no invoice row exists yet.
        if (l1_.empty()) return;
        const std::size_t row = l1_.rowCount() - 1;
        const std::string rateText = formatNumber(*rate, "#0.0000");
        // The amount starts from the texts of the total and the rate, as the list holds them.
        const double total = parseNumber(l1_.cell(row, doc::kTotal)).value_or(0);
        // Example: a total of 200 at rate 25 gives 200 × 25 / 100 = 50 before shortText formats
        // it. An empty total cell counts as 0.
        book(row, rateText, shortText(total * parseNumber(rateText).value_or(0) / 100));
    }

    // An invoice without a collection record of its own is paid in full in cash.
    void closeInFull() {
        // The counter is raised first, so the booked row gets the new number.
        ++result_.counter;
        const std::size_t row = l1_.rowCount() - 1;
        // The amount is the total cell's text as it stands, which is empty if the total did not
        // parse.
        book(row, "100", l1_.cell(row, doc::kTotal));
    }

    void book(std::size_t row, const std::string& rate, const std::string& amount) {
        l1_.setCell(row, doc::kCollectionRate, rate);
        // The NT and KN numbers of a row always share one counter value.
        l1_.setCell(row, doc::kTransaction, transactionNumber("NT", result_.counter));
        l1_.setCell(row, doc::kCashTransaction, transactionNumber("KN", result_.counter));
        l1_.setCell(row, doc::kCashRegister, inputs_.kasaKodu);
        l1_.setCell(row, doc::kCollectionAmount, amount);
    }

    std::string amountCell(const std::string& field, const char* what, std::uint64_t number) {
        const auto value = parseNumber(field);
        if (!value) {
            problem(number, what, field);
            return {};
        }
        return formatNumber(*value, "#0.0000");
    }

    void check(const std::string& field, const char* what, std::uint64_t number) {
        if (!parseNumber(field)) problem(number, what, field);
    }

    // The invoice the line belongs to is left out of the list.
    void problem(std::uint64_t number, const char* what, const std::string& value) {
        result_.problems.push_back({number, fieldProblem(what, value)});
        if (!leftOut_.empty()) leftOut_.back() = true;
    }

    const BifReadInputs& inputs_;
    ListModel& l1_;
    BifReadResult& result_;
    Collection state_ = Collection::None;
    std::vector<bool> leftOut_;  // per row of l1
};

}  // namespace

Status readDistributorFile(const std::string& path, std::int64_t counter, const BifReadInputs& inputs, ListModel& l1,
                           BifReadResult& result, Ui& ui) {
    // The batch is held for the whole read, including the clear on failure.
    ListModel::Batch batch(l1);
    // The list and the result are reset first, so a failed open never leaves rows or problems from
    // an earlier file.
    l1.clear();
    result = BifReadResult{};
    result.counter = counter;
    LineReader file;
    if (Status s = file.open(path); !s) return s;
    // The total is in 1024-byte units plus one, so an empty file still gets a total of 1.
    ProgressRun progress(ui, static_cast<long long>(file.size() / 1024 + 1));
    Reading reading(counter, inputs, l1, result);
    std::string_view line;
    while (file.next(line)) {
        reading.line(line, file.lineNumber());
        if (file.lineNumber() % kProgressEvery == 0) progress.step(static_cast<long long>(file.position() / 1024));
    }
    // A read error discards every row read so far and skips end(), so nothing is booked or
    // removed.
    if (!file.status()) {
        l1.clear();
        return file.status();
    }
    // end() runs only after a complete read, booking the last open invoice and dropping flagged
    // rows.
    reading.end();
    return Status::ok();
}

}  // namespace kavrel
